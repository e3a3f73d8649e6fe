#pragma once

#include <baseframelessdialog.h>

class QLabel;

// The notice that the meeting room went over its call-duration limit and fell back to audio only (kind 1)
// or that this was lifted (any other kind). The caller shows and raises it. GUI thread only.
class AudioModeDialog : public BaseFramelessDialog
{
    Q_OBJECT
public:
    explicit AudioModeDialog(QWidget *parent = nullptr);

    void setMode(int kind);
    int mode() const { return m_mode; }

private:
    QLabel *m_title;
    QLabel *m_description;
    int m_mode = -1;
};
