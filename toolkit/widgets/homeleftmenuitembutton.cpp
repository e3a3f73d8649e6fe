/*
 * Builds two kinds of menu button from a picture label and a text label that buildEntry lays out
 * over the button. One kind keeps a single icon and text colour until a setter changes them; the
 * other is checkable and picks both from its checked state in checkChanged, which its icon setters
 * also call so that a new path shows at once.
 */
#include "homeleftmenuitembutton.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {
const char menuButtonStyle[] = "font: 14px;                  border:none;                  font-weight:400;";

// The picture and text labels of both kinds of entry, laid out alike.
void buildEntry(QPushButton *button, QLabel *image, QLabel *text)
{
    text->setObjectName(QStringLiteral("textLabel"));
    text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    text->setScaledContents(false);
    image->setObjectName(QStringLiteral("imageLabel"));
    image->setAlignment(Qt::AlignCenter);
    image->setScaledContents(true);
    image->setFixedSize(32, 32);
    auto *layout = new QHBoxLayout(button);
    // Adding the label to the installed layout makes it a child of the button, which is why the
    // image label can be created without a parent.
    layout->addWidget(image, 0, Qt::AlignVCenter);
    layout->addWidget(text, 1, Qt::AlignVCenter);
    layout->setSpacing(10);
    layout->setContentsMargins(20, 0, 0, 0);
    button->setStyleSheet(QLatin1String(menuButtonStyle));
}
} // namespace

void setLabelTextColor(QLabel *label, const QColor &color)
{
    QPalette palette = label->palette();
    palette.setBrush(QPalette::All, label->backgroundRole(), color);
    palette.setBrush(QPalette::All, label->foregroundRole(), color);
    label->setPalette(palette);
}

HomeLeftMenuItemButton::HomeLeftMenuItemButton(QWidget *parent)
    : QPushButton(parent)
    , m_imageLabel(new QLabel)
    , m_textLabel(new QLabel(this))
{
    buildEntry(this, m_imageLabel, m_textLabel);
    // The form is #AARRGGBB: CC is an alpha of 204 out of 255, about 80 percent opaque.
    setTextColor(QColor(QStringLiteral("#CC393946")));
}

void HomeLeftMenuItemButton::setIconPath(const QString &path)
{
    m_iconPath = path;
    showIcon();
}

void HomeLeftMenuItemButton::showIcon()
{
    // An empty path keeps the picture shown before.
    if (!m_iconPath.isEmpty())
        m_imageLabel->setPixmap(QPixmap(m_iconPath));
}

void HomeLeftMenuItemButton::setTitle(const QString &title)
{
    m_textLabel->setText(title);
}

void HomeLeftMenuItemButton::setTextColor(const QColor &color)
{
    setLabelTextColor(m_textLabel, color);
}

void HomeLeftMenuItemButton::resizeEvent(QResizeEvent *)
{
    showIcon();
}

HomeLeftMenuButton::HomeLeftMenuButton(QWidget *parent)
    : QPushButton(parent)
    , m_imageLabel(new QLabel)
    , m_textLabel(new QLabel(this))
{
    buildEntry(this, m_imageLabel, m_textLabel);
    setCheckable(true);
    connect(this, &QPushButton::toggled, this, &HomeLeftMenuButton::checkChanged);
    // toggled isn't emitted for the initial state, so the unchecked colour is set by hand.
    checkChanged(false);
}

void HomeLeftMenuButton::setNormalIcon(const QString &path)
{
    m_normalIcon = path;
    checkChanged(isChecked());
}

void HomeLeftMenuButton::setCheckedIcon(const QString &path)
{
    m_checkedIcon = path;
    checkChanged(isChecked());
}

void HomeLeftMenuButton::checkChanged(bool checked)
{
    m_shownIcon = checked ? m_checkedIcon : m_normalIcon;
    // With just a normal icon set, checking the button keeps that picture and changes the text
    // from white to blue.
    if (!m_shownIcon.isEmpty())
        m_imageLabel->setPixmap(QPixmap(m_shownIcon));
    setLabelTextColor(m_textLabel, checked ? QColor(5, 134, 255, 255) : QColor(Qt::white));
}
