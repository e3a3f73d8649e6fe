#include "imurlopener.h"

#include <QDesktopServices>

namespace {

ChatUrlOpener::Opener &current()
{
    static ChatUrlOpener::Opener opener;
    return opener;
}

} // namespace

void ChatUrlOpener::setOpener(Opener opener)
{
    current() = std::move(opener);
}

bool ChatUrlOpener::open(const QUrl &url)
{
    return current() ? current()(url) : QDesktopServices::openUrl(url);
}
