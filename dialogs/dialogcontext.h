#pragma once

#include <QObject>
#include <QString>

// The application-wide upgrade controller. This edition offers no upgrade: every check answers "none".
// GUI thread only.
class DialogContext : public QObject
{
    Q_OBJECT
public:
    static DialogContext *instance();

    void init();
    void close();

    // Whether the user acted on the offered download (installed or put it off) in this session.
    bool isDownloadActed() const { return downloadActed; }
    void setDownloadActed(bool acted) { downloadActed = acted; }

    // Runs an update check for the given source; answered by sigUpgradeVersionCheckResult.
    void requestUpgradeCheck(int source);
    // Shows the upgrade offered to the given source, when there is one.
    void onUpgradeCheckClicked(int source);
    void setMeetingWindowShowState(bool shown);
    bool isMeetingWindowShown() const { return meetingWindowShown; }
    void rejectCoChairDialog();
    bool isForceUpgrade() const { return forceUpgrade; }
    void setManualDownload(bool manual) { manualDownload = manual; }
    bool isManualDownload() const { return manualDownload; }
    bool needUpdateAppTipsVisible() const { return false; }
    // Answered by sigNeedTipsVisible.
    void checkNeedTipsVisibleAsync();
    void execUpgradeDetailDialog();
    // Runs the pre-login windows' About dialog modally.
    void onAboutExec();

public slots:
    void onLogout();

signals:
    void sigUpgradeVersionCheckResult(bool isNeedUpgrad);
    void sigPopUpUpgradeDialog(bool isNeedUpgrad, const QString &version);
    void sigDownloadState(int state);
    void sigLoadUpgradeState(bool close);
    void sigUpgradeState(int type);
    void sigDownloadPercent(int percent);
    void sigNeedTipsVisible(bool visible);

private:
    DialogContext() = default;

    bool downloadActed = false;
    bool meetingWindowShown = false;
    bool forceUpgrade = false;
    bool manualDownload = false;
};
