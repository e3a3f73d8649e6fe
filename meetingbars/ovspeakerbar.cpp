#include "ovspeakerbar.h"

#include <ovmeetingevents.h>

#include <QEvent>

OvSpeakerBar::OvSpeakerBar(IMeetingController *controller, QWidget *parent)
    : BaseFramelessWidget(parent)
    , OvAbsLayoutWindow(controller)
{
    setWindowFlags(Qt::Tool | Qt::BypassWindowManagerHint | Qt::FramelessWindowHint |
                   Qt::WindowStaysOnTopHint);
    setObjectName(QStringLiteral("OvSpeakerBar"));
    setFramelessAttribute(OvFL::Effect, false);
    setAttribute(Qt::WA_StyledBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    // The whole bar drags.
    setTitleBar(this, false);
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
    return BaseFramelessWidget::eventFilter(watched, event);
}
