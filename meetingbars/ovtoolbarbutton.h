#pragma once

#include <QPushButton>

// The kinds of the bottom toolbar's buttons.
enum OvToolBarButtonType {
    OvToolBarButtonType_None = 0,
    OvToolBarButtonType_Audio = 1,
    OvToolBarButtonType_FullScreen = 2,
    OvToolBarButtonType_Layout = 3,
    OvToolBarButtonType_Record = 4,
};

// A button of the bottom toolbar; it knows its kind. GUI thread only.
class OvToolBarButton : public QPushButton
{
    Q_OBJECT
public:
    OvToolBarButton(int buttonType, QWidget *parent = nullptr);

    int buttonType() const { return m_buttonType; }

private:
    int m_buttonType;
};
