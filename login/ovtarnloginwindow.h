#pragma once

#include "iloginview.h"

#include <baseframelesswidget.h>

#include <QPointer>

class OvAwakeEvent;
class OvLoginMeetingWindow;
class OvLoginPresenter;
class OvLoginWindowCallBack;
class QTimer;

// The start-up window: shows the waiting animation while its presenter signs in from the launch link, then
// hands over once, to the home window or to the meeting window of a link join (staying hidden until that
// meeting ends), or shows the failure and ends the client. Results after the hand-over are ignored.
// GUI thread only.
class OvTarnLoginWindow : public BaseFramelessWidget, public ILoginView
{
    Q_OBJECT
public:
    explicit OvTarnLoginWindow(QWidget *parent = nullptr);
    ~OvTarnLoginWindow() override;

    // A window that has not started a login this long after it was made refuses to wait any longer.
    static constexpr int kLoginStartDeadlineMs = 10000;

    // Takes the event.
    void handleAwakeEvent(OvAwakeEvent *event);
    void setLoginWindowCallBack(OvLoginWindowCallBack *callback);
    OvLoginPresenter *presenter() const { return m_presenter; }

    void navigation(OvLoginDef::OvNavigator navigator, const QVariant &params) override;
    void onLoginResult(const OvLoginDef::OvLoginResult &result) override;

private slots:
    void onLoginStartDeadline();

private:
    // A meeting the login started may have ended: the home follows its end.
    void showHome(const QString &meetingEndReason = QString());
    void joinMeeting();
    void onMeetingFinished(const QString &reason);
    void refuse(const QString &text);

    OvLoginPresenter *m_presenter;
    OvLoginWindowCallBack *m_callback = nullptr;
    QPointer<OvLoginMeetingWindow> m_meetingWindow;
    QTimer *m_loginStartDeadline;
    bool m_handedOver = false;
    bool m_refused = false;
};
