#include "demodata.h"

#include <dlfcn.h>

namespace StandIn::Demo {

namespace {
bool keptInWebPageUrl(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' ||
           c == '-' || c == '_' || c == '.' || c == '~';
}
} // namespace

std::string webPageUrl(const std::string &relativePath, const std::string &extraQuery)
{
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void *>(&keptInWebPageUrl), &info) || !info.dli_fname)
        return std::string();
    std::string path = info.dli_fname;
    path = path.substr(0, path.rfind('/') + 1) + webPagesFolder + "/" + relativePath;
    static const char hex[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (const unsigned char c : path) {
        if (keptInWebPageUrl(c)) {
            url += char(c);
        } else {
            // High half of the byte, then the low: a space (0x20) becomes %20.
            url += '%';
            url += hex[c >> 4];
            url += hex[c & 15];
        }
    }
    // extraQuery is appended unescaped, so it must bring its own leading &.
    return url + "?lang=zh-CN" + extraQuery;
}

} // namespace StandIn::Demo
