/*
 * Passes a dialog's events, native messages and painting to its frameless helper first and then to
 * QDialog, while the show functions go through the wrapper base. An event that the helper reports
 * as handled is the exception: it ends there.
 */
#include "ovframelessdialog.h"

#include "ovframelesshelper.h"

#include <cmath>

OvFramelessDialog::OvFramelessDialog(QWidget *parent)
    : QDialog(parent)
    , OvFramelessHosterWrapper(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    OvFL::FramelessAttributes attributes = framelessAttributes();
    attributes &= ~(OvFL::Resizable | OvFL::DblClkToMax | OvFL::WMMaximizedFullScreen);
    setFramelessAttributes(attributes);
}

void OvFramelessDialog::setTitleBar(QWidget *titleBar)
{
    // The hoster comes first, because the helper compares the title bar with it to decide where to
    // install its event filter.
    framelessHelper()->setHoster(this);
    framelessHelper()->setTitleBar(titleBar);
}

void OvFramelessDialog::setFramelessStyleSheet(const QString &path)
{
    setStyleSheet(readStyleSheet(path));
}

int OvFramelessDialog::exec()
{
    return QDialog::exec();
}

void OvFramelessDialog::showMinimized()
{
    OvFramelessHosterWrapper::showMinimized();
}

void OvFramelessDialog::showMaximized()
{
    OvFramelessHosterWrapper::showMaximized();
}

void OvFramelessDialog::showNormal()
{
    OvFramelessHosterWrapper::showNormal();
}

void OvFramelessDialog::showFullScreen()
{
    OvFramelessHosterWrapper::showFullScreen();
}

void OvFramelessDialog::moveToCenter(const QWidget *relativeTo)
{
    if (!relativeTo)
        relativeTo = parentWidget();
    if (!relativeTo) {
        moveToScreenCenter(nullptr);
        return;
    }
    const QPoint origin = relativeTo->mapToGlobal(QPoint(0, 0));
    // Halves round up, for negative differences too: 3 gives 2 and -3 gives -1.
    const auto half = [](int difference) { return int(std::floor(difference / 2.0 + 0.5)); };
    move(origin.x() + half(relativeTo->width() - width()),
         origin.y() + half(relativeTo->height() - height()));
}

bool OvFramelessDialog::event(QEvent *event)
{
    if (framelessHelper()->handleHosterEvent(event))
        return true;
    return QDialog::event(event);
}

bool OvFramelessDialog::nativeEvent(const QByteArray &eventType, void *message, long *result)
{
    // The helper's return value is dropped, so QDialog's answer is what counts.
    framelessHelper()->nativeEvent(eventType, message, result);
    return QDialog::nativeEvent(eventType, message, result);
}

void OvFramelessDialog::paintEvent(QPaintEvent *event)
{
    // The effect is drawn first, and QDialog's own painting follows.
    framelessHelper()->drawEffect();
    QDialog::paintEvent(event);
}
