#pragma once

#include <QWidget>

// The bar of the host's subtitle over the video. GUI thread only.
class SubtitleBar : public QWidget
{
    Q_OBJECT
public:
    explicit SubtitleBar(QWidget *parent = nullptr);
};
