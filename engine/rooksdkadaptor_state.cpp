// Cached engine state and the device-rule decisions that run when a client configuration arrives.

#include "rooksdkadaptor.h"

#include "cachekeys.h"
#include "devicerules.h"
#include "ovcache.h"
#include "quickapplication.h"
#include "rooksdkmetatypes.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

// --- Sign-in and account ---

RookSDK::OvLoginState RookSdkAdaptor::loginState() const
{
    return m_loginState.load();
}

// The state, error and info are copied together under one lock, so they all belong to the same
// sign-in result.
OvLoginStateSnapshot RookSdkAdaptor::lastLoginResult() const
{
    QMutexLocker locker(&m_stateMutex);
    return m_lastLogin;
}

// Sends no request; it repeats the last stored result through sigLoginResult. Working on a copy
// means the mutex is already free when slots run, so they may call the locking getters.
void RookSdkAdaptor::getLoginState()
{
    const OvLoginStateSnapshot last = lastLoginResult();
    emit sigLoginResult(last.state, last.error, last.info);
}

QString RookSdkAdaptor::getLocalCalluri() const
{
    QMutexLocker locker(&m_stateMutex);
    return m_localCallUri;
}

QString RookSdkAdaptor::getCallUri() const
{
    return getLocalCalluri();
}

QString RookSdkAdaptor::getSecurityKey() const
{
    QMutexLocker locker(&m_stateMutex);
    return m_securityKey;
}

void RookSdkAdaptor::reUserInfo()
{
    displayName = QString();
    meetingRoomNumber = QString();
    // The next account's address has not been verified in this session.
    emailVerified.store(false);
}

namespace {
// Storing and checking must join the salt and password in this same order, otherwise a correct
// password would never match.
QByteArray saltedHash(const QByteArray &salt, const QString &password)
{
    return QCryptographicHash::hash(salt + password.toUtf8(), QCryptographicHash::Sha256);
}
} // namespace

// Keeps only a salt and a hash in the members. Each call draws 16 new random bytes, so the same
// password gives a different hash next time. An empty password leaves both values empty, which
// forgets the earlier one.
void RookSdkAdaptor::rememberSignInPassword(const QString &password)
{
    QByteArray salt;
    QByteArray hash;
    if (!password.isEmpty()) {
        salt.resize(16);
        for (char &byte : salt)
            byte = char(QRandomGenerator::system()->bounded(256));
        hash = saltedHash(salt, password);
    }
    // Salt and hash are replaced under one lock, so isSignInPassword() cannot combine a new salt
    // with an old hash.
    QMutexLocker locker(&m_stateMutex);
    m_signInPasswordSalt = salt;
    m_signInPasswordHash = hash;
}

bool RookSdkAdaptor::isSignInPassword(const QString &text) const
{
    QMutexLocker locker(&m_stateMutex);
    // An empty hash means nothing is remembered, so the answer is false for any text, including an
    // empty one.
    return !m_signInPasswordHash.isEmpty() && saltedHash(m_signInPasswordSalt, text) == m_signInPasswordHash;
}

// --- Configuration ---

RookSDK::OvServerConfig RookSdkAdaptor::serverConfig() const
{
    QMutexLocker locker(&m_stateMutex);
    return m_serverConfig;
}

RookSDK::OvUICustomizationInfo RookSdkAdaptor::uiCustomization() const
{
    QMutexLocker locker(&m_stateMutex);
    return m_clientConfig.uiCustomization;
}

RookSDK::OvEnterpriseConfig RookSdkAdaptor::enterpriseConfig() const
{
    QMutexLocker locker(&m_stateMutex);
    return m_clientConfig.enterpriseConfig;
}

QString RookSdkAdaptor::liveDomainUrl() const
{
    QMutexLocker locker(&m_stateMutex);
    return m_liveDomainUrl;
}

QString RookSdkAdaptor::currentLocalIP() const
{
    QMutexLocker locker(&m_stateMutex);
    return m_localIp;
}

// Decides on first use and afterwards returns the stored answer. A changed rule list has no effect
// here until runTranslucenceDecision() is called again.
bool RookSdkAdaptor::enableTranslucenceVideoWindow()
{
    if (!m_translucenceDecided.load()) {
        runTranslucenceDecision(DeviceFacts::ofThisMachine(), uiCustomization().translucenceRules);
        // Set only after the result is stored, so a thread that sees the flag also finds a
        // finished decision.
        m_translucenceDecided.store(true);
    }
    return m_translucenceAllowed.load();
}

void RookSdkAdaptor::runTranslucenceDecision(const DeviceFacts &facts,
                                             const RookSDK::OvDeviceRuleLists &rules)
{
    const DeviceRuleDecision decision = decideTranslucence(facts, rules);
    log(decision.logText);
    m_translucenceAllowed.store(decision.result);
}

// Applies the rules only if the user has not chosen a mode. Otherwise neither the cached mode nor
// the event is touched.
void RookSdkAdaptor::runLowPerformanceDecision(const DeviceFacts &facts,
                                               const RookSDK::OvDeviceRuleLists &rules)
{
    OvCache *cache = OvCache::instance();
    // The user's own choice stands.
    if (cache->getBool(cacheKeyPerModeUserHaveBeenChecked(), false)) {
        log(QStringLiteral("lowPerfList user have been chosen lowPerf, so skip nconsle infos"));
        return;
    }
    const DeviceRuleDecision decision = decideLowPerformance(facts, rules);
    log(decision.logText);
    // The value is cached before the event goes out, so a receiver that reads the cache finds the
    // new mode.
    cache->set(decision.result, cacheKeyPerModeState());
    QuickApplication::publishEvent(QByteArrayLiteral("sigLowPerfMode"), 0, decision.result);
}

// --- Meetings and call history ---

QList<OvCallRecord> RookSdkAdaptor::currentCallHestoryList() const
{
    QMutexLocker locker(&m_stateMutex);
    return m_callHistory;
}

// New records go to the front, so the list runs from newest to oldest insertion. Duplicates are
// kept.
void RookSdkAdaptor::insertCallHestoryList(const OvCallRecord &record)
{
    QMutexLocker locker(&m_stateMutex);
    m_callHistory.prepend(record);
}

void RookSdkAdaptor::clearCallHestoryList()
{
    QMutexLocker locker(&m_stateMutex);
    m_callHistory.clear();
}

bool RookSdkAdaptor::isMyMeetingRoom(const QString &number) const
{
    return number == meetingRoomNumber.get();
}

void RookSdkAdaptor::getMeetingNumAndMeetingId(QString &number, QString &id) const
{
    // One lock covers both values, so number and id come from the same update.
    QMutexLocker locker(&m_stateMutex);
    number = m_meetingNumber;
    id = m_meetingId;
}

QString RookSdkAdaptor::meetingResult() const
{
    QMutexLocker locker(&m_stateMutex);
    return m_meetingResult;
}

// --- Meeting control ---

bool RookSdkAdaptor::isMeetingHost() const
{
    // Any one of the three flags is enough. isChairHost() is narrower and looks at coChair alone,
    // so whenever that flag is set both methods return true.
    return hostByPassword.load() || coChair.load() || meetingControlConfig.flag1.load();
}

bool RookSdkAdaptor::isChairHost() const
{
    return coChair.load();
}

QPair<QString, bool> RookSdkAdaptor::getOnModifyNameInfo() const
{
    QMutexLocker locker(&m_stateMutex);
    return qMakePair(m_modifyNameMeetingId, m_modifyNameAllowed);
}

bool RookSdkAdaptor::isMeetingInvitedPermission() const
{
    return m_meetingInvitedPermission.load();
}

// --- Effects and diagnostics ---

bool RookSdkAdaptor::aiVideoCanUse() const
{
    return m_virtualBackgroundUsable.load();
}

bool RookSdkAdaptor::digitalHumanCanUse() const
{
    return m_digitalHumanUsable.load();
}

QMap<RookSDK::OvDumpType, bool> RookSdkAdaptor::getDumpStateMap() const
{
    QMutexLocker locker(&m_stateMutex);
    return m_dumpStateMap;
}

// Replaces the whole map, so types missing from states are lost. Start from getDumpStateMap() to
// change a single entry.
void RookSdkAdaptor::setDumpStateMap(const QMap<RookSDK::OvDumpType, bool> &states)
{
    QMutexLocker locker(&m_stateMutex);
    m_dumpStateMap = states;
}
