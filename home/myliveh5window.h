#pragma once

#include <baseframelesswidget.h>
#include <ovwebenginepage.h>
#include <ovwebviewinterfaces.h>

class OvWebView;
struct LiveWindowForm;

// The live-management page: a move on to the live chat is reported, and the navigation is then decided by
// the client's usual link filter. GUI thread.
class MyLiveH5WebEnginePage : public OvWebEnginePage
{
    Q_OBJECT
public:
    explicit MyLiveH5WebEnginePage(OvWebView *parent);

    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;

signals:
    void sigSetLiveManagerUrl(const QString &url);
};

// The live-management window: one web view on the live pages; it reports the chat address, the live
// links of the link-scheme handler and its close as signals, and hides on close. GUI thread only.
class MyLiveH5Window : public BaseFramelessWidget, public OvWebViewDynUpsModule
{
    Q_OBJECT
public:
    explicit MyLiveH5Window(QWidget *parent = nullptr);
    ~MyLiveH5Window() override;

    void setTitle(const QString &title);
    void loadUrl(const QString &url);
    OvWebView *webView() const { return m_view; }

    RookSDK::OvDynUpsModuleType moduleType() override;
    QString entry(const QMap<QString, QVariant> &entries) override;
    QString extraQuery() override;

signals:
    void sigEnterMyLiveMeeting(const QString &url);
    void sigSetLiveManagerUrl(const QString &url);
    void sigSetLiveEnd();
    void sigMyLiveOpenMeetingControl(const QString &url);

public slots:
    void onEnterMyLiveMeeting(const QString &requestUrl);
    void onSetLiveManagerUrl(const QString &requestUrl);
    void onMyLiveOpenMeetingControl(const QString &requestUrl);
    void onMaxOrNormal();

protected:
    void changeEvent(QEvent *event) override;

private:
    LiveWindowForm *form;
    OvWebView *m_view;
};
