#pragma once

#include "ovlogindef.h"

#include <QObject>

class ILoginView;
class OvAwakeEvent;
class OvLoginModel;
class OvNewHomeWidget;
class RookSdkAdaptor;

// Between a login window (ILoginView) and the login model: turns the launch link's wake-up event into a
// login request, checks display names and forwards the model's result to the view. GUI thread only.
class OvLoginPresenter : public QObject
{
    Q_OBJECT
public:
    // On the process-wide engine adaptor.
    explicit OvLoginPresenter(QObject *parent = nullptr);
    OvLoginPresenter(QObject *parent, RookSdkAdaptor *adaptor);

    void setView(ILoginView *view);

    // Takes the event. Returns whether the link starts a login (at once or shortly); a link that leads
    // nowhere returns false. A null event drops the held one.
    bool handleAwakeEvent(OvAwakeEvent *event);
    bool startJoinMeetingByScheme();
    void onMeetingFinished(const QString &reason);
    // A "tamaro://thridauth?" link starts an outside-platform login; any other link returns its refusal.
    QString startThirdLogin(OvLoginDef::OvLoginType loginType, const QString &link);
    // True when the name may be used as it is; otherwise the name is cleaned in place.
    bool checkDisplayName(QString &name) const;
    OvNavigatorResult checkJoinMeetingInfo(const OvLoginDef::OvJoinMeetingInfo &info) const;
    // Hands the last scheduled-meeting notice to the home window; false when there is none worth showing.
    bool passScheduleMeetingInfo(OvNewHomeWidget &home) const;
    bool canAutoLogin() const;
    // Whether any login was started since the presenter was made.
    bool hasStartedLogin() const;

    void startLogin(const OvLoginDef::OvLoginInfo &info);
    OvLoginDef::OvLoginInfo loginInfo() const;
    OvLoginDef::OvJoinMeetingInfo joinMeetingInfo() const;
    void setJoinMeetingInfo(const OvLoginDef::OvJoinMeetingInfo &info);
    void historyAccounts(QList<OvLoginDef::OvLoginInfo> &accounts) const;
    void removeHistoryAccount(const QString &account);
    void setAutoLogin(bool autoLogin);
    void setRememberPassword(bool remember);
    void setPrivacyChecked(bool checked);
    bool isPrivacyChecked() const;
    bool isAutoLogin() const;
    bool isSsoDomainRemembered() const;
    QString rememberedSsoDomain() const;
    void rememberSsoDomain(bool remember, const QString &domain);
    QString accountDisplayName() const;

    OvLoginModel *model() const { return m_model; }

private slots:
    void _onLoginResult(const OvLoginDef::OvLoginResult &loginResult);

private:
    OvLoginModel *m_model;
    ILoginView *m_view = nullptr;
    bool m_autoLogin = false;
    bool m_loginStarted = false;
};
