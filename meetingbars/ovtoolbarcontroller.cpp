#include "ovtoolbarcontroller.h"

OvToolBarController::OvToolBarController(QObject *parent)
    : QObject(parent)
{}

void OvToolBarController::setStateFlag(int bit, bool on)
{
    if (on)
        m_stateMask |= bit;
    else
        m_stateMask &= ~bit;
}

void OvToolBarController::setButtonSetFlags(bool first, bool second)
{
    m_buttonSetFirst = first;
    m_buttonSetSecond = second;
}
