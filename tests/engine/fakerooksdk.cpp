/*
 * Stands in for the SDK in tests: an interface method does no real work, but appends its name and
 * arguments to a call list and returns a preset value where one is due. The describe overloads
 * turn SDK structs into Qt variants, so a recorded call holds no SDK types and can be compared
 * after the caller's buffers are gone. Control runs the other way through play, which hands
 * scripted steps to the callbacks object that init stored; before init there is no target and
 * steps are dropped. One mutex guards the call list, log lines and startup record, while the
 * callbacks pointer is atomic. Preset results are read outside that mutex, so set them before
 * other threads start calling.
 */
#include "fakerooksdk.h"

#include <thread>

namespace {

// Copies a C string into a byte array that no longer depends on the caller's memory. A null
// pointer gives a null array and "" gives an empty but non-null one; the two compare equal, so
// only isNull() tells them apart. The copy stops at the first zero byte.
QByteArray bytes(const char *value)
{
    return value ? QByteArray(value) : QByteArray();
}

// Overload for the SDK's own string type, giving the same byte-array form as bytes() so that tests
// compare both kinds of text alike.
QVariant describe(const RookSDK::OvString &value)
{
    return QByteArray(value.c_str());
}

// The int and unsigned overloads look redundant, but describeList calls describe on its elements,
// and arrays of plain numbers need a match here. Keeping them apart also preserves signedness in
// the stored variant.
QVariant describe(int value)
{
    return value;
}

QVariant describe(unsigned int value)
{
    return value;
}

// Turns the startup settings into a map keyed by field name. The map sorts by key, so the order of
// entries here has no effect on comparisons; a field left out here would be invisible to tests.
QVariant describe(const RookSDK::OvStartupConfig &config)
{
    return QVariantMap{
        {QStringLiteral("serverAddress"), bytes(config.serverAddress)},
        {QStringLiteral("defaultServerHost"), bytes(config.defaultServerHost)},
        {QStringLiteral("appKey"), bytes(config.appKey)},
        {QStringLiteral("logDir"), bytes(config.logDir)},
        {QStringLiteral("configText3"), bytes(config.configText3)},
        {QStringLiteral("platform"), bytes(config.platform)},
        {QStringLiteral("appType"), bytes(config.appType)},
        {QStringLiteral("appVersion"), bytes(config.appVersion)},
        {QStringLiteral("appCredentialA"), bytes(config.appCredentialA)},
        {QStringLiteral("appCredentialB"), bytes(config.appCredentialB)},
        {QStringLiteral("clientType"), bytes(config.clientType)},
        {QStringLiteral("systemProduct"), bytes(config.systemProduct)},
        {QStringLiteral("osName"), bytes(config.osName)},
        {QStringLiteral("vendorManufacturer"), bytes(config.vendorManufacturer)},
        {QStringLiteral("vendorProduct"), bytes(config.vendorProduct)},
        {QStringLiteral("vendorCpu"), bytes(config.vendorCpu)},
        {QStringLiteral("capabilities"),
         [&config] {
             // The lambda is called on the spot, which allows a loop inside the map initialiser.
             // It yields the ids in their original order, for example capabilities 3 and 7 become
             // the list [3, 7], and no capabilities become an empty list.
             QVariantList ids;
             for (int id : config.capabilities)
                 ids.append(id);
             return ids;
         }()},
        {QStringLiteral("configText6"), bytes(config.configText6)},
        {QStringLiteral("configText7"), bytes(config.configText7)},
        {QStringLiteral("captureData"), config.captureData},
        {QStringLiteral("renderData"), config.renderData},
        {QStringLiteral("clientFlag"), config.clientFlag},
        {QStringLiteral("dataDir"), bytes(config.dataDir)},
        {QStringLiteral("proxyHost"), describe(config.proxyHost)},
        {QStringLiteral("proxyPort"), config.proxyPort},
        {QStringLiteral("reservedText1"), bytes(config.reservedText1)},
        {QStringLiteral("reservedText2"), bytes(config.reservedText2)},
        {QStringLiteral("reservedFlag"), config.reservedFlag},
        {QStringLiteral("reservedText3"), bytes(config.reservedText3)},
        {QStringLiteral("customerCode"), bytes(config.customerCode)},
        {QStringLiteral("configText8"), bytes(config.configText8)},
        {QStringLiteral("configText9"), bytes(config.configText9)},
        {QStringLiteral("configText10"), bytes(config.configText10)},
    };
}

// Shared by setProxy and validateSocksProxy, so both record a proxy in the same shape. A null user
// or password appears as a null byte array and its key is still present.
QVariant describe(const RookSDK::OvNetProxy &proxy)
{
    return QVariantMap{{QStringLiteral("host"), describe(proxy.host)},
                       {QStringLiteral("port"), proxy.port},
                       {QStringLiteral("user"), bytes(proxy.user)},
                       {QStringLiteral("password"), bytes(proxy.password)}};
}

// Used by the login overload that takes a token parameter struct; the result becomes that call's
// second argument.
QVariant describe(const RookSDK::OvTokenLoginParam &param)
{
    return QVariantMap{{QStringLiteral("loginPath"), bytes(param.loginPath)},
                       {QStringLiteral("token"), bytes(param.token)},
                       {QStringLiteral("withMcuDetect"), param.withMcuDetect},
                       {QStringLiteral("loginType"), bytes(param.loginType)}};
}

// The window handle is stored as an unsigned 64-bit number, so a test compares it by casting its
// own handle in the same way.
QVariant describe(const RookSDK::OvContentInfo &info)
{
    return QVariantMap{{QStringLiteral("sourceName"), bytes(info.sourceName)},
                       {QStringLiteral("window"), qulonglong(info.window)},
                       {QStringLiteral("withSound"), info.withSound},
                       {QStringLiteral("x"), info.x},
                       {QStringLiteral("y"), info.y},
                       {QStringLiteral("width"), info.width},
                       {QStringLiteral("height"), info.height},
                       {QStringLiteral("smoothFirst"), info.smoothFirst}};
}

// Flattens a drawn line, including the point array that the struct refers to by pointer and count.
// Whiteboard and annotation calls share this form and differ just in the recorded call name.
QVariant describe(const RookSDK::OvLine &line)
{
    QVariantList points;
    // A null points pointer or a count of zero or less gives an empty list instead of a read
    // through the pointer. The explicit QVariant around each pair matters: append also accepts a
    // whole list and would join it on, so points (1,2) and (3,4) would become [1,2,3,4] rather
    // than [[1,2],[3,4]].
    for (int i = 0; line.points && i < line.pointCount; ++i)
        points.append(QVariant(QVariantList{line.points[i].x, line.points[i].y}));
    return QVariantMap{{QStringLiteral("width"), line.width},
                       {QStringLiteral("color"), bytes(line.color)},
                       {QStringLiteral("target"), bytes(line.target)},
                       {QStringLiteral("lineId"), bytes(line.lineId)},
                       {QStringLiteral("points"), points},
                       {QStringLiteral("finished"), line.finished},
                       {QStringLiteral("whiteboardFlag"), line.whiteboardFlag}};
}

// The time is cast to qlonglong so that the stored variant has one fixed type whatever integer
// type the struct uses.
QVariant describe(const RookSDK::OvApplySpeaking &apply)
{
    return QVariantMap{{QStringLiteral("callUri"), bytes(apply.callUri)},
                       {QStringLiteral("apply"), apply.apply},
                       {QStringLiteral("displayName"), bytes(apply.displayName)},
                       {QStringLiteral("time"), qlonglong(apply.time)}};
}

QVariant describe(const RookSDK::OvLocalRecordBusinessInfo &info)
{
    return QVariantMap{{QStringLiteral("title"), bytes(info.title)},
                       {QStringLiteral("displayName"), bytes(info.displayName)},
                       {QStringLiteral("meetingNumber"), bytes(info.meetingNumber)}};
}

// Keeps the canvas aspect and, for each element, its display name and source id. Element order is
// preserved, so a test can check placement order by list index.
QVariant describe(const RookSDK::OvLocalRecordLayout &layout)
{
    QVariantList elements;
    for (const RookSDK::OvLocalRecordLayoutElement &element : layout.elements)
        elements.append(QVariantMap{{QStringLiteral("displayName"), describe(element.displayName)},
                                    {QStringLiteral("sourceId"), describe(element.sourceInfo.sourceId)}});
    return QVariantMap{{QStringLiteral("canvasAspectWidth"), layout.canvasAspectWidth},
                       {QStringLiteral("canvasAspectHeight"), layout.canvasAspectHeight},
                       {QStringLiteral("elements"), elements}};
}

QVariant describe(const RookSDK::OvLocalRecordStorePath &path)
{
    return QVariantMap{{QStringLiteral("saveDir"), bytes(path.saveDir)},
                       {QStringLiteral("secondPath"), bytes(path.secondPath)}};
}

// Records the address of the pixel data, not the pixels. A test can check that the same buffer was
// passed on, but must not read through the recorded number later, since the buffer may be gone by
// then.
QVariant describe(const RookSDK::OvVideoFrame &frame)
{
    return QVariantMap{{QStringLiteral("data"), qulonglong(quintptr(frame.data))},
                       {QStringLiteral("length"), frame.length},
                       {QStringLiteral("width"), frame.width},
                       {QStringLiteral("height"), frame.height}};
}

// The layout mode is stored as int here, whereas enums passed directly as call arguments are
// stored as qlonglong. Keep this in mind when a test checks the variant's type and not just its
// value.
QVariant describe(const RookSDK::OvUnityLayoutRequest &request)
{
    return QVariantMap{{QStringLiteral("windowId"), bytes(request.windowId)},
                       {QStringLiteral("layoutMode"), int(request.layoutMode)},
                       {QStringLiteral("pageIndex"), request.pageIndex},
                       {QStringLiteral("cellsPerPage"), request.cellsPerPage},
                       {QStringLiteral("lockedPosition"), request.lockedPosition},
                       {QStringLiteral("flag1"), request.flag1},
                       {QStringLiteral("windowModeFlag"), request.windowModeFlag}};
}

// A two-entry list instead of a map: index 0 is the item id and index 1 its value. setManualMedia
// therefore records a list of pairs, such as [[5, 1], [6, 0]].
QVariant describe(const RookSDK::OvMediaManualItem &item)
{
    return QVariantList{item.itemId, item.value};
}

// Index 0 is the mode and index 1 the level. The low-light overload below gives the same shape, so
// the two are told apart by the name of the recorded call.
QVariant describe(const RookSDK::OvVideoDenoiserOptions &options)
{
    return QVariantList{options.mode, options.level};
}

QVariant describe(const RookSDK::OvVideoLowLightEnhanceOptions &options)
{
    return QVariantList{options.mode, options.level};
}

// Describes an SDK array element by element. It must stay below the describe overloads: the call
// inside the template finds names in this unnamed namespace only if they are declared before it,
// so an overload added further down would not be picked up. Returning a QVariant, not a list,
// makes the result a single nested argument when it is put in the braces passed to record.
template <typename T> QVariant describeList(const RookSDK::OvArray<T> *list)
{
    QVariantList items;
    // A null array and an empty one both come out as an empty list, so a recorded call cannot show
    // which of the two was passed.
    if (list) {
        for (const T &item : *list)
            items.append(describe(item));
    }
    return items;
}

} // namespace

FakeRookSdk::FakeRookSdk() = default;

FakeRookSdk::~FakeRookSdk() = default;

// Common end point of the interface methods. The caller builds the name and the argument list
// before the lock is taken, so the mutex is held just for the append. It must not be held already
// on entry, as a non-recursive mutex would then deadlock. The name is the key that callsNamed
// searches for, so renaming a string here breaks the tests that look it up.
void FakeRookSdk::record(const QString &name, const QVariantList &args)
{
    QMutexLocker locker(&m_mutex);
    m_calls.append(FakeCall{name, args});
}

// Returns a snapshot taken under the lock. Calls recorded afterwards do not appear in it, so a
// test waiting for a call has to fetch the list again.
QVector<FakeCall> FakeRookSdk::calls() const
{
    QMutexLocker locker(&m_mutex);
    return m_calls;
}

// Gives the names alone, in recording order and with repeats kept, which suits checks on the
// sequence of calls such as init followed by netTest.
QStringList FakeRookSdk::callNames() const
{
    QMutexLocker locker(&m_mutex);
    QStringList names;
    for (const FakeCall &call : m_calls)
        names.append(call.name);
    return names;
}

// Matches the full name, case included. Overloads share one name: login is recorded with three
// arguments for account and password but two for the token struct, and loginExtToken with one or
// two, so check the size of args to tell them apart. An unknown name gives an empty list.
QVector<FakeCall> FakeRookSdk::callsNamed(const QString &name) const
{
    QMutexLocker locker(&m_mutex);
    QVector<FakeCall> result;
    for (const FakeCall &call : m_calls) {
        if (call.name == name)
            result.append(call);
    }
    return result;
}

// Forgets calls and log lines together, which lets a test ignore its set-up phase. The startup
// record, the stored callbacks and the preset results stay as they were.
void FakeRookSdk::clearCalls()
{
    QMutexLocker locker(&m_mutex);
    m_calls.clear();
    m_logLines.clear();
}

QStringList FakeRookSdk::logLines() const
{
    QMutexLocker locker(&m_mutex);
    return m_logLines;
}

// Holds the settings from the latest init, and is an empty map before the first one. It outlives
// clearCalls, so the settings can still be checked after the call list has been reset.
QVariantMap FakeRookSdk::startupRecord() const
{
    QMutexLocker locker(&m_mutex);
    return m_startupRecord;
}

// Runs the steps in order on the calling thread. No lock is held meanwhile, so a callback may call
// back into this object and have that call recorded without deadlock.
void FakeRookSdk::play(const QVector<Step> &steps)
{
    // The pointer is read once, so the whole sequence goes to one target even if a step leads to
    // another init. With no callbacks stored the steps are skipped silently, which can look like a
    // test whose events had no effect.
    RookSDK::IRookSDKCallbacks *target = m_callbacks.load();
    if (!target)
        return;
    for (const Step &step : steps)
        step(*target);
}

// Delivers the steps from a thread other than the caller's, as a test of cross-thread callback
// handling needs.
void FakeRookSdk::playOnWorkerThread(const QVector<Step> &steps)
{
    // The join makes this return only after the last step has run. The calling thread is blocked
    // until then, so a callback that waits for work on that thread would hang, while events queued
    // to it are handled after the return. An exception that escapes a step ends the process, as
    // with any std::thread.
    std::thread worker([this, steps] { play(steps); });
    worker.join();
}

// Keeps the callbacks pointer without taking ownership, so the object must outlive later play
// calls. The pointer is stored whatever initResult is, and a second init replaces it. It is stored
// before the call is recorded, so a thread that sees "init" in the list can already play steps.
int FakeRookSdk::init(RookSDK::IRookSDKCallbacks *callbacks, const RookSDK::OvStartupConfig &config)
{
    m_callbacks.store(callbacks);
    {
        // The inner scope releases the mutex before record locks it again; without it a
        // non-recursive mutex would deadlock on the next statement.
        QMutexLocker locker(&m_mutex);
        m_startupRecord = describe(config).toMap();
    }
    record(QStringLiteral("init"), {describe(config)});
    return initResult;
}

// Just recorded: the callbacks pointer stays as it was, so play still delivers to that object and
// it has to remain alive.
void FakeRookSdk::shutdown()
{
    record(QStringLiteral("shutdown"), {});
}

void FakeRookSdk::reboot()
{
    record(QStringLiteral("reboot"), {});
}

void FakeRookSdk::updateRestServer(const char *address)
{
    record(QStringLiteral("updateRestServer"), {bytes(address)});
}

void FakeRookSdk::setUserAgent(const char *userAgent)
{
    record(QStringLiteral("setUserAgent"), {bytes(userAgent)});
}

// Enums are cast to qlonglong, here and in the other methods that take one directly, because a
// variant needs a plain number. Tests should cast the expected enum value in the same way.
void FakeRookSdk::setProxy(RookSDK::OvProxyType type, const RookSDK::OvNetProxy &proxy)
{
    record(QStringLiteral("setProxy"), {qlonglong(type), describe(proxy)});
}

void FakeRookSdk::validateSocksProxy(const RookSDK::OvNetProxy &proxy)
{
    record(QStringLiteral("validateSocksProxy"), {describe(proxy)});
}

void FakeRookSdk::netTest()
{
    record(QStringLiteral("netTest"), {});
}

void FakeRookSdk::getRouteList()
{
    record(QStringLiteral("getRouteList"), {});
}

void FakeRookSdk::saveRouteCode(const char *code)
{
    record(QStringLiteral("saveRouteCode"), {bytes(code)});
}

void FakeRookSdk::deleteRouteCode()
{
    record(QStringLiteral("deleteRouteCode"), {});
}

// The four texts are stored by position, so args[0] to args[3] match a to d. A null among them
// still takes its place and does not shift the rest.
void FakeRookSdk::loginOvAccount(const char *a, const char *b, const char *c, const char *d)
{
    record(QStringLiteral("loginOvAccount"), {bytes(a), bytes(b), bytes(c), bytes(d)});
}

void FakeRookSdk::loginExtToken(const char *token)
{
    record(QStringLiteral("loginExtToken"), {bytes(token)});
}

void FakeRookSdk::loginExtToken(const char *token, const char *second)
{
    record(QStringLiteral("loginExtToken"), {bytes(token), bytes(second)});
}

void FakeRookSdk::loginExtUserId(const char *a, const char *b, const char *c, const char *d)
{
    record(QStringLiteral("loginExtUserId"), {bytes(a), bytes(b), bytes(c), bytes(d)});
}

// Here isComplex is text and is recorded as bytes, while autoLogin takes a bool of the same name
// and records a bool. An expected value copied from one to the other will not have the same type.
void FakeRookSdk::login(const char *account, const char *password, const char *isComplex)
{
    record(QStringLiteral("login"), {bytes(account), bytes(password), bytes(isComplex)});
}

void FakeRookSdk::loginTamaroByVerifyCode(const char *phone, const char *code, const char *extra, bool flag)
{
    record(QStringLiteral("loginTamaroByVerifyCode"), {bytes(phone), bytes(code), bytes(extra), flag});
}

void FakeRookSdk::loginWithExtId(const char *externalId, const char *externalUserId, const char *displayName,
                                 bool flag)
{
    record(QStringLiteral("loginWithExtId"),
           {bytes(externalId), bytes(externalUserId), bytes(displayName), flag});
}

void FakeRookSdk::reservedSlot18()
{
    record(QStringLiteral("reservedSlot18"), {});
}

void FakeRookSdk::anomousLogin(const char *displayName, bool flag)
{
    record(QStringLiteral("anomousLogin"), {bytes(displayName), flag});
}

// Second method recorded as "login": args[0] is the display name and args[1] a map with loginPath,
// token, withMcuDetect and loginType.
void FakeRookSdk::login(const char *displayName, const RookSDK::OvTokenLoginParam &param)
{
    record(QStringLiteral("login"), {bytes(displayName), describe(param)});
}

void FakeRookSdk::oauthCodeLogin(const char *a, const char *b, const char *c, const char *d)
{
    record(QStringLiteral("oauthCodeLogin"), {bytes(a), bytes(b), bytes(c), bytes(d)});
}

void FakeRookSdk::newUserRegistration(const char *email, const char *phone, const char *name,
                                      const char *password, const char *code, const char *isComplex)
{
    record(QStringLiteral("newUserRegistration"),
           {bytes(email), bytes(phone), bytes(name), bytes(password), bytes(code), bytes(isComplex)});
}

void FakeRookSdk::SSOLogin(const char *code, int type)
{
    record(QStringLiteral("SSOLogin"), {bytes(code), type});
}

void FakeRookSdk::thirdPartyLogin(const char *code, int type, const char *personId)
{
    record(QStringLiteral("thirdPartyLogin"), {bytes(code), type, bytes(personId)});
}

void FakeRookSdk::autoLogin(const char *first, const char *second, bool isComplex)
{
    record(QStringLiteral("autoLogin"), {bytes(first), bytes(second), isComplex});
}

void FakeRookSdk::logout()
{
    record(QStringLiteral("logout"), {});
}

// Both enums end up as plain numbers, the type at index 2 and the device at index 3, so swapping
// them would go unnoticed by the compiler.
void FakeRookSdk::sendVerifyCode(const char *target, const char *extra, RookSDK::OvVerificationCodeType type,
                                 RookSDK::OvVerificationCodeDevice device)
{
    record(QStringLiteral("sendVerifyCode"),
           {bytes(target), bytes(extra), qlonglong(type), qlonglong(device)});
}

void FakeRookSdk::checkVerifyCode(const char *account, const char *code)
{
    record(QStringLiteral("checkVerifyCode"), {bytes(account), bytes(code)});
}

void FakeRookSdk::forgetCodeChangeCode(const char *account, const char *newPassword, const char *code,
                                       RookSDK::OvVerificationCodeDevice device)
{
    record(QStringLiteral("forgetCodeChangeCode"),
           {bytes(account), bytes(newPassword), bytes(code), qlonglong(device)});
}

void FakeRookSdk::changePassword(const char *account, const char *oldPassword, const char *newPassword,
                                 const char *code)
{
    record(QStringLiteral("changePassword"),
           {bytes(account), bytes(oldPassword), bytes(newPassword), bytes(code)});
}

void FakeRookSdk::updateProfile(RookSDK::OvUserProfileType type, const char *value)
{
    record(QStringLiteral("updateProfile"), {qlonglong(type), bytes(value)});
}

void FakeRookSdk::getSSOInfoWithEmail(const char *email)
{
    record(QStringLiteral("getSSOInfoWithEmail"), {bytes(email)});
}

void FakeRookSdk::getEnterpriseConfig(const char *account)
{
    record(QStringLiteral("getEnterpriseConfig"), {bytes(account)});
}

void FakeRookSdk::getUnreadNotificationMsgsCount()
{
    record(QStringLiteral("getUnreadNotificationMsgsCount"), {});
}

void FakeRookSdk::getThirdLoginCompanyInfo()
{
    record(QStringLiteral("getThirdLoginCompanyInfo"), {});
}

void FakeRookSdk::getClientConfig(const char *name)
{
    record(QStringLiteral("getClientConfig"), {bytes(name)});
}

void FakeRookSdk::getServerConfig()
{
    record(QStringLiteral("getServerConfig"), {});
}

void FakeRookSdk::getUserServerConfig()
{
    record(QStringLiteral("getUserServerConfig"), {});
}

void FakeRookSdk::getDefaultServerConfig()
{
    record(QStringLiteral("getDefaultServerConfig"), {});
}

void FakeRookSdk::getLiveDomainUrl()
{
    record(QStringLiteral("getLiveDomainUrl"), {});
}

void FakeRookSdk::getMeetingRoomConfig()
{
    record(QStringLiteral("getMeetingRoomConfig"), {});
}

// The JSON is kept as raw bytes and is not parsed, so a test that compares the text directly
// depends on its key order and spacing.
void FakeRookSdk::updateConfConfig(const char *configJson, const char *roomId)
{
    record(QStringLiteral("updateConfConfig"), {bytes(configJson), bytes(roomId)});
}

void FakeRookSdk::getConfigForChargeMeeting(const char *number)
{
    record(QStringLiteral("getConfigForChargeMeeting"), {bytes(number)});
}

void FakeRookSdk::updateConfigForChargeMeeting(const char *configJson, const char *number)
{
    record(QStringLiteral("updateConfigForChargeMeeting"), {bytes(configJson), bytes(number)});
}

void FakeRookSdk::getMeetingCapacity(const char *number)
{
    record(QStringLiteral("getMeetingCapacity"), {bytes(number)});
}

void FakeRookSdk::setEnableCallRecovery(bool enable)
{
    record(QStringLiteral("setEnableCallRecovery"), {enable});
}

void FakeRookSdk::setNoDisturbInCall(bool enable)
{
    record(QStringLiteral("setNoDisturbInCall"), {enable});
}

void FakeRookSdk::setNoDisturbInHosting(bool enable)
{
    record(QStringLiteral("setNoDisturbInHosting"), {enable});
}

void FakeRookSdk::callHistory()
{
    record(QStringLiteral("callHistory"), {});
}

// Records eight arguments in parameter order: the call mode is at index 2, video mute at 6 and
// audio mute at 7. The two flags are adjacent bools, so keep this order when editing; acceptCall
// also puts video first, at indices 0 and 1.
void FakeRookSdk::makeCall(const char *number, const char *password, RookSDK::OvCallMode callMode,
                           const char *name, const char *liveId, const char *scheduleId, bool videoMute,
                           bool audioMute)
{
    record(QStringLiteral("makeCall"), {bytes(number), bytes(password), qlonglong(callMode), bytes(name),
                                        bytes(liveId), bytes(scheduleId), videoMute, audioMute});
}

void FakeRookSdk::dropCall()
{
    record(QStringLiteral("dropCall"), {});
}

void FakeRookSdk::endMeeting(const char *confNumber, const char *meetingId)
{
    record(QStringLiteral("endMeeting"), {bytes(confNumber), bytes(meetingId)});
}

void FakeRookSdk::acceptCall(bool videoMute, bool audioMute)
{
    record(QStringLiteral("acceptCall"), {videoMute, audioMute});
}

void FakeRookSdk::rejectCall()
{
    record(QStringLiteral("rejectCall"), {});
}

void FakeRookSdk::queryParticipantInfo(const char *uriOrNumber)
{
    record(QStringLiteral("queryParticipantInfo"), {bytes(uriOrNumber)});
}

void FakeRookSdk::requestingTheLatestMeetingInterFace()
{
    record(QStringLiteral("requestingTheLatestMeetingInterFace"), {});
}

void FakeRookSdk::requestingAllMeetingInterFace()
{
    record(QStringLiteral("requestingAllMeetingInterFace"), {});
}

void FakeRookSdk::queryMeetingConlictInfo()
{
    record(QStringLiteral("queryMeetingConlictInfo"), {});
}

void FakeRookSdk::endConlictMeeting(const char *meetingId)
{
    record(QStringLiteral("endConlictMeeting"), {bytes(meetingId)});
}

void FakeRookSdk::setVideoProfile(RookSDK::OvVideoProfile profile)
{
    record(QStringLiteral("setVideoProfile"), {qlonglong(profile)});
}

// The one argument is itself a list, so windows 4 and 9 are recorded as [[4, 9]] and a test reads
// args[0] before looking at the ids.
void FakeRookSdk::setRenderResources(const RookSDK::OvArray<unsigned int> *windows)
{
    record(QStringLiteral("setRenderResources"), {describeList(windows)});
}

// The window list sits at index 1 as a nested list, which keeps the main window at index 2 however
// many windows are passed.
void FakeRookSdk::setVideoRenderConfig(bool enabled, const RookSDK::OvArray<unsigned int> *windows,
                                       unsigned int mainWindow)
{
    record(QStringLiteral("setVideoRenderConfig"), {enabled, describeList(windows), mainWindow});
}

void FakeRookSdk::setLocalPreviewFlip(bool mirror)
{
    record(QStringLiteral("setLocalPreviewFlip"), {mirror});
}

void FakeRookSdk::openOtherLocalPreview(unsigned int renderId)
{
    record(QStringLiteral("openOtherLocalPreview"), {renderId});
}

void FakeRookSdk::closeOtherLocalPreview(unsigned int renderId)
{
    record(QStringLiteral("closeOtherLocalPreview"), {renderId});
}

void FakeRookSdk::startCamera()
{
    record(QStringLiteral("startCamera"), {});
}

void FakeRookSdk::stopCamera()
{
    record(QStringLiteral("stopCamera"), {});
}

void FakeRookSdk::clearLocalPreview()
{
    record(QStringLiteral("clearLocalPreview"), {});
}

void FakeRookSdk::clearOtherLocalPreview(unsigned int renderId)
{
    record(QStringLiteral("clearOtherLocalPreview"), {renderId});
}

// The frame is neither filled nor recorded, so the caller keeps whatever it held before. The
// result comes from boolResult, which also drives isCurSelectHeadSet, getMonitorThumbnail,
// convertYUV2ARGB and createGLRender; changing it for one changes it for all five.
bool FakeRookSdk::getVideoFrame(const char *dataSourceId, RookSDK::OvVideoFrame &frame)
{
    record(QStringLiteral("getVideoFrame"), {bytes(dataSourceId)});
    return boolResult;
}

int FakeRookSdk::getSpeakerPeakMeter()
{
    record(QStringLiteral("getSpeakerPeakMeter"), {});
    return speakerPeakMeter;
}

// Returns the preset, which setSpeakerVolume does not touch. After setSpeakerVolume(40) this still
// gives the earlier speakerVolume, so a test that needs the new level must set the field itself.
// The microphone pair works the same way.
int FakeRookSdk::getSpeakerVolume()
{
    record(QStringLiteral("getSpeakerVolume"), {});
    return speakerVolume;
}

// The braces build a one-entry list that holds the volume, not a list of that length: a volume of
// 40 is recorded as [40].
void FakeRookSdk::setSpeakerVolume(int volume)
{
    record(QStringLiteral("setSpeakerVolume"), {volume});
}

int FakeRookSdk::getMicPeakMeter()
{
    record(QStringLiteral("getMicPeakMeter"), {});
    return micPeakMeter;
}

int FakeRookSdk::getMicVolume()
{
    record(QStringLiteral("getMicVolume"), {});
    return micVolume;
}

void FakeRookSdk::setMicVolume(int volume)
{
    record(QStringLiteral("setMicVolume"), {volume});
}

void FakeRookSdk::startAudioCapture()
{
    record(QStringLiteral("startAudioCapture"), {});
}

void FakeRookSdk::stopAudioCapture()
{
    record(QStringLiteral("stopAudioCapture"), {});
}

void FakeRookSdk::setAudioPeakMeterEnabled(bool enabled)
{
    record(QStringLiteral("setAudioPeakMeterEnabled"), {enabled});
}

// Returns a reference to the preset, not a copy. It is valid as long as this object lives, and a
// caller that keeps it will see later changes a test makes. The monitor, device, window and
// statistics getters share this rule.
const RookSDK::OvArray<RookSDK::OvAudioMeterInfo> &FakeRookSdk::getAudioPeakMeters()
{
    record(QStringLiteral("getAudioPeakMeters"), {});
    return audioPeakMeters;
}

void FakeRookSdk::reservedSlot81()
{
    record(QStringLiteral("reservedSlot81"), {});
}

void FakeRookSdk::reservedSlot82()
{
    record(QStringLiteral("reservedSlot82"), {});
}

void FakeRookSdk::reservedSlot83()
{
    record(QStringLiteral("reservedSlot83"), {});
}

void FakeRookSdk::pausePSE(bool pause)
{
    record(QStringLiteral("pausePSE"), {pause});
}

bool FakeRookSdk::isCurSelectHeadSet()
{
    record(QStringLiteral("isCurSelectHeadSet"), {});
    return boolResult;
}

const RookSDK::OvArray<RookSDK::OvMonitorInfo> &FakeRookSdk::getMonitorList()
{
    record(QStringLiteral("getMonitorList"), {});
    return monitors;
}

// The requested type is recorded but does not filter anything: the same devices list is returned
// for each type, so a test that needs different lists has to change the field between calls.
const RookSDK::OvArray<RookSDK::OvMediaDevInfo> &FakeRookSdk::getDevList(RookSDK::OvMediaDevType type)
{
    record(QStringLiteral("getDevList"), {qlonglong(type)});
    return devices;
}

const RookSDK::OvAudioPCMFormat &FakeRookSdk::getAudioPCMFormat()
{
    record(QStringLiteral("getAudioPCMFormat"), {});
    return pcmFormat;
}

void FakeRookSdk::chooseDev(RookSDK::OvMediaDevType type, const char *devId, const char *devName, bool flag)
{
    record(QStringLiteral("chooseDev"), {qlonglong(type), bytes(devId), bytes(devName), flag});
}

void FakeRookSdk::startPlayWavFile(const char *path, int loops)
{
    record(QStringLiteral("startPlayWavFile"), {bytes(path), loops});
}

void FakeRookSdk::stopPlayWavfile()
{
    record(QStringLiteral("stopPlayWavfile"), {});
}

void FakeRookSdk::enableListnerTest(bool enable)
{
    record(QStringLiteral("enableListnerTest"), {enable});
}

void FakeRookSdk::upgradeCheck(const char *platform, const char *channel, const char *clientType)
{
    record(QStringLiteral("upgradeCheck"), {bytes(platform), bytes(channel), bytes(clientType)});
}

void FakeRookSdk::upgradeDownload()
{
    record(QStringLiteral("upgradeDownload"), {});
}

void FakeRookSdk::upgradeStopDownload()
{
    record(QStringLiteral("upgradeStopDownload"), {});
}

void FakeRookSdk::startContentSharing(RookSDK::OvDualStreamMode mode, bool second, bool third)
{
    record(QStringLiteral("startContentSharing"), {qlonglong(mode), second, third});
}

void FakeRookSdk::stopContentSharing()
{
    record(QStringLiteral("stopContentSharing"), {});
}

// The content description is nested as a map at index 1. No capture state is kept, so pause,
// resume and stop are recorded even when no start came before them.
void FakeRookSdk::startContentCapture(RookSDK::OvContentCaptureType type, const RookSDK::OvContentInfo &info,
                                      bool flag)
{
    record(QStringLiteral("startContentCapture"), {qlonglong(type), describe(info), flag});
}

void FakeRookSdk::pauseContentCapture()
{
    record(QStringLiteral("pauseContentCapture"), {});
}

void FakeRookSdk::resumeContentCapture()
{
    record(QStringLiteral("resumeContentCapture"), {});
}

void FakeRookSdk::stopContentCapture()
{
    record(QStringLiteral("stopContentCapture"), {});
}

void FakeRookSdk::setNotIgnoreCaptureWnd(RookSDK::OvWindowHandle window)
{
    record(QStringLiteral("setNotIgnoreCaptureWnd"), {qulonglong(window)});
}

void FakeRookSdk::setNotExcludeWnd(RookSDK::OvWindowHandle window)
{
    record(QStringLiteral("setNotExcludeWnd"), {qulonglong(window)});
}

const RookSDK::OvArray<RookSDK::OvAppWindowInfo> &FakeRookSdk::getTopLevelAppList()
{
    record(QStringLiteral("getTopLevelAppList"), {});
    return appWindows;
}

// The four references are recorded with the values they have on entry and are left unchanged. With
// 10, 20, 300 and 200 passed in, the record holds the handle followed by those numbers, and the
// caller gets the same rectangle back.
void FakeRookSdk::getAppWindowVisibleArea(RookSDK::OvWindowHandle window, int &x, int &y, int &width,
                                          int &height)
{
    record(QStringLiteral("getAppWindowVisibleArea"), {qulonglong(window), x, y, width, height});
}

bool FakeRookSdk::getMonitorThumbnail(const char *monitorId, RookSDK::OvVideoFrame &thumbnail)
{
    record(QStringLiteral("getMonitorThumbnail"), {bytes(monitorId)});
    return boolResult;
}

// The edges are stored as top, bottom, left, right, not as a position and size, so expected values
// must follow that order.
void FakeRookSdk::updateContentCaptureRegion(const char *monitor, int top, int bottom, int left, int right)
{
    record(QStringLiteral("updateContentCaptureRegion"), {bytes(monitor), top, bottom, left, right});
}

// Looks the path up in mediaFileInfos and falls back to mediaFileInfo when there is no entry, so a
// test can preset one file and leave a default for the rest. The key must equal the path text
// exactly, and the path must be zero-terminated because no length is given.
RookSDK::OvMediaFileInfo FakeRookSdk::getMediaFileType(const wchar_t *path)
{
    const QString file = QString::fromWCharArray(path);
    record(QStringLiteral("getMediaFileType"), {file});
    return mediaFileInfos.value(file, mediaFileInfo);
}

// The cast gives the variant one fixed type whichever built-in type std::int64_t names on the
// platform.
void FakeRookSdk::seekContentCapture(std::int64_t position)
{
    record(QStringLiteral("seekContentCapture"), {qlonglong(position)});
}

// Widened to double before storing. Values such as 0.5 survive exactly, but 0.1f becomes about
// 0.10000000149, so compare with double(0.1f) and not with 0.1.
void FakeRookSdk::adjustContentVolume(float volume)
{
    record(QStringLiteral("adjustContentVolume"), {double(volume)});
}

void FakeRookSdk::setEnableMutilContent(bool enable)
{
    record(QStringLiteral("setEnableMutilContent"), {enable});
}

void FakeRookSdk::needSpeakerChanged(bool need)
{
    record(QStringLiteral("needSpeakerChanged"), {need});
}

void FakeRookSdk::setEnableDualScreenMode(bool enable)
{
    record(QStringLiteral("setEnableDualScreenMode"), {enable});
}

void FakeRookSdk::startWhiteboard()
{
    record(QStringLiteral("startWhiteboard"), {});
}

void FakeRookSdk::stopWhiteboard()
{
    record(QStringLiteral("stopWhiteboard"), {});
}

void FakeRookSdk::cleanWhiteboard()
{
    record(QStringLiteral("cleanWhiteboard"), {});
}

void FakeRookSdk::sendWhiteboardLine(const RookSDK::OvLine &line)
{
    record(QStringLiteral("sendWhiteboardLine"), {describe(line)});
}

void FakeRookSdk::startAnnotation()
{
    record(QStringLiteral("startAnnotation"), {});
}

void FakeRookSdk::stopAnnotation()
{
    record(QStringLiteral("stopAnnotation"), {});
}

void FakeRookSdk::cleanAnnotation()
{
    record(QStringLiteral("cleanAnnotation"), {});
}

// Gives the same map as sendWhiteboardLine; just the call name shows which surface the line was
// meant for.
void FakeRookSdk::sendAnnotationLine(const RookSDK::OvLine &line)
{
    record(QStringLiteral("sendAnnotationLine"), {describe(line)});
}

void FakeRookSdk::notifyAnnotationState(bool active)
{
    record(QStringLiteral("notifyAnnotationState"), {active});
}

void FakeRookSdk::sendSpeakingRequest(bool request)
{
    record(QStringLiteral("sendSpeakingRequest"), {request});
}

void FakeRookSdk::sendSpeakingEnd()
{
    record(QStringLiteral("sendSpeakingEnd"), {});
}

void FakeRookSdk::applySpeaking(const RookSDK::OvApplySpeaking &apply)
{
    record(QStringLiteral("applySpeaking"), {describe(apply)});
}

void FakeRookSdk::submitSignatureInfos(const char *url, const char *body)
{
    record(QStringLiteral("submitSignatureInfos"), {bytes(url), bytes(body)});
}

// Three texts and then a flag, in parameter order; the ids are stored as given, with nulls kept as
// null arrays.
void FakeRookSdk::getMeetingRoomInfoForInstant(const char *number, const char *meetingId,
                                               const char *scheduleId, bool flag)
{
    record(QStringLiteral("getMeetingRoomInfoForInstant"),
           {bytes(number), bytes(meetingId), bytes(scheduleId), flag});
}

void FakeRookSdk::getSensitiveWords()
{
    record(QStringLiteral("getSensitiveWords"), {});
}

void FakeRookSdk::getWatermarkInformation(const char *number)
{
    record(QStringLiteral("getWatermarkInformation"), {bytes(number)});
}

void FakeRookSdk::setUserNameInMeeting(const char *meetingId, const char *number, const char *callUri,
                                       const char *name, const char *extra)
{
    record(QStringLiteral("setUserNameInMeeting"),
           {bytes(meetingId), bytes(number), bytes(callUri), bytes(name), bytes(extra)});
}

void FakeRookSdk::dialDtmf(int callIndex, const char *callUri, const char *key)
{
    record(QStringLiteral("dialDtmf"), {callIndex, bytes(callUri), bytes(key)});
}

void FakeRookSdk::farEndHardwareControlForUri(const char *callUri, RookSDK::OvFECCCommand command, int value)
{
    record(QStringLiteral("farEndHardwareControlForUri"), {bytes(callUri), qlonglong(command), value});
}

void FakeRookSdk::changeCallMode(int callIndex, RookSDK::OvCallMode mode, bool a, bool b)
{
    record(QStringLiteral("changeCallMode"), {callIndex, qlonglong(mode), a, b});
}

void FakeRookSdk::setVideoMute(bool mute)
{
    record(QStringLiteral("setVideoMute"), {mute});
}

void FakeRookSdk::setMicMute(bool mute)
{
    record(QStringLiteral("setMicMute"), {mute});
}

void FakeRookSdk::reservedSlot136()
{
    record(QStringLiteral("reservedSlot136"), {});
}

void FakeRookSdk::reservedSlot137()
{
    record(QStringLiteral("reservedSlot137"), {});
}

// Records one nested list with a map per request, in order. Null requests give an empty list, the
// same as an array with no entries.
void FakeRookSdk::changeLayout(const RookSDK::OvArray<RookSDK::OvUnityLayoutRequest> *requests)
{
    record(QStringLiteral("changeLayout"), {describeList(requests)});
}

void FakeRookSdk::endGroup(const char *idA, const char *idB)
{
    record(QStringLiteral("endGroup"), {bytes(idA), bytes(idB)});
}

const RookSDK::OvStatistics &FakeRookSdk::getStatistics()
{
    record(QStringLiteral("getStatistics"), {});
    return statistics;
}

const RookSDK::OvDetailStatistics &FakeRookSdk::getDetailStatistics()
{
    record(QStringLiteral("getDetailStatistics"), {});
    return detailStatistics;
}

void FakeRookSdk::eventReport(const char *category, const char *name, const char *payload)
{
    record(QStringLiteral("eventReport"), {bytes(category), bytes(name), bytes(payload)});
}

// Keeps the line twice: decoded from UTF-8 in the log lines for easy reading, and as raw bytes in
// the call list. A null line still adds an empty entry to both.
void FakeRookSdk::log(const char *line)
{
    {
        // The lock covers just the append and ends before record takes it again. Between the two
        // steps another thread can see the log line while the matching "log" call is not yet
        // listed.
        QMutexLocker locker(&m_mutex);
        m_logLines.append(QString::fromUtf8(bytes(line)));
    }
    record(QStringLiteral("log"), {bytes(line)});
}

void FakeRookSdk::logUpload(int kind, const char *comment)
{
    record(QStringLiteral("logUpload"), {kind, bytes(comment)});
}

void FakeRookSdk::cancelLogUpload()
{
    record(QStringLiteral("cancelLogUpload"), {});
}

// One preset answers for every dump type; the type asked for can be read from the recorded call.
unsigned int FakeRookSdk::getDumpFlagValue(RookSDK::OvDumpType type)
{
    record(QStringLiteral("getDumpFlagValue"), {qlonglong(type)});
    return dumpFlagValue;
}

void FakeRookSdk::setMediaDumpMask(unsigned int mask)
{
    record(QStringLiteral("setMediaDumpMask"), {mask});
}

void FakeRookSdk::saveDump(RookSDK::OvDumpType type)
{
    record(QStringLiteral("saveDump"), {qlonglong(type)});
}

void FakeRookSdk::saveAudioDump()
{
    record(QStringLiteral("saveAudioDump"), {});
}

void FakeRookSdk::enableAudioDump()
{
    record(QStringLiteral("enableAudioDump"), {});
}

void FakeRookSdk::disableAEDumper()
{
    record(QStringLiteral("disableAEDumper"), {});
}

void FakeRookSdk::markAEDumper(const char *mark)
{
    record(QStringLiteral("markAEDumper"), {bytes(mark)});
}

void FakeRookSdk::enableAEDumper(const char *folder, unsigned int mask)
{
    record(QStringLiteral("enableAEDumper"), {bytes(folder), mask});
}

void FakeRookSdk::enableEB(bool enable)
{
    record(QStringLiteral("enableEB"), {enable});
}

void FakeRookSdk::startAIFace(bool start, int kind)
{
    record(QStringLiteral("startAIFace"), {start, kind});
}

void FakeRookSdk::setVirtualBgMode(RookSDK::OvVirtualBgMode mode)
{
    record(QStringLiteral("setVirtualBgMode"), {qlonglong(mode)});
}

void FakeRookSdk::setVirtualBgImg(const char *path)
{
    record(QStringLiteral("setVirtualBgImg"), {bytes(path)});
}

void FakeRookSdk::setVideoFilterEffect(RookSDK::OvFilterStyle style, int level)
{
    record(QStringLiteral("setVideoFilterEffect"), {qlonglong(style), level});
}

void FakeRookSdk::setVideoBeautyEffect(RookSDK::OvBeautyStyle style, int level)
{
    record(QStringLiteral("setVideoBeautyEffect"), {qlonglong(style), level});
}

// The enable value is an int and is recorded as such, unlike the bool used by the denoiser and
// low-light setters.
void FakeRookSdk::setDigitalHumanOptions(int enable, const char *modelPath, const char *second,
                                         const char *backgroundPath)
{
    record(QStringLiteral("setDigitalHumanOptions"),
           {enable, bytes(modelPath), bytes(second), bytes(backgroundPath)});
}

void FakeRookSdk::setVideoDenoiserOptions(bool enabled, RookSDK::OvVideoDenoiserOptions options)
{
    record(QStringLiteral("setVideoDenoiserOptions"), {enabled, describe(options)});
}

void FakeRookSdk::setVideoLowLightEnhanceOptions(bool enabled, RookSDK::OvVideoLowLightEnhanceOptions options)
{
    record(QStringLiteral("setVideoLowLightEnhanceOptions"), {enabled, describe(options)});
}

void FakeRookSdk::setRemoteContentSharpenEnabled(bool enabled)
{
    record(QStringLiteral("setRemoteContentSharpenEnabled"), {enabled});
}

void FakeRookSdk::startCloudRecord(bool flag)
{
    record(QStringLiteral("startCloudRecord"), {flag});
}

void FakeRookSdk::stopCloudRecord()
{
    record(QStringLiteral("stopCloudRecord"), {});
}

// Six arguments, with the three enums as numbers at indices 1 to 3, the flag at 4 and the business
// info as a map at 5.
void FakeRookSdk::startLocalRecord(const char *bizId, RookSDK::OvLocalRecordType type,
                                   RookSDK::OvLocalRecordMode mode, RookSDK::OvVideoResolution resolution,
                                   bool flag, const RookSDK::OvLocalRecordBusinessInfo &info)
{
    record(QStringLiteral("startLocalRecord"),
           {bytes(bizId), qlonglong(type), qlonglong(mode), qlonglong(resolution), flag, describe(info)});
}

void FakeRookSdk::stopLocalRecord(const char *bizId)
{
    record(QStringLiteral("stopLocalRecord"), {bytes(bizId)});
}

void FakeRookSdk::updateLocalRecordLayout(const RookSDK::OvLocalRecordLayout &layout)
{
    record(QStringLiteral("updateLocalRecordLayout"), {describe(layout)});
}

void FakeRookSdk::setRecordingsFilePath(const RookSDK::OvLocalRecordStorePath &path)
{
    record(QStringLiteral("setRecordingsFilePath"), {describe(path)});
}

void FakeRookSdk::nearExpireVodNoticeRequest(bool acknowledged, bool notThisWeek, bool viewDetails)
{
    record(QStringLiteral("nearExpireVodNoticeRequest"), {acknowledged, notThisWeek, viewDetails});
}

void FakeRookSdk::sendTranslationLanguageConfig(const char *confNumber, const char *account,
                                                const char *meetingId, const char *json)
{
    record(QStringLiteral("sendTranslationLanguageConfig"),
           {bytes(confNumber), bytes(account), bytes(meetingId), bytes(json)});
}

void FakeRookSdk::audioCaptureLimitSourceKey(const char *key)
{
    record(QStringLiteral("audioCaptureLimitSourceKey"), {bytes(key)});
}

void FakeRookSdk::clearAudioCaptureLimitSourceKey()
{
    record(QStringLiteral("clearAudioCaptureLimitSourceKey"), {});
}

void FakeRookSdk::closeExtraMediaSession(const char *sessionId)
{
    record(QStringLiteral("closeExtraMediaSession"), {bytes(sessionId)});
}

void FakeRookSdk::openExtraMediaSession(const char *sessionId, unsigned int renderId)
{
    record(QStringLiteral("openExtraMediaSession"), {bytes(sessionId), renderId});
}

// Recorded under the method name exactly as spelled, as with destoryGLRender and
// refeshTranslateConfig. A lookup through callsNamed has to use the same spelling.
void FakeRookSdk::updataExtraMediaSession(const char *sessionId, unsigned int renderId)
{
    record(QStringLiteral("updataExtraMediaSession"), {bytes(sessionId), renderId});
}

// The limit is widened from float to double, so the exactness rule of adjustContentVolume applies
// here too.
void FakeRookSdk::setAudioCompressLimit(int kind, float volume)
{
    record(QStringLiteral("setAudioCompressLimit"), {kind, double(volume)});
}

void FakeRookSdk::getHostMeetingUrl(const char *number)
{
    record(QStringLiteral("getHostMeetingUrl"), {bytes(number)});
}

void FakeRookSdk::meetingControlMuteRequest(const char *meetingId, const char *confUri, const char *uri,
                                            const char *encryption)
{
    record(QStringLiteral("meetingControlMuteRequest"),
           {bytes(meetingId), bytes(confUri), bytes(uri), bytes(encryption)});
}

void FakeRookSdk::getMeetingControlConfig(const char *number, const char *scheduleId)
{
    record(QStringLiteral("getMeetingControlConfig"), {bytes(number), bytes(scheduleId)});
}

void FakeRookSdk::updateEnableUnmuteQuerySettings(bool enable)
{
    record(QStringLiteral("updateEnableUnmuteQuerySettings"), {enable});
}

void FakeRookSdk::setAICaptionLanguage(RookSDK::OvAICaptionLanguage language)
{
    record(QStringLiteral("setAICaptionLanguage"), {qlonglong(language)});
}

void FakeRookSdk::setEnableHistorySubtitle(bool enable)
{
    record(QStringLiteral("setEnableHistorySubtitle"), {enable});
}

void FakeRookSdk::setDynUpsModuleFilePath(const char *folder)
{
    record(QStringLiteral("setDynUpsModuleFilePath"), {bytes(folder)});
}

void FakeRookSdk::requestDynUpsModuleWithType(RookSDK::OvDynUpsModuleType type, const char *name)
{
    record(QStringLiteral("requestDynUpsModuleWithType"), {qlonglong(type), bytes(name)});
}

// Returns the preset whatever type and name are asked for, and requestDynUpsModuleWithType does
// not alter it. A test that plays out a download has to update dynUpsInfo itself.
RookSDK::OvDynUpsInfo FakeRookSdk::getDynUpsModuleInfoWithType(RookSDK::OvDynUpsModuleType type,
                                                               const char *name)
{
    record(QStringLiteral("getDynUpsModuleInfoWithType"), {qlonglong(type), bytes(name)});
    return dynUpsInfo;
}

void FakeRookSdk::reportAppInfo(std::uint64_t wsTimeStamp)
{
    record(QStringLiteral("reportAppInfo"), {qulonglong(wsTimeStamp)});
}

void FakeRookSdk::updateNetworkAddress(const char *ip, const char *mac)
{
    record(QStringLiteral("updateNetworkAddress"), {bytes(ip), bytes(mac)});
}

void FakeRookSdk::updateLocale(const char *locale)
{
    record(QStringLiteral("updateLocale"), {bytes(locale)});
}

void FakeRookSdk::downloadFile(const char *url, const char *folder)
{
    record(QStringLiteral("downloadFile"), {bytes(url), bytes(folder)});
}

void FakeRookSdk::cancelDownload(const char *id)
{
    record(QStringLiteral("cancelDownload"), {bytes(id)});
}

// Does no cryptography: the output buffer and outputLength are left as the caller set them, and
// aesResult is returned, shared with AESCTR_encrypt. Buffers are recorded by address and
// outputLength by its value on entry, so a test can check which buffers and sizes were passed but
// not their contents.
bool FakeRookSdk::AESCTR_decrypt(unsigned char *key, int keyLength, const unsigned char *input,
                                 int inputLength, unsigned char *output, int &outputLength)
{
    record(QStringLiteral("AESCTR_decrypt"),
           {qulonglong(quintptr(key)), keyLength, qulonglong(quintptr(input)), inputLength,
            qulonglong(quintptr(output)), outputLength});
    return aesResult;
}

bool FakeRookSdk::AESCTR_encrypt(unsigned char *key, int keyLength, const unsigned char *input,
                                 int inputLength, unsigned char *output, int &outputLength)
{
    record(QStringLiteral("AESCTR_encrypt"),
           {qulonglong(quintptr(key)), keyLength, qulonglong(quintptr(input)), inputLength,
            qulonglong(quintptr(output)), outputLength});
    return aesResult;
}

void FakeRookSdk::RSA_encrypt(const char *text)
{
    record(QStringLiteral("RSA_encrypt"), {bytes(text)});
}

// Null capabilities are recorded as an empty list. With ids 1 and 2 the record is [[1, 2]], so the
// ids are found inside args[0].
void FakeRookSdk::reportCapability(const RookSDK::OvArray<int> *capabilities)
{
    record(QStringLiteral("reportCapability"), {describeList(capabilities)});
}

void FakeRookSdk::replyMeetingControlMuteAction(bool accept, const char *reason)
{
    record(QStringLiteral("replyMeetingControlMuteAction"), {accept, bytes(reason)});
}

void FakeRookSdk::getAuthSync(const char *serverName)
{
    record(QStringLiteral("getAuthSync"), {bytes(serverName)});
}

void FakeRookSdk::orientationChanged(int orientation)
{
    record(QStringLiteral("orientationChanged"), {orientation});
}

void FakeRookSdk::reservedSlot199()
{
    record(QStringLiteral("reservedSlot199"), {});
}

void FakeRookSdk::reservedSlot200()
{
    record(QStringLiteral("reservedSlot200"), {});
}

void FakeRookSdk::reservedSlot201()
{
    record(QStringLiteral("reservedSlot201"), {});
}

void FakeRookSdk::openLanguageChannel(int languageId, const char *text, bool micMuted, bool closeOriginal)
{
    record(QStringLiteral("openLanguageChannel"), {languageId, bytes(text), micMuted, closeOriginal});
}

void FakeRookSdk::openLanguageTranslatorChanel(int languageId, const char *text, bool micMuted)
{
    record(QStringLiteral("openLanguageTranslatorChanel"), {languageId, bytes(text), micMuted});
}

void FakeRookSdk::resetLanguageChannel(bool meetingEnd)
{
    record(QStringLiteral("resetLanguageChannel"), {meetingEnd});
}

// Returns the preset; opening or resetting a language channel does not change it, so a test sets
// lastLanguageId to the state it wants to simulate.
int FakeRookSdk::getLastLanguageId()
{
    record(QStringLiteral("getLastLanguageId"), {});
    return lastLanguageId;
}

void FakeRookSdk::refeshTranslateConfig(bool micMuted, bool closeOriginal)
{
    record(QStringLiteral("refeshTranslateConfig"), {micMuted, closeOriginal});
}

void FakeRookSdk::refreshTranslatorConfig(bool micMuted)
{
    record(QStringLiteral("refreshTranslatorConfig"), {micMuted});
}

void FakeRookSdk::cryptoInit(const char *a, const char *b)
{
    record(QStringLiteral("cryptoInit"), {bytes(a), bytes(b)});
}

void FakeRookSdk::setEncryptor(std::uint64_t encryptor)
{
    record(QStringLiteral("setEncryptor"), {qulonglong(encryptor)});
}

void FakeRookSdk::setManualMedia(const RookSDK::OvArray<RookSDK::OvMediaManualItem> *items)
{
    record(QStringLiteral("setManualMedia"), {describeList(items)});
}

// Records the buffer's address and the numbers that describe it, without reading the data, so size
// is not checked against the width, height or format.
void FakeRookSdk::putContentData(const unsigned char *buffer, int size, int width, int height, int format)
{
    record(QStringLiteral("putContentData"), {qulonglong(quintptr(buffer)), size, width, height, format});
}

void FakeRookSdk::inputExternalVideoData(const RookSDK::OvVideoFrame &frame)
{
    record(QStringLiteral("inputExternalVideoData"), {describe(frame)});
}

void FakeRookSdk::reservedSlot213()
{
    record(QStringLiteral("reservedSlot213"), {});
}

// No conversion takes place: argb is not written, and boolResult decides what the caller sees.
// Both buffers are recorded as addresses, source at index 0 and destination at index 3.
bool FakeRookSdk::convertYUV2ARGB(const unsigned char *yuv, int width, int height, unsigned char *argb)
{
    record(QStringLiteral("convertYUV2ARGB"),
           {qulonglong(quintptr(yuv)), width, height, qulonglong(quintptr(argb))});
    return boolResult;
}

void FakeRookSdk::synchronousLoginCacheInfo()
{
    record(QStringLiteral("synchronousLoginCacheInfo"), {});
}

void FakeRookSdk::clearCacheLoginInfo()
{
    record(QStringLiteral("clearCacheLoginInfo"), {});
}

void FakeRookSdk::setResourceRootPath(const char *folder)
{
    record(QStringLiteral("setResourceRootPath"), {bytes(folder)});
}

// Creates nothing, and the id is not remembered. drawGLFrame and destoryGLRender are therefore
// recorded for any id, and a test that cares about pairing must compare the recorded ids.
bool FakeRookSdk::createGLRender(unsigned int renderId)
{
    record(QStringLiteral("createGLRender"), {renderId});
    return boolResult;
}

void FakeRookSdk::destoryGLRender(unsigned int renderId)
{
    record(QStringLiteral("destoryGLRender"), {renderId});
}

// The frame becomes a map at index 1 whose data entry is an address, so pixel contents have to be
// checked by other means while the buffer is alive.
void FakeRookSdk::drawGLFrame(unsigned int renderId, const RookSDK::OvVideoFrame &frame)
{
    record(QStringLiteral("drawGLFrame"), {renderId, describe(frame)});
}

void FakeRookSdk::getCloudConfig(const char *enterpriseId, bool force)
{
    record(QStringLiteral("getCloudConfig"), {bytes(enterpriseId), force});
}

void FakeRookSdk::getMeetingInvitedPermission()
{
    record(QStringLiteral("getMeetingInvitedPermission"), {});
}

void FakeRookSdk::setLowPerfMode(bool enable)
{
    record(QStringLiteral("setLowPerfMode"), {enable});
}

void FakeRookSdk::reConnectWsRightNow()
{
    record(QStringLiteral("reConnectWsRightNow"), {});
}
