/*
 * Builds a button out of its own child labels and keeps its look and size in step with its state.
 * Input handlers and setters flip bits in m_state; refresh turns those bits into one kind and
 * applies that kind's icon and colour; fitToText works out width, wrapping and height. Setting
 * text on a hidden button leaves the fitting to showEvent. The subclass reuses this with a fixed
 * size and a set of arrow icons, and the separate arrow widget renders an SVG picture when the
 * server has the needed capability.
 */
#include "ovpushbutton.h"

#include "ovthemeconfig.h"
#include "svgcolorizer.h"
#include "svglabel.h"

#include <ovcapability.h>
#include <utils.h>

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace {
// The server capability under which the detail arrow is drawn.
constexpr int publicServerCapability = 15;

// isHidden is also true for a child that has merely not been shown yet; the attribute tells a
// deliberate hide() from that.
bool explicitlyHidden(const QWidget *widget)
{
    return widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide);
}
} // namespace

OvPushButton::OvPushButton(QWidget *parent)
    : QPushButton(parent)
    , m_imageLabel(nullptr)
    , m_imageWidget(new QWidget(this))
    , m_textLabel(new QLabel(this))
    , m_layout(new QHBoxLayout(this))
{
    m_imageWidget->setObjectName(QStringLiteral("imageWidget"));
    m_imageWidget->setStyleSheet(QStringLiteral("background-color:transparent;"));
    auto *imageLayout = new QHBoxLayout(m_imageWidget);
    imageLayout->setContentsMargins(0, 0, 0, 0);
    m_imageLabel = new SvgLabel(m_imageWidget);
    m_imageLabel->setObjectName(QStringLiteral("imageLabel"));
    m_imageLabel->setAlignment(Qt::AlignCenter);
    m_imageLabel->setScaledContents(true);
    m_imageLabel->setContentsMargins(0, 0, 0, 0);
    m_imageLabel->setStyleSheet(QStringLiteral("background-color:transparent;"));
    imageLayout->addWidget(m_imageLabel, 0, Qt::AlignCenter);
    m_imageLabel->hide();
    m_imageWidget->hide();

    m_textLabel->setObjectName(QStringLiteral("textLabel"));
    m_textLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_textLabel->setScaledContents(false);
    m_textLabel->setContentsMargins(0, 0, 0, 0);
    m_textLabel->hide();
    // A release over the text reaches the label first, so the filter passes it on to the button.
    m_textLabel->installEventFilter(this);

    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(m_spacing);
    m_layout->addWidget(m_imageWidget);
    m_layout->addWidget(m_textLabel, 1, Qt::AlignVCenter);
    m_layout->addStretch(1);
    m_stretchIndex = m_layout->count() - 1;
    setAttribute(Qt::WA_StyledBackground);

    // A click clears the pressed bit in mouseReleaseEvent before the base class toggles, so a
    // checkable button switched on by the user gets the bit back here and keeps the click look.
    connect(this, &QPushButton::toggled, this, [this](bool on) {
        setStateBit(PressedBit, on);
        refresh();
    });
    if (parent)
        parent->installEventFilter(this);
}

int OvPushButton::spacing() const
{
    return m_layout->spacing();
}

void OvPushButton::setStyleIcon(StateKind kind, const QString &path)
{
    m_styles[kind].second = path;
}

void OvPushButton::setStyleColor(StateKind kind, const QColor &color)
{
    m_styles[kind].first = color;
}

void OvPushButton::setIcon(const QString &path)
{
    setStyleIcon(Normal, path);
    if (isEnabled()) {
        refresh();
        fitToText();
    }
}

void OvPushButton::setHoverIcon(const QString &path)
{
    setStyleIcon(Hover, path);
}

void OvPushButton::setClickIcon(const QString &path)
{
    setStyleIcon(Click, path);
}

void OvPushButton::setCheckedIcon(const QString &path)
{
    setStyleIcon(Checked, path);
}

void OvPushButton::setDisableIcon(const QString &path)
{
    setStyleIcon(Disable, path);
    if (!isEnabled()) {
        refresh();
        fitToText();
    }
}

void OvPushButton::setColor(const QColor &color)
{
    setStyleColor(Normal, color);
    if (color.isValid())
        m_textLabel->setStyleSheet(QStringLiteral("color:%1;").arg(color.name(QColor::HexArgb)));
}

void OvPushButton::setHoverColor(const QColor &color)
{
    setStyleColor(Hover, color);
}

void OvPushButton::setClickColor(const QColor &color)
{
    setStyleColor(Click, color);
}

void OvPushButton::setCheckedColor(const QColor &color)
{
    setStyleColor(Checked, color);
}

void OvPushButton::setText(const QString &text)
{
    m_text = text;
    m_textLabel->setVisible(!text.isEmpty());
    if (isVisible())
        fitToText();
}

void OvPushButton::setSpacing(int spacing)
{
    m_spacing = spacing;
    m_layout->setSpacing(spacing);
}

void OvPushButton::setIconSize(const QSize &size)
{
    m_imageLabel->setFixedSize(size);
    // The icon margins in force now are added to the size, so set them first: a 20 by 20 icon with
    // a right margin of 10 makes the holder 30 by 20, and fitToText counts that width.
    const QMargins margins = m_imageWidget->layout()->contentsMargins();
    m_imageWidget->resize(size.grownBy(margins));
}

QSize OvPushButton::iconSize() const
{
    return m_imageLabel->size();
}

void OvPushButton::setIconAlignment(Qt::Alignment alignment)
{
    m_imageWidget->layout()->setAlignment(m_imageLabel, alignment);
}

void OvPushButton::setIconMargins(int left, int top, int right, int bottom)
{
    m_imageWidget->layout()->setContentsMargins(left, top, right, bottom);
}

void OvPushButton::setTextAlignment(Qt::Alignment alignment)
{
    m_textLabel->setAlignment(alignment);
}

void OvPushButton::setContentsMargins(int left, int top, int right, int bottom)
{
    setContentsMargins(QMargins(left, top, right, bottom));
}

void OvPushButton::setContentsMargins(const QMargins &margins)
{
    m_margins = margins;
    // The margins go to the layout, not to the widget as QWidget's own setter would do; fitToText
    // reads them back from there.
    m_layout->setContentsMargins(margins);
}

void OvPushButton::setChecked(bool on)
{
    QPushButton::setChecked(on);
    setStateBit(CheckedBit, on);
    refresh();
}

void OvPushButton::setEnabled(bool on)
{
    QPushButton::setEnabled(on);
    setStateBit(DisabledBit, !on);
    refresh();
}

// Sends the leave event at once, so an enabled button drops its hover bit through leaveEvent even
// when the pointer has not moved away; the unpolish and polish pair makes the style evaluate the
// button anew.
void OvPushButton::resetHoverState()
{
    clearFocus();
    style()->unpolish(this);
    style()->polish(this);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(this, &leave);
}

OvPushButton::StateKind OvPushButton::stateKind() const
{
    if (m_state & CheckedBit)
        return Checked;
    if (m_state & PressedBit)
        return Click;
    if (m_state & HoverBit)
        return Hover;
    if (m_state & DisabledBit)
        return Disable;
    return Normal;
}

void OvPushButton::setStateBit(StateBit bit, bool on)
{
    if (on)
        m_state |= bit;
    else
        m_state &= ~bit;
}

void OvPushButton::refresh()
{
    const StateKind kind = stateKind();
    const QColor textColor = styleColor(kind);
    const QString path = styleIcon(kind);
    // A state without an icon of its own keeps the picture already shown; an empty path clears it
    // only when no bit is set, that is, in the normal state.
    if (!path.isEmpty() || m_state == 0) {
        if (path.isEmpty()) {
            m_imageLabel->hide();
            m_imageWidget->hide();
        } else {
            if (path.contains(QLatin1String(".svg"))) {
                m_imageLabel->setIcon(path, true);
                update();
            } else {
                m_imageLabel->clearIcon();
                m_imageLabel->setPixmap(QIcon(path).pixmap(m_imageLabel->size()));
            }
            m_imageLabel->show();
            m_imageWidget->show();
        }
    }
    if (textColor.isValid())
        m_textLabel->setStyleSheet(QStringLiteral("color:%1;").arg(textColor.name(QColor::HexArgb)));
    update();
}

void OvPushButton::fitToText()
{
    // Taken once, before setMinimumHeight below overwrites the minimum, so that shorter text can
    // shrink the button back to the height it started with.
    if (m_firstMinimumHeight < 0)
        m_firstMinimumHeight = minimumHeight();
    const QMargins margins = m_layout->contentsMargins();
    const bool imageShown = !m_imageWidget->isHidden();
    if (m_text.isEmpty()) {
        if (minimumWidth() <= 0 || minimumHeight() <= 0)
            m_computedSize = size().boundedTo(maximumSize());
        else
            m_computedSize = minimumSize();
    } else {
        // With no margins, a text 120 wide and an icon holder of 30 plus spacing 8, needed is 158;
        // under a maximum width of 100 the button becomes 100 wide and the label gets 62.
        int needed = margins.left() + margins.right() + m_textLabel->fontMetrics().horizontalAdvance(m_text);
        const bool imageCounts = imageShown || (!explicitlyHidden(m_imageWidget) && !m_styles.isEmpty());
        const int imagePart = imageCounts ? m_imageWidget->width() + m_layout->spacing() : 0;
        needed += imagePart;
        int width;
        if (needed < minimumWidth()) {
            width = minimumWidth();
        } else if (needed > maximumWidth()) {
            width = maximumWidth();
            m_preferredWidth = -1;
        } else {
            width = m_preferredWidth > 0 ? m_preferredWidth : needed;
        }
        // The label needs its width before the wrapping call, and adjustSize after it gives the
        // height the result takes.
        m_textLabel->resize(qMax(0, width - margins.left() - margins.right() - imagePart),
                            m_textLabel->height());
        wrapTextToLabelHtml(m_textLabel, m_text);
        m_textLabel->adjustSize();
        int height =
            imageShown ? qMax(m_imageWidget->height(), m_textLabel->height()) : m_textLabel->height();
        height += margins.top() + margins.bottom();
        if (height >= m_firstMinimumHeight)
            height = qMin(height, maximumHeight());
        else
            height = m_firstMinimumHeight;
        // m_computedSize is updated before the resize below; resizeEvent compares the old size
        // with it, and the other order would make this resize look like one from outside.
        m_computedSize = QSize(width, height);
        setMinimumHeight(height);
    }
    resize(m_computedSize);
    arrangeLayout(!m_text.isEmpty() && !explicitlyHidden(m_textLabel));
}

void OvPushButton::arrangeLayout(bool withText)
{
    if (withText) {
        m_layout->setAlignment(m_imageWidget, Qt::AlignLeft | Qt::AlignVCenter);
        if (m_stretchIndex < 0) {
            m_layout->addStretch(1);
            m_stretchIndex = m_layout->count() - 1;
        }
    } else {
        m_layout->setAlignment(m_imageWidget, Qt::AlignCenter);
        if (m_stretchIndex >= 0) {
            // takeAt hands the stretch over to the caller, so it has to be deleted here; index -1
            // keeps later calls from removing another item.
            delete m_layout->takeAt(m_stretchIndex);
            m_stretchIndex = -1;
        }
    }
}

QSize OvPushButton::minimumSizeHint() const
{
    return m_computedSize.isValid() ? m_computedSize : QPushButton::minimumSizeHint();
}

bool OvPushButton::event(QEvent *event)
{
    // QPushButton would accept clicks on a disabled button; returning false passes them on to the
    // parent, and dropping enter and leave freezes the hover bit.
    if (!isEnabled()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Enter:
        case QEvent::Leave:
            return false;
        default:
            break;
        }
    }
    return QPushButton::event(event);
}

bool OvPushButton::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Polish) {
        parentWidget()->style()->unpolish(this);
        parentWidget()->style()->polish(this);
    } else if (watched == m_textLabel && event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // The position is moved into button coordinates, since the base class clicks only when the
        // release lies inside the button; returning true keeps the label from handling it as well.
        QMouseEvent release(QEvent::MouseButtonRelease, m_textLabel->mapTo(this, mouse->pos()),
                            mouse->button(), mouse->buttons(), mouse->modifiers());
        QCoreApplication::sendEvent(this, &release);
        return true;
    }
    return QPushButton::eventFilter(watched, event);
}

void OvPushButton::mousePressEvent(QMouseEvent *event)
{
    setStateBit(PressedBit, true);
    refresh();
    QPushButton::mousePressEvent(event);
}

void OvPushButton::mouseReleaseEvent(QMouseEvent *event)
{
    // The bit goes first, as the base call may run toggled and clicked handlers: clearing it
    // afterwards would undo what the toggled handler set.
    setStateBit(PressedBit, false);
    refresh();
    QPushButton::mouseReleaseEvent(event);
}

void OvPushButton::enterEvent(QEvent *event)
{
    setStateBit(HoverBit, true);
    refresh();
    QPushButton::enterEvent(event);
}

void OvPushButton::leaveEvent(QEvent *event)
{
    setStateBit(HoverBit, false);
    refresh();
    QPushButton::leaveEvent(event);
}

void OvPushButton::resizeEvent(QResizeEvent *event)
{
    QPushButton::resizeEvent(event);
    const QSize old = event->oldSize();
    if (m_fixedSize || old.isNull() || !old.isValid())
        return;
    const QSize now = event->size();
    // Only a resize that starts from the computed size counts as an outside one: from 90 by 30 to
    // 140 by 30, 140 becomes the preferred width, and fitToText uses it as long as the width the
    // text needs lies within the minimum and maximum.
    if (old == minimumSizeHint() && !now.isEmpty() && now.width() != old.width() &&
        now.width() != m_preferredWidth) {
        m_preferredWidth = now.width();
        fitToText();
    }
}

void OvPushButton::showEvent(QShowEvent *event)
{
    QPushButton::showEvent(event);
    fitToText();
}

void OvPushButton::changeEvent(QEvent *event)
{
    // fitToText measures with the label's font, so that font has to follow the button's.
    if (event->type() == QEvent::FontChange)
        m_textLabel->setFont(font());
    QPushButton::changeEvent(event);
}

OvLeftCircualButton::OvLeftCircualButton(QWidget *parent)
    : OvPushButton(parent)
{
    // Right to left puts the icon, first in the layout, to the right of the text.
    setLayoutDirection(Qt::RightToLeft);
    setStyleSheet(
        QStringLiteral("QPushButton{background-color: rgb(255, 255, 255);  font: 12px; border: none;  "
                       "border-radius: 18px;}"));
    setColor(QColor(20, 30, 49, 230));
    setHoverColor(QColor(OvThemeConfig::instance()->colorName(QStringLiteral("B2"))));
    setClickColor(QColor(OvThemeConfig::instance()->colorName(QStringLiteral("B3"))));
    setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setIconMargins(0, 0, 10, 0);
    setIconSize(QSize(20, 20));
    setSpacing(0);
    // Minimum and maximum are now equal, so fitToText ends at 98 wide whether the text needs more
    // or less; the radius of 18 is half the height of 36.
    setFixedSize(98, 36);
    setText(tr("全部会议"));
    fitToText();
    setIcon(QStringLiteral(":/res/newhome/newhome_allMeeting_rightArrow.svg"));
}

// Fits at once even while hidden, which the base version leaves to showEvent.
void OvLeftCircualButton::setText(const QString &text)
{
    OvPushButton::setText(text);
    fitToText();
}

void OvLeftCircualButton::setRedPoint(bool on)
{
    // The normal, hover and click icons change together, so the dot stays on while the pointer
    // acts on the button.
    const QString base = on ? QStringLiteral(":/res/newhome/newhome_allMeeting_rightArrow_redPoint")
                            : QStringLiteral(":/res/newhome/newhome_allMeeting_rightArrow");
    setIcon(base + QLatin1String(".svg"));
    setHoverIcon(base + QLatin1String("_hover.svg"));
    setClickIcon(base + QLatin1String("_clicked.svg"));
}

ArrowWidget::ArrowWidget(QWidget *parent)
    : QWidget(parent)
{
    // The picture is loaded once, here, while paintEvent asks for the capability again at each
    // paint.
    if (OvCapability::instance()->hasCapability(publicServerCapability))
        m_renderer.load(SvgColorizer::instance()->loadRectColoredSvg(
            QStringLiteral(":/res/qt/icon_detail_upgrade_bg.svg")));
}

void ArrowWidget::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (!OvCapability::instance()->hasCapability(publicServerCapability))
        return;
    QPainter painter(this);
    m_renderer.render(&painter, rect());
}
