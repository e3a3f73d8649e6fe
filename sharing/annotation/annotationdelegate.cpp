#include "annotationdelegate.h"

annotationdelegate::annotationdelegate(QObject *parent)
    : QObject(parent)
{}

bool annotationdelegate::setOverlayStaysOnTop(bool on)
{
    m_staysOnTop = on;
    return true;
}
