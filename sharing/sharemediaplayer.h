#pragma once

#include <QWidget>

// The player of a media-file share. GUI thread only.
class ShareMediaPlayer : public QWidget
{
    Q_OBJECT
public:
    explicit ShareMediaPlayer(QWidget *parent = nullptr);
};
