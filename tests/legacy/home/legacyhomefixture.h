#pragma once

// What the older home window's units share: the process's adaptor on a fake engine (the pages reach the
// adaptor themselves), and the stand-in engine's answers played through it: the demo call history, the
// latest meeting and the signed-in user's meeting room.

#include <fakerooksdk.h>
#include <ovresourcemanager.h>
#include <rooksdkadaptor.h>
#include <rooksdkmetatypes.h>
#include <rooksdkqtrecords.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QImage>
#include <QScreen>
#include <QSet>
#include <QStandardItemModel>
#include <QStringList>
#include <QWidget>

#include <string>

namespace LegacyHomeFixture {
inline const QString ownNumber = QStringLiteral("100200300");
inline const QString ownName = QStringLiteral("演示用户的会议室");
inline const QString serviceNumber = QStringLiteral("950100");

// The adaptor every page reaches, started once on a fake engine, with the meeting-kit bundle registered as
// the older home window registers it.
inline FakeRookSdk &engine()
{
    static FakeRookSdk *fake = [] {
        registerRookSdkMetaTypes();
        OvResourceManager::registerResource(QStringLiteral("OvMeetingkit.rcc"));
        auto *created = new FakeRookSdk;
        RookSdkAdaptor::getInstance()->initWithEngine(created, OvMeetingKitConfigs());
        return created;
    }();
    return *fake;
}

inline RookSdkAdaptor &adaptor()
{
    engine();
    return *RookSdkAdaptor::getInstance();
}

inline void signIn(const QString &roomNumber = ownNumber, const QString &roomName = ownName)
{
    adaptor().meetingRoomNumber.set(roomNumber);
    adaptor().meetingRoomDisplayName.set(roomName);
    adaptor().displayName.set(QStringLiteral("演示用户"));
}

inline RookSDK::OvCallHistoryEntry historyEntry(const char *name, const char *number, int callType,
                                                const char *deviceType, qint64 startMs)
{
    RookSDK::OvCallHistoryEntry entry;
    entry.displayName = name;
    entry.number = number;
    entry.callType = callType;
    entry.deviceType = deviceType;
    const std::string start = std::to_string(startMs);
    entry.startTime = RookSDK::OvString(start.c_str(), start.size());
    return entry;
}

// The stand-in's history: the own room, the password meeting, Alice, Bob and the customer service.
inline void playStandInHistory()
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    constexpr qint64 dayMs = 24 * 3600 * 1000;
    RookSDK::OvCallHistoryResult result;
    result.entries = RookSDK::OvArray<RookSDK::OvCallHistoryEntry>(5);
    result.entries[0] = historyEntry("演示用户的会议室", "100200300", 0, "CONFERENCE", now - 2 * 3600 * 1000);
    result.entries[1] =
        historyEntry("Velmora 加密会议", "100200301", 0, "CONFERENCE", now - dayMs - 3600 * 1000);
    result.entries[2] = historyEntry("Alice Zhang", "700001", 1, "SOFT", now - 3 * dayMs);
    result.entries[3] = historyEntry("Bob Li", "700002", 2, "SOFT", now - 400 * dayMs);
    result.entries[4] = historyEntry("客服中心", "950100", 0, "SERVICE", now - 500 * dayMs);
    engine().play({[&result](RookSDK::IRookSDKCallbacks &c) { c.onGetCallHistoryResult(result); }});
}

inline void playHistory(const QList<QPair<const char *, const char *>> &rows)
{
    RookSDK::OvCallHistoryResult result;
    result.entries = RookSDK::OvArray<RookSDK::OvCallHistoryEntry>(rows.size());
    for (int i = 0; i < rows.size(); ++i)
        result.entries[i] = historyEntry(rows.at(i).first, rows.at(i).second, 0, "SOFT", 0);
    engine().play({[&result](RookSDK::IRookSDKCallbacks &c) { c.onGetCallHistoryResult(result); }});
}

inline void playLatestMeeting(int code, const char *title, const char *number, const char *id, qint64 start,
                              qint64 end)
{
    RookSDK::OvTheLatestMeetingResult result;
    result.code = code;
    result.title = title;
    result.entryKey = number;
    result.entryValue = id;
    result.startTime = start;
    result.endTime = end;
    engine().play({[&result](RookSDK::IRookSDKCallbacks &c) { c.onGetScheduledMeetingInfoResult(result); }});
}

inline QStringList numbersOf(const QAbstractItemModel *model)
{
    QStringList numbers;
    for (int row = 0; model && row < model->rowCount(); ++row)
        numbers << model->index(row, 0).data(Qt::UserRole + 1).value<OvCallRecord>().number;
    return numbers;
}

// What the screen shows of the window, saved under its name into $TAMARO_SCREENSHOT_DIR when that is set.
inline QImage screenShot(QWidget &window, const QString &name)
{
    QCoreApplication::processEvents();
    const QImage image = window.screen()->grabWindow(window.winId()).toImage();
    const QString folder = qEnvironmentVariable("TAMARO_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        image.save(folder + QLatin1Char('/') + name);
    return image;
}

// The colours of every other pixel: many prove a picture neither black nor blank.
inline int colourCount(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    return colours.size();
}
} // namespace LegacyHomeFixture
