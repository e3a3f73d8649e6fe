/*
 * Builds the entries a share picker can offer: the system's top-level windows, filtered down to
 * the shareable ones, and the fixed tiles for kinds that need no enumeration. listShareableWindows
 * passes each window through isShareableWindow and turns those that pass into sources, while
 * makeShareSourceItem fills a tile from its kind alone. No state is kept between calls.
 */
#include "sharesources.h"

#include <windowsystem.h>

#include <QCoreApplication>

namespace {

// Window types of panels, menus, notices and drag icons; normal windows and dialogs stay.
const char *const kUnshareableTypes[] = {
    "_NET_WM_WINDOW_TYPE_DESKTOP",       "_NET_WM_WINDOW_TYPE_DOCK",       "_NET_WM_WINDOW_TYPE_TOOLBAR",
    "_NET_WM_WINDOW_TYPE_MENU",          "_NET_WM_WINDOW_TYPE_UTILITY",    "_NET_WM_WINDOW_TYPE_SPLASH",
    "_NET_WM_WINDOW_TYPE_DROPDOWN_MENU", "_NET_WM_WINDOW_TYPE_POPUP_MENU", "_NET_WM_WINDOW_TYPE_TOOLTIP",
    "_NET_WM_WINDOW_TYPE_NOTIFICATION",  "_NET_WM_WINDOW_TYPE_COMBO",      "_NET_WM_WINDOW_TYPE_DND",
};

} // namespace

bool isShareableWindow(const TopLevelWindow &window, qint64 ownPid)
{
    // An iconified window passes although it is not viewable; a null handle never does.
    if (!window.handle || !(window.viewable || window.iconic))
        return false;
    if (window.transient || window.overrideRedirect || window.skipTaskbar)
        return false;
    // Every window Qt makes carries its process id, so one without it is never ours.
    if (window.pid != 0 && window.pid == ownPid)
        return false;
    for (const char *type : kUnshareableTypes) {
        // One listed type is enough to refuse: a window with both a dialog and a utility type is
        // dropped, while one with no types passes.
        if (window.windowTypes.contains(QLatin1String(type)))
            return false;
    }
    return true;
}

void listShareableWindows(QVector<ShareSource> &out)
{
    out.clear();
    const qint64 self = QCoreApplication::applicationPid();
    for (const TopLevelWindow &window : WindowSystem::instance()->enumerateTopLevelWindows()) {
        if (!isShareableWindow(window, self))
            continue;
        ShareSource source;
        source.type = ShareSourceType::AppWindow;
        source.name = window.title;
        // A window with process id 0 is still listed, and its source then keeps 0 here.
        source.processId = quint32(window.pid);
        source.windowId = quintptr(window.handle);
        out.append(source);
    }
}

ShareSource makeShareSourceItem(int type)
{
    ShareSource source;
    switch (type) {
    case ShareSourceType::Region:
        source.name = QStringLiteral("屏幕的部分区域");
        source.icon = QStringLiteral(":/res/meeting/share/ic_share_region.svg");
        break;
    case ShareSourceType::Whiteboard:
        source.name = QStringLiteral("白板");
        source.icon = QStringLiteral(":res/meeting/share/ic_share_white_board.svg");
        break;
    case ShareSourceType::MediaFile:
        source.name = QStringLiteral("音视频文件");
        source.icon = QStringLiteral(":/res/meeting/share/ic_share_audio_video.svg");
        break;
    case ShareSourceType::OtherVideoSource:
        source.name = QStringLiteral("其他视频源");
        source.icon = QStringLiteral(":res/meeting/share/ic_share_other_video.svg");
        break;
    default:
        return source;
    }
    // Reached only by the four fixed kinds; the default branch has already returned a source whose
    // type is still None.
    source.type = type;
    return source;
}
