#pragma once

#include "basepagerwidget.h"
#include "ovhomewidget_poph5window.h"

#include <basewidget.h>
#include <ovcloudconfiginterface.h>
#include <ovwebviewinterfaces.h>

class MyLiveH5Window;
class livePlayerWideget;
class OvHomeWebPage;
class OvHomeWebService;
class OvWebView;
class QGridLayout;
struct OvHomeMeetingLink;

// The web-hosted pages of the home window. Each builds its address from the server configuration, the
// language, the edition and the cloud switches, makes its view at the first show or load, and turns the
// page's meeting links into signals the presenter acts on; they never start a meeting themselves. A
// null service means the engine's. GUI thread only.

// My meetings: scheduled meetings, the scheduling form, templates and live information.
class OvMyMeetingsPage : public BasePagerWidget, public OvWebViewDynUpsModule, public OvCloudConfigInterface
{
    Q_OBJECT
public:
    explicit OvMyMeetingsPage(QWidget *parent = nullptr, OvHomeWebService *service = nullptr);
    ~OvMyMeetingsPage() override;

    // "allMeeting", "scheduleMeeting", "template" or "live"; empty without a server address.
    QString pageUrl(const QString &kind) const;
    // All meetings, or one scheduled meeting's details.
    void reload(const QString &subPath);
    // Runs the page's callback with the text; false when the callback is no plain name.
    bool postMessage(const QString &json, const QString &callback);
    void closeLiveWindow();
    OvWebView *webView() const;
    MyLiveH5Window *liveWindow();

    void onPageCommand(int command) override;
    RookSDK::OvDynUpsModuleType moduleType() override;
    QString entry(const QMap<QString, QVariant> &entries) override;
    QString extraQuery() override;
    void onCloudConfigChanged(QMap<QString, QString> config) override;

signals:
    void sigMeetingStart(const QString &callNumber, const QString &scheduledMeetingId,
                         const QString &meetingStartTime);
    void sigCompereStart(const QString &scheduledMeetingId, const QString &meetingNum, const QString &name);
    void sigRedirect(const QString &title, const QString &width, const QString &height, const QString &url);
    void sigCloseRedirect(const QString &type, const QString &title, const QString &width,
                          const QString &height, const QString &url, const QString &closeMsg);
    void sigSetLiveManagerUrl(const QString &url);
    void sigLiveStart(const QString &callNumber, const QString &liveId, const QString &liveManagerUrl);
    void sigSSetLiveEnd();
    void sigMyLiveOpenMeetingControl(const QString &url);
    void sigOpenSummary(const QString &jsonStr);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void onOpenMyLiveH5Window(const QString &url);
    void onLoadFinished(bool ok);
    void connectView(OvWebView *view);
    void load(const QString &address);
    void onSetLiveManagerUrl(const QString &requestUrl);
    void onEnterMyLiveMeeting(const QString &requestUrl);
    void onSetLiveEnd();
    void onMyLivePlayback(const QString &requestUrl);

    OvHomeWebService *service;
    QGridLayout *gridLayout;
    OvHomeWebPage *lazyView;
    QString url;
    QString liveManagerUrl;
    MyLiveH5Window *liveWindow_ = nullptr;
    livePlayerWideget *player = nullptr; // deletes itself when closed
    bool meetingRequested = false;
};

// The enterprise address book.
class AddressBookPage : public BasePagerWidget, public OvWebViewDynUpsModule
{
    Q_OBJECT
public:
    AddressBookPage(const QString &url, QWidget *parent = nullptr, OvHomeWebService *service = nullptr);

    void reload();
    QString pageUrl() const { return m_pageUrl; }
    OvWebView *webView() const;

    void onPageCommand(int command) override;
    RookSDK::OvDynUpsModuleType moduleType() override;
    QString entry(const QMap<QString, QVariant> &entries) override;
    QString extraQuery() override;

signals:
    void sigLoadFinished();
    void sigMeetingStart(const QString &callNumber, const QString &scheduledMeetingId, const QString &pwd,
                         const QString &startTime);
    void sigCompereStart(const QString &scheduledMeetingId, const QString &meetingNum, const QString &name);

protected:
    void changeEvent(QEvent *event) override;

private:
    QString addressFrom(const QString &base) const;
    void onOpenMyLiveH5Window(const QString &link);
    void onLoadFinished(bool ok);

    OvHomeWebService *service;
    QGridLayout *gridLayout;
    OvHomeWebPage *lazyView;
    QString m_pageUrl;
    bool linkHandled = false;
};

// The cloud folder, with its own window for file downloads.
class FolderPage : public BaseWidget, public OvWebViewDynUpsModule, public OvCloudConfigInterface
{
    Q_OBJECT
public:
    FolderPage(const QString &url, QWidget *parent, bool newModule, OvHomeWebService *service = nullptr);
    ~FolderPage() override;

    void reload(bool sortByCleanTime);
    // Opens a download address in the download window.
    void loadUrl(const QString &url);
    QString pageUrl() const { return m_pageUrl; }
    OvWebView *webView() const;
    OvWebView *downloadView() const { return m_downloadView; }

    RookSDK::OvDynUpsModuleType moduleType() override;
    QString entry(const QMap<QString, QVariant> &entries) override;
    QString extraQuery() override;
    void onCloudConfigChanged(QMap<QString, QString> config) override;

    // Failed loads are tried again after these delays, then the failure overlay stays.
    static constexpr int retryDelaysMs[] = {1000, 2000, 4000};

public slots:
    void onNoticeParentCallback(const QString &url, const QString &callback, const QString &fromPage);
    void onNetworkStateChanged(bool online);

signals:
    void sigLoadFinished();
    void sigOpenSummary(const QString &jsonStr);

private:
    void onLoadFinished(bool ok);
    void loadAgain();

    OvHomeWebService *service;
    QGridLayout *gridLayout;
    OvHomeWebPage *lazyView;
    OvWebView *m_downloadView = nullptr;
    QString m_pageUrl;
    QString m_loadedUrl;
    bool newModule;
    int failedLoads = 0;
};
