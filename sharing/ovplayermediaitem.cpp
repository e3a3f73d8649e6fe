/*
 * Shows one playlist row and switches its look between three states. setState takes text, colours
 * and margin from a table, and the mouse events call it to move between normal and hovered,
 * leaving the current entry alone. The clear button appears while the mouse is inside, and
 * pressing it sends out a signal with the row; the row does not remove itself.
 */
#include "ovplayermediaitem.h"

#include <ovthemeconfig.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

struct RowLook
{
    bool marked;
    const char *textColour; // a colour name, or a theme tag
    const char *background;
    int leftMargin;
};

// Indexed by the state number in setState, so the order of the rows is fixed, and a new state
// needs both a row here and a wider range check there. The marked row, whose text begins with a
// dot, starts 4 pixels further left.
const RowLook kLooks[] = {
    {false, "#e5ffffff", "#171a1e", 16},
    {false, "B1", "#0affffff", 16},
    {true, "B1", "#14ffffff", 12},
};

// A text with a leading # is already a colour and passes through unchanged; anything else, such as
// "B1", is looked up in the theme at each call.
QString colourOf(const char *name)
{
    const QString text = QLatin1String(name);
    return text.startsWith(QLatin1Char('#')) ? text : OvThemeConfig::instance()->colorName(text);
}

} // namespace

OvPlayerMediaItem::OvPlayerMediaItem(const QString &name, QWidget *parent)
    : QWidget(parent)
    , m_name(name)
    , m_markedName(tr("· ") + name)
{
    setObjectName(QStringLiteral("ShareMediaItem"));
    setFixedSize(220, 36);
    auto *container = new QHBoxLayout(this);
    container->setObjectName(QStringLiteral("containerHorizontalLayout"));
    container->setSpacing(0);
    container->setContentsMargins(0, 0, 0, 0);
    m_contentWidget = new QWidget(this);
    m_contentWidget->setObjectName(QStringLiteral("contentWidget"));
    m_contentWidget->setAttribute(Qt::WA_StyledBackground);
    container->addWidget(m_contentWidget);
    m_contentLayout = new QHBoxLayout(m_contentWidget);
    m_contentLayout->setObjectName(QStringLiteral("contentHorizontalLayout"));
    m_contentLayout->setSpacing(4);
    m_contentLayout->setContentsMargins(16, 0, 8, 0);
    m_titleLabel = new QLabel(name, m_contentWidget);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    // A long name is cut at the row's end instead of widening the row.
    m_titleLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_contentLayout->addWidget(m_titleLabel, 1);
    m_clearBtn = new QPushButton(m_contentWidget);
    m_clearBtn->setObjectName(QStringLiteral("clearBtn"));
    m_clearBtn->setFlat(true);
    m_clearBtn->setFixedSize(20, 20);
    m_clearBtn->setIconSize(QSize(20, 20));
    m_clearBtn->setCursor(Qt::PointingHandCursor);
    m_clearBtn->setToolTip(tr("移除"));
    m_clearBtn->setAccessibleName(tr("移除"));
    m_clearBtn->setStyleSheet(
        QStringLiteral("QPushButton{border:none;border-image:url(:/icons/clear_normal.png);}"
                       "QPushButton:hover{border-image:url(:/icons/clear_hover.png);}"
                       "QPushButton:pressed{border-image:url(:/icons/clear_click.png);}"));
    m_contentLayout->addWidget(m_clearBtn);
    m_clearBtn->hide();
    // Connects on_clearBtn_pressed to the child whose object name is "clearBtn". It must run after
    // the button exists and has that name; renaming just one of the two loses the connection.
    QMetaObject::connectSlotsByName(this);
    setState(0);
}

void OvPlayerMediaItem::setState(int state)
{
    // Stored before the range check, so state() returns even a value that has no look, while the
    // row keeps its former appearance.
    m_state = state;
    if (state < 0 || state > 2)
        return;
    const RowLook &look = kLooks[state];
    m_titleLabel->setText(look.marked ? m_markedName : m_name);
    m_titleLabel->setStyleSheet(
        QStringLiteral("font-size:12px;color:%1;background-color:#00ffffff;").arg(colourOf(look.textColour)));
    // The selector limits the background to the content widget; without it the label and the
    // button inside would inherit the rule.
    m_contentWidget->setStyleSheet(
        QStringLiteral("#contentWidget{background-color:%1;}").arg(QLatin1String(look.background)));
    QMargins margins = m_contentLayout->contentsMargins();
    margins.setLeft(look.leftMargin);
    m_contentLayout->setContentsMargins(margins);
}

void OvPlayerMediaItem::on_clearBtn_pressed()
{
    // Sent on the press, without waiting for the release.
    emit deleteMedia(this);
}

void OvPlayerMediaItem::enterEvent(QEvent *event)
{
    // The current entry keeps its look but still gets its clear button.
    if (m_state != 2)
        setState(1);
    m_clearBtn->show();
    QWidget::enterEvent(event);
}

void OvPlayerMediaItem::leaveEvent(QEvent *event)
{
    if (m_state != 2)
        setState(0);
    m_clearBtn->hide();
    QWidget::leaveEvent(event);
}
