#pragma once

#include <baseframelesswidget.h>

class ImageButton;
class OvWebView;
class QGridLayout;
class QLabel;
class QUrl;

// The form both live windows share: a dark title bar with the title and three buttons over the container
// of the web view, on ":/stylesheet/style_myliveh5window.qss".
struct LiveWindowForm
{
    QWidget *titlebar;
    QLabel *lb_title;
    ImageButton *bt_min;
    ImageButton *bt_max;
    ImageButton *bt_close;
    QWidget *widget_container;
    QGridLayout *gridLayout;

    // objectName "MyLiveH5Window" (851 x 534, title bar 32 high) or "livePlayerWideget" (700 x 470).
    LiveWindowForm(QWidget *window, const QString &objectName);
    static QString styleSheet();
};

// A frameless window that plays one web address (a live stream or a recording) with plug-ins and full
// screen; its "openbrowser" links open web addresses in the system browser. It deletes itself when
// closed and announces that with closeWindow from its destructor, so holders forget it. GUI thread.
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

public slots:
    void onCallScheme(const QUrl &url, const QString &scheme);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    LiveWindowForm *form;
    OvWebView *view;
};
