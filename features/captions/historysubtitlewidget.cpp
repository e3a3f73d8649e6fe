#include "historysubtitlewidget.h"

HistorySubtitleWidget::HistorySubtitleWidget(QWidget *parent)
    : QWidget(parent)
{}

void HistorySubtitleWidget::forceClose()
{
    close();
}
