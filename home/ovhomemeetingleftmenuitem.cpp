/*
 * Lays out a picture button over a shadow button with a caption and an arrow below, and turns
 * clicks into signals that carry the entry's type. setItem loads an entry and can be called again
 * to replace it. The expanded state changes only in _handleIndicatorClick, whether the arrow is
 * clicked or the drop-down given to popupUnder hides, so arrow icon, style property and signal
 * stay in step.
 */
#include "ovhomemeetingleftmenuitem.h"

#include "homeresources.h"

#include <ovpopmenu.h>
#include <ovpushbutton.h>
#include <ovthemeconfig.h>
#include <svganimationbutton.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>

namespace {
// A changed dynamic property does not make Qt evaluate the style sheet's property selectors again;
// this re-polish does.
void repolishItemPart(QWidget *widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}
} // namespace

OvHomeMeetingLeftMenuItem::OvHomeMeetingLeftMenuItem(QWidget *parent)
    : QWidget(parent)
{
    qRegisterMetaType<OvHomeMeetingLeftType>("OvHomeMeetingLeftType");
    setFixedSize(112, 122);
    setAttribute(Qt::WA_StyledBackground);
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);

    auto *buttonContainer = new QWidget(this);
    buttonContainer->setObjectName(QStringLiteral("buttonContainer"));
    auto *containerGrid = new QGridLayout(buttonContainer);
    containerGrid->setContentsMargins(0, 0, 0, 0);
    containerGrid->setSpacing(0);
    m_backgroundButton = new OvPushButton(buttonContainer);
    m_backgroundButton->setObjectName(QStringLiteral("backgroundButton"));
    m_backgroundButton->setFixedSize(112, 112);
    m_backgroundButton->setIconSize(QSize(112, 112));
    // The shadow shares a cell with the picture, so it lets the mouse through instead of taking
    // clicks.
    m_backgroundButton->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Keeps the 112 x 112 area while the shadow is hidden, so the picture does not move when it
    // appears.
    QSizePolicy keepPlace = m_backgroundButton->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    m_backgroundButton->setSizePolicy(keepPlace);
    m_backgroundButton->hide();
    auto *buttonWidget = new QWidget(buttonContainer);
    buttonWidget->setObjectName(QStringLiteral("buttonWidget"));
    auto *buttonLayout = new QHBoxLayout(buttonWidget);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    m_button = new SvgAnimationButton(buttonWidget);
    m_button->setObjectName(QStringLiteral("button"));
    m_button->setFixedSize(96, 96);
    m_button->setIconSize(QSize(96, 96));
    m_button->setCursor(Qt::PointingHandCursor);
    buttonLayout->addWidget(m_button, 0, Qt::AlignCenter);
    containerGrid->addWidget(m_backgroundButton, 0, 0, Qt::AlignCenter);
    containerGrid->addWidget(buttonWidget, 0, 0, Qt::AlignCenter);
    grid->addWidget(buttonContainer, 0, 0, Qt::AlignTop | Qt::AlignHCenter);
    connect(m_button, &QPushButton::clicked, this, &OvHomeMeetingLeftMenuItem::_handleIconClick);
    connect(m_button, &SvgAnimationButton::sigFocusChanged, m_backgroundButton, &QWidget::setVisible);

    m_titleWidget = new QWidget(this);
    m_titleWidget->setObjectName(QStringLiteral("titleWidget"));
    m_titleWidget->setFixedSize(80, 20);
    m_titleLayout = new QHBoxLayout(m_titleWidget);
    m_titleLayout->setObjectName(QStringLiteral("hLayout"));
    m_titleLayout->setSpacing(0);
    m_titleLayout->setContentsMargins(9, 0, 3, 0);
    m_title = new QLabel(m_titleWidget);
    m_title->setObjectName(QStringLiteral("title"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setTextFormat(Qt::PlainText);
    m_indicator = new OvPushButton(m_titleWidget);
    m_indicator->setObjectName(QStringLiteral("indicator"));
    m_indicator->setFixedSize(16, 16);
    m_indicator->setIconSize(QSize(16, 16));
    m_indicator->setProperty("expand", false);
    m_indicator->setIcon(QString::fromLatin1(HomeResources::downArrowIcon));
    m_indicator->hide();
    m_titleLayout->addWidget(m_title, 1);
    m_titleLayout->addWidget(m_indicator);
    // Shares the cell with the picture: 112 pixels from the top and 20 from the bottom of 122 make
    // the two overlap by 10.
    grid->addWidget(m_titleWidget, 0, 0, Qt::AlignBottom | Qt::AlignHCenter);
    connect(m_indicator, &QPushButton::clicked, this, &OvHomeMeetingLeftMenuItem::_handleIndicatorClick);

    setStyleSheet(
        QString::fromUtf8(loadStyleSheet(QString::fromLatin1(HomeResources::leftMenuItemStyleSheet))));
}

void OvHomeMeetingLeftMenuItem::setItem(const OvHomeMeetingLeftMenuItemInfo &info)
{
    m_type = info.type;
    m_button->setIconCount(info.frameCount);
    m_button->setAnimationIcon(info.icon);
    m_button->setCheckedIcon(info.icon);
    m_indicator->setVisible(info.expandable);
    m_title->setText(info.title);
    m_button->setAccessibleName(info.title);
    const QString shadow = info.shadowBlue != 0 ? QStringLiteral("blue") : QStringLiteral("green");
    // On the first call the property is unset and reads as an empty string, so the shadow colour
    // is applied; later calls re-polish only when the colour changes.
    if (m_backgroundButton->property("shadowType").toString() != shadow) {
        m_backgroundButton->setProperty("shadowType", shadow);
        repolishItemPart(m_backgroundButton);
    }
    // The title widget is 80 wide: with the 16-pixel arrow the caption gets 80 - 5 - 3 - 16 = 56,
    // without it the full 80.
    if (info.expandable)
        m_titleLayout->setContentsMargins(5, 0, 3, 0);
    else
        m_titleLayout->setContentsMargins(0, 0, 0, 0);
}

// The state is flipped before the signal goes out, because the receiver may pop up or release the
// menu during the emit, and the hide handler in popupUnder looks at m_expand.
void OvHomeMeetingLeftMenuItem::_handleIndicatorClick()
{
    m_expand = !m_expand;
    m_indicator->setProperty("expand", m_expand);
    repolishItemPart(m_indicator);
    m_indicator->setIcon(
        QString::fromLatin1(m_expand ? HomeResources::upArrowIcon : HomeResources::downArrowIcon));
    emit sigIndicatorExpandChanged(m_type, m_expand);
}

void OvHomeMeetingLeftMenuItem::popupUnder(OvPopMenu *menu)
{
    if (!menu)
        return;
    // The m_expand test keeps a hide that follows a collapse from expanding the item again.
    connect(menu, &OvPopMenu::sigVisibleChanged, this, [this](bool visible) {
        if (!visible && m_expand)
            _handleIndicatorClick();
    });
    // In Qt, bottomLeft() of the 16-pixel arrow is (0, 15), so the menu is placed at its last
    // pixel row.
    menu->popup(m_indicator->mapToGlobal(m_indicator->rect().bottomLeft()));
}

void OvHomeMeetingLeftMenuItem::_handleIconClick()
{
    emit sigItemIconClick(m_type);
}
