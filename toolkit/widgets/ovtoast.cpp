/*
 * Shows short messages over a window, one at a time. The presenter releases the current toast,
 * settles on a parent, builds a dialog, lets it size, place and show itself, then starts the hide
 * timer. The dialog measures its text, wraps it where needed and steps clear of its parent's
 * notices. An event filter on the watched window repeats the placement when that window moves. A
 * dialog deleted from outside, for example along with its parent, reports this by its destroy
 * signal, and the presenter then forgets it.
 */
#include "ovtoast.h"

#include <ovframelesshelper.h>
#include <ovsysteminfo.h>
#include <ovuicompat.h>

#include <logging.h>
#include <utils.h>

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QStyleOption>
#include <QVBoxLayout>

namespace {
constexpr int toastMaximumWidth = 420;
constexpr int toastDuration = 2000;
// The corner radius every toast style sheet uses.
constexpr int toastCornerRadius = 3;

// The family follows the size in the font shorthand and brings its own leading space: "400 14px"
// alone, or "400 14px" and then the quoted family.
QString defaultToastLabelStyle(bool withFamily)
{
    const QString family = withFamily ? QStringLiteral(" \"Microsoft YaHei\"") : QString();
    return QStringLiteral("color: white; background: transparent; font: 400 %1px%2;").arg(14).arg(family);
}

// The colour is in #AARRGGBB form: alpha 0x3D is 61 of 255, a black about 24% opaque.
QGraphicsDropShadowEffect *toastShadow(QWidget *owner, const QPointF &offset, qreal blur)
{
    auto *shadow = new QGraphicsDropShadowEffect(owner);
    shadow->setOffset(offset);
    shadow->setColor(QColor(QStringLiteral("#3D000000")));
    shadow->setBlurRadius(blur);
    return shadow;
}

// A copy of the font at 14 pixels, the size the default label sheet sets, so that measuring
// doesn't depend on the size the label had before.
QFont measuringFont(const QFont &base)
{
    QFont font(base);
    font.setPixelSize(14);
    return font;
}
} // namespace

// The text label starts without a parent and gets one when a layout takes it in. A framed toast
// puts it with an icon label into a white inner widget that carries the shadow, while the dialog
// around that stays transparent.
OvToastDialog::OvToastDialog(QWidget *parent, const QString &labelStyle, bool framed)
    : QWidget(parent)
    , textLabel(new QLabel)
{
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
    setWindowFlags(windowFlags() | Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setMaximumWidth(toastMaximumWidth);
    setMinimumSize(0, 0);
    setMaximumHeight(QWIDGETSIZE_MAX);
    auto *layout = new QVBoxLayout(this);
    // An unframed toast is finished in this branch and keeps a null iconLabel, which
    // showStyledMessage tests before it touches the icon.
    if (!framed) {
        layout->setContentsMargins(0, 9, 0, 9);
        layout->addWidget(textLabel, 1, Qt::AlignCenter);
        textLabel->setAlignment(Qt::AlignCenter);
        textLabel->setStyleSheet(labelStyle.isEmpty() ? defaultToastLabelStyle(true) : labelStyle);
        return;
    }
    setStyleSheet(QStringLiteral("background-color:transparent;"));
    auto *inner = new QWidget(this);
    inner->setObjectName(QStringLiteral("trueWidget"));
    inner->setStyleSheet(QStringLiteral("background-color:white;border-radius:3px;"));
    inner->setGraphicsEffect(toastShadow(inner, QPointF(0, 0), 15));
    layout->addWidget(inner, 1, Qt::AlignCenter);
    layout->setContentsMargins(2, 1, 2, 3);
    auto *row = new QHBoxLayout(inner);
    row->setContentsMargins(20, 7, 20, 7);
    iconLabel = new QLabel(inner);
    row->addWidget(iconLabel, 1, Qt::AlignCenter);
    row->addWidget(textLabel, 1, Qt::AlignCenter);
    textLabel->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    iconLabel->setAlignment(Qt::AlignCenter);
    textLabel->setStyleSheet(labelStyle.isEmpty() ? defaultToastLabelStyle(false) : labelStyle);
}

OvToastDialog::~OvToastDialog()
{
    emit dialogDestory();
    // Deleting the label here also takes it out of its parent's child list, so the QWidget
    // destructor doesn't delete it again.
    delete textLabel;
    // The guarded pointer is null when the watched window was destroyed first.
    if (watched)
        watched->removeEventFilter(this);
}

// The hinting is applied now and once more in showEvent, because showMessage sets the label's font
// in between.
void OvToastDialog::setResetHinting(bool on)
{
    resetHinting = on;
    if (on)
        applyDefaultHinting();
}

void OvToastDialog::applyDefaultHinting()
{
    QFont font = textLabel->font();
    font.setHintingPreference(QFont::PreferDefaultHinting);
    textLabel->setFont(font);
}

// Types 1 and 2 keep the present style sheet; other types get the dark translucent one. The text
// may take the parent's width less 72, or 372 for a parent of 420 or more or for none. A parent
// 300 wide thus gives 228 for the text and a wrapped toast of 228 + 48 = 276.
void OvToastDialog::showMessage(int type, const QString &text)
{
    m_positionKind = 1;
    if (type != 1 && type != 2)
        setStyleSheet(QStringLiteral(
            "QWidget { background-color: rgba(0, 0, 0, 200); border: 1px;border-radius: 3px; }"));
    QWidget *parent = parentWidget();
    const int available =
        parent && parent->width() < toastMaximumWidth ? parent->width() - 72 : toastMaximumWidth - 48;
    // Set before the metrics are taken, so that they come from the font the label then reports.
    textLabel->setFont(measuringFont(textLabel->font()));
    const QFontMetrics metrics(textLabel->font());
    const int width = textWidth(metrics, text);
    if (width > available) {
        QString wrapped = text;
        const int lines = wrapTextToWidth(wrapped, metrics, available, false, QStringLiteral("\n"));
        // With a font height and line spacing of 18 each, three lines give 3 * 18 + 2 * 18 + 8 =
        // 98; the one-line branch gives 18 + 18 + 8 = 44.
        setFixedSize(available + 48, lines * metrics.height() + (lines - 1) * metrics.lineSpacing() + 8);
        textLabel->setText(wrapped);
    } else {
        setFixedSize(width + 48, metrics.height() + metrics.lineSpacing() + 8);
        textLabel->setFixedWidth(width);
        textLabel->setText(text);
    }
    // The size has to be fixed by now: keepClearOfNotices works from the current position and
    // size, and a mask is cut from the final rectangle just before the show.
    OvFramelessHelper::moveToFrameLessCenter(this, parent, QPoint(0, -20));
    keepClearOfNotices();
    watchWindowAndShow();
}

void OvToastDialog::showStyledMessage(const QString &text, int position, const QString &textColor,
                                      const QString &backgroundColor, bool noWrap, const QString &iconPath,
                                      const QPoint &point)
{
    int extraWidth = 0;
    int extraHeight = 0;
    // An icon adds 25 to the width and 4 to the one-line height, 36 instead of 32. A picture that
    // cannot be loaded leaves its 16 by 16 place blank but still reserved.
    if (iconLabel) {
        if (!iconPath.isEmpty()) {
            const QPixmap picture(iconPath);
            iconLabel->setPixmap(picture.isNull()
                                     ? QPixmap()
                                     : picture.scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation));
            iconLabel->setFixedSize(16, 16);
            extraWidth = 25;
            extraHeight = 4;
        } else {
            iconLabel->hide();
        }
    }
    m_positionKind = position;
    QWidget *parent = parentWidget();
    const int available =
        parent && parent->width() < toastMaximumWidth ? parent->width() - 60 : toastMaximumWidth - 40;
    const QFontMetrics metrics(measuringFont(textLabel->font()));
    const int width = textWidth(metrics, text);
    // Without wrapping the limit is 40 above the measured width, so the wrapping branch is never
    // entered and the toast grows with its text.
    const int limit = noWrap ? width + 40 : available;
    if (width > limit) {
        QString wrapped = text;
        const int lines = wrapTextToWidth(wrapped, metrics, limit, false, QStringLiteral("\n"));
        // Two lines at a height and line spacing of 18 give 2 * 18 + 18 + 18 = 72. Text that still
        // comes back as one line gets the ordinary one-line height.
        const int height = lines >= 2 ? lines * metrics.height() + (lines - 1) * metrics.lineSpacing() + 18
                                      : extraHeight + 32;
        // setFixedSize replaces the maximum width set in the constructor: a limit of 380 gives a
        // toast 430 wide, or 455 with an icon.
        setFixedSize(extraWidth + limit + 50, height);
        textLabel->setText(wrapped);
    } else {
        setFixedSize(width + extraWidth + 40, extraHeight + 32);
        textLabel->setFixedWidth(width);
        textLabel->setText(text);
    }
    // Replaces the label sheet from the constructor, so a labelStyle passed there has no effect on
    // styled messages.
    textLabel->setStyleSheet(QStringLiteral("QLabel{background-color:%1;color:%2;font-size: 12px}")
                                 .arg(backgroundColor, textColor));
    const QPoint offset = useOffset ? point : QPoint(0, 0);
    // Positions 0, 1 and 2 become placement kinds 0, 2 and 1. The event filter repeats this
    // mapping from m_positionKind, so the two must change together. Any other position takes point
    // as the exact place, whatever useOffset says, and doesn't ask the parent about notices.
    switch (position) {
    case 0:
        OvFramelessHelper::moveToFrameLessWidgetPosition(this, parent, 0, offset);
        break;
    case 1:
        OvFramelessHelper::moveToFrameLessWidgetPosition(this, parent, 2, offset);
        break;
    case 2:
        OvFramelessHelper::moveToFrameLessWidgetPosition(this, parent, 1, offset);
        break;
    default:
        move(point);
        watchWindowAndShow();
        return;
    }
    keepClearOfNotices();
    watchWindowAndShow();
}

// Does nothing unless the parent is an OvToastArea; a null parent fails the cast too. The area
// answers in its own coordinates: with its corner at global (100, 50), a toast window at (300, 90)
// is asked about as (200, 40), and an answer of (200, 80) moves it to (300, 130). Only the corner
// of the answer is used, never its size.
void OvToastDialog::keepClearOfNotices()
{
    QWidget *parent = parentWidget();
    const auto *area = dynamic_cast<const OvToastArea *>(parent);
    if (!area)
        return;
    // A toast of its own window lives in global coordinates.
    const QPoint origin = isWindow() ? parent->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
    move(area->toastPlace(QRect(pos() - origin, size())).topLeft() + origin);
}

void OvToastDialog::matchWindowSystem()
{
    if (!isWindow() || OvHDPIScaling::isCompositionEnabled())
        return;
    // Without a compositing manager the X server shows an ARGB window's transparent pixels black, and a
    // window that fills no background of its own shows whatever lay in its buffer: the toast window
    // paints opaque on a plain visual and takes its rounded corners from a shape mask.
    setAttribute(Qt::WA_TranslucentBackground, false);
    // Turning translucency on in the constructor set this attribute as well, so it has to be
    // cleared separately.
    setAttribute(Qt::WA_NoSystemBackground, false);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(rect()), toastCornerRadius, toastCornerRadius);
    setMask(QRegion(outline.toFillPolygon().toPolygon()));
}

void OvToastDialog::watchWindowAndShow()
{
    // The window's visual is chosen when it is created, which the first show does.
    matchWindowSystem();
    QWidget *window = QApplication::activeWindow();
    watched = window ? window : parentWidget();
    if (watched)
        watched->installEventFilter(this);
    show();
}

// The filter only observes: the base call returns false, so the window still handles its own move.
bool OvToastDialog::eventFilter(QObject *object, QEvent *event)
{
    if (object == watched && event->type() == QEvent::Move) {
        // The frameless placement's kind 1 is the bottom, any other kind the centre.
        const int kind = m_positionKind == 0 ? 0 : m_positionKind == 2 ? 1 : 2;
        OvFramelessHelper::moveToFrameLessWidgetPosition(this, parentWidget(), kind, QPoint(0, 0));
        keepClearOfNotices();
    }
    return QWidget::eventFilter(object, event);
}

// A QWidget subclass gets its style sheet background and border only if it draws this primitive
// itself.
void OvToastDialog::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void OvToastDialog::showEvent(QShowEvent *event)
{
    if (resetHinting)
        applyDefaultHinting();
    QWidget::showEvent(event);
}

OvToast *OvToast::instance()
{
    static OvToast toast;
    return &toast;
}

OvToast::OvToast()
{
    hideTimer.setSingleShot(true);
    connect(&hideTimer, &QTimer::timeout, this, &OvToast::hideToast);
}

// The old toast is released even when no new one can be shown. Its signal is disconnected first,
// because deleteLater runs its destructor later from the event loop, and the signal would then
// hide the toast that has taken its place.
QWidget *OvToast::replaceCurrent(QWidget *parent)
{
    if (current) {
        hideTimer.stop();
        disconnect(current, &OvToastDialog::dialogDestory, this, &OvToast::hideToast);
        current->hide();
        current->deleteLater();
        current = nullptr;
    }
    if (!parent)
        parent = QApplication::activeWindow();
    if (!parent)
        logMessage("UI", 1, "OvToast: no parent and no active window, toast not shown");
    return parent;
}

// The connection resets current if the parent's destruction takes the toast with it, so no
// dangling pointer is left for the timer.
void OvToast::adopt(OvToastDialog *toast)
{
    toast->raise();
    connect(toast, &OvToastDialog::dialogDestory, this, &OvToast::hideToast);
}

void OvToast::showToast(QWidget *parent, const QString &text, int type, const QString &labelStyle,
                        bool resetHinting)
{
    parent = replaceCurrent(parent);
    if (!parent)
        return;
    current = new OvToastDialog(parent, labelStyle, false);
    current->setResetHinting(resetHinting);
    // Qt::Tool includes the Qt::Window bit, so masking it out turns the toast into a child drawn
    // inside its parent and placed in the parent's coordinates. This comes before the show, since
    // changing window flags can hide a widget.
    current->setWindowFlags(current->windowFlags() & ~Qt::Tool);
    current->showMessage(type, text);
    adopt(current);
    hideTimer.start(toastDuration);
}

void OvToast::showLightToast(const QString &text, QWidget *parent, int position, const QPoint &offset)
{
    parent = replaceCurrent(parent);
    if (!parent)
        return;
    current = new OvToastDialog(parent, QString(), false);
    current->setWindowFlags(current->windowFlags() & ~Qt::Tool);
    current->setUseOffset(true);
    current->showStyledMessage(text, position, QStringLiteral("#4A4A4A"), QStringLiteral("white"), false,
                               QString(), offset);
    adopt(current);
    current->setStyleSheet(
        QStringLiteral("background-color:rgba(255, 255, 255, 1); border: 1px;border-radius: "
                       "3px;border-color:rgba(255, 255, 255, 1)"));
    hideTimer.start(toastDuration);
}

void OvToast::showStyledToast(const QString &text, QWidget *parent, int position, const QString &textColor,
                              const QString &backgroundColor, bool noWrap, const QString &iconPath,
                              bool toolWindow, const QPoint &point)
{
    parent = replaceCurrent(parent);
    if (!parent)
        return;
    // Only a toast with an icon path is framed, so the icon label exists exactly when there is a
    // path for it.
    current = new OvToastDialog(parent, QString(), !iconPath.isEmpty());
    // As a tool window the toast is placed in screen coordinates and can reach beyond its parent;
    // otherwise it is a child and is clipped to it.
    current->setWindowFlags(toolWindow ? current->windowFlags() | Qt::Tool
                                       : current->windowFlags() & ~Qt::Tool);
    current->showStyledMessage(text, position, textColor, backgroundColor, noWrap, iconPath, point);
    adopt(current);
    current->setStyleSheet(
        QStringLiteral("background-color: %1;border: 1px;border-radius: 3px;border-color:%2")
            .arg(backgroundColor, backgroundColor));
    // A framed toast already has a shadow on its inner widget.
    if (iconPath.isEmpty())
        current->setGraphicsEffect(toastShadow(current, QPointF(0, 3), 8));
    hideTimer.start(toastDuration);
}

// Reached from the timer, from the dialog's destroy signal and from callers. current is cleared
// before the toast is hidden, so a repeated call finds nothing to release.
void OvToast::hideToast()
{
    hideTimer.stop();
    if (!current)
        return;
    OvToastDialog *toast = current;
    current = nullptr;
    toast->hide();
    toast->deleteLater();
}
