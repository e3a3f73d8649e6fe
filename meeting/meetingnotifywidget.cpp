#include "meetingnotifywidget.h"

MeetingNotifyWidget::MeetingNotifyWidget(bool windowModeOne, QWidget *parent)
    : QWidget(parent)
    , m_windowModeOne(windowModeOne)
{
    setObjectName(QStringLiteral("MeetingNotifyWidget"));
}

void MeetingNotifyWidget::clearNotices()
{
    m_notices = 0;
}

void MeetingNotifyWidget::setWatermarkText(const QString &text)
{
    m_watermarkShown = !text.isEmpty();
}
