#pragma once

#include "ovhomemeetingleftmenudef.h"

#include <QWidget>

class OvPopMenu;
class OvPushButton;
class QHBoxLayout;
class QLabel;
class SvgAnimationButton;

// One cell of the left menu: the animated entry picture over its hover shadow, the caption, and for
// expandable entries the indicator arrow that opens and closes a drop-down. GUI thread only.
class OvHomeMeetingLeftMenuItem : public QWidget
{
    Q_OBJECT
public:
    explicit OvHomeMeetingLeftMenuItem(QWidget *parent = nullptr);

    void setItem(const OvHomeMeetingLeftMenuItemInfo &info);
    // Pops the menu up under the indicator; the item collapses when the menu hides.
    void popupUnder(OvPopMenu *menu);

    OvHomeMeetingLeftType type() const { return m_type; }
    bool isExpanded() const { return m_expand; }

signals:
    void sigIndicatorExpandChanged(OvHomeMeetingLeftType type, bool isExpand);
    void sigItemIconClick(OvHomeMeetingLeftType type);

public slots:
    void _handleIndicatorClick();
    void _handleIconClick();

private:
    OvHomeMeetingLeftType m_type = OvHomeMeetingLeftTypeNone;
    bool m_expand = false;
    OvPushButton *m_backgroundButton;
    SvgAnimationButton *m_button;
    QWidget *m_titleWidget;
    QHBoxLayout *m_titleLayout;
    QLabel *m_title;
    OvPushButton *m_indicator;
};
