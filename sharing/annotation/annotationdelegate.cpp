#include "annotationdelegate.h"

#include <QWidget>

annotationdelegate::annotationdelegate(QObject *parent)
    : QObject(parent)
{}

void annotationdelegate::setTarget(QWidget *toolBar, bool screenFound, bool contentLive, bool active)
{
    m_toolBar = toolBar;
    m_screenFound = screenFound;
    m_contentLive = contentLive;
    m_active = active;
}

void annotationdelegate::setOverlayGeometry(int x, int y, int width, int height)
{
    m_overlay = QRect(x, y, width, height);
}

void annotationdelegate::onAnnotationSwitch(bool on)
{
    m_active = on;
}

bool annotationdelegate::setOverlayStaysOnTop(bool on)
{
    m_staysOnTop = on;
    return true;
}
