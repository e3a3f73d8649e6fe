// The host-control page of the demo meetings: the conference-management record names the page beside the
// library, and the engine keeps a small state script in its folder that the page reads every second, as a
// real page asks the meeting server, so it lists the participants with their microphone and camera states.
#include "demodata.h"
#include "enginelog.h"
#include "meetingsimulation.h"

#include <cstdio>
#include <string>

namespace StandIn {
namespace {

constexpr const char *stateFileName = "rooksdk-host-state.js";

std::string jsonText(const std::string &value)
{
    std::string out = "\"";
    for (const unsigned char c : value) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += char(c);
        }
    }
    return out + "\"";
}

const char *jsonBool(bool value)
{
    return value ? "true" : "false";
}

// A query value: everything but unreserved characters percent-encoded.
std::string queryValue(const std::string &value)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (const unsigned char c : value) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '_' || c == '.' || c == '~') {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

} // namespace

void MeetingSimulation::setWorkFolder(const std::string &folder)
{
    hostStateFile = folder.empty() ? std::string() : folder + "/" + stateFileName;
}

std::string MeetingSimulation::hostControlUrl() const
{
    const std::string page = Demo::hostPageUrl(call.number);
    if (page.empty() || hostStateFile.empty())
        return page;
    return page + "&state=" + queryValue(Demo::fileUrl(hostStateFile));
}

void MeetingSimulation::writeHostPageState() const
{
    if (hostStateFile.empty() || Demo::hostPageUrl(call.number).empty())
        return;
    std::string script = "standinHostState({\"number\":" + jsonText(call.number) +
                         ",\"connected\":" + jsonBool(phase == Phase::Connected) +
                         ",\"waiting\":" + std::to_string(waitingGuests()) + ",\"members\":[";
    for (std::size_t i = 0; i < members.size(); ++i) {
        const Member &member = members[i];
        script += std::string(i ? "," : "") + "{\"name\":" + jsonText(member.displayName) +
                  ",\"local\":" + jsonBool(member.local) + ",\"microphone\":" + jsonBool(!member.audioMuted) +
                  ",\"camera\":" + jsonBool(!member.videoMuted) + "}";
    }
    script += "]});\n";
    // Written aside and renamed, so the page never reads half a file.
    const std::string written = hostStateFile + ".new";
    std::FILE *file = std::fopen(written.c_str(), "wb");
    if (!file) {
        log.engine("host page state not written: " + written);
        return;
    }
    const bool complete = std::fwrite(script.data(), 1, script.size(), file) == script.size();
    if (std::fclose(file) != 0 || !complete || std::rename(written.c_str(), hostStateFile.c_str()) != 0)
        log.engine("host page state not written: " + hostStateFile);
}

} // namespace StandIn
