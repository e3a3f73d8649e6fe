#pragma once

#include <QObject>
#include <QPointer>

class OvLoginImpl;

// The entry to the login: shows the start-up window, which signs the user in from the launch link. The
// entry function keeps one on its stack with auto-delete off; one made after a logout deletes itself once
// its window has handed over.
class OvLogin : public QObject
{
    Q_OBJECT
public:
    enum OvKickOutType { KickOut_Common = 0, KickOut_AuthFail, KickOut_AliveTimeOut, KickOut_NetWorkError };
    Q_ENUM(OvKickOutType)

    explicit OvLogin(QObject *parent = nullptr);
    ~OvLogin() override;

    void setAutoDelete(bool autoDelete);
    void setKickOutReason(int reason);
    void show();

    OvLoginImpl *impl() const;

private:
    QPointer<OvLoginImpl> m_impl;
};
