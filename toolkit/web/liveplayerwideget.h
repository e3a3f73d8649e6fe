#pragma once

#include <baseframelesswidget.h>

class OvWebView;
class QUrl;

// A frameless window that plays one web address (a live stream or a video preview). It deletes itself
// when closed and announces that with closeWindow from its destructor, so holders forget it. GUI thread.
class livePlayerWideget : public BaseFramelessWidget
{
    Q_OBJECT
public:
    explicit livePlayerWideget(QWidget *parent = nullptr);
    ~livePlayerWideget() override;

    void loadUrl(const QUrl &url);
    // The width or height, at most the available size of the window's screen.
    void setBoundedWidth(int width);
    void setBoundedHeight(int height);
    OvWebView *webView() const { return view; }

signals:
    void closeWindow();

private:
    OvWebView *view;
};
