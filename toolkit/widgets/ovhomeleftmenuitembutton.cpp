/*
 * Shows a menu button as a picture on a 28 px tile beside a text label and swaps both with the
 * pointer and checked state. Clicks, hover and resizing set or keep m_currentIcon, then call
 * refresh(), which draws it. The tile is white while hovered or checked and otherwise takes the
 * image colour. An m_currentIcon equal to m_hoverIcon is what marks the hover look, so assign it
 * before refreshing.
 */
#include "ovhomeleftmenuitembutton.h"

#include "svglabel.h"

#include <QHBoxLayout>
#include <QLabel>

OvHomeLeftMenuItemButton::OvHomeLeftMenuItemButton(QWidget *parent)
    : QPushButton(parent)
    , textLabel(new QLabel(this))
{
    textLabel->setObjectName(QStringLiteral("textLabel"));
    textLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    textLabel->setScaledContents(false);
    imageLabel = new SvgLabel;
    imageLabel->setObjectName(QStringLiteral("imageLabel"));
    imageLabel->setMinimumSize(28, 28);
    imageLabel->setMaximumSize(28, 28);
    imageLabel->setAlignment(Qt::AlignCenter);
    imageLabel->setScaledContents(true);
    auto *layout = new QHBoxLayout;
    layout->addWidget(imageLabel, 0, Qt::AlignVCenter);
    layout->addWidget(textLabel, 1, Qt::AlignVCenter);
    layout->setSpacing(8);
    // Text starts 48 px from the left edge: 12 margin, 28 tile, 8 spacing.
    layout->setContentsMargins(12, 0, 0, 0);
    setLayout(layout);
    setStyleSheet(
        QStringLiteral("font: 14px;                  border:none;                  font-weight:400;"));
    // The label's palette carries the text colour, so the button's own sheet cannot override it.
    QPalette palette = textLabel->palette();
    palette.setColor(QPalette::WindowText, QColor(QStringLiteral("#E6141E31")));
    textLabel->setPalette(palette);
    connect(this, &QPushButton::clicked, this, &OvHomeLeftMenuItemButton::updateStatus);
}

QString OvHomeLeftMenuItemButton::stateIcon() const
{
    return isChecked() ? m_checkedIcon : m_icon;
}

void OvHomeLeftMenuItemButton::applyTile(bool white)
{
    // The selector matches the object name set in the constructor, so change both together.
    // HexArgb keeps transparency: red at alpha 128 becomes #80ff0000.
    imageLabel->setStyleSheet(white ? QStringLiteral("#imageLabel{background-color:white;border-radius:4px;}")
                                    : QStringLiteral("#imageLabel{background-color: %1;border-radius:4px;}")
                                          .arg(m_imageColor.name(QColor::HexArgb)));
}

void OvHomeLeftMenuItemButton::setIcon(const QString &path)
{
    m_icon = path;
    m_currentIcon = stateIcon();
    refresh();
}

void OvHomeLeftMenuItemButton::setCheckedIcon(const QString &path)
{
    // Nothing is redrawn here; the new path appears at the next refresh().
    m_checkedIcon = path;
    m_currentIcon = stateIcon();
}

void OvHomeLeftMenuItemButton::setHoverIcon(const QString &path)
{
    m_hoverIcon = path;
}

void OvHomeLeftMenuItemButton::setImageColor(const QColor &color)
{
    if (!color.isValid() || color == m_imageColor)
        return;
    m_imageColor = color;
    QPalette palette = imageLabel->palette();
    palette.setBrush(QPalette::All, imageLabel->backgroundRole(), color);
    palette.setBrush(QPalette::All, imageLabel->foregroundRole(), color);
    imageLabel->setPalette(palette);
    applyTile(false);
}

void OvHomeLeftMenuItemButton::refresh()
{
    // Outside the hover look, the checked state decides icon and tile again; during hover both
    // stay as enterEvent() set them.
    if (m_currentIcon != m_hoverIcon) {
        m_currentIcon = stateIcon();
        applyTile(isChecked());
    }
    // With no path, the label keeps its previous picture.
    if (m_currentIcon.isEmpty())
        return;
    // The match is case-sensitive, so "a.SVG" is loaded as a pixmap.
    if (!m_currentIcon.contains(QLatin1String(".svg")))
        imageLabel->setPixmap(QPixmap(m_currentIcon));
    else
        imageLabel->setIcon(m_currentIcon, false);
}

void OvHomeLeftMenuItemButton::updateStatus(bool)
{
    m_currentIcon = stateIcon();
    refresh();
}

void OvHomeLeftMenuItemButton::enterEvent(QEvent *)
{
    m_currentIcon = m_hoverIcon;
    applyTile(true);
    refresh();
}

void OvHomeLeftMenuItemButton::leaveEvent(QEvent *)
{
    m_currentIcon = stateIcon();
    // Needed because refresh() skips the tile when the state icon and hover icon share a path.
    applyTile(isChecked());
    refresh();
}

void OvHomeLeftMenuItemButton::resizeEvent(QResizeEvent *)
{
    refresh();
}
