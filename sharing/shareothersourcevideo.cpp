/*
 * A plain window with one text label that signals when the user closes it.
 */
#include "shareothersourcevideo.h"

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

ShareOtherSourceVideo::ShareOtherSourceVideo(bool networkDevice, QWidget *parent, const QString &text)
    : QWidget(parent, Qt::Window)
    , m_networkDevice(networkDevice)
{
    setObjectName(QStringLiteral("ShareOtherSourceVideo"));
    setWindowTitle(tr("其他视频源"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(text, this));
    resize(480, 300);
}

void ShareOtherSourceVideo::closeEvent(QCloseEvent *event)
{
    // Spontaneous events come from the window system, such as the title bar's close button;
    // close() called by the program does not emit the signal.
    if (event->spontaneous())
        emit closeSiginal();
    QWidget::closeEvent(event);
}
