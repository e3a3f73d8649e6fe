#pragma once

#include <rooksdkrecords.h>

#include <QObject>
#include <QString>

class RookSdkAdaptor;

// What the older login window asks of the engine: the sign-in family, codes, registration, the forgotten
// password and the account values it caches, with their answers on the GUI thread.
class LoginWindowEngine : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Before each sign-in: the call history and the user record are cleared.
    virtual void prepareSignIn() = 0;
    virtual void login(const QString &account, const QString &password) = 0;
    virtual void autoLogin(const QString &account, const QString &password) = 0;
    virtual void loginByVerifyCode(const QString &account, const QString &code) = 0;
    virtual void setLoginType(int type) = 0;
    // type 0 sign-in, 1 password reset, 2 registration; device 0 SMS, 1 e-mail.
    virtual void sendVerifyCode(const QString &account, int type, int device) = 0;
    virtual void checkVerifyCode(const QString &account, const QString &code) = 0;
    virtual void newUserRegistration(const QString &email, const QString &account, const QString &name,
                                     const QString &password, const QString &code) = 0;
    virtual void forgetCodeChangeCode(const QString &account, const QString &newPassword, const QString &code,
                                      int device) = 0;
    virtual void getEnterpriseConfig(const QString &account) = 0;
    virtual void getAuthSync(const QString &serverName) = 0;
    virtual void logout() = 0;

    // After a sign-in, before the record goes into the adaptor's account values: what belonged to the earlier
    // session is forgotten (host rights, the customer logo, a download the user started, and unless kept
    // the downloaded modules).
    virtual void beginSession(bool keepModuleCache) = 0;
    virtual void cacheAccount(const RookSDK::OvAccountInfo &info) = 0;
    // The typed credentials of the session; the password is kept only as a salted hash.
    virtual void setCurrentCredentials(const QString &account, const QString &password) = 0;
    virtual void signedIn(bool requestUnmute) = 0;
    virtual void requestCallHistory() = 0;
    virtual void requestClientConfig() = 0;
    virtual bool inEnterprise() const = 0;
    virtual void setInEnterprise(bool strong) = 0;
    virtual bool initialPassword() const = 0;
    virtual QString displayName() const = 0;
    virtual bool isAnonymousLogin() const = 0;

signals:
    void loginResult(int state, int error, const RookSDK::OvAccountInfo &info);
    void serverConfigArrived();
    void connectionChanged(bool connected);
    void verifyCodeResult(int result, const QString &jsonStr);
    void checkVerifyCodeResult(int result);
    void registerNewUserError(int code, const QString &message, bool messagePresent);
    void authCompositeCode(int code);
    // The server's sign-in kinds: authType 1 account only, 2 code only, other both.
    void authSyncResult(int error, int authType, const QString &authThirdUrl);
    void enterpriseConfig(bool strong);
    void defaultServerConfig(const QString &characters);
    void scheduleMeetingNotification(const RookSDK::OvScheduleMeetingInfo &info);
    // The calendar add-in asks for a sign-in.
    void needLogin();
    // The answer to a password change: "0" on success, else the engine's error code in decimal.
    void passwordChangeAnswered(bool success, const QString &code);
};

// The engine adaptor behind that interface; without an adaptor, the process-wide one.
class LoginWindowAdaptorEngine : public LoginWindowEngine
{
    Q_OBJECT
public:
    // Only the process-wide adaptor's engine listens to the calendar add-in, whose service it would start.
    explicit LoginWindowAdaptorEngine(RookSdkAdaptor *adaptor = nullptr, QObject *parent = nullptr);

    void prepareSignIn() override;
    void login(const QString &account, const QString &password) override;
    void autoLogin(const QString &account, const QString &password) override;
    void loginByVerifyCode(const QString &account, const QString &code) override;
    void setLoginType(int type) override;
    void sendVerifyCode(const QString &account, int type, int device) override;
    void checkVerifyCode(const QString &account, const QString &code) override;
    void newUserRegistration(const QString &email, const QString &account, const QString &name,
                             const QString &password, const QString &code) override;
    void forgetCodeChangeCode(const QString &account, const QString &newPassword, const QString &code,
                              int device) override;
    void getEnterpriseConfig(const QString &account) override;
    void getAuthSync(const QString &serverName) override;
    void logout() override;
    void beginSession(bool keepModuleCache) override;
    void cacheAccount(const RookSDK::OvAccountInfo &info) override;
    void setCurrentCredentials(const QString &account, const QString &password) override;
    void signedIn(bool requestUnmute) override;
    void requestCallHistory() override;
    void requestClientConfig() override;
    bool inEnterprise() const override;
    void setInEnterprise(bool strong) override;
    bool initialPassword() const override;
    QString displayName() const override;
    bool isAnonymousLogin() const override;

private:
    RookSdkAdaptor *m_adaptor;
};
