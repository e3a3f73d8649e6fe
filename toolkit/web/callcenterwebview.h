#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class AvatorRotataAnimationWidget;

// The call-centre page's host, driven by the page through the bridge: a loading spinner, showing and
// hiding itself and log lines. No window of this edition builds it yet. GUI thread.
class CallCenterWebView : public QWidget
{
    Q_OBJECT
public:
    // pageView: the hosted page widget, shown when loading ends; log: the engine's log.
    CallCenterWebView(QWidget *pageView, std::function<void(const QString &)> log, QWidget *parent = nullptr);

    AvatorRotataAnimationWidget *spinner() const;

public slots:
    void showLoading();
    void hideLoading();
    void showWebview();
    void hideWebview();
    void destroy();
    void webLog(const QString &log);

private:
    void logMethod(const char *method);

    QPointer<AvatorRotataAnimationWidget> loadingSpinner;
    QPointer<QWidget> pageView;
    std::function<void(const QString &)> log;
};
