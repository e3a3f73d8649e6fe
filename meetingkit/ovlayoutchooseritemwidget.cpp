/*
 * Records hover, press and selection as bits of one state word and paints the tile from the style
 * of the strongest bit set. Bit changes go through setStateBit(), which restyles only when the
 * word really changes; applyStyle() then stores the colours that paintEvent() draws with. A
 * release reports the tile's layout mode but does not select the tile: the selected bit changes
 * only through setChecked(), so the owner decides which tile is selected.
 */
#include "ovlayoutchooseritemwidget.h"

#include <ovthemeconfig.h>
#include <svglabel.h>

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

OvLayoutChooserItemWidget::OvLayoutChooserItemWidget(const QString &caption, const QString &icon,
                                                     const QString &checkedIcon, QWidget *parent)
    : QWidget(parent)
    , m_imageLabel(new SvgLabel(this))
    , m_text(new QLabel(caption, this))
{
    setObjectName(QStringLiteral("OvLayoutChooserItemWidget"));
    resize(86, 79);
    setMinimumSize(86, 76);
    setAttribute(Qt::WA_Hover);
    setAttribute(Qt::WA_TranslucentBackground);
    m_imageLabel->setObjectName(QStringLiteral("imageLabel"));
    m_imageLabel->setMinimumSize(62, 42);
    m_text->setObjectName(QStringLiteral("text"));
    m_text->setStyleSheet(QStringLiteral("color:white; font-size:12px;"));
    m_text->setAlignment(Qt::AlignHCenter);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->addWidget(m_imageLabel, 0, Qt::AlignHCenter);
    layout->addWidget(m_text, 0, Qt::AlignHCenter);

    const OvThemeConfig *theme = OvThemeConfig::instance();
    const QColor white(Qt::white);
    const QColor b1 = theme->color(QStringLiteral("B1"));
    const QColor b7 = theme->color(QStringLiteral("B7"));
    // Hover and press carry no icon, so the tile keeps the one it shows; only the normal and
    // selected styles replace it.
    setStateStyle(StateNormal, {icon, white, QColor(255, 255, 255, 25), QColor(Qt::transparent)});
    setStateStyle(StateMouseOver, {QString(), white, QColor(255, 255, 255, 25), b1});
    setStateStyle(StatePressed, {QString(), white, b7, b1});
    setStateStyle(StateSelected, {checkedIcon, white, b7, b1});
    // The state word already is normal, so no bit change would trigger this first styling.
    applyStyle();
}

QString OvLayoutChooserItemWidget::currentIcon() const
{
    return m_imageLabel->icon();
}

void OvLayoutChooserItemWidget::setStateStyle(int state, const Style &style)
{
    m_styles.insert(state, style);
}

void OvLayoutChooserItemWidget::setChecked(bool checked)
{
    setStateBit(StateSelected, checked);
}

void OvLayoutChooserItemWidget::setStateBit(int bit, bool on)
{
    // Bits combine: hover on a selected tile gives 0x2000 | 0x8000 = 0xA000, and clearing hover
    // leaves 0x8000.
    const int state = on ? (m_state | bit) : (m_state & ~bit);
    if (state == m_state)
        return;
    m_state = state;
    applyStyle();
}

void OvLayoutChooserItemWidget::applyStyle()
{
    int strongest = StateNormal;
    // The list order is the priority, not the numeric value: selected beats pressed although
    // 0x8000 is below 0x10000.
    for (int candidate : {int(StateSelected), int(StatePressed), int(StateMouseOver)}) {
        if (m_state & candidate) {
            strongest = candidate;
            break;
        }
    }
    const Style style = m_styles.value(strongest);
    if (!style.icon.isEmpty())
        m_imageLabel->setIcon(style.icon, false);
    bool changed = false;
    // An invalid colour in a style means "keep the current one", and a repaint is scheduled only
    // if a colour changed.
    if (style.fillColor.isValid() && style.fillColor != m_fillColor) {
        m_fillColor = style.fillColor;
        changed = true;
    }
    if (style.borderColor.isValid() && style.borderColor != m_borderColor) {
        m_borderColor = style.borderColor;
        changed = true;
    }
    if (changed)
        update();
}

bool OvLayoutChooserItemWidget::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
        setStateBit(StateMouseOver, true);
        break;
    case QEvent::HoverLeave:
        setStateBit(StateMouseOver, false);
        break;
    default:
        break;
    }
    // The base class must still get the event, since it dispatches to the mouse, show and paint
    // handlers.
    return QWidget::event(event);
}

void OvLayoutChooserItemWidget::mousePressEvent(QMouseEvent *event)
{
    setStateBit(StatePressed, true);
    event->accept();
}

void OvLayoutChooserItemWidget::mouseReleaseEvent(QMouseEvent *event)
{
    setStateBit(StatePressed, false);
    event->accept();
    // The pressed bit is already cleared here, because a receiver may hide the tile in response.
    emit sigChooseItem(m_layoutMode);
}

void OvLayoutChooserItemWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    applyStyle();
}

void OvLayoutChooserItemWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_borderColor, 1));
    painter.setBrush(m_fillColor);
    // The inset keeps the one-pixel border inside the widget: an 86 by 79 tile draws an 83 by 76
    // rectangle.
    painter.drawRoundedRect(rect().adjusted(1, 1, -2, -2), 4, 4);
}
