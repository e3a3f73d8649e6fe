#pragma once

#include "ovmeetingroomengine.h"

class RookSdkAdaptor;

// The meeting-room pages' engine on the adaptor: its room requests and answers, and its cached room as the
// confirmed one. One per settings window, shared by its pages, so that their commits are answered in turn.
// GUI thread only.
class OvMeetingRoomAdaptor : public OvMeetingRoomEngine
{
    Q_OBJECT
public:
    // Null: the process-wide adaptor.
    explicit OvMeetingRoomAdaptor(RookSdkAdaptor *adaptor, QObject *parent = nullptr);

    void getMeetingRoomConfig() override;
    void getConfigForChargeMeeting(const QString &number) override;
    void getMeetingCapacity(const QString &number) override;
    OvMeetingRoomRecord confirmedRoom() const override;
    void confirmKeys(const QVariantMap &keys) override;
    bool inEnterprise() const override;
    bool contentShareEnabled() const override;
    bool hdRecordingEnabled() const override;

protected:
    bool updateConfConfig(const QString &json, const QString &roomId) override;
    bool updateConfigForChargeMeeting(const QString &json, const QString &number) override;

private:
    RookSdkAdaptor *m_adaptor;
};
