#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

// Usage events (clicks, settings, meeting operations and states, message callbacks) reported to the server
// through the engine's event report: a category word, an event name and a compact JSON payload.
// GUI thread only.
class OvStatisticsManager : public QObject
{
    Q_OBJECT
public:
    static OvStatisticsManager *instance();

    // 0 "oper-click", 1 "oper-setting", 2 "oper-confOperation", 3 "sta-confStatus", 4 "sta-msgCallback";
    // the empty word for any other number.
    static QString categoryName(int category);
    // 0 "initiativeJoin", 1 "passiveJoin", 2 "ahrefJoin"; any other kind keeps the current join type.
    void setJoinType(int kind);

    void reportEventOfCategory(int category, const QString &name);
    void reportEvent(int category, const QString &name, const QVariantMap &values);
    void reportClick(const QString &name);
    void reportJoinMeeting(const QString &number, bool micOff, bool cameraOff);
    // The defaults count for a meeting the user joined on their own, the current states otherwise.
    void reportJoinDetails(bool micOffDefault, bool cameraOffDefault, bool micMuted, bool cameraClosed);

private:
    OvStatisticsManager() = default;
    static QString newClickSeqId();
    static void send(const QString &category, const QString &name, const QString &payload);

    QString joinType = QStringLiteral("initiativeJoin");
    QString clickSeqId;
};
