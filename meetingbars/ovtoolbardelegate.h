/*
 * Lets a toolbar draw itself by asking for what it needs instead of storing it. The bar learns the
 * size of a group from numberOfButtons(), turns a position into a type with buttonType(), and
 * hands that type back with the position in the questions about one button. Answers are pulled, so
 * a changed fact becomes visible when the bar asks again. Two calls, buttonClicked() and
 * toolBarVisibilityChanged(), carry news the other way.
 */
#pragma once

#include "ovtoolbarbuttontype.h"

#include <QColor>
#include <QSize>
#include <QString>

// What the bottom toolbar asks of its model. Groups are 0 left, 1 centre, 2 right; an index counts the
// buttons of one group from 0. GUI thread only.
class OvToolBarDelegate
{
public:
    virtual int numberOfButtons(int group) = 0;
    virtual OvToolBarButtonType buttonType(int index, int group) = 0;
    virtual QString buttonTitle(int index, int group, OvToolBarButtonType type) = 0;
    virtual QColor buttonTextColor(int index, int group, OvToolBarButtonType type) = 0;
    virtual QColor buttonTextHoverColor(int index, int group, OvToolBarButtonType type) = 0;
    virtual QColor buttonDisabledTextColor(int index, int group, OvToolBarButtonType type) = 0;
    virtual QString buttonIcon(int index, int group, OvToolBarButtonType type) = 0;
    virtual QString buttonHoverIcon(int index, int group, OvToolBarButtonType type) = 0;
    virtual QString buttonDisabledIcon(int index, int group, OvToolBarButtonType type) = 0;
    virtual bool isButtonEnabled(int index, int group, OvToolBarButtonType type) = 0;
    virtual bool isButtonHidden(int index, int group, OvToolBarButtonType type) = 0;
    virtual void buttonClicked(int index, int group, OvToolBarButtonType type) = 0;
    virtual int badgeNumber(int index, int group, OvToolBarButtonType type) = 0;
    virtual int badgeStyle(int index, int group, OvToolBarButtonType type) = 0;
    virtual void toolBarVisibilityChanged(bool visible) = 0;
    virtual QSize buttonSize(int index, int group, OvToolBarButtonType type) = 0;

protected:
    // Protected and not virtual, so the bar cannot delete its model through this interface.
    ~OvToolBarDelegate() = default;
};
