#pragma once

#include <QWidget>

// The side panel beside the video (live stream, transcription). GUI thread only.
class SideBarWindow : public QWidget
{
    Q_OBJECT
public:
    explicit SideBarWindow(QWidget *parent = nullptr);
};
