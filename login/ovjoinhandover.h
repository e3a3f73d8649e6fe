#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class OvAwakeEvent;
class OvMeetingWindow;
class RookSdkAdaptor;

// The least road from a launch link into a meeting: signs in with the link's token and, once signed in,
// hands the link's meeting to the meeting kit and dials. One meeting at a time. GUI thread only.
class OvJoinHandOver : public QObject
{
    Q_OBJECT
public:
    OvJoinHandOver(RookSdkAdaptor *adaptor, QObject *parent);

    // Takes a sign-in link; links without a meeting number only sign in.
    void handle(const OvAwakeEvent &event);

signals:
    void meetingStarted();
    void meetingFinished(const QString &reason);

private:
    struct Join
    {
        QString number;
        QString name;
        QString pwd;
        QString topic;
        bool vm = false;
        bool am = false;
        bool contentOnly = false;
        bool quitWhenFinished = false;
    };

    void onLoginResult(int state, int error);
    void startMeeting();

    RookSdkAdaptor *m_adaptor;
    Join m_pending;
    bool m_waitingForLogin = false;
    QPointer<OvMeetingWindow> m_meeting;
};
