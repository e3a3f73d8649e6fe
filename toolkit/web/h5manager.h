#pragma once

#include <iwebengine.h>

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

class H5LoadWidget;
class livePlayerWideget;
struct SchemeLinkSignal;

// Turns every link of the client's schemes on the default web profile into typed signals. Only links
// followed by the client's own pages act (see isTrustedLinkInitiator); every request is answered with
// a failure after dispatch, so no page waits for content. GUI thread.
class MySchemeHandler : public QObject, public IWebEngineSchemeClient
{
    Q_OBJECT
public:
    // trustedHosts: the hosts whose pages may act; asked again for every link.
    MySchemeHandler(std::function<QStringList()> trustedHosts, QObject *parent);

    // A link reaches the handler only as a navigation that a view's page let through as its own (see
    // OvWebEnginePage), or as the client's own request: a page's image or script address or a server's
    // redirect cannot act, whatever the initiator's origin. A link of an inner frame only reports the
    // page's layout (its height, the notification centre); joining a meeting or opening a window takes the
    // main frame. An approval is used up by the link's one request.
    static void approveLink(const QUrl &url, bool fromMainFrame);
    void schemeRequest(const QUrl &url, const QUrl &initiator) override;
    // Raises the signals the link asks for, in order.
    void dispatch(const QUrl &url);

signals:
    void sigMeetingStart(QString callNumber, QString scheduledMeetingId);
    void sigCompereStart(QString scheduledMeetingId, QString meetingNum, QString name);
    void sigFileDownloadUrl(QString url);
    void sigVideoPreview(QString url);
    void sigThirdLogin(QString url);
    void sigLiveStart(QString url);
    void sigLiveCompereStart(QString url);
    void sigLivePlayback(QString url);
    void sigNoticeParentCallback(QString url, QString callback, QString fromPage);
    void sigAnnouncementWebHeight(int height);
    void sigOpenNotificationCenter();
    void sigSubscribeHistorySubtitle();

private:
    void emitSignal(const SchemeLinkSignal &signal);

    std::function<QStringList()> trustedHosts;
};

// The process-wide owner of the link-scheme handler: forwards its signals to the subscribed windows,
// sets the media default before a call starts, opens download links in the system browser (web
// addresses only) and shows the video preview in one reused window. GUI thread.
class H5Manager : public QObject
{
    Q_OBJECT
public:
    static H5Manager *instance();
    ~H5Manager() override;

    // Installs the handler for the seven link words and builds the hidden web loading window when the
    // first web view opens, so no web-engine process runs before a window needs one.
    void init();
    void cleanup();
    void closeVideoPreview();

    MySchemeHandler *schemeHandler() const { return handler; }
    livePlayerWideget *videoPreview() const;
    H5LoadWidget *hiddenLoadWidget() const;
    // Opens an address in the system browser; replaced in tests.
    void setUrlOpener(std::function<bool(const QUrl &)> opener);

signals:
    void sigMeetingStart(QString callNumber, QString scheduledMeetingId);
    void sigCompereStart(QString scheduledMeetingId, QString meetingNum, QString name);
    void sigFileDownloadUrl(QString url);
    void sigThirdLogin(QString url);
    void sigLiveStart(QString url);
    void sigLiveCompereStart(QString url);
    void sigLivePlayback(QString url);
    void sigNoticeParentCallback(QString url, QString callback, QString fromPage);
    void sigAnnouncementWebHeight(int height);
    void sigOpenNotificationCenter();

public slots:
    void onVideoPreview(const QString &url);
    void onMeetingStart(const QString &callNumber, const QString &scheduledMeetingId);
    void onCompereStart(const QString &scheduledMeetingId, const QString &meetingNum, const QString &name);
    void onFileDownloadUrl(const QString &url);
    void onThirdLogin(const QString &url);
    void onLiveStart(const QString &url);
    void onLiveCompereStart(const QString &url);
    void onLivePlayback(const QString &url);
    void onNoticeParentCallback(const QString &url, const QString &callback, const QString &fromPage);
    void onAnnouncementWebHeight(int height);
    void onOpenNotificationCenter();

private:
    H5Manager();

    MySchemeHandler *handler = nullptr;
    QPointer<H5LoadWidget> loadWidget;
    QPointer<livePlayerWideget> preview;
    std::function<bool(const QUrl &)> urlOpener;
};
