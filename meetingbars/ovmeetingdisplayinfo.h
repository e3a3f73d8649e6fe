#pragma once

#include <QString>
#include <QVariantMap>

// The facts of a meeting shown by the information popover and the invitation panel.
struct OvMeetingDisplayInfo
{
    QString displayName;
    QString joinLink;
    QString password;
    QString phoneDialLink;
    QString phoneNumber;
    QString phoneVoiceCode;
    QString meetingNumber;
    bool showJoinLink = true;

    // From the meeting kit's display map: "text1" (title), "text2" (join link), "text3" (the owner's name,
    // when there is no title), "text5" (password), a configured "inviteLink" in place of the link,
    // "showInviteLink" and "number". The map carries no dial-in texts.
    static OvMeetingDisplayInfo fromDisplayMap(const QVariantMap &map);
};

inline OvMeetingDisplayInfo OvMeetingDisplayInfo::fromDisplayMap(const QVariantMap &map)
{
    OvMeetingDisplayInfo info;
    info.displayName = map.value(QStringLiteral("text1")).toString();
    if (info.displayName.isEmpty())
        info.displayName = map.value(QStringLiteral("text3")).toString();
    info.joinLink = map.value(QStringLiteral("inviteLink"), map.value(QStringLiteral("text2"))).toString();
    info.password = map.value(QStringLiteral("text5")).toString();
    info.meetingNumber = map.value(QStringLiteral("number")).toString();
    info.showJoinLink = map.value(QStringLiteral("showInviteLink"), true).toBool();
    return info;
}
