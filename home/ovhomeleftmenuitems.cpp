/*
 * Builds the entries of the meetings page's left menu as plain values, with no state kept between
 * calls. defaults gives the four standard entries, while forConfig puts the list together from
 * single entries made by item, following the client configuration. When the configuration is not
 * usable, forConfig yields the same four types in the same order as defaults. Entries are in the
 * grid while fewer than four stand before them.
 */
#include "ovhomeleftmenuitems.h"

#include "homeresources.h"

#include <rooksdkconvert.h>

#include <QUrl>

using RookSdkConvert::fromUtf8;

QList<OvHomeMeetingLeftMenuItemInfo> OvHomeLeftMenuItems::defaults()
{
    // Differs from item in that the frame count and shadow value are given for each entry; item
    // sets them for some types and otherwise leaves what the struct starts with.
    const auto entry = [](OvHomeMeetingLeftType type, const char *icon, const QString &title, bool expandable,
                          int frameCount, int shadowBlue) {
        OvHomeMeetingLeftMenuItemInfo info;
        info.type = type;
        info.icon = QString::fromLatin1(icon);
        info.title = title;
        info.expandable = expandable;
        info.inGrid = true;
        info.frameCount = frameCount;
        info.shadowBlue = shadowBlue;
        return info;
    };
    return {
        entry(OvHomeMeetingLeftTypeJoin, HomeResources::joinMeetingIcon, tr("加入会议"), false, 13, 0),
        entry(OvHomeMeetingLeftTypeQuick, HomeResources::startMeetingIcon, tr("快速会议"), true, 15, 1),
        entry(OvHomeMeetingLeftTypeSchedule, HomeResources::scheduleMeetingIcon, tr("预约会议"), true, 13, 1),
        entry(OvHomeMeetingLeftTypeShareScreen, HomeResources::shareScreenIcon, tr("共享屏幕"), false, 13, 1),
    };
}

OvHomeMeetingLeftMenuItemInfo OvHomeLeftMenuItems::item(OvHomeMeetingLeftType type, bool inGrid)
{
    OvHomeMeetingLeftMenuItemInfo info;
    info.type = type;
    info.inGrid = inGrid;
    switch (type) {
    case OvHomeMeetingLeftTypeJoin:
        info.icon = QString::fromLatin1(HomeResources::joinMeetingIcon);
        info.title = tr("加入会议");
        info.shadowBlue = 0;
        break;
    case OvHomeMeetingLeftTypeQuick:
        info.icon = QString::fromLatin1(HomeResources::startMeetingIcon);
        info.title = tr("快速会议");
        info.expandable = true;
        info.frameCount = 15;
        break;
    case OvHomeMeetingLeftTypeSchedule:
        info.icon = QString::fromLatin1(HomeResources::scheduleMeetingIcon);
        info.title = tr("预约会议");
        info.expandable = true;
        break;
    case OvHomeMeetingLeftTypeShareScreen:
        info.icon = QString::fromLatin1(HomeResources::shareScreenIcon);
        info.title = tr("共享屏幕");
        break;
    case OvHomeMeetingLeftTypeHost:
        info.icon = QString::fromLatin1(HomeResources::hostMeetingIcon);
        info.moreIcon = QString::fromLatin1(HomeResources::hostMeetingMoreIcon);
        info.title = tr("主持会议");
        break;
    case OvHomeMeetingLeftTypeLive:
        info.icon = QString::fromLatin1(HomeResources::liveIcon);
        info.moreIcon = QString::fromLatin1(HomeResources::liveMoreIcon);
        info.title = tr("新建直播");
        break;
    case OvHomeMeetingLeftTypeTraining:
        info.icon = QString::fromLatin1(HomeResources::trainingIcon);
        info.moreIcon = QString::fromLatin1(HomeResources::trainingMoreIcon);
        info.title = tr("我的培训");
        break;
    // An unlisted type comes back with only its type and grid flag set, without icon or title.
    default:
        break;
    }
    return info;
}

QString OvHomeLeftMenuItems::trainingLink(const QString &url, const QString &securityKey)
{
    if (url.isEmpty())
        return url;
    // The session ticket goes only over an encrypted connection.
    if (!url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return url;
    // "page" continues with "?platformCode", while "page?x=1" continues with "&platformCode",
    // which keeps the query already there.
    const QChar joiner = url.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?');
    // Encoding keeps characters such as "&" or "+" in the key from splitting or changing the
    // value: "a+b" is sent as "a%2Bb".
    return url + joiner + QStringLiteral("platformCode=900001&ticket=") +
           QString::fromLatin1(QUrl::toPercentEncoding(securityKey));
}

QList<OvHomeMeetingLeftMenuItemInfo>
OvHomeLeftMenuItems::forConfig(const RookSDK::OvClientConfigResult &result, bool configUsable,
                               const QString &securityKey)
{
    const RookSDK::OvUICustomizationInfo &ui = result.uiCustomization;
    QList<OvHomeMeetingLeftMenuItemInfo> items;
    items << item(OvHomeMeetingLeftTypeJoin, true);
    // Without a usable configuration the switch is ignored and the entry is shown; host and
    // training work the other way round and need a usable one.
    if (!configUsable || ui.showInviteMeeting)
        items << item(OvHomeMeetingLeftTypeQuick, true);
    if (!configUsable || ui.enableCreateMeeting)
        items << item(OvHomeMeetingLeftTypeSchedule, true);
    items << item(OvHomeMeetingLeftTypeShareScreen, true);
    // The size is taken before the entry is added. With quick and schedule both shown four entries
    // exist, so host falls outside the grid; with one of them off it is the fourth and goes in,
    // and training then stays out.
    if (configUsable && ui.showHostMeeting)
        items << item(OvHomeMeetingLeftTypeHost, items.size() < 4);
    if (!configUsable)
        return items;
    for (const RookSDK::OvEntranceInfo &entrance : result.entrances) {
        if (fromUtf8(entrance.flag) != QLatin1String("course"))
            continue;
        if (entrance.display) {
            OvHomeMeetingLeftMenuItemInfo training = item(OvHomeMeetingLeftTypeTraining, items.size() < 4);
            training.linkUrl = trainingLink(fromUtf8(entrance.url), securityKey);
            items << training;
        }
        // The first "course" entrance decides, even when it is not displayed; later ones are not
        // looked at.
        break;
    }
    return items;
}
