#pragma once

#include <baseframelesswidget.h>

class OvWebView;
class QLabel;

// The live-management window: one web view on the live pages, reporting the live page's requests as
// signals. GUI thread only.
class MyLiveH5Window : public BaseFramelessWidget
{
    Q_OBJECT
public:
    explicit MyLiveH5Window(QWidget *parent = nullptr);

    void setTitle(const QString &title);
    void loadUrl(const QString &url);
    OvWebView *webView() const { return m_view; }

signals:
    void sigEnterMyLiveMeeting(const QString &requestUrl);
    void sigSetLiveManagerUrl(const QString &requestUrl);
    void sigSetLiveEnd();
    void sigMyLiveOpenMeetingControl(const QString &requestUrl);

private:
    QLabel *m_title;
    OvWebView *m_view;
};
