/*
 * Builds a small frameless bubble with a rich-text tip, a close button and two push buttons, and
 * closes it on a click or after a timeout. setBubbleData stores the count and texts and hands them
 * to refresh, which renders them into the label and the view button; showing the widget renders
 * them again. popUp shows the bubble and may arm the single-shot timer, while hideBubble hides it
 * and disarms the timer. Each button click closes the bubble and emits its own signal, but a
 * timeout closes it without one.
 */
#include "ovmeetingbubbleview.h"

#include "meetingbarsresources.h"
#include "waitingroombubbleview.h"

#include <imagebutton.h>
#include <ovthemeconfig.h>
#include <uidelay.h>
#include <utils.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

OvMeetingBubbleView::OvMeetingBubbleView(QWidget *parent)
    : QWidget(parent)
    , m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("OvMeetingBubbleView"));
    setWindowTitle(tr("Form"));
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    // The 8 px bottom margin keeps a strip of the outer widget free of the container, whose
    // background would otherwise cover it.
    grid->setContentsMargins(0, 0, 0, 8);
    m_container = new QWidget(this);
    m_container->setObjectName(QStringLiteral("widget_container"));
    m_container->setMinimumWidth(40);
    m_container->setAttribute(Qt::WA_StyledBackground);
    grid->addWidget(m_container, 0, 0);
    auto *column = new QVBoxLayout(m_container);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    auto *first = new QHBoxLayout;
    first->setSpacing(3);
    first->setContentsMargins(12, 5, 8, 0);
    m_tips = new QLabel(tr("人在等候室"), m_container);
    m_tips->setObjectName(QStringLiteral("lb_tips"));
    m_tips->setTextFormat(Qt::RichText);
    QFont font = m_tips->font();
    font.setPointSize(12);
    m_tips->setFont(font);
    auto *close = new ImageButton(m_container);
    close->setObjectName(QStringLiteral("wrb_btn_close"));
    close->setFixedSize(12, 12);
    close->setIconSize(QSize(8, 8));
    close->setAccessibleName(tr("关闭"));
    first->addWidget(m_tips, 1);
    first->addWidget(close, 0, Qt::AlignTop);
    column->addLayout(first, 1);
    auto *second = new QHBoxLayout;
    second->setSpacing(6);
    second->setContentsMargins(62, 10, 12, 4);
    auto *never = new QPushButton(tr("不再提醒"), m_container);
    never->setObjectName(QStringLiteral("btn_never_prompt"));
    m_view = new QPushButton(tr("查看等候室"), m_container);
    m_view->setObjectName(QStringLiteral("btn_view"));
    second->addWidget(never);
    second->addWidget(m_view);
    column->addLayout(second, 2);

    // Binds the on_<objectName>_clicked slots, so the buttons must already exist under these exact
    // object names; renaming one silently disconnects its slot.
    QMetaObject::connectSlotsByName(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    resize(200, 80);
    setStyleSheet(QString::fromUtf8(
        loadStyleSheet(QString::fromLatin1(MeetingBarsResources::meetingBubbleStyleSheet))));
    setAttribute(Qt::WA_TranslucentBackground);
    m_timer->setSingleShot(true);
    m_timer->setObjectName(QStringLiteral("bubbleTimer"));
    connect(m_timer, &QTimer::timeout, this, &OvMeetingBubbleView::onTimeout);
}

QString OvMeetingBubbleView::tipsText() const
{
    return m_tips->text();
}

void OvMeetingBubbleView::setBubbleData(int count, const QString &text, const QString &buttonText)
{
    m_count = count;
    m_text = text;
    m_buttonText = buttonText;
    refresh();
}

void OvMeetingBubbleView::refresh()
{
    // Wrapping runs on the plain text, before any markup is added, so tags are not part of what
    // gets wrapped. The label is rich text, hence the line breaks become <br/>.
    QString wrapped = wrapTextForWidget(m_tips, m_text, false);
    wrapped.replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
    // With a count of 3, "%1 waiting" becomes "<font color=#3876FF>3</font> waiting". A text
    // without the placeholder skips arg, which would log a warning.
    if (wrapped.contains(QLatin1String("%1")))
        wrapped = wrapped.arg(QStringLiteral("<font color=#3876FF>%1</font>").arg(m_count));
    m_tips->setText(wrapped);
    m_view->setText(m_buttonText);
}

void OvMeetingBubbleView::popUp()
{
    show();
    // A timeout of zero or less leaves the bubble up until something closes it. Calling popUp
    // again restarts a running countdown.
    if (m_timeout > 0)
        m_timer->start(uiDelayMs(m_timeout));
}

void OvMeetingBubbleView::hideBubble()
{
    hide();
    // A countdown left running could close a bubble that is shown again later.
    stopTimer();
}

void OvMeetingBubbleView::stopTimer()
{
    if (m_timer->isActive())
        m_timer->stop();
}

void OvMeetingBubbleView::on_btn_never_prompt_clicked()
{
    // Set before the signal goes out, so directly connected receivers already see the new value.
    m_neverPrompt = true;
    close();
    emit sigNeverPromptBtnClicked();
}

void OvMeetingBubbleView::on_btn_view_clicked()
{
    close();
    emit sigCheckBtnClicked();
}

void OvMeetingBubbleView::on_wrb_btn_close_clicked()
{
    close();
    emit sigCloseBtnClicked();
}

void OvMeetingBubbleView::onTimeout()
{
    close();
}

void OvMeetingBubbleView::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    paintBubbleTriangle(this, m_container);
}

void OvMeetingBubbleView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Without a text, the tip and button captions from the constructor stay in place.
    if (!m_text.isEmpty())
        refresh();
}
