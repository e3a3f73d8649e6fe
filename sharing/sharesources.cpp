#include "sharesources.h"

#include <windowsystem.h>

#include <QCoreApplication>

void listShareableWindows(QList<ShareSource> &out)
{
    const qint64 self = QCoreApplication::applicationPid();
    for (const TopLevelWindow &window : WindowSystem::instance()->enumerateTopLevelWindows()) {
        if (window.pid == self || window.title.trimmed().isEmpty())
            continue;
        ShareSource source;
        source.kind = 5;
        source.name = window.title;
        source.title = window.title;
        source.processId = window.pid;
        source.windowHandle = quintptr(window.handle);
        out.append(source);
    }
}

ShareSource makeShareSourceItem(int kind)
{
    ShareSource source;
    switch (kind) {
    case 2:
        source.title = QCoreApplication::translate("ShareSource", "屏幕的部分区域");
        source.icon = QStringLiteral(":/res/meeting/share/ic_share_region.svg");
        break;
    case 3:
        source.title = QCoreApplication::translate("ShareSource", "白板");
        source.icon = QStringLiteral(":res/meeting/share/ic_share_white_board.svg");
        break;
    case 4:
        source.title = QCoreApplication::translate("ShareSource", "音视频文件");
        source.icon = QStringLiteral(":/res/meeting/share/ic_share_audio_video.svg");
        break;
    case 6:
        source.title = QCoreApplication::translate("ShareSource", "其他视频源");
        source.icon = QStringLiteral(":res/meeting/share/ic_share_other_video.svg");
        break;
    default:
        return source;
    }
    source.kind = kind;
    return source;
}
