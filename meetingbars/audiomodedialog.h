#pragma once

#include <QWidget>

class QLabel;

// The notice that the meeting switched the call to audio only (kind 1) or lifted that again (kind 0).
// GUI thread only.
class AudioModeDialog : public QWidget
{
    Q_OBJECT
public:
    explicit AudioModeDialog(QWidget *parent = nullptr);

    // Shows and raises the notice of the kind.
    void setMode(int kind);
    int mode() const { return m_mode; }

private:
    QLabel *m_text;
    int m_mode = -1;
};
