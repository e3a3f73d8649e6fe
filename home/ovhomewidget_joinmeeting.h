#pragma once

#include <baseframelesswidget.h>

class QLineEdit;

// The join window in its plainest form: a meeting number and a name, and the join button that reports them
// with the camera and microphone choices it was opened with. GUI thread only.
class OvHomeWidget_JoinMeeting : public BaseFramelessWidget
{
    Q_OBJECT
public:
    OvHomeWidget_JoinMeeting(QWidget *parent, bool cameraOff, bool microphoneOff);

    void closeJoinWindow();
    void resetMuteFlags(bool cameraOff, bool microphoneOff);
    void setDefaultJoinPromptVisible(bool visible);
    void setDisplayName(const QString &name);

signals:
    void sigMeetingStart(const QString &callNumber, const QString &name, const QString &sceduleEventId,
                         bool videoMute, bool audioMute);
    void sigOpenAIVideoSetting();

private:
    void join();

    QLineEdit *m_number;
    QLineEdit *m_name;
    bool m_cameraOff;
    bool m_microphoneOff;
};
