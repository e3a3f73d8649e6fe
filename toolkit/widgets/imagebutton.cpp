/*
 * Draws a push button out of child labels stacked in a column: a bitmap label and an SVG label,
 * which take turns, above a text label. Mouse, hover and toggle handlers pass a state to
 * setVisualState, which stores it and asks for a repaint. paintEvent then copies it to
 * m_appliedState and calls applyState, which picks icon, text colour and background for it.
 * Setting m_appliedState to NoneApplied makes the two differ, so the next paint applies the state
 * again even when it has not changed.
 */
#include "imagebutton.h"

#include "svglabel.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace {
const QString transparentLabelSheet = QStringLiteral("QLabel{background-color:transparent;}");
const QString transparentBackground = QStringLiteral("background-color:transparent;");
} // namespace

ImageButton *ImageButton::titleButton(QWidget *parent, const char *objectName, const QString &toolTip)
{
    auto *button = new ImageButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setFixedSize(46, 32);
    button->setIconSize(QSize(46, 32));
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(toolTip);
    button->setAccessibleName(toolTip);
    return button;
}

ImageButton::ImageButton(QWidget *parent)
    : QPushButton(parent)
    , m_imageLabel(new QLabel(this))
    , m_textLabel(new QLabel(this))
    , m_svgLabel(new SvgLabel(this))
    , m_layout(new QVBoxLayout(this))
{
    setAttribute(Qt::WA_StyledBackground);
    m_imageLabel->setObjectName(QStringLiteral("imageLabel"));
    m_imageLabel->setScaledContents(true);
    m_imageLabel->setAlignment(Qt::AlignCenter);
    m_imageLabel->setStyleSheet(transparentLabelSheet);
    m_textLabel->setObjectName(QStringLiteral("textLabel"));
    m_textLabel->setAlignment(Qt::AlignCenter);
    m_textLabel->setScaledContents(false);
    m_svgLabel->setObjectName(QStringLiteral("svgLabel"));
    m_svgLabel->setScaledContents(true);
    m_svgLabel->setAlignment(Qt::AlignCenter);
    m_svgLabel->setStyleSheet(transparentLabelSheet);

    // Both picture labels start at 0 x 0, so a button shows no icon until setIconSize is called.
    setIconSize(QSize(0, 0));
    m_textLabel->setFixedSize(0, 0);

    m_layout->addWidget(m_imageLabel, 0, Qt::AlignHCenter);
    m_layout->addWidget(m_svgLabel, 0, Qt::AlignHCenter);
    m_layout->addWidget(m_textLabel, 0, Qt::AlignHCenter);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setAlignment(Qt::AlignCenter);
    m_svgLabel->hide();

    setStyleSheet(styleSheet() + QStringLiteral("border:none;"));
    connect(this, &QPushButton::toggled, this, &ImageButton::onToggled);
    m_textColor = Qt::white;
    applyTextColor(m_textColor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The button filters its own events: eventFilter sees a font or screen change before
    // QPushButton's event handling does.
    installEventFilter(this);
}

// While the checked state is current, a path other than the checked icon is dropped, not kept for
// later, until unlockCheckedIcon has been called. An accepted path is shown at once, whatever
// state is applied.
void ImageButton::setIcon(const QString &path, bool svgThemed)
{
    if (m_icon == path && m_currentIcon == path)
        return;
    if (m_visualState == Checked && path != m_checkedIcon && m_keepCheckedIcon)
        return;
    m_icon = path;
    m_currentIcon = path;
    m_svgThemed = svgThemed;
    showCurrentIcon();
}

// m_svgThemed is one flag for all icons: the last call of setIcon or setHoverIcon decides it for
// the checked and pressed icons too.
void ImageButton::setHoverIcon(const QString &path, bool svgThemed)
{
    m_hoverIcon = path;
    m_svgThemed = svgThemed;
    if (m_appliedState == Hover)
        applyState();
}

void ImageButton::setCheckedIcon(const QString &path)
{
    m_checkedIcon = path;
}

void ImageButton::setClickIcon(const QString &path)
{
    m_clickIcon = path;
}

void ImageButton::setCheckedBackground(const QString &styleText)
{
    m_checkedBackground = styleText;
}

void ImageButton::setTextColor(const QColor &colour)
{
    if (colour == m_textColor)
        return;
    m_textColor = colour;
    applyTextColor(colour);
}

void ImageButton::setTextHoverColor(const QColor &colour)
{
    m_textHoverColor = colour;
}

void ImageButton::setTextCheckedColor(const QColor &colour)
{
    m_textCheckedColor = colour;
    if (isVisible())
        applyState();
}

void ImageButton::setFontWeight(int weight)
{
    m_fontWeight = weight;
}

void ImageButton::setUseSvg(bool use)
{
    m_useSvg = use;
    if (use && m_svgLabel->isHidden()) {
        m_svgLabel->setIcon(m_icon, true);
        m_svgLabel->show();
        m_imageLabel->hide();
    }
}

void ImageButton::setIconSize(const QSize &size)
{
    QPushButton::setIconSize(size);
    m_imageLabel->setFixedSize(iconSize());
    m_svgLabel->setFixedSize(iconSize());
}

// Hides QAbstractButton::setText, which is not virtual: the text goes into the child label and the
// button's own text stays empty.
void ImageButton::setText(const QString &text)
{
    if (text == m_textLabel->text())
        return;
    m_textLabel->setText(text);
    layoutTextLabel();
}

void ImageButton::setSpacing(int spacing)
{
    m_spacing = spacing;
    m_layout->setSpacing(spacing);
}

void ImageButton::setClickIconEnabled(bool enabled)
{
    m_clickIconEnabled = enabled;
}

void ImageButton::unlockCheckedIcon()
{
    m_keepCheckedIcon = false;
}

void ImageButton::refreshIcon()
{
    showCurrentIcon();
}

QRect ImageButton::imageGeometry() const
{
    return m_imageLabel->geometry();
}

bool ImageButton::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this) {
        if (event->type() == QEvent::ScreenChangeInternal) {
            m_appliedState = NoneApplied;
        } else if (event->type() == QEvent::FontChange) {
            m_textLabel->setFont(font());
            layoutTextLabel();
        }
    }
    return QPushButton::eventFilter(watched, event);
}

void ImageButton::mousePressEvent(QMouseEvent *event)
{
    setVisualState(m_clickIconEnabled ? Pressed : Hover);
    QPushButton::mousePressEvent(event);
}

// The state is chosen before the base call, because that call toggles a checkable button and runs
// the clicked handlers. Unchecked and hovered, the button first stays Hover; then toggled arrives
// through onToggled and makes it Checked.
void ImageButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (isChecked())
        setVisualState(Checked);
    else
        setVisualState(m_visualState == Hover || m_visualState == Pressed ? Hover : Normal);
    QPushButton::mouseReleaseEvent(event);
}

// Hover also covers a checked button; leaveEvent brings Checked back. Going from Checked to Hover
// leaves the checked background in place, as applyState does not touch it there.
void ImageButton::enterEvent(QEvent *event)
{
    QPushButton::enterEvent(event);
    setVisualState(isEnabled() ? Hover : Normal);
    emit sigHoverChanged(true);
}

void ImageButton::leaveEvent(QEvent *event)
{
    QPushButton::leaveEvent(event);
    setVisualState(isChecked() ? Checked : Normal);
    emit sigHoverChanged(false);
}

void ImageButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    if (m_visualState != m_appliedState) {
        // Must be set before applyState, which reads it. It also ends the cycle: showCurrentIcon
        // calls update, and the repaint that follows finds both states equal.
        m_appliedState = m_visualState;
        applyState();
    }
}

void ImageButton::resizeEvent(QResizeEvent *event)
{
    QPushButton::resizeEvent(event);
    m_appliedState = NoneApplied;
    layoutTextLabel();
}

void ImageButton::showEvent(QShowEvent *event)
{
    QPushButton::showEvent(event);
    m_appliedState = NoneApplied;
}

void ImageButton::changeEvent(QEvent *event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        applyState();
}

void ImageButton::onToggled(bool checked)
{
    setVisualState(checked ? Checked : Normal);
}

void ImageButton::setVisualState(int state)
{
    if (state == m_visualState)
        return;
    m_visualState = state;
    update();
}

// Only Normal resets the icon unconditionally; the other states keep the picture already shown
// when their own icon is empty, so a checked button hovered without a hover icon keeps its checked
// icon.
void ImageButton::applyState()
{
    switch (m_appliedState) {
    case Normal:
        applyCheckedBackground();
        applyTextColor(m_textColor);
        m_currentIcon = m_icon;
        showCurrentIcon();
        break;
    case Hover:
        if (!m_hoverIcon.isEmpty()) {
            m_currentIcon = m_hoverIcon;
            showCurrentIcon();
        }
        applyTextColor(m_textHoverColor);
        break;
    case Checked:
        applyCheckedBackground();
        applyTextColor(m_textCheckedColor);
        if (!m_checkedIcon.isEmpty()) {
            m_currentIcon = m_checkedIcon;
            showCurrentIcon();
        }
        break;
    case Pressed:
        if (!m_clickIcon.isEmpty()) {
            m_currentIcon = m_clickIcon;
            showCurrentIcon();
        }
        break;
    default:
        break;
    }
}

// The path alone chooses the label: ".svg" anywhere in it, in lower case, means the SVG label, so
// ":/res/a.svg" goes there and "a.png" is loaded as a bitmap.
void ImageButton::showCurrentIcon()
{
    if (m_currentIcon.isEmpty()) {
        m_imageLabel->clear();
    } else if (m_currentIcon.contains(QLatin1String(".svg"))) {
        m_svgLabel->setIcon(m_currentIcon, m_svgThemed);
        m_svgLabel->show();
        m_imageLabel->hide();
    } else {
        m_svgLabel->hide();
        m_imageLabel->show();
        m_imageLabel->setPixmap(QPixmap(m_currentIcon));
    }
    update();
}

// Replaces the label's whole style sheet. name() gives #rrggbb without alpha; an invalid colour,
// the default for hover and checked, leaves the present one.
void ImageButton::applyTextColor(const QColor &colour)
{
    if (colour.isValid())
        m_textLabel->setStyleSheet(QStringLiteral("color:%1;").arg(colour.name()));
}

// One line high and as wide as the button, so it must be redone when the text, font or width
// changes.
void ImageButton::layoutTextLabel()
{
    if (m_textLabel->text().isEmpty())
        m_textLabel->setFixedSize(0, 0);
    else
        m_textLabel->setFixedSize(width(), m_textLabel->fontMetrics().height());
}

// Adds the checked text to the button's sheet once, however often Checked is applied, and Normal
// cuts it out again. The removal searches for the current string, so m_checkedBackground must not
// change while it is in the sheet.
void ImageButton::applyCheckedBackground()
{
    if (m_checkedBackground.isEmpty())
        return;
    QString sheet = styleSheet();
    if (m_appliedState == Checked) {
        if (!sheet.contains(m_checkedBackground))
            setStyleSheet(sheet + m_checkedBackground);
        const QString labelSheet = m_textLabel->styleSheet();
        if (!labelSheet.contains(transparentBackground))
            m_textLabel->setStyleSheet(labelSheet + QLatin1Char(';') + transparentBackground);
    } else if (sheet.contains(m_checkedBackground)) {
        setStyleSheet(sheet.remove(m_checkedBackground));
    }
}
