#pragma once

#include <QWidget>

// The window of the meeting's earlier subtitles. GUI thread only.
class HistorySubtitleWidget : public QWidget
{
    Q_OBJECT
public:
    explicit HistorySubtitleWidget(QWidget *parent = nullptr);

    void forceClose();

signals:
    void closeWindow();
};
