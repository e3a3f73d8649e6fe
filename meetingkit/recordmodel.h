#pragma once

#include <rooksdk.h>

#include <QObject>

// The cloud-recording state as the engine last reported it, six conditions about cloud recording and a
// copy of the last conference-state record. One instance, owned by the record manager, kept in step
// through the named bus so every presenter sees the same state. GUI thread.
class RecordModel : public QObject
{
    Q_OBJECT
public:
    enum Flag {
        CloudRecordDisabledByClientConfig = 0,
        CloudRecordStartByMySelf = 1,
        CloudRecordStartByOthers = 2,
        CloudRecordDisabledByConfMgmt = 3,
        CloudRecordDisabledByCheckPermission = 4,
        CloudRecordRequestedByMySelf = 5,
    };
    static constexpr int FlagCount = 6;

    RecordModel();
    ~RecordModel() override;

    // An index outside 0..5 reads false and is not stored.
    bool flag(int index) const;
    void setFlag(int index, bool value);
    RookSDK::OvCloudRecordState cloudRecordState() const { return m_state; }
    // Stores the state and publishes it on the bus.
    void setCloudRecordState(RookSDK::OvCloudRecordState state);
    RookSDK::OvCallStateInfo callStateInfo() const { return m_callState; }

    bool event(QEvent *event) override;

public slots:
    void on_sigConfStateChanged(RookSDK::OvCallStateInfo info);
    void on_sigSetCloudRecordState(RookSDK::OvCloudRecordState state);
    void on_sigCloudReocordReset(bool reset);

private:
    RookSDK::OvCallStateInfo m_callState;
    RookSDK::OvCloudRecordState m_state = RookSDK::OvCloudRecordState(0);
    bool m_flags[FlagCount] = {false, false, false, false, false, false};
};
