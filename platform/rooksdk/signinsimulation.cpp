// The sign-in road: the requests' answers come as a real server's do, a "logging in" state first and the
// account with its configuration a moment later; refusals carry the server's error codes.

#include "accountsimulation.h"

#include "configurationsimulation.h"
#include "demodata.h"
#include "homesimulation.h"
#include "invitationsimulation.h"
#include "meetingsimulation.h"
#include "standincontext.h"

namespace StandIn {

namespace {

// The engine names only the logged-in and logged-out states; this one is reported while a sign-in runs.
constexpr auto LoginStateLoggingIn = static_cast<RookSDK::OvLoginState>(1);

constexpr int ErrorTokenRejected = 5705;
constexpr int ErrorCredentialsRejected = 2001;
constexpr int ErrorNoAccountForPhone = 2004;
constexpr int ErrorPhoneRegistered = 2032;
constexpr int ErrorWrongVerificationCode = 2034;
constexpr int ErrorUnknownPhone = 2036;
constexpr int ErrorRegistrationRefused = 10010;
constexpr int ErrorUnknownEmail = 600003;

// Delays of the simulated server, in milliseconds.
constexpr int loggingInDelay = 50;
constexpr int signInDelay = 150;

bool isDemoPhone(const std::string &phone)
{
    return phone == StandIn::Demo::phone || phone == StandIn::Demo::phoneNumber;
}

// The server's rule for a new password: 8 to 64 ASCII letters, digits and the usual punctuation, with a
// digit, a lower-case and an upper-case letter among them.
bool acceptableNewPassword(const std::string &password)
{
    static const std::string punctuation = "-().&@?'\"#,/+!$%*~`^=_{}|[];:";
    if (password.size() < 8 || password.size() > 64)
        return false;
    bool digit = false;
    bool lower = false;
    bool upper = false;
    for (const char c : password) {
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c >= 'a' && c <= 'z')
            lower = true;
        else if (c >= 'A' && c <= 'Z')
            upper = true;
        else if (punctuation.find(c) == std::string::npos)
            return false;
    }
    return digit && lower && upper;
}

} // namespace

AccountSimulation::AccountSimulation(StandInContext &context, const ConfigurationSimulation &configuration,
                                     HomeSimulation &home, MeetingSimulation &meeting,
                                     InvitationSimulation &invitations)
    : context(context)
    , configuration(configuration)
    , home(home)
    , meeting(meeting)
    , invitations(invitations)
{}

void AccountSimulation::reset()
{
    newcomerPassword.clear();
}

void AccountSimulation::signIn(RookSDK::OvAccountInfo account, bool demoAccount)
{
    context.answer(loggingInDelay, [](RookSDK::IRookSDKCallbacks &client) {
        client.onLoginStateChanged(LoginStateLoggingIn, ErrorNone, RookSDK::OvAccountInfo());
    });
    context.later(signInDelay, [this, account = std::move(account), demoAccount] {
        context.session.signedIn = true;
        context.session.demoAccount = demoAccount;
        context.session.account = account;
        context.session.signedInAtMs = Demo::nowMs();
        context.log.engine("signed in as " + std::string(account.displayName.c_str()));
        const RookSDK::OvServerConfig server =
            Demo::serverConfig(demoAccount ? home.schedulingPageQuery() : std::string());
        const RookSDK::OvDeviceConfigResult device = configuration.deviceConfig();
        const RookSDK::OvEnterpriseInfoResult enterprise = Demo::enterpriseInfo();
        // One gate per callback: a client that shuts the engine down in one of them gets none of the rest.
        using Client = RookSDK::IRookSDKCallbacks;
        context.callbacks.send([&](Client &client) {
            client.onLoginStateChanged(RookSDK::OvLoginState_LoggedIn, ErrorNone, account);
        });
        context.callbacks.send([&](Client &client) { client.onGetUserFullInfo(account, ErrorNone); });
        if (demoAccount)
            context.callbacks.send([&](Client &client) { client.onGetEnterpriseInfoResult(enterprise); });
        // Only the demo enterprise may use the AI face features.
        context.callbacks.send([demoAccount](Client &client) {
            client.onCanUseFaceRecognition(demoAccount, demoAccount ? Demo::enterpriseId : "");
        });
        // Only the demo account may use the AI video effects and digital humans.
        context.log.engine(std::string("AI video effects and digital humans ") +
                           (demoAccount ? "allowed" : "refused"));
        context.callbacks.send(
            [demoAccount](Client &client) { client.onCanUseVideoVirtualBackground(demoAccount); });
        context.callbacks.send([demoAccount](Client &client) { client.onCanUseDigitalHuman(demoAccount); });
        context.callbacks.send([&](Client &client) { client.onDeviceConfigResult(device); });
        context.callbacks.send([&](Client &client) { client.onServerConfigChanged(server); });
        context.callbacks.send([](Client &client) { client.onNetworkStateChanged(true, "127.0.0.1"); });
        context.callbacks.send([](Client &client) { client.onWsConnectStateChanged(true, ""); });
        context.refreshPictures();
        if (demoAccount)
            home.announceAfterSignIn();
        invitations.signedIn();
    });
}

void AccountSimulation::refuseSignIn(int error, const char *detail)
{
    context.answer(loggingInDelay, [](RookSDK::IRookSDKCallbacks &client) {
        client.onLoginStateChanged(LoginStateLoggingIn, ErrorNone, RookSDK::OvAccountInfo());
    });
    context.later(signInDelay, [this, error, detail] {
        context.session = {};
        context.log.engine("sign-in refused with error " + std::to_string(error));
        RookSDK::OvAccountInfo account;
        account.errorDetail = detail;
        context.callbacks.send([&](RookSDK::IRookSDKCallbacks &client) {
            client.onLoginStateChanged(RookSDK::OvLoginState_LoggedOut, error, account);
        });
    });
}

void AccountSimulation::signInWithToken(const char *operation, const char *token)
{
    context.calls.note(operation);
    // The token is a credential: it is compared, never logged.
    if (textOf(token) == Demo::token) {
        signIn(Demo::demoAccount(), true);
    } else if (textOf(token) == Demo::elsewhereToken) {
        signIn(Demo::demoAccount(), true);
        kickOutLater();
    } else
        refuseSignIn(ErrorTokenRejected, "登录凭证无效，请重新登录");
}

// The stand-in knows one account, the demo user: every other sign-in is refused the way a server refuses
// unknown credentials.
void AccountSimulation::refuseCredentials(const char *operation)
{
    context.calls.note(operation);
    refuseSignIn(ErrorCredentialsRejected, "演示引擎只接受演示令牌");
}

void AccountSimulation::login(const char *, const RookSDK::OvTokenLoginParam &param)
{
    signInWithToken("login(token)", param.token);
}

void AccountSimulation::loginExtToken(const char *token)
{
    signInWithToken("loginExtToken", token);
}

void AccountSimulation::loginExtToken(const char *token, const char *)
{
    signInWithToken("loginExtToken", token);
}

void AccountSimulation::anomousLogin(const char *displayName, bool)
{
    context.calls.note("anomousLogin");
    signIn(Demo::anonymousAccount(textOf(displayName)), false);
}

// Credentials are compared, never logged.
void AccountSimulation::login(const char *account, const char *password, const char *)
{
    if (answerDualVerification("login(password)", textOf(account), textOf(password), std::string()))
        return;
    if (signInNewcomer(textOf(account), textOf(password)))
        return;
    if (textOf(account) != Demo::demoAccount().account.c_str() || textOf(password) != Demo::accountPassword) {
        refuseCredentials("login(password)");
        return;
    }
    context.calls.note("login(password)");
    signIn(Demo::demoAccount(), true);
}

void AccountSimulation::loginOvAccount(const char *, const char *, const char *, const char *)
{
    refuseCredentials("loginOvAccount");
}

void AccountSimulation::loginExtUserId(const char *, const char *, const char *, const char *)
{
    refuseCredentials("loginExtUserId");
}

// The demo code signs the demo phone in; any other phone has no account behind it.
void AccountSimulation::loginTamaroByVerifyCode(const char *phone, const char *code, const char *, bool)
{
    if (answerDualVerification("loginTamaroByVerifyCode", textOf(phone), std::string(), textOf(code)))
        return;
    context.calls.note("loginTamaroByVerifyCode");
    if (textOf(code) != Demo::verificationCode)
        refuseSignIn(ErrorWrongVerificationCode, "验证码错误");
    else if (!isDemoPhone(textOf(phone)))
        refuseSignIn(ErrorNoAccountForPhone, "");
    else
        signIn(Demo::demoAccount(), true);
}

// The demo enterprise's external ids sign in as the demo user, whatever the user id.
void AccountSimulation::loginWithExtId(const char *externalId, const char *externalUserId, const char *, bool)
{
    if (textOf(externalId) != Demo::enterpriseId || textOf(externalUserId).empty()) {
        refuseCredentials("loginWithExtId");
        return;
    }
    context.calls.note("loginWithExtId");
    signIn(Demo::demoAccount(), true);
}

void AccountSimulation::oauthCodeLogin(const char *, const char *, const char *, const char *)
{
    refuseCredentials("oauthCodeLogin");
}

// The demo enterprise's single sign-on hands back its own code.
void AccountSimulation::SSOLogin(const char *code, int)
{
    if (textOf(code) != Demo::ssoCode) {
        refuseCredentials("SSOLogin");
        return;
    }
    context.calls.note("SSOLogin");
    signIn(Demo::demoAccount(), true);
}

void AccountSimulation::thirdPartyLogin(const char *, int, const char *)
{
    refuseCredentials("thirdPartyLogin");
}

// The newcomer's automatic login with the password of this session; other automatic logins stay
// refused.
void AccountSimulation::autoLogin(const char *account, const char *password, bool)
{
    if (textOf(account) == Demo::newcomer && signInNewcomer(textOf(account), textOf(password)))
        return;
    refuseCredentials("autoLogin");
}

bool AccountSimulation::signInNewcomer(const std::string &account, const std::string &password)
{
    if (account != Demo::newcomer)
        return false;
    if (newcomerPassword.empty() && password == Demo::newcomerInitialPassword) {
        context.calls.note("login(newcomer)");
        signIn(Demo::newcomerAccount(true), false);
    } else if (!newcomerPassword.empty() && password == newcomerPassword) {
        context.calls.note("login(newcomer)");
        signIn(Demo::newcomerAccount(false), false);
    } else {
        refuseCredentials("login(newcomer)");
    }
    return true;
}

void AccountSimulation::logout()
{
    context.calls.note("logout");
    context.later(answerDelay, [this] {
        meeting.hangUp();
        context.session = {};
        context.log.engine("signed out");
        using Client = RookSDK::IRookSDKCallbacks;
        context.callbacks.send([](Client &client) {
            client.onLoginStateChanged(RookSDK::OvLoginState_LoggedOut, ErrorNone, RookSDK::OvAccountInfo());
        });
        context.callbacks.send([](Client &client) { client.onNetworkStateChanged(false, ""); });
        context.callbacks.send([](Client &client) { client.onWsConnectStateChanged(false, "logout"); });
        context.refreshPictures();
    });
}

void AccountSimulation::sendVerifyCode(const char *target, const char *, RookSDK::OvVerificationCodeType type,
                                       RookSDK::OvVerificationCodeDevice)
{
    context.calls.note("sendVerifyCode");
    // The demo phone belongs to the demo account, so it cannot be bound to another one.
    const bool bindsDemoPhone =
        type == RookSDK::OvVerificationCodeType_Register && isDemoPhone(textOf(target));
    const int code = textOf(target).empty() ? ErrorBadArgument
                     : bindsDemoPhone       ? ErrorPhoneRegistered
                                            : ErrorNone;
    context.answer(answerDelay, [code](RookSDK::IRookSDKCallbacks &client) {
        RookSDK::OvBaseResult result;
        result.code = code;
        client.onSendVerifyCodeShortMessageResult(result);
    });
}

// Every sent code is the demo code.
void AccountSimulation::checkVerifyCode(const char *, const char *code)
{
    context.calls.note("checkVerifyCode");
    const int result = textOf(code) == Demo::verificationCode ? ErrorNone : ErrorWrongVerificationCode;
    context.answer(answerDelay, [result](RookSDK::IRookSDKCallbacks &client) {
        RookSDK::OvBaseResult answer;
        answer.code = result;
        client.onCheckVerifyCodeResult(answer);
    });
}

// No accounts exist, so nothing can be registered, reset or changed.
void AccountSimulation::newUserRegistration(const char *, const char *, const char *, const char *,
                                            const char *, const char *)
{
    context.calls.note("newUserRegistration");
    context.answer(answerDelay, [](RookSDK::IRookSDKCallbacks &client) {
        RookSDK::OvNewRegisterResult result;
        result.code = ErrorRegistrationRefused;
        client.onRegisterNewUserError(result);
    });
}

void AccountSimulation::forgetCodeChangeCode(const char *, const char *, const char *,
                                             RookSDK::OvVerificationCodeDevice device)
{
    context.calls.note("forgetCodeChangeCode");
    const int code =
        device == RookSDK::OvVerificationCodeDevice_Email ? ErrorUnknownEmail : ErrorUnknownPhone;
    context.answer(answerDelay, [code](RookSDK::IRookSDKCallbacks &client) {
        RookSDK::OvBaseResult result;
        result.code = code;
        client.onChangePasswordResult(result);
    });
}

// Only the newcomer's initial password may be replaced, once per session, and only by one the
// server's rule accepts.
void AccountSimulation::changePassword(const char *account, const char *oldPassword, const char *newPassword,
                                       const char *)
{
    context.calls.note("changePassword");
    const bool accepted = textOf(account) == Demo::newcomer && newcomerPassword.empty() &&
                          textOf(oldPassword) == Demo::newcomerInitialPassword &&
                          acceptableNewPassword(textOf(newPassword));
    if (accepted)
        newcomerPassword = textOf(newPassword);
    context.answer(answerDelay, [accepted](RookSDK::IRookSDKCallbacks &client) {
        RookSDK::OvBaseResult result;
        result.code = accepted ? 0 : ErrorCredentialsRejected;
        client.onChangePasswordResult(result);
    });
}

} // namespace StandIn
