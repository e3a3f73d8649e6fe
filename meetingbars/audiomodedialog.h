#pragma once

#include <QWidget>

// The choice of the audio mode, opened from the "more" menu. GUI thread only.
class AudioModeDialog : public QWidget
{
    Q_OBJECT
public:
    explicit AudioModeDialog(QWidget *parent = nullptr);
};
