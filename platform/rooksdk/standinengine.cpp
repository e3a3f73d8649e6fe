#include "standinengine.h"

#include "demodata.h"

namespace StandIn {

namespace {

// The engine names only the logged-in and logged-out states; this one is reported while a sign-in runs.
constexpr auto LoginStateLoggingIn = static_cast<RookSDK::OvLoginState>(1);

constexpr int ErrorNone = 0;
constexpr int ErrorBadArgument = 1;
constexpr int ErrorTokenRejected = 5705;
constexpr int ErrorCredentialsRejected = 2001;
constexpr int ErrorNoAccountForPhone = 2004;
constexpr int ErrorPhoneRegistered = 2032;
constexpr int ErrorNotSignedIn = 401;
constexpr int ErrorWrongVerificationCode = 2034;
constexpr int ErrorUnknownPhone = 2036;
constexpr int ErrorRegistrationRefused = 10010;
constexpr int ErrorUnknownEmail = 600003;

// Delays of the simulated server, in milliseconds.
constexpr int loggingInDelay = 50;
constexpr int signInDelay = 150;
constexpr int answerDelay = 50;
constexpr int muteEchoDelay = 200;
constexpr int scheduleChangeDelay = 20000;
constexpr int frameInterval = 100;

std::string textOf(const char *text)
{
    return text ? std::string(text) : std::string();
}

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

const char *textOrEmpty(const char *text)
{
    return text ? text : "";
}

} // namespace

StandInEngine::StandInEngine()
    : meeting(thread, callbacks, logFile, [this] { refreshPictures(); })
{}

StandInEngine::~StandInEngine()
{
    shutdown();
    joinSocksProbe();
}

int StandInEngine::init(RookSDK::IRookSDKCallbacks *client, const RookSDK::OvStartupConfig &config)
{
    if (!client || thread.isCurrentThread()) {
        calls.note("init");
        logFile.engine("init refused: no callback interface, or called from an engine callback");
        return ErrorBadArgument;
    }
    shutdown();
    // Starting the worker first also waits for one that a callback of the client stopped and that may still
    // be finishing its task: nothing of that task may reach the new session's state, log or callbacks.
    thread.start([this] { renderer.close(); });
    calls.clear();
    calls.note("init");
    // The record's texts are copied; nothing of it is kept.
    const std::string logDir = textOf(config.logDir);
    const bool logging = logFile.open(logDir);

    meeting.reset();
    meeting.setWorkFolder(logging ? logDir : std::string());
    audioDevices.reset();
    audioLevels.reset();
    session = {};
    routeCode.clear();
    newcomerPassword.clear();
    keptRoom = Demo::meetingRoom();
    localRenderIds.clear();
    previewRenderIds.clear();
    previewFlip = false;
    effects = {};
    cameraRunning = false;
    cameraName = audioDevices.cameraInUse();
    frameScheduled = false;
    upgrade = {};
    upgrade.reportedVersion = textOf(config.appVersion);
    upgrade.dataDir = textOf(config.dataDir);

    callbacks.open(client);
    // As a real engine, it reports the connection it does not have yet before its first sign-in.
    answer(0, [](RookSDK::IRookSDKCallbacks &target) { target.onNetworkStateChanged(false, ""); });
    logFile.engine("stand-in engine started; server " + textOf(config.serverAddress) + ", client " +
                   textOf(config.clientType) + " " + textOf(config.appVersion) + ", platform " +
                   textOf(config.platform));
    if (!logging)
        std::fprintf(stderr, "RookSDK stand-in: no log file in \"%s\"\n", logDir.c_str());
    return ErrorNone;
}

void StandInEngine::shutdown()
{
    if (!thread.isRunning())
        return;
    calls.note("shutdown");
    callbacks.close();
    joinSocksProbe();
    thread.stop();
    logFile.engine("called operations: " + calls.summary());
    logFile.engine("stand-in engine stopped");
    logFile.close();
}

void StandInEngine::log(const char *line)
{
    calls.note("log");
    logFile.client(textOf(line));
}

void StandInEngine::neutral(const char *operation)
{
    if (calls.note(operation))
        logFile.engine(std::string(operation) + " is not simulated; it answers neutrally");
}

void StandInEngine::later(int delayMs, EngineThread::Task task)
{
    thread.post(delayMs, std::move(task));
}

void StandInEngine::answer(int delayMs, std::function<void(RookSDK::IRookSDKCallbacks &)> send)
{
    thread.post(delayMs, [this, send = std::move(send)] { callbacks.send(send); });
}

// --- Sign-in ---

void StandInEngine::signIn(RookSDK::OvAccountInfo account, bool demoAccount)
{
    answer(loggingInDelay, [](RookSDK::IRookSDKCallbacks &client) {
        client.onLoginStateChanged(LoginStateLoggingIn, ErrorNone, RookSDK::OvAccountInfo());
    });
    later(signInDelay, [this, account = std::move(account), demoAccount] {
        session.signedIn = true;
        session.demoAccount = demoAccount;
        session.account = account;
        session.signedInAtMs = Demo::nowMs();
        logFile.engine("signed in as " + std::string(account.displayName.c_str()));
        const RookSDK::OvServerConfig server = Demo::serverConfig();
        RookSDK::OvDeviceConfigResult device = Demo::deviceConfig();
        device.noDisturbInCall = keptDeviceConfig.noDisturbInCall;
        device.callRecovery = keptDeviceConfig.callRecovery;
        device.noDisturbInHosting = keptDeviceConfig.noDisturbInHosting;
        const RookSDK::OvEnterpriseInfoResult enterprise = Demo::enterpriseInfo();
        // One gate per callback: a client that shuts the engine down in one of them gets none of the rest.
        using Client = RookSDK::IRookSDKCallbacks;
        callbacks.send([&](Client &client) {
            client.onLoginStateChanged(RookSDK::OvLoginState_LoggedIn, ErrorNone, account);
        });
        callbacks.send([&](Client &client) { client.onGetUserFullInfo(account, ErrorNone); });
        if (demoAccount)
            callbacks.send([&](Client &client) { client.onGetEnterpriseInfoResult(enterprise); });
        // Only the demo enterprise may use the AI face features.
        callbacks.send([demoAccount](Client &client) {
            client.onCanUseFaceRecognition(demoAccount, demoAccount ? Demo::enterpriseId : "");
        });
        // Only the demo account may use the AI video effects and digital humans.
        logFile.engine(std::string("AI video effects and digital humans ") +
                       (demoAccount ? "allowed" : "refused"));
        callbacks.send([demoAccount](Client &client) { client.onCanUseVideoVirtualBackground(demoAccount); });
        callbacks.send([demoAccount](Client &client) { client.onCanUseDigitalHuman(demoAccount); });
        callbacks.send([&](Client &client) { client.onDeviceConfigResult(device); });
        callbacks.send([&](Client &client) { client.onServerConfigChanged(server); });
        callbacks.send([](Client &client) { client.onNetworkStateChanged(true, "127.0.0.1"); });
        callbacks.send([](Client &client) { client.onWsConnectStateChanged(true, ""); });
        refreshPictures();
        if (demoAccount)
            announceScheduleChange();
        if (demoAccount)
            announceUpcomingMeeting();
        if (demoAccount)
            announceNoticeLater();
    });
}

void StandInEngine::refuseSignIn(int error, const char *detail)
{
    answer(loggingInDelay, [](RookSDK::IRookSDKCallbacks &client) {
        client.onLoginStateChanged(LoginStateLoggingIn, ErrorNone, RookSDK::OvAccountInfo());
    });
    later(signInDelay, [this, error, detail] {
        session = {};
        logFile.engine("sign-in refused with error " + std::to_string(error));
        RookSDK::OvAccountInfo account;
        account.errorDetail = detail;
        callbacks.send([&](RookSDK::IRookSDKCallbacks &client) {
            client.onLoginStateChanged(RookSDK::OvLoginState_LoggedOut, error, account);
        });
    });
}

void StandInEngine::signInWithToken(const char *operation, const char *token)
{
    calls.note(operation);
    // The token is a credential: it is compared, never logged.
    if (textOf(token) == Demo::token) {
        signIn(Demo::demoAccount(), true);
    } else if (textOf(token) == Demo::elsewhereToken) {
        signIn(Demo::demoAccount(), true);
        kickOutLater();
    } else
        refuseSignIn(ErrorTokenRejected, "登录凭证无效，请重新登录");
}

// The simulated server answers wherever it is pointed; the address is only noted.
void StandInEngine::updateRestServer(const char *address)
{
    calls.note("updateRestServer");
    logFile.engine("updateRestServer " + textOf(address));
}

// The stand-in knows one account, the demo user: every other sign-in is refused the way a server refuses
// unknown credentials.
void StandInEngine::refuseCredentials(const char *operation)
{
    calls.note(operation);
    refuseSignIn(ErrorCredentialsRejected, "演示引擎只接受演示令牌");
}

void StandInEngine::login(const char *, const RookSDK::OvTokenLoginParam &param)
{
    signInWithToken("login(token)", param.token);
}

void StandInEngine::loginExtToken(const char *token)
{
    signInWithToken("loginExtToken", token);
}

void StandInEngine::loginExtToken(const char *token, const char *)
{
    signInWithToken("loginExtToken", token);
}

void StandInEngine::anomousLogin(const char *displayName, bool)
{
    calls.note("anomousLogin");
    signIn(Demo::anonymousAccount(textOf(displayName)), false);
}

// Credentials are compared, never logged.
void StandInEngine::login(const char *account, const char *password, const char *)
{
    if (answerDualVerification("login(password)", textOf(account), textOf(password), std::string()))
        return;
    if (signInNewcomer(textOf(account), textOf(password)))
        return;
    if (textOf(account) != Demo::demoAccount().account.c_str() || textOf(password) != Demo::accountPassword) {
        refuseCredentials("login(password)");
        return;
    }
    calls.note("login(password)");
    signIn(Demo::demoAccount(), true);
}

void StandInEngine::loginOvAccount(const char *, const char *, const char *, const char *)
{
    refuseCredentials("loginOvAccount");
}

void StandInEngine::loginExtUserId(const char *, const char *, const char *, const char *)
{
    refuseCredentials("loginExtUserId");
}

// The demo code signs the demo phone in; any other phone has no account behind it.
void StandInEngine::loginTamaroByVerifyCode(const char *phone, const char *code, const char *, bool)
{
    if (answerDualVerification("loginTamaroByVerifyCode", textOf(phone), std::string(), textOf(code)))
        return;
    calls.note("loginTamaroByVerifyCode");
    if (textOf(code) != Demo::verificationCode)
        refuseSignIn(ErrorWrongVerificationCode, "验证码错误");
    else if (!isDemoPhone(textOf(phone)))
        refuseSignIn(ErrorNoAccountForPhone, "");
    else
        signIn(Demo::demoAccount(), true);
}

// The demo enterprise's external ids sign in as the demo user, whatever the user id.
void StandInEngine::loginWithExtId(const char *externalId, const char *externalUserId, const char *, bool)
{
    if (textOf(externalId) != Demo::enterpriseId || textOf(externalUserId).empty()) {
        refuseCredentials("loginWithExtId");
        return;
    }
    calls.note("loginWithExtId");
    signIn(Demo::demoAccount(), true);
}

void StandInEngine::oauthCodeLogin(const char *, const char *, const char *, const char *)
{
    refuseCredentials("oauthCodeLogin");
}

// The demo enterprise's single sign-on hands back its own code.
void StandInEngine::SSOLogin(const char *code, int)
{
    if (textOf(code) != Demo::ssoCode) {
        refuseCredentials("SSOLogin");
        return;
    }
    calls.note("SSOLogin");
    signIn(Demo::demoAccount(), true);
}

void StandInEngine::thirdPartyLogin(const char *, int, const char *)
{
    refuseCredentials("thirdPartyLogin");
}

// The newcomer's automatic login with the password of this session; other automatic logins stay refused.
void StandInEngine::autoLogin(const char *account, const char *password, bool)
{
    if (textOf(account) == Demo::newcomer && signInNewcomer(textOf(account), textOf(password)))
        return;
    refuseCredentials("autoLogin");
}

bool StandInEngine::signInNewcomer(const std::string &account, const std::string &password)
{
    if (account != Demo::newcomer)
        return false;
    if (newcomerPassword.empty() && password == Demo::newcomerInitialPassword) {
        calls.note("login(newcomer)");
        signIn(Demo::newcomerAccount(true), false);
    } else if (!newcomerPassword.empty() && password == newcomerPassword) {
        calls.note("login(newcomer)");
        signIn(Demo::newcomerAccount(false), false);
    } else {
        refuseCredentials("login(newcomer)");
    }
    return true;
}

void StandInEngine::logout()
{
    calls.note("logout");
    later(answerDelay, [this] {
        meeting.hangUp();
        session = {};
        logFile.engine("signed out");
        using Client = RookSDK::IRookSDKCallbacks;
        callbacks.send([](Client &client) {
            client.onLoginStateChanged(RookSDK::OvLoginState_LoggedOut, ErrorNone, RookSDK::OvAccountInfo());
        });
        callbacks.send([](Client &client) { client.onNetworkStateChanged(false, ""); });
        callbacks.send([](Client &client) { client.onWsConnectStateChanged(false, "logout"); });
        refreshPictures();
    });
}

// --- Configuration ---

void StandInEngine::getCloudConfig(const char *enterpriseId, bool)
{
    calls.note("getCloudConfig");
    answer(answerDelay, [](RookSDK::IRookSDKCallbacks &client) {
        RookSDK::OvCloudConfigResult result;
        const std::string json = Demo::cloudConfigJson();
        result.json = RookSDK::OvString(json.c_str(), json.size());
        client.onGetCloudConfig(result);
    });
}

void StandInEngine::getClientConfig(const char *)
{
    calls.note("getClientConfig");
    later(answerDelay, [this] {
        RookSDK::OvClientConfigResult result;
        if (session.signedIn) {
            result = Demo::clientConfig();
        } else {
            result.code = ErrorNotSignedIn;
            result.message = "not signed in";
        }
        callbacks.send(
            [&result](RookSDK::IRookSDKCallbacks &client) { client.onClientConfigResult(result); });
    });
}

void StandInEngine::getDefaultServerConfig()
{
    calls.note("getDefaultServerConfig");
    answer(answerDelay, [](RookSDK::IRookSDKCallbacks &client) {
        RookSDK::OvDefaultNameCharactersResult result;
        result.characters = Demo::nameCharacters;
        client.onGetDefaultNameCharactersResult(result);
    });
}

// The demo enterprise allows the same characters as the default list.
void StandInEngine::getUserServerConfig()
{
    calls.note("getUserServerConfig");
    later(answerDelay, [this] {
        RookSDK::OvExclusiveNameCharactersResult result;
        if (session.signedIn && session.demoAccount)
            result.characters = Demo::nameCharacters;
        else
            result.code = ErrorNotSignedIn;
        callbacks.send([&result](RookSDK::IRookSDKCallbacks &client) {
            client.onGetExclusiveNameCharactersResult(result);
        });
    });
}

void StandInEngine::getServerConfig()
{
    calls.note("getServerConfig");
    answer(answerDelay,
           [](RookSDK::IRookSDKCallbacks &client) { client.onServerConfigChanged(Demo::serverConfig()); });
}

void StandInEngine::sendVerifyCode(const char *target, const char *, RookSDK::OvVerificationCodeType type,
                                   RookSDK::OvVerificationCodeDevice)
{
    calls.note("sendVerifyCode");
    // The demo phone belongs to the demo account, so it cannot be bound to another one.
    const bool bindsDemoPhone =
        type == RookSDK::OvVerificationCodeType_Register && isDemoPhone(textOf(target));
    const int code = textOf(target).empty() ? ErrorBadArgument
                     : bindsDemoPhone       ? ErrorPhoneRegistered
                                            : ErrorNone;
    answer(answerDelay, [code](RookSDK::IRookSDKCallbacks &client) {
        RookSDK::OvBaseResult result;
        result.code = code;
        client.onSendVerifyCodeShortMessageResult(result);
    });
}

// Every sent code is the demo code.
void StandInEngine::checkVerifyCode(const char *, const char *code)
{
    calls.note("checkVerifyCode");
    const int result = textOf(code) == Demo::verificationCode ? ErrorNone : ErrorWrongVerificationCode;
    answer(answerDelay, [result](RookSDK::IRookSDKCallbacks &client) {
        RookSDK::OvBaseResult answer;
        answer.code = result;
        client.onCheckVerifyCodeResult(answer);
    });
}

// No accounts exist, so nothing can be registered, reset or changed.
void StandInEngine::newUserRegistration(const char *, const char *, const char *, const char *, const char *,
                                        const char *)
{
    calls.note("newUserRegistration");
    answer(answerDelay, [](RookSDK::IRookSDKCallbacks &client) {
        RookSDK::OvNewRegisterResult result;
        result.code = ErrorRegistrationRefused;
        client.onRegisterNewUserError(result);
    });
}

void StandInEngine::forgetCodeChangeCode(const char *, const char *, const char *,
                                         RookSDK::OvVerificationCodeDevice device)
{
    calls.note("forgetCodeChangeCode");
    const int code =
        device == RookSDK::OvVerificationCodeDevice_Email ? ErrorUnknownEmail : ErrorUnknownPhone;
    answer(answerDelay, [code](RookSDK::IRookSDKCallbacks &client) {
        RookSDK::OvBaseResult result;
        result.code = code;
        client.onChangePasswordResult(result);
    });
}

// Only the newcomer's initial password may be replaced, once per session, and only by one the server's rule
// accepts.
void StandInEngine::changePassword(const char *account, const char *oldPassword, const char *newPassword,
                                   const char *)
{
    calls.note("changePassword");
    const bool accepted = textOf(account) == Demo::newcomer && newcomerPassword.empty() &&
                          textOf(oldPassword) == Demo::newcomerInitialPassword &&
                          acceptableNewPassword(textOf(newPassword));
    if (accepted)
        newcomerPassword = textOf(newPassword);
    answer(answerDelay, [accepted](RookSDK::IRookSDKCallbacks &client) {
        RookSDK::OvBaseResult result;
        result.code = accepted ? 0 : ErrorCredentialsRejected;
        client.onChangePasswordResult(result);
    });
}

// Only the demo enterprise's mail domain has single sign-on.
void StandInEngine::getSSOInfoWithEmail(const char *email)
{
    calls.note("getSSOInfoWithEmail");
    const std::string text = textOf(email);
    const std::string domain = text.substr(text.find('@') == std::string::npos ? 0 : text.find('@') + 1);
    const bool known = domain == Demo::ssoDomain;
    answer(answerDelay, [known](RookSDK::IRookSDKCallbacks &client) {
        RookSDK::OvEnterpriseDomainNameResult result;
        if (known) {
            result.resultCode = "10200";
            result.ssoInfo = Demo::ssoInfo();
        } else {
            result.resultCode = "10404";
            result.errorInfo = "未找到该企业的单点登录信息";
        }
        client.onGetEnterpriseDomainNameResult(result);
    });
}

void StandInEngine::getThirdLoginCompanyInfo()
{
    calls.note("getThirdLoginCompanyInfo");
    answer(answerDelay, [](RookSDK::IRookSDKCallbacks &client) {
        RookSDK::OvThirdPlatformsResult result;
        result.resultCode = "10200";
        result.platforms = RookSDK::OvArray<RookSDK::OvThirdPlatformInfo>(1);
        result.platforms[0] = Demo::authority();
        client.onGetThirdPlatformsResult(result);
    });
}

void StandInEngine::getEnterpriseConfig(const char *account)
{
    calls.note("getEnterpriseConfig");
    const bool inEnterprise = textOf(account) == Demo::demoAccount().account.c_str();
    logFile.engine("getEnterpriseConfig " + textOf(account) + " answers " + (inEnterprise ? "1" : "0"));
    answer(answerDelay, [inEnterprise](RookSDK::IRookSDKCallbacks &client) {
        client.onGetEnterpriseConfigResult(inEnterprise);
    });
}

void StandInEngine::callHistory()
{
    calls.note("callHistory");
    later(answerDelay, [this] {
        RookSDK::OvCallHistoryResult history;
        if (session.demoAccount) {
            history = Demo::callHistory(Demo::nowMs());
        } else {
            history.code = ErrorNotSignedIn;
            history.message = "not signed in";
        }
        callbacks.send(
            [&history](RookSDK::IRookSDKCallbacks &client) { client.onGetCallHistoryResult(history); });
    });
}

void StandInEngine::requestingAllMeetingInterFace()
{
    calls.note("requestingAllMeetingInterFace");
    later(answerDelay, [this] {
        std::vector<RookSDK::OvTheLatestMeetingResult> meetings;
        if (session.demoAccount)
            meetings = Demo::scheduledMeetings(session.signedInAtMs, Demo::nowMs());
        const RookSDK::OvArray<RookSDK::OvTheLatestMeetingResult> results(meetings.data(),
                                                                          int(meetings.size()));
        callbacks.send([&results](RookSDK::IRookSDKCallbacks &client) {
            client.onGetAllScheduledMeetingInfoResult(results);
        });
    });
}

// A colleague changes the demo user's schedule a while after sign-in.
void StandInEngine::announceScheduleChange()
{
    answer(scheduleChangeDelay, [](RookSDK::IRookSDKCallbacks &client) {
        client.onScheduleMeetingChanged(RookSDK::OvScheduleEvent(1), false);
    });
}

// --- Calls ---

void StandInEngine::makeCall(const char *number, const char *password, RookSDK::OvCallMode mode,
                             const char *name, const char *, const char *, bool videoMute, bool audioMute)
{
    calls.note("makeCall");
    DialRequest request;
    request.callMode = int(mode);
    request.number = textOf(number);
    request.password = textOf(password);
    request.localName = textOf(name);
    request.videoMuted = videoMute;
    request.audioMuted = audioMute;
    later(0, [this, request]() mutable {
        if (session.signedIn) {
            request.localCallUri = session.account.callUri.c_str();
            if (request.localName.empty())
                request.localName = session.account.displayName.c_str();
        }
        if (request.localName.empty())
            request.localName = "访客";
        meeting.dial(request);
    });
}

void StandInEngine::getMeetingRoomInfoForInstant(const char *number, const char *, const char *, bool)
{
    calls.note("getMeetingRoomInfoForInstant");
    const std::string requested = textOf(number);
    later(answerDelay, [this, requested] {
        const RookSDK::OvMeetingRoomInfoForInstant info = meeting.instantRoomInfo(requested);
        callbacks.send(
            [&info](RookSDK::IRookSDKCallbacks &client) { client.onMeetingRoomInfoForInstant(info); });
    });
}

// Ends the call that is current when asked (in order with a dial asked after it), a moment later.
void StandInEngine::hangUpCurrentCall()
{
    later(0, [this] {
        const std::uint64_t current = meeting.currentCall();
        later(answerDelay, [this, current] { meeting.hangUp(current); });
    });
}

void StandInEngine::setAICaptionLanguage(RookSDK::OvAICaptionLanguage language)
{
    calls.note("setAICaptionLanguage");
    later(0, [this, language] { meeting.setCaptionLanguage(int(language)); });
}

void StandInEngine::setEnableHistorySubtitle(bool enable)
{
    calls.note("setEnableHistorySubtitle");
    logFile.engine(std::string("history subtitles ") + (enable ? "enabled" : "disabled"));
}

void StandInEngine::dropCall()
{
    calls.note("dropCall");
    hangUpCurrentCall();
}

void StandInEngine::endMeeting(const char *, const char *)
{
    calls.note("endMeeting");
    hangUpCurrentCall();
}

void StandInEngine::setMicMute(bool mute)
{
    calls.note("setMicMute");
    logFile.engine(std::string("microphone ") + (mute ? "muted" : "on"));
    later(muteEchoDelay, [this, mute] { meeting.setLocalAudioMuted(mute); });
}

void StandInEngine::setVideoMute(bool mute)
{
    calls.note("setVideoMute");
    later(muteEchoDelay, [this, mute] { meeting.setLocalVideoMuted(mute); });
}

void StandInEngine::changeLayout(const RookSDK::OvArray<RookSDK::OvUnityLayoutRequest> *requests)
{
    calls.note("changeLayout");
    std::vector<LayoutRequest> copies;
    if (requests) {
        for (const RookSDK::OvUnityLayoutRequest &request : *requests) {
            LayoutRequest copy;
            copy.windowId = textOrEmpty(request.windowId);
            copy.mode = request.layoutMode;
            copy.pageIndex = request.pageIndex;
            copy.cellsPerPage = request.cellsPerPage;
            copy.lockedPosition = request.lockedPosition;
            copies.push_back(std::move(copy));
        }
    }
    later(answerDelay,
          [this, copies = std::move(copies)]() mutable { meeting.setLayout(std::move(copies)); });
}

// --- Devices and face recognition ---

const RookSDK::OvArray<RookSDK::OvMediaDevInfo> &StandInEngine::getDevList(RookSDK::OvMediaDevType type)
{
    calls.note("getDevList");
    return audioDevices.list(type);
}

void StandInEngine::chooseDev(RookSDK::OvMediaDevType type, const char *devId, const char *devName, bool)
{
    calls.note("chooseDev");
    const std::string id = textOf(devId);
    // The camera shared as another video source runs beside the meeting's camera, which keeps its mark.
    if (type == RookSDK::OvMediaDevType_Camera && textOf(devName) == "second device") {
        logFile.engine("chooseDev 0 second camera " + id +
                       (audioDevices.nameOf(type, id).empty() ? " refused: no such camera" : ""));
        return;
    }
    const std::string device = id.empty() ? "the system default" : id;
    if (audioDevices.choose(type, id)) {
        logFile.engine("device of kind " + std::to_string(type) + " changed to " + device);
        if (type == RookSDK::OvMediaDevType_Camera)
            later(0, [this, name = audioDevices.cameraInUse()] {
                cameraName = name;
                refreshPictures();
            });
    } else
        logFile.engine("chooseDev refused: kind " + std::to_string(type) + " has no device " + device);
}

// The built-in speaker plays in stereo, the USB headphones in mono.
const RookSDK::OvAudioPCMFormat &StandInEngine::getAudioPCMFormat()
{
    calls.note("getAudioPCMFormat");
    pcmFormat.sampleRate = 48000;
    pcmFormat.bitsPerSample = 16;
    pcmFormat.numChannels = audioDevices.defaultInUse(RookSDK::OvMediaDevType_Speaker) ? 2 : 1;
    return pcmFormat;
}

void StandInEngine::startAIFace(bool start, int kind)
{
    calls.note("startAIFace");
    later(0, [this, start, kind] {
        if (!session.demoAccount) {
            logFile.engine("startAIFace refused: face recognition is not authorised for this account");
            return;
        }
        meeting.setFaceRecognition(kind, start);
    });
}

// --- Render windows ---

namespace {
std::string idList(const std::vector<unsigned> &ids)
{
    std::string text = std::to_string(ids.size()) + " [";
    for (size_t i = 0; i < ids.size(); ++i)
        text += (i ? " " : "") + std::to_string(ids[i]);
    return text + "]";
}
} // namespace

void StandInEngine::setRenderResources(const RookSDK::OvArray<unsigned int> *windows)
{
    calls.note("setRenderResources");
    std::vector<unsigned> ids;
    if (windows)
        ids.assign(windows->begin(), windows->end());
    logFile.engine("remote render ids: " + idList(ids));
    later(0, [this, ids = std::move(ids)]() mutable {
        meeting.setRemoteRenderIds(std::move(ids));
        refreshPictures();
    });
}

void StandInEngine::setVideoRenderConfig(bool, const RookSDK::OvArray<unsigned int> *windows,
                                         unsigned int contentWindow)
{
    calls.note("setVideoRenderConfig");
    std::vector<unsigned> ids;
    if (windows)
        ids.assign(windows->begin(), windows->end());
    logFile.engine("local render ids: " + idList(ids) +
                   "; content render id: " + std::to_string(contentWindow));
    later(0, [this, ids = std::move(ids), contentWindow]() mutable {
        localRenderIds = std::move(ids);
        meeting.setContentRenderId(contentWindow);
        refreshPictures();
    });
}

void StandInEngine::openOtherLocalPreview(unsigned int renderId)
{
    calls.note("openOtherLocalPreview");
    later(0, [this, renderId] {
        previewRenderIds.insert(renderId);
        refreshPictures();
    });
}

void StandInEngine::closeOtherLocalPreview(unsigned int renderId)
{
    calls.note("closeOtherLocalPreview");
    later(0, [this, renderId] {
        previewRenderIds.erase(renderId);
        refreshPictures();
    });
}

void StandInEngine::clearOtherLocalPreview(unsigned int renderId)
{
    calls.note("clearOtherLocalPreview");
    later(0, [this, renderId] {
        previewRenderIds.erase(renderId);
        refreshPictures();
    });
}

void StandInEngine::startCamera()
{
    calls.note("startCamera");
    later(0, [this] {
        cameraRunning = true;
        refreshPictures();
    });
}

void StandInEngine::stopCamera()
{
    calls.note("stopCamera");
    later(0, [this] {
        cameraRunning = false;
        refreshPictures();
    });
}

// The camera picture goes into the local render windows while the camera runs and into every extra
// preview window; the remote participants' pictures into the windows their streams are assigned to.
void StandInEngine::refreshPictures()
{
    std::map<unsigned, TestPicture> pictures = meeting.remotePictures();
    addSharedSourcePicture(pictures);
    const std::string name = session.signedIn ? session.account.displayName.c_str() : "本地预览";
    TestPicture own{name, cameraName, 0};
    own.mirrored = previewFlip;
    applyEffects(own);
    if (cameraRunning) {
        for (unsigned id : localRenderIds)
            pictures[id] = own;
    }
    for (unsigned id : previewRenderIds)
        pictures[id] = own;
    pictures.erase(0u);
    renderer.setPictures(std::move(pictures));
    if (renderer.wantsFrames() && !frameScheduled) {
        frameScheduled = true;
        later(0, [this] { drawTick(); });
    }
}

void StandInEngine::drawTick()
{
    renderer.drawFrame();
    if (renderer.wantsFrames())
        thread.postUnscaled(frameInterval, [this] { drawTick(); });
    else
        frameScheduled = false;
}

} // namespace StandIn

extern "C" __attribute__((visibility("default"))) RookSDK::IRookSDK *getRookSdkInstance()
{
    static StandIn::StandInEngine engine;
    return &engine;
}
