/*
 * Three header-only doubles implement the login window's engine, peer and secret-store interfaces,
 * so that a test can drive the window and then read back what it did. Most overrides append one
 * line of text, arguments included, to the double's own call list, so the lists keep the order of
 * calls. What the window asks back, such as the enterprise flag or whether a join window is open,
 * comes from public fields that a test may set first. Callbacks for a password reset, a meeting
 * and the join window are stored for the test to fire, while the server-config one runs at once.
 */
#pragma once

// The older login window's test doubles: an engine that records its requests and answers only when told,
// peers that record the windows asked for, and a secret store in memory.

#include <login/loginwindowengine.h>
#include <login/loginwindowpeers.h>
#include <secretstore.h>

#include <QHash>
#include <QStringList>

class FakeLoginWindowEngine : public LoginWindowEngine
{
public:
    QStringList calls;
    // Returned by inEnterprise() and written by setInEnterprise(), which records no line, so a
    // test checks this field and not the call list.
    bool strong = false;
    bool mustChange = false;
    QString name;

    void prepareSignIn() override { calls << QStringLiteral("prepareSignIn"); }
    void login(const QString &a, const QString &p) override
    {
        // Passing both strings to one arg() fills the markers in a single pass, so an account or
        // password that itself contains "%1" is recorded as it stands.
        calls << QStringLiteral("login %1 %2").arg(a, p);
    }
    void autoLogin(const QString &a, const QString &p) override
    {
        calls << QStringLiteral("autoLogin %1 %2").arg(a, p);
    }
    void loginByVerifyCode(const QString &a, const QString &c) override
    {
        calls << QStringLiteral("loginByVerifyCode %1 %2").arg(a, c);
    }
    void setLoginType(int type) override { calls << QStringLiteral("setLoginType %1").arg(type); }
    void sendVerifyCode(const QString &a, int type, int device) override
    {
        calls << QStringLiteral("sendVerifyCode %1 %2 %3").arg(a).arg(type).arg(device);
    }
    void checkVerifyCode(const QString &a, const QString &c) override
    {
        calls << QStringLiteral("checkVerifyCode %1 %2").arg(a, c);
    }
    void newUserRegistration(const QString &e, const QString &a, const QString &n, const QString &p,
                             const QString &c) override
    {
        // Bars keep the five fields apart even when one is empty or holds spaces: an empty first
        // field gives "newUserRegistration |a|n|p|c".
        calls << QStringLiteral("newUserRegistration %1|%2|%3|%4|%5").arg(e, a, n, p, c);
    }
    void forgetCodeChangeCode(const QString &a, const QString &p, const QString &c, int device) override
    {
        calls << QStringLiteral("forgetCodeChangeCode %1 %2 %3 %4").arg(a, p, c).arg(device);
    }
    void getEnterpriseConfig(const QString &a) override
    {
        calls << QStringLiteral("getEnterpriseConfig %1").arg(a);
    }
    void getAuthSync(const QString &s) override { calls << QStringLiteral("getAuthSync %1").arg(s); }
    void logout() override { calls << QStringLiteral("logout"); }
    // The bool is formatted as a number, so beginSession(true) leaves "beginSession 1".
    void beginSession(bool keep) override { calls << QStringLiteral("beginSession %1").arg(keep); }
    void cacheAccount(const RookSDK::OvAccountInfo &info) override
    {
        // From here on initialPassword() answers for the account cached last, replacing any value
        // the test had set.
        mustChange = info.mustChangePassword;
        calls << QStringLiteral("cacheAccount");
    }
    // The second argument is dropped, so a test can check just the account from this call.
    void setCurrentCredentials(const QString &a, const QString &) override
    {
        calls << QStringLiteral("setCurrentCredentials %1").arg(a);
    }
    void signedIn(bool) override { calls << QStringLiteral("signedIn"); }
    void requestCallHistory() override { calls << QStringLiteral("callHistory"); }
    void requestClientConfig() override { calls << QStringLiteral("clientConfig"); }
    bool inEnterprise() const override { return strong; }
    void setInEnterprise(bool s) override { strong = s; }
    bool initialPassword() const override { return mustChange; }
    QString displayName() const override { return name; }
    bool anonymous = false;
    bool isAnonymousLogin() const override { return anonymous; }

    // Matches a whole recorded line: after login("a", "p"), called("login a p") is true and
    // called("login") is false. For order or repeats, look at the list itself.
    bool called(const QString &call) const { return calls.contains(call); }
};

class RecordingLoginWindowPeers : public LoginWindowPeers
{
public:
    QStringList calls;
    PasswordReset lastReset;
    PasswordChanged resetDone;
    // Doubles as the meeting state, since hasMeeting() is true while a callback is held.
    // closeMeeting() records its line and leaves this set, so a test that needs the meeting gone
    // assigns an empty function.
    std::function<void(const QString &)> meetingFinished;

    void showHomeWindow(const QString &account, const RookSDK::OvScheduleMeetingInfo *notice) override
    {
        calls << QStringLiteral("home %1 %2")
                     .arg(account, notice ? QStringLiteral("notice") : QStringLiteral("-"));
    }
    void runPasswordReset(const PasswordReset &request, const PasswordChanged &done) override
    {
        lastReset = request;
        resetDone = done;
        calls
            << QStringLiteral("reset %1 %2 %3").arg(request.account, request.password).arg(request.loginMode);
    }
    void runServerConfig(const std::function<void()> &accepted) override
    {
        calls << QStringLiteral("serverConfig");
        // Acceptance comes inside the window's own call, so whatever the window does on acceptance
        // has finished before runServerConfig() returns.
        accepted();
    }
    void runProxy() override { calls << QStringLiteral("proxy"); }
    void runAbout() override { calls << QStringLiteral("about"); }
    void openRegisterWindow(QPoint, const QString &name, const RegisterClosed &) override
    {
        calls << QStringLiteral("register %1").arg(name);
    }
    void closeRegisterWindow() override {}
    bool hasRegisterWindow() const override { return false; }
    void startMeeting(const MeetingCall &call, const std::function<void(const QString &)> &finished) override
    {
        calls << QStringLiteral("meeting %1 %2 %3 %4")
                     .arg(call.number, call.displayName)
                     .arg(call.videoMute)
                     .arg(call.audioMute);
        meetingFinished = finished;
    }
    void closeMeeting() override { calls << QStringLiteral("closeMeeting"); }
    bool hasMeeting() const override { return bool(meetingFinished); }
    bool joinOpen = false;
    bool joinHasRegistration = false;
    JoinWindowHandlers join;
    void openJoinWindow(const JoinWindowHandlers &handlers) override
    {
        joinOpen = true;
        join = handlers;
        calls << QStringLiteral("join");
    }
    bool hasJoinWindow() const override { return joinOpen; }
    void closeJoinWindow() override
    {
        // Closing is recorded just when a join window was open, so a repeated close adds no second
        // line. The handlers in join stay set afterwards.
        if (joinOpen)
            calls << QStringLiteral("closeJoin");
        joinOpen = false;
    }
    bool showJoinRegisterWindow() override
    {
        // The result tells the caller whether there was a registration to bring forward; with the
        // flag false nothing is recorded.
        if (joinHasRegistration)
            calls << QStringLiteral("joinRegisterShown");
        return joinHasRegistration;
    }
    void openJoinRegistration() override { calls << QStringLiteral("joinRegistration"); }
    // Records the text and returns without quitting, so the code after the call still runs in a
    // test.
    void showMessageAndQuit(const QString &text) override { calls << QStringLiteral("quit %1").arg(text); }
};

class FakeSecretStore : public SecretStore
{
public:
    QHash<QString, QString> secrets;
    bool store(const QString &account, const QString &secret) override
    {
        secrets.insert(account, secret);
        return true;
    }
    // An unknown account gives an empty string, which compares equal to a secret stored empty.
    QString lookup(const QString &account) const override { return secrets.value(account); }
    void remove(const QString &account) override { secrets.remove(account); }
};
