/*
 * Keeps the configuration as text pairs in two maps, the values in force and the built-in defaults
 * of this edition. The constructor fills both, so readers get usable values before any server
 * answer. Later answers go through merge(), which chooses for each key between the incoming value,
 * the present one and the default, and returns what changed for the caller to pass on. One
 * read-write lock guards both maps; every method that touches them takes it for itself.
 */
#include "ovcloudconfigmodel.h"

#include "edition.h"

#include <QDebug>
#include <QSet>

namespace {

const QString kTrue = QStringLiteral("true");
const QString kFalse = QStringLiteral("false");

// Both conditions must hold: a private build of edition kind 0 still gets the non-public defaults.
bool isPublicEdition()
{
    return editionKind() == 0 && !isPrivateBuild();
}

} // namespace

OvCloudConfigModel::OvCloudConfigModel()
{
    loadDefaultData();
}

// Builds a fresh map and touches no member, so it needs no lock. A key left out here, such as
// enterpriseid, is not reset by loadDefaultData() and has only an empty value to fall back on in
// merge().
QMap<QString, QString> OvCloudConfigModel::builtInDefaults()
{
    QMap<QString, QString> map;
    for (const char *key : {"showVirtualBackground",
                            "enableLive",
                            "showChangePassword",
                            "showMailbox",
                            "showOwnedEnterprise",
                            "showAppUpgrade",
                            "showMineAbout",
                            "showCopyRightInfo",
                            "showFeedBack",
                            "showGuideCallPage",
                            "showLicenseInfo",
                            "showContact",
                            "showFolder",
                            "showMeetingRecord",
                            "showLiveRecord",
                            "showMonitorRecord",
                            "showChat",
                            "showKeyboard",
                            "showFecc",
                            "showChairmanMode",
                            "showShareConfig",
                            "showMeetingShare",
                            "showMeetingShareScreen",
                            "showMeetingShareWhiteBoard",
                            "showHostMeeting",
                            "showCreateMeeting",
                            "showContentOnly",
                            "showCalendar",
                            "showServerConfig",
                            "showNetTest",
                            "showInviteMeeting",
                            "showAudioSettings",
                            "showVideoSettings",
                            "audioMuteDefault",
                            "videoMuteDefault",
                            "showNotificationBellIcon",
                            "commonShareSettingSwitchPC",
                            "enableShareLive",
                            "showMineCmrUpgrade",
                            "showMineCourse",
                            "WindowsUpgrade"})
        map.insert(QLatin1String(key), kTrue);
    for (const char *key : {"enableMeetingShare", "onlyCustomizedCanaccessed", "showCloudResource",
                            "showUserGuide", "showDownloadPhoneVersion", "priorityCloudControlConfig"})
        map.insert(QLatin1String(key), kFalse);

    const bool publicEdition = isPublicEdition();
    for (const char *key :
         {"showLoginForgotPwd", "showServicePhone", "showServiceVideo", "allowAnonymousConference",
          "enableShareMeetingByCOPY", "allowRegisterAccount", "allowThirdCountLogin", "showService188"})
        map.insert(QLatin1String(key), publicEdition ? kTrue : kFalse);
    map.insert(QStringLiteral("joinMeetingSetting"),
               publicEdition
                   ? QStringLiteral("showMeetingCopyUrl,showMeetingRookInviteUrl,showMeetingPhoneInviteUrl")
                   : QStringLiteral("showMeetingCopyUrl,showMeetingRookInviteUrl"));
    map.insert(QStringLiteral("meetingShareMode"),
               publicEdition ? QStringLiteral("enableShareMeetingByCOPY,enableShareMeetingByQRCode")
                             : QStringLiteral("enableShareMeetingByCOPY"));
    map.insert(QStringLiteral("allowLoginType"),
               publicEdition ? QStringLiteral("allowAccountPasswordLogin,allowVerificationLogin")
                             : QStringLiteral("allowAccountPasswordLogin"));
    // Unlike the switches above, this key carries its own name when on and empty text when off, so
    // comparing it with "true" does not work.
    map.insert(QStringLiteral("allowVerificationLogin"),
               publicEdition ? QStringLiteral("allowVerificationLogin") : QString());

    map.insert(QStringLiteral("appNameEn"), QStringLiteral("Velmora"));
    map.insert(QStringLiteral("appNameCn"), QStringLiteral("视频会议插件"));
    map.insert(QStringLiteral("appNameTw"), QStringLiteral("視訊會議挿件"));
    map.insert(QStringLiteral("companySimpleName"), QStringLiteral("维莫拉网络科技有限公司"));
    map.insert(QStringLiteral("companyName"), QStringLiteral("维莫拉网络科技有限公司"));
    map.insert(QStringLiteral("companyTwSimpleName"), QStringLiteral("維莫拉網絡科技有限公司"));
    map.insert(QStringLiteral("companyTwName"), QStringLiteral("維莫拉網絡科技有限公司"));
    map.insert(QStringLiteral("companyEnglishSimpleName"), QStringLiteral("Velmora"));
    map.insert(QStringLiteral("companyEnglishName"), QStringLiteral("Velmora Network Technology Co., Ltd."));
    map.insert(QStringLiteral("servicePhoneNumber"), QStringLiteral("400-000-0000"));
    map.insert(QStringLiteral("serviceVideoNumber"), defaultServiceVideoNumber());
    map.insert(QStringLiteral("copyRightContentType"), QStringLiteral("customCopyRight"));
    map.insert(QStringLiteral("copyRightContent"),
               QStringLiteral("Copyright © Velmora Network Technology Co., Ltd. All rights reserved."));
    map.insert(QStringLiteral("licenseDialogContent"), QString());
    map.insert(QStringLiteral("showLicenseInfoType"), QStringLiteral("useTamaroLicenseInfo"));
    map.insert(QStringLiteral("serviceLicenseUrl"),
               QStringLiteral("https://www.velmora.com/agreement/service.html"));
    map.insert(QStringLiteral("privacyLicenseUrl"),
               QStringLiteral("https://www.velmora.com/agreement/privacy.html"));
    map.insert(QStringLiteral("schemeWindows"), QStringLiteral("tamaro-private-tarn"));
    map.insert(QStringLiteral("host"), QStringLiteral(TAMARO_CLOUD_ZONE_DOMAIN));
    map.insert(QStringLiteral("httpPort"), QStringLiteral("80"));
    map.insert(QStringLiteral("httpsPort"), QStringLiteral("443"));
    return map;
}

void OvCloudConfigModel::loadDefaultData()
{
    qDebug("OvCloudConfigModel::loadDefaultData");
    const QMap<QString, QString> built = builtInDefaults();
    {
        // The block ends the lock before merge() takes it again. QReadWriteLock is not recursive
        // by default, so holding it across that call would deadlock the thread with itself.
        QWriteLocker locker(&m_lock);
        defaults = built;
    }
    // The incoming map holds every default key, so each of these is overwritten, even one the
    // server had set. Other keys keep a non-empty value.
    merge(built);
}

QString OvCloudConfigModel::value(const QString &key) const
{
    QReadLocker locker(&m_lock);
    // A shared lock is enough because QMap::value() looks up without inserting. The result is a
    // string of its own and stays valid once the lock is released.
    return values.value(key);
}

QMap<QString, QString> OvCloudConfigModel::merge(const QMap<QString, QString> &incoming)
{
    QWriteLocker locker(&m_lock);
    // Keys absent from the answer need a decision too, so both key sets are joined. Gathering them
    // first also keeps the loop below from walking the map it writes to.
    QSet<QString> keys;
    for (auto it = incoming.cbegin(); it != incoming.cend(); ++it)
        keys.insert(it.key());
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        keys.insert(it.key());

    QMap<QString, QString> changed;
    for (const QString &key : qAsConst(keys)) {
        const QString old = values.value(key);
        // Example with companyName: an answer holding it as empty text wins and clears it, which
        // is reported. If the next answer lacks the key, the old value is empty, so the default
        // comes back and is reported too. A non-empty old value would have stayed: a key the
        // server drops does not return to its default.
        QString updated;
        if (incoming.contains(key))
            updated = incoming.value(key);
        else if (!old.isEmpty())
            updated = old;
        else
            updated = defaults.value(key);
        // A repeated identical answer yields no changes here. A new key that arrives empty is
        // stored but not reported.
        if (updated != old)
            changed.insert(key, updated);
        values.insert(key, updated);
    }
    // English agreement pages fall back to the Chinese ones.
    for (const auto &pair :
         {qMakePair(QStringLiteral("privacyLicenseEnUrl"), QStringLiteral("privacyLicenseUrl")),
          qMakePair(QStringLiteral("serviceLicenseEnUrl"), QStringLiteral("serviceLicenseUrl"))}) {
        // Runs after the loop, when the Chinese address already has its merged value. An English
        // address that is not empty is left alone.
        if (values.value(pair.first).isEmpty())
            values.insert(pair.first, values.value(pair.second));
    }
    return changed;
}
