/*
 * Hosts a page widget and lays a temporary loading spinner over it. showLoading creates and starts
 * the spinner, and hideLoading removes it and shows the page. Several methods report their name
 * through the log callback given at construction.
 */
#include "callcenterwebview.h"

#include <avatorrotataanimationwidget.h>

#include <QTimer>

CallCenterWebView::CallCenterWebView(QWidget *pageView, std::function<void(const QString &)> log,
                                     QWidget *parent)
    : QWidget(parent)
    , pageView(pageView)
    , log(std::move(log))
{}

AvatorRotataAnimationWidget *CallCenterWebView::spinner() const
{
    return loadingSpinner;
}

void CallCenterWebView::logMethod(const char *method)
{
    // The callback may be empty, and calling an empty std::function throws.
    if (log)
        log(QStringLiteral("MEthod is %1").arg(QLatin1String(method)));
}

void CallCenterWebView::showLoading()
{
    loadingSpinner = new AvatorRotataAnimationWidget(this);
    // 25 is half the spinner's size of 50, which centres it: in a 400 × 300 view it starts at 175,
    // 125. The position is computed once and does not follow a later resize.
    loadingSpinner->move(width() / 2 - 25, height() / 2 - 25);
    loadingSpinner->resize(50, 50);
    loadingSpinner->show();
    loadingSpinner->raise();
    loadingSpinner->startAnimation();
}

void CallCenterWebView::hideLoading()
{
    logMethod("CallCenterWebView::hideLoading");
    if (loadingSpinner) {
        loadingSpinner->stopAnimation();
        loadingSpinner->deleteLater();
        // Cleared at once because the object is deleted later; a second call then skips the
        // spinner and spinner() returns null.
        loadingSpinner = nullptr;
    }
    if (pageView)
        pageView->show();
}

void CallCenterWebView::showWebview()
{
    logMethod("CallCenterWebView::showWebview");
    show();
}

void CallCenterWebView::hideWebview()
{
    logMethod("CallCenterWebView::hideWebview");
    // Passing this as context cancels the timer if the view is destroyed within the second, so the
    // lambda cannot run on a dead object.
    QTimer::singleShot(1000, this, [this] { hide(); });
}

void CallCenterWebView::destroy()
{
    QTimer::singleShot(1000, this, [this] { logMethod("CallCenterWebView::destroy timer"); });
}

void CallCenterWebView::webLog(const QString &log)
{
    Q_UNUSED(log)
    logMethod("CallCenterWebView::webLog");
}
