/*
 * Builds a small frameless notice in code and hides it by a timer. The setters only change text,
 * colour and icon; they neither show the notice nor touch the timer, so a caller sets the notice
 * first and then shows it. showEvent starts the single-shot timer, whose timeout hides the widget.
 */
#include "joinmeetingnotice.h"

#include "widgetsresources.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace {
const char *const warningIcon = ":/res/home/info_warning.png";
const char *const successIcon = ":/res/dialog/dialog-succes.png";
const char *const disabledIcon = ":/res/meeting/diableFunction.png";
} // namespace

JoinMeetingNotice::JoinMeetingNotice(QWidget *parent)
    : QWidget(parent)
    , hideTimer(this)
{
    initWidgetsResources();
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("JoinMeetingNotice"));
    resize(281, 57);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setWindowTitle(QStringLiteral("Form"));
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    // The window is held at its layout's size hint, so it grows and shrinks with the text; the
    // size given to resize above does not last.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frameMain"));
    frame->setMinimumSize(0, 30);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    grid->addWidget(frame, 0, 0);
    auto *row = new QHBoxLayout(frame);
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    row->setSpacing(7);
    row->setContentsMargins(20, 0, 20, 0);
    icon = new QLabel(frame);
    icon->setObjectName(QStringLiteral("label"));
    icon->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    icon->setFixedSize(16, 16);
    icon->setScaledContents(true);
    row->addWidget(icon);
    title = new QLabel(frame);
    title->setObjectName(QStringLiteral("lb_title"));
    title->setText(QStringLiteral("链接已复制到剪贴板中"));
    row->addWidget(title);

    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::SubWindow | Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint |
                   Qt::WindowStaysOnTopHint);
    // The id selector keeps the white rounded background on the frame and off the labels inside
    // it.
    frame->setStyleSheet(
        QStringLiteral("#frameMain{background-color:#FFFFFF;border: none;border-radius: 3px;}"));
    auto *shadow = new QGraphicsDropShadowEffect(frame);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(0, 0, 0, 75));
    shadow->setBlurRadius(15);
    frame->setGraphicsEffect(shadow);
    hideTimer.setSingleShot(true);
    hideTimer.setInterval(3000);
    connect(&hideTimer, &QTimer::timeout, this, &QWidget::hide);
}

// iconKind 0 shows the warning, 1 the success and 2 the disabled picture; another value leaves the
// 16 x 16 label empty. colorKind 0 is grey, 1 red, and another value clears the sheet, which
// returns the text to its inherited colour.
void JoinMeetingNotice::setNotice(const QString &text, int iconKind, int colorKind)
{
    title->setText(text);
    const char *path = iconKind == 0   ? warningIcon
                       : iconKind == 1 ? successIcon
                       : iconKind == 2 ? disabledIcon
                                       : nullptr;
    icon->setPixmap(path ? QPixmap(QLatin1String(path)) : QPixmap());
    title->setStyleSheet(colorKind == 0   ? QStringLiteral("color:#4a4a4a;")
                         : colorKind == 1 ? QStringLiteral("color:red;")
                                          : QString());
}

// Covers two fixed pairs: a warning equals setNotice(text, 0, 1), anything else setNotice(text, 1,
// 0).
void JoinMeetingNotice::setNoticeText(const QString &text, bool warning)
{
    title->setText(text);
    title->setStyleSheet(warning ? QStringLiteral("color:red;") : QStringLiteral("color:#4a4a4a;"));
    icon->setPixmap(QPixmap(QLatin1String(warning ? warningIcon : successIcon)));
}

void JoinMeetingNotice::showEvent(QShowEvent *event)
{
    // One timer per notice: a show within the three seconds starts them again.
    hideTimer.start();
    QWidget::showEvent(event);
}
