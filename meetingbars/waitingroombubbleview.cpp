/*
 * Builds a two-row bubble, count and text above two buttons, and paints a white triangle in the
 * margin left free below the body. The constructor names the buttons so that their clicks reach
 * the matching slots, which close the bubble and then emit a signal of their own. The owner fills
 * in the count and text with setWaitingInfo and uses translateX to line the triangle up with a
 * target.
 */
#include "waitingroombubbleview.h"

#include "meetingbarsresources.h"

#include <imagebutton.h>
#include <ovthemeconfig.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QFont pointFont(const QWidget *widget, int size)
{
    QFont font = widget->font();
    font.setPointSize(size);
    return font;
}

} // namespace

void paintBubbleTriangle(QWidget *bubble, const QWidget *container)
{
    QPainter painter(bubble);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    // The body's height serves as a y coordinate of the bubble, which holds only while the body
    // starts at the bubble's top edge. With a bubble 76 high and a body of 68, the triangle runs
    // from y 68 down to its tip at y 76.
    const qreal top = container->height();
    QPainterPath path;
    path.moveTo(15, top);
    path.lineTo(22, bubble->height());
    path.lineTo(30, top);
    path.closeSubpath();
    painter.drawPath(path);
}

WaitingRoomBubbleView::WaitingRoomBubbleView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("WaitingRoomBubbleView"));
    setWindowTitle(tr("Form"));
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    // The 8 pixels at the bottom are the triangle's room; without them the body would reach the
    // lower edge and the triangle would have no height.
    grid->setContentsMargins(0, 0, 0, 8);
    m_container = new QWidget(this);
    m_container->setObjectName(QStringLiteral("widget_container"));
    m_container->setMinimumWidth(40);
    m_container->setAttribute(Qt::WA_StyledBackground);
    grid->addWidget(m_container, 0, 0);
    auto *column = new QVBoxLayout(m_container);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);

    auto *first = new QHBoxLayout;
    first->setObjectName(QStringLiteral("horizontalLayout"));
    first->setSpacing(3);
    first->setContentsMargins(12, 0, 8, 0);
    m_count = new QLabel(QStringLiteral("5"), m_container);
    m_count->setObjectName(QStringLiteral("lb_num"));
    m_count->setFont(pointFont(m_count, 12));
    m_tips = new QLabel(tr("人在等候室"), m_container);
    m_tips->setObjectName(QStringLiteral("lb_tips"));
    m_tips->setFont(pointFont(m_tips, 12));
    auto *close = new ImageButton(m_container);
    close->setObjectName(QStringLiteral("wrb_btn_close"));
    close->setFixedSize(12, 12);
    close->setIconSize(QSize(8, 8));
    close->setAccessibleName(tr("关闭"));
    first->addWidget(m_count);
    // The stretch gives the text all the spare width, which keeps the close button at the right
    // edge.
    first->addWidget(m_tips, 1);
    first->addWidget(close);
    column->addLayout(first, 1);

    auto *second = new QHBoxLayout;
    second->setObjectName(QStringLiteral("horizontalLayout_2"));
    second->setSpacing(6);
    second->setContentsMargins(22, 0, 12, 0);
    auto *never = new QPushButton(tr("不再提醒"), m_container);
    never->setObjectName(QStringLiteral("btn_never_prompt"));
    never->setFont(pointFont(never, 10));
    auto *view = new QPushButton(tr("查看等候室"), m_container);
    view->setObjectName(QStringLiteral("btn_view"));
    view->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    view->setMinimumSize(0, 20);
    view->setMaximumSize(60, 20);
    view->setFont(pointFont(view, 10));
    second->addWidget(never);
    second->addWidget(view);
    column->addLayout(second, 2);

    // Ties each button to its slot by object name, so it must run after the buttons are created
    // and named. Renaming a button without its on_..._clicked slot would leave its click
    // unanswered.
    QMetaObject::connectSlotsByName(this);
    resize(160, 76);
    setStyleSheet(QString::fromUtf8(
        loadStyleSheet(QString::fromLatin1(MeetingBarsResources::waitingRoomBubbleStyleSheet))));
    setAttribute(Qt::WA_TranslucentBackground);
}

void WaitingRoomBubbleView::setWaitingInfo(int count, const QString &tips)
{
    m_count->setText(QString::number(count));
    m_tips->setText(tips);
}

float WaitingRoomBubbleView::translateX(float targetX) const
{
    // The triangle's base starts at 15 and is 15 wide, so its middle lies 7.5 further on. A target
    // at 100 gives 77.5.
    return targetX - 15.0f - 7.5f;
}

void WaitingRoomBubbleView::on_btn_never_prompt_clicked()
{
    // Closing comes first, so a receiver of the signal finds the bubble already hidden. The other
    // two slots keep the same order.
    close();
    emit sigNeverPromptBtnClicked();
}

void WaitingRoomBubbleView::on_btn_view_clicked()
{
    close();
    emit sigCheckBtnClicked();
}

void WaitingRoomBubbleView::on_wrb_btn_close_clicked()
{
    close();
    emit sigCloseBtnClicked();
}

void WaitingRoomBubbleView::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    paintBubbleTriangle(this, m_container);
}
