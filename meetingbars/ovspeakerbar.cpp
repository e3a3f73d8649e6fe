#include "ovspeakerbar.h"

#include <ovmeetingevents.h>

#include <QEvent>

OvSpeakerBar::OvSpeakerBar(IMeetingController *controller, QWidget *parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool)
    , OvAbsLayoutWindow(controller)
{
    setObjectName(QStringLiteral("OvSpeakerBar"));
    hide();
}

int OvSpeakerBar::windowKind() const
{
    return WindowKind_SpeakerBar;
}

void OvSpeakerBar::onWindowEvent(int event)
{
    if (event == WindowEvent_Minimized)
        hide();
    else if (event == WindowEvent_Restored && m_enabled)
        show();
}

void OvSpeakerBar::release()
{
    close();
    deleteLater();
}

bool OvSpeakerBar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Hide && isVisible())
        hide();
    return QWidget::eventFilter(watched, event);
}
