/*
 * Draws a radio button's picture from one of three paths. Toggling, entering and leaving only
 * choose the current path; painting then loads, recolours and renders it.
 */
#include "svgradiobutton.h"

#include "svgcolorizer.h"

#include <QPainter>
#include <QStyleOptionButton>

SvgRadioButton::SvgRadioButton(QWidget *parent)
    : QRadioButton(parent)
{
    connect(this, &QRadioButton::toggled, this, &SvgRadioButton::onClicked);
}

void SvgRadioButton::setIcon(const QString &path)
{
    m_icon = path;
    pickPicture();
}

void SvgRadioButton::setHoverIcon(const QString &path)
{
    // Nothing is picked here: the new path counts from the next time the pointer enters.
    m_hoverIcon = path;
}

void SvgRadioButton::setCheckedIcon(const QString &path)
{
    m_checkedIcon = path;
    pickPicture();
}

void SvgRadioButton::setIconSize(const QSize &size)
{
    m_iconSize = size;
}

void SvgRadioButton::onClicked(bool /*checked*/)
{
    pickPicture();
    update();
}

void SvgRadioButton::pickPicture()
{
    m_currentPicture = isChecked() ? m_checkedIcon : m_icon;
}

void SvgRadioButton::enterEvent(QEvent *event)
{
    QRadioButton::enterEvent(event);
    // Without a hover picture the current one stays; a checked button shows its checked picture
    // even under the pointer.
    if (!m_hoverIcon.isEmpty())
        m_currentPicture = isChecked() ? m_checkedIcon : m_hoverIcon;
    update();
}

void SvgRadioButton::leaveEvent(QEvent *event)
{
    QRadioButton::leaveEvent(event);
    pickPicture();
}

void SvgRadioButton::paintEvent(QPaintEvent *event)
{
    QRadioButton::paintEvent(event);
    QStyleOptionButton option;
    initStyleOption(&option);
    // A default QSize is invalid, so the style's icon size applies until one is set.
    const QSize size = m_iconSize.isValid() ? m_iconSize : option.iconSize;
    const QByteArray picture = SvgColorizer::instance()->loadColoredSvg(m_currentPicture);
    if (picture.isEmpty())
        return;
    m_renderer.load(picture);
    QPainter painter(this);
    // Centred vertically: height 30 and a 16 pixel picture give y = 7.
    m_renderer.render(&painter,
                      QRectF(QPointF(option.rect.left() + 1, (height() - size.height()) / 2), QSizeF(size)));
}
