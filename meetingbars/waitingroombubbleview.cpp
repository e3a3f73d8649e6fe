#include "waitingroombubbleview.h"

#include <QHBoxLayout>
#include <QLabel>

WaitingRoomBubbleView::WaitingRoomBubbleView(QWidget *parent)
    : QWidget(parent)
    , m_count(new QLabel(this))
    , m_text(new QLabel(this))
{
    setObjectName(QStringLiteral("WaitingRoomBubbleView"));
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_count);
    layout->addWidget(m_text, 1);
}

void WaitingRoomBubbleView::setWaitingInfo(int count, const QString &text)
{
    m_count->setText(QString::number(count));
    m_text->setText(text);
}
