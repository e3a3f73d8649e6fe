/*
 * Joins a QWidget to the helper inherited from the wrapper. Qt's events, native messages and paint
 * requests arrive in the three protected overrides, which give the helper its turn before QWidget.
 * The show functions go the other way, from the caller to the helper.
 */
#include "ovframelesswidget.h"

#include "ovframelesshelper.h"

#include <windowsystem.h>

OvFramelessWidget::OvFramelessWidget(QWidget *parent)
    : QWidget(parent)
    , OvFramelessHosterWrapper(parent)
{}

void OvFramelessWidget::setTitleBar(QWidget *titleBar)
{
    // The hoster is set first, so the helper already knows its window when it receives the title
    // bar.
    framelessHelper()->setHoster(this);
    framelessHelper()->setTitleBar(titleBar);
}

void OvFramelessWidget::setFramelessStyleSheet(const QString &path)
{
    setStyleSheet(readStyleSheet(path));
}

void OvFramelessWidget::activateWindow()
{
    // winId() creates the native window if there is none yet, so the request always has a window
    // to name.
    WindowSystem::instance()->requestActivation(winId());
    raise();
    QWidget::activateWindow();
}

// For example, a width of 800 with left and right margins of 10 gives 780.
int OvFramelessWidget::contentWidth() const
{
    const QMargins margins = contentsMargins();
    return width() - margins.left() - margins.right();
}

int OvFramelessWidget::contentHeight() const
{
    const QMargins margins = contentsMargins();
    return height() - margins.top() - margins.bottom();
}

bool OvFramelessWidget::isMoving() const
{
    return framelessHelper()->isMoving();
}

bool OvFramelessWidget::isTestResizing() const
{
    return framelessHelper()->isTestResizing();
}

void OvFramelessWidget::showMinimized()
{
    // Both bases have a function of this name, so the call must be qualified to reach the helper's
    // version.
    OvFramelessHosterWrapper::showMinimized();
}

void OvFramelessWidget::showMaximized()
{
    OvFramelessHosterWrapper::showMaximized();
}

void OvFramelessWidget::showNormal()
{
    OvFramelessHosterWrapper::showNormal();
}

void OvFramelessWidget::showFullScreen()
{
    OvFramelessHosterWrapper::showFullScreen();
}

bool OvFramelessWidget::event(QEvent *event)
{
    // True means the helper consumed the event, and QWidget then never sees it.
    if (framelessHelper()->handleHosterEvent(event))
        return true;
    return QWidget::event(event);
}

bool OvFramelessWidget::nativeEvent(const QByteArray &eventType, void *message, long *result)
{
    // The helper's return value is not used; QWidget's answer decides whether the message counts
    // as handled.
    framelessHelper()->nativeEvent(eventType, message, result);
    return QWidget::nativeEvent(eventType, message, result);
}

void OvFramelessWidget::paintEvent(QPaintEvent *event)
{
    framelessHelper()->drawEffect();
    QWidget::paintEvent(event);
}
