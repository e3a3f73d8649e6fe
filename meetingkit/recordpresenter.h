#pragma once

#include "recordingcontext.h"

#include <rooksdk.h>

#include <QObject>
#include <QString>

class RecordManager;
class RecordModel;
class RookSdkAdaptor;

// Turns engine reports and the user's recording actions into changes of the shared recording model,
// starts and stops cloud and local recording, and after every change publishes the record button's and
// the recording menu's states on the named bus. A presenter of the share toolbar ignores cloud responses,
// so each response changes the model once. GUI thread; bus events arrive queued.
class RecordPresenter : public QObject
{
    Q_OBJECT
public:
    // The program uses the process's adaptor and record manager.
    RecordPresenter();
    RecordPresenter(RookSdkAdaptor *adaptor, RecordManager *manager);
    ~RecordPresenter() override;

    void startLocalRecord(const RecordingContext &context);
    void stopLocalRecord();
    void startCloudRecord();
    void stopCloudRecord();
    void toggleCloudRecord();
    void stopCloudRecordAfterAcceptedCall();
    void updateLocalRecordLayoutIfNeeded(const RecordingContext &context);
    void refreshRecordButtonState();
    bool recordFlag(int index) const;
    RecordManager *manager() const { return m_manager; }
    void setIgnoreCloudRecordResponse(bool ignore) { m_ignoreCloudResponses = ignore; }
    // The local recording's title: name, local time by the translated pattern, meeting number.
    static QString localRecordTitle(const QString &displayName, const QDateTime &time, const QString &number);

    bool event(QEvent *event) override;

public slots:
    void on_sigRecvCloudRecordResponse(RookSDK::OvCloudRecordState response, int err, QString reason,
                                       QString recordInfo);
    void on_sigRecordErrorResponse(RookSDK::OvBaseResult result);
    void on_sigCloudRecordPermissionChanged(bool authorized);
    void on_sigClientConfigResult(RookSDK::OvClientConfigResult result);
    void on_sigAcceptCall(bool accepted);
    void on_sigConfMgmtChanged(RookSDK::OvConfMgmtInfo info);
    void on_sigMeetingRoomInfoForInstant(RookSDK::OvMeetingRoomInfoForInstant info);
    void on_sigShareToolbarIsShowed(bool shown);

private:
    RecordModel *model() const;
    void publishAction(const char *action);

    RookSdkAdaptor *m_adaptor;
    RecordManager *m_manager;
    bool m_ignoreCloudResponses = false;
};
