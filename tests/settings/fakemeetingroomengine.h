#pragma once

// The meeting-room pages' engine for tests: remembers what was asked and sent, keeps a confirmed room of the
// test's choosing and answers commits when the test says so; and the recording pages' folder.

#include <ovmeetingroomengine.h>
#include <ovrecordfolder.h>

#include <QStringList>
#include <QVector>

class FakeMeetingRoomEngine : public OvMeetingRoomEngine
{
public:
    struct Sent
    {
        QString request; // "updateConfConfig" or "updateConfigForChargeMeeting"
        QString json;
        QString address;
    };

    bool open = true;
    bool enterprise = false;
    bool contentShare = false;
    bool hd = false;
    OvMeetingRoomRecord confirmed;
    QVector<Sent> sent;
    QStringList requests;

    void getMeetingRoomConfig() override { requests.append(QStringLiteral("getMeetingRoomConfig")); }
    void getConfigForChargeMeeting(const QString &number) override
    {
        requests.append(QStringLiteral("getConfigForChargeMeeting ") + number);
    }
    void getMeetingCapacity(const QString &number) override
    {
        requests.append(QStringLiteral("getMeetingCapacity ") + number);
    }
    OvMeetingRoomRecord confirmedRoom() const override { return confirmed; }
    void confirmKeys(const QVariantMap &keys) override
    {
        for (auto it = keys.cbegin(); it != keys.cend(); ++it)
            confirmed.values.insert(it.key(), it.value());
    }
    bool inEnterprise() const override { return enterprise; }
    bool contentShareEnabled() const override { return contentShare; }
    bool hdRecordingEnabled() const override { return hd; }

    void answerRoom(int code) { answerConfConfig(code); }
    void answerScheduledCall(int code) { answerChargeMeetingConfig(code); }
    QVector<Sent> sentAs(const QString &request) const
    {
        QVector<Sent> found;
        for (const Sent &one : sent)
            if (one.request == request)
                found.append(one);
        return found;
    }

protected:
    bool updateConfConfig(const QString &json, const QString &roomId) override
    {
        if (open)
            sent.append({QStringLiteral("updateConfConfig"), json, roomId});
        return open;
    }
    bool updateConfigForChargeMeeting(const QString &json, const QString &number) override
    {
        if (open)
            sent.append({QStringLiteral("updateConfigForChargeMeeting"), json, number});
        return open;
    }
};

// The local recording's folder for tests: its switch and path as the test sets them, every choice taken.
class FakeRecordFolder : public OvRecordFolder
{
public:
    bool enabled = true;
    QString path = QStringLiteral("/home/user/Videos/Recordings");
    bool localRecordEnabled() const override { return enabled; }
    QString folder() const override { return path; }
    bool setFolder(const QString &chosen) override
    {
        path = chosen;
        return true;
    }
};
