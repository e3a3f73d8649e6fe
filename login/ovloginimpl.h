#pragma once

#include "ovlogindef.h"
#include "ovloginwindow.h"
#include "ovloginwindowcallback.h"
#include "ovtarnloginwindow.h"

#include <QObject>
#include <QPointer>

class OvAwakeEvent;

// The working side of OvLogin: receives the launch link's wake-up events from the event bus, holds one until
// the start-up window exists, and hands each to that window. After a sign-out (a kick-out reason is set) no
// link comes: it opens the sign-in window instead, and closing that window ends the client. GUI thread only.
class OvLoginImpl : public QObject, public OvLoginWindowCallBack
{
    Q_OBJECT
public:
    explicit OvLoginImpl(QObject *parent = nullptr);
    ~OvLoginImpl() override;

    void show();
    void setAutoDelete(bool autoDelete);
    void setKickOutReason(OvLoginDef::OvKickOutType reason);
    OvLoginDef::OvKickOutType kickOutReason() const { return m_kickOutReason; }
    OvTarnLoginWindow *window() const { return m_window; }
    OvLoginWindow *signInWindow() const { return m_signInWindow; }
    bool hasPendingEvent() const { return m_pendingEvent != nullptr; }

    void loginWindowHandedOver(QWidget *window) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void handOverPendingEvent();
    void showSignIn();

    OvAwakeEvent *m_pendingEvent = nullptr;
    OvLoginDef::OvKickOutType m_kickOutReason = OvLoginDef::KickOut_None;
    QPointer<OvTarnLoginWindow> m_window;
    QPointer<OvLoginWindow> m_signInWindow;
    bool m_windowCreated = false;
    bool m_autoDelete = true;
};
