#include "ovtoolbarbutton.h"

OvToolBarButton::OvToolBarButton(int buttonType, QWidget *parent)
    : QPushButton(parent)
    , m_buttonType(buttonType)
{}
