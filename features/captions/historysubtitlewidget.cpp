#include "historysubtitlewidget.h"

#include <QCloseEvent>

HistorySubtitleWidget::HistorySubtitleWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("HistorySubtitleWidget"));
    setWindowTitle(tr("实时转写"));
    resize(400, 640);
}

void HistorySubtitleWidget::loadUrl(const QUrl &url)
{
    m_url = url;
}

void HistorySubtitleWidget::sendMessage(const QString &text)
{
    m_lastMessage = text;
}

void HistorySubtitleWidget::sendHistorySubtitleJoinTime(qint64 msecsSinceEpoch)
{
    m_joinTime = msecsSinceEpoch;
}

void HistorySubtitleWidget::sendHistorySubtitleLangType(int type)
{
    m_languageType = type;
}

void HistorySubtitleWidget::forceClose()
{
    m_forced = true;
    close();
}

void HistorySubtitleWidget::closeEvent(QCloseEvent *event)
{
    if (m_forced) {
        QWidget::closeEvent(event);
        return;
    }
    event->ignore();
    emit closeWindow();
}
