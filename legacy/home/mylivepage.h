#pragma once

#include <basepagerwidget.h>
#include <ovcloudconfiginterface.h>
#include <ovwebviewinterfaces.h>

class MyLiveH5Window;
class OvWebView;
class livePlayerWideget;
namespace RookSDK {
struct OvDownloadStatusInfo;
}

// The older home window's live page: the server's live list in a web view. Intercepted links open the
// live-management window (made on first need), download invitation codes to save where the user chooses,
// or play a recording in one reused player; the management window's reports become the live-manager
// address and the page's start and end signals. GUI thread only.
class MyLivePage : public BasePagerWidget, public OvWebViewDynUpsModule, public OvCloudConfigInterface
{
    Q_OBJECT
public:
    // The home window passes the configured live address; the page builds its own from the configuration.
    explicit MyLivePage(const QString &liveAddress, QWidget *parent = nullptr);
    ~MyLivePage() override;

    void onPageCommand(int) override {}

    void reload();
    void closeLiveWindow();
    MyLiveH5Window *liveWindow();
    QString buildLiveListUrl() const;
    OvWebView *webView() const { return _webView; }
    livePlayerWideget *playerWindow() const { return _playerWindow; }
    bool hasLiveWindow() const { return _liveWindow; }

    RookSDK::OvDynUpsModuleType moduleType() override;
    QString entry(const QMap<QString, QVariant> &entries) override;
    QString extraQuery() override;
    void onCloudConfigChanged(QMap<QString, QString> config) override;

signals:
    void sigLiveStart(const QString &callNumber, const QString &liveId, const QString &liveManagerUrl);
    void sigSetLiveManagerUrl(const QString &url);
    void sigSSetLiveEnd();
    void sigMyLiveOpenMeetingControl(const QString &url);

public slots:
    void onEnterMyLiveMeeting(const QString &requestUrl);
    void onOpenMyLiveH5Window(const QString &requestUrl);
    void onMyLivePlayback(const QString &requestUrl);
    void onSetLiveManagerUrl(const QString &requestUrl);
    void onSetLiveEnd();
    void onDownloadInvitationCodes(const QString &url);
    void onMyLiveOpenMeetingControl(const QString &requestUrl);
    void onDownloadResult(const RookSDK::OvDownloadStatusInfo &result);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void onWebLoadFinished(bool ok);
    void load(const QString &address);

    MyLiveH5Window *_liveWindow = nullptr;
    QString _liveManagerUrl;
    OvWebView *_webView = nullptr;
    livePlayerWideget *_playerWindow = nullptr;
    bool _linkHandled = false;
    QString _lastDownloadUrl;
};
