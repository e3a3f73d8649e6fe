/*
 * Paints a theme-coloured SVG over the normal check box drawing. Toggles, pointer events and
 * setters such as setIcon choose the current picture from the enabled and checked state, and
 * paintEvent only recolours and renders that choice.
 */
#include "svgcheckbox.h"

#include "svgcolorizer.h"
#include "widgetsresources.h"

#include <QPainter>
#include <QStyleOptionButton>

SvgCheckBox::SvgCheckBox(QWidget *parent)
    : QCheckBox(parent)
    , m_checkedDisabledIcon(QStringLiteral(":/res/selected_disabled.svg"))
    , m_uncheckedDisabledIcon(QStringLiteral(":/res/unSelected_disable.svg"))
{
    initWidgetsResources();
    connect(this, &QCheckBox::toggled, this, &SvgCheckBox::onStateChanged);
}

void SvgCheckBox::setIcon(const QString &path)
{
    m_icon = path;
    pickPicture();
}

void SvgCheckBox::setHoverIcon(const QString &path)
{
    m_hoverIcon = path;
}

void SvgCheckBox::setCheckedIcon(const QString &path)
{
    m_checkedIcon = path;
    pickPicture();
}

void SvgCheckBox::setCheckedDisabledIcon(const QString &path)
{
    m_checkedDisabledIcon = path;
    pickPicture();
}

void SvgCheckBox::setIconSize(const QSize &size)
{
    m_iconSize = size;
}

void SvgCheckBox::updateIcon()
{
    pickPicture();
    repaint();
}

// Receives the bool of toggled as 0 or 1 but ignores it and reads isChecked() instead.
void SvgCheckBox::onStateChanged(int /*state*/)
{
    pickPicture();
    update();
}

void SvgCheckBox::pickPicture()
{
    if (isEnabled())
        m_currentPicture = isChecked() ? m_checkedIcon : m_icon;
    else
        m_currentPicture = isChecked() ? m_checkedDisabledIcon : m_uncheckedDisabledIcon;
}

// The hover picture is for an enabled, unchecked box; a checked one keeps its checked picture.
void SvgCheckBox::enterEvent(QEvent *event)
{
    QCheckBox::enterEvent(event);
    if (isEnabled() && !m_hoverIcon.isEmpty())
        m_currentPicture = isChecked() ? m_checkedIcon : m_hoverIcon;
    else
        pickPicture();
}

void SvgCheckBox::leaveEvent(QEvent *event)
{
    QCheckBox::leaveEvent(event);
    pickPicture();
}

void SvgCheckBox::paintEvent(QPaintEvent *event)
{
    QCheckBox::paintEvent(event);
    QStyleOptionButton option;
    initStyleOption(&option);
    // A QSize never set is invalid, which selects the style's icon size.
    const QSize size = m_iconSize.isValid() ? m_iconSize : option.iconSize;
    // A height of 20 with a picture of 16 gives 2 + 1 = 3; equal heights give 0.
    int y = (height() - size.height()) / 2;
    if (height() != size.height())
        ++y;
    // With no picture data, the base class's drawing stays as it is.
    const QByteArray picture = SvgColorizer::instance()->loadRectColoredSvg(m_currentPicture);
    if (picture.isEmpty())
        return;
    m_renderer.load(picture);
    QPainter painter(this);
    m_renderer.render(&painter, QRectF(QPointF(option.rect.left(), y), QSizeF(size)));
}
