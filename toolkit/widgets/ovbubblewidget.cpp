/*
 * Paints a bubble in two layers: paintEvent draws a white body and the arrow, and a white frame
 * with the text label lies on top. The bubble type sets both the layout margins, which leave room
 * for the arrow on its side, and the arrow's shape, so the two switches must agree. While shown,
 * the widget filters the events of the whole application to notice the wheel turning elsewhere.
 */
#include "ovbubblewidget.h"

#include <utils.h>

#include <QApplication>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {
constexpr int bubbleTextWidth = 254;
}

OvBubbleWidget::OvBubbleWidget(const QString &, QWidget *parent, int type, bool toolWindow)
    : QWidget(parent)
    , m_bubbleType(type)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("OvBubbleWidget"));
    resize(257, 114);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    setStyleSheet(QStringLiteral("background:green;"));
    setWindowTitle(QStringLiteral("Form"));
    gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(4, 4, 4, 15);
    contentFrame = new QFrame(this);
    contentFrame->setObjectName(QStringLiteral("content_frame"));
    contentFrame->setFrameShape(QFrame::StyledPanel);
    contentFrame->setFrameShadow(QFrame::Raised);
    contentFrame->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    gridLayout->addWidget(contentFrame, 0, 0);
    contentLayout = new QVBoxLayout(contentFrame);
    contentLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    contentLayout->setSpacing(0);
    label = new QLabel(contentFrame);
    label->setObjectName(QStringLiteral("text_label"));
    label->setScaledContents(false);
    label->setText(QStringLiteral("会议中共享内容以独立窗口弹出"));
    contentLayout->addWidget(label);

    setWindowFlags(toolWindow ? Qt::Tool | Qt::FramelessWindowHint : Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    contentFrame->setStyleSheet(
        QStringLiteral("#content_frame{background-color:#ffffff;border:none;border-radius: 5px;}"));
    label->setStyleSheet(QStringLiteral(
        "#text_label{background-color:#ffffff;border:none;color: rgba(0, 0, 0, 0.6);font: 12px;}"));
    setBubbleType(type);
    contentLayout->setContentsMargins(12, 8, 12, 8);
    setMaximumWidth(278);
    label->setWordWrap(false);
}

// The label is as wide as the text measured at 12 px, the size its style sheet uses, but at most
// 254: a text of 100 px gives 100, one of 600 px gives 254. With wrap the label breaks the lines
// itself; otherwise the text passes through wrapTextToWidth first, unless setWordWrap(true) was
// called.
void OvBubbleWidget::setText(const QString &text, bool wrap)
{
    label->clear();
    QFont font = label->font();
    font.setPixelSize(12);
    const QFontMetrics metrics(font);
    label->setFixedWidth(qMin(textWidth(metrics, text), bubbleTextWidth));
    QString shown = text;
    if (wrap) {
        label->setWordWrap(true);
    } else {
        label->setWordWrap(false);
        if (!wordWrapFlag)
            wrapTextToWidth(shown, metrics, bubbleTextWidth, false, QStringLiteral("\n"));
    }
    label->setText(shown);
    adjustSize();
    label->repaint();
}

// Leaves the label's own wrapping off; the flag only tells setText to skip wrapTextToWidth.
void OvBubbleWidget::setWordWrap(bool on)
{
    wordWrapFlag = on;
    label->setWordWrap(false);
}

void OvBubbleWidget::setBubbleType(int type)
{
    m_bubbleType = type;
    switch (type) {
    case 0:
    case 1:
        gridLayout->setContentsMargins(4, 8, 4, 4);
        break;
    case 2:
        // The arrow of type 2 reaches 7 px below its base, which the bottom margin of 15 holds.
        gridLayout->setContentsMargins(4, 4, 4, 15);
        break;
    case 3:
        gridLayout->setContentsMargins(8, 4, 4, 4);
        break;
    default:
        break;
    }
}

// Hides QWidget::setContentsMargins and sets the padding around the text, not the space for the
// arrow.
void OvBubbleWidget::setContentsMargins(int left, int top, int right, int bottom)
{
    contentLayout->setContentsMargins(left, top, right, bottom);
}

void OvBubbleWidget::setArrowOffset(int offset)
{
    arrowOffset = offset;
    update();
}

bool OvBubbleWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel) {
        // The event may belong to another widget, so its global position is mapped into this one.
        // The wheel event is not consumed.
        const QPoint pointer = static_cast<QWheelEvent *>(event)->globalPosition().toPoint();
        if (!rect().contains(mapFromGlobal(pointer)))
            hide();
    }
    return QWidget::eventFilter(watched, event);
}

void OvBubbleWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRect(15, 22, width() - 30, height() - 37), 5, 5);
    const QRect frame = contentFrame->geometry();
    const int x = frame.x();
    const int y = frame.y();
    const int h = frame.height();
    // Left end of a 12 px arrow centred on the widget: width 257 and offset 0 give 128 - 6 = 122,
    // with the tip at 128.
    const int middle = arrowOffset + width() / 2 - 6;
    QPolygon arrow;
    switch (m_bubbleType) {
    case 0:
        arrow << QPoint(x + arrowOffset, y + 1) << QPoint(x + arrowOffset + 6, y - 5)
              << QPoint(x + arrowOffset + 12, y + 1);
        break;
    case 1:
        arrow << QPoint(middle, y) << QPoint(middle + 5, y - 4) << QPoint(middle + 10, y);
        break;
    case 2:
        arrow << QPoint(middle, y + h - 1) << QPoint(middle + 6, y + h + 6) << QPoint(middle + 12, y + h - 1);
        break;
    case 3:
        // The frame lies 4 px from the top for this type, so h / 2 + 4 is its vertical middle.
        arrow << QPoint(x, h / 2 - 2) << QPoint(x - 7, h / 2 + 4) << QPoint(x, h / 2 + 10);
        break;
    default:
        return;
    }
    painter.drawPolygon(arrow);
}

void OvBubbleWidget::showEvent(QShowEvent *event)
{
    // setGraphicsEffect deletes the effect of the previous show, so a new one each time does not
    // pile up.
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(QStringLiteral("#4D000000")));
    shadow->setBlurRadius(15);
    setGraphicsEffect(shadow);
    qApp->installEventFilter(this);
    QWidget::showEvent(event);
}

void OvBubbleWidget::hideEvent(QHideEvent *event)
{
    qApp->removeEventFilter(this);
    QWidget::hideEvent(event);
}
