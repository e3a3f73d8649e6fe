#pragma once

#include <QWidget>

// The view of another video source being shared. GUI thread only.
class ShareOtherSourceVideo : public QWidget
{
    Q_OBJECT
public:
    explicit ShareOtherSourceVideo(QWidget *parent = nullptr);
};
