/*
 * Puts the engine's face functions behind an authorization flag and passes their state and results
 * on as signals. The adaptor's signals bring the authorization, the conference state and the face
 * records; switches go the other way through startAIFace() and switchEB(), which do nothing but
 * log until onCanUseFaceRecognition() has set the flag. Faces are collected during a conference
 * and handed out as a whole list.
 */
#include "aifacemanager.h"

#include "cachekeys.h"
#include "engineconnect.h"
#include "logging.h"
#include "ovcache.h"
#include "ovstatisticsmanager.h"
#include "rooksdkadaptor.h"
#include "rooksdkconvert.h"
#include "rooksdkmetatypes.h"

namespace {

constexpr int kFaceDetection = 0;
constexpr int kFaceEB = 2;
constexpr int kStateConnected = 0;
constexpr int kStateDisconnected = 1;
constexpr int kCategoryConfStatus = 3;

bool storedEBSwitch()
{
    return OvCache::instance()->getBool(cacheKeySettingsFaceDetectEnable(), false);
}

FaceInfo faceInfoOf(const RookSDK::OvFaceDetailInfo &detail)
{
    FaceInfo info;
    info.faceId = detail.id;
    info.text1 = RookSdkConvert::fromUtf8(detail.text1);
    info.text2 = RookSdkConvert::fromUtf8(detail.text2);
    info.text3 = RookSdkConvert::fromUtf8(detail.text3);
    info.text4 = RookSdkConvert::fromUtf8(detail.text4);
    info.text5 = RookSdkConvert::fromUtf8(detail.text5);
    info.text6 = RookSdkConvert::fromUtf8(detail.text6);
    info.tail = detail.tail;
    return info;
}

} // namespace

AIFaceManager *AIFaceManager::instance()
{
    // Created on the first call and never deleted, so no destructor runs during static teardown at
    // exit.
    static AIFaceManager *const manager = new AIFaceManager(RookSdkAdaptor::getInstance());
    return manager;
}

AIFaceManager::AIFaceManager(RookSdkAdaptor *adaptor)
    : m_adaptor(adaptor)
{
    // The engine's records are registered by the adaptor; this type is the manager's own.
    qRegisterMetaType<QList<FaceInfo>>("QList<FaceInfo>");
    logMessage("UI", 1, "AIFaceManager init");
    connectEngine(adaptor, &RookSdkAdaptor::sigConfStateChanged, this, &AIFaceManager::onConfStateChanged);
    connectEngine(adaptor, &RookSdkAdaptor::sigCanUseFaceRecognition, this,
                  &AIFaceManager::onCanUseFaceRecognition);
    connectEngine(adaptor, &RookSdkAdaptor::sigAIFaceInfoResult, this, &AIFaceManager::onRecvFaceInfo);
}

bool AIFaceManager::isFaceAuthorized() const
{
    return authorized;
}

bool AIFaceManager::isFaceFeatureActive() const
{
    // Both flags are needed: withdrawing the authorization does not reset fdStarted.
    return authorized && fdStarted;
}

bool AIFaceManager::isFaceDetectEnabled() const
{
    return authorized && storedEBSwitch();
}

void AIFaceManager::logNotAuthorized(const char *operation)
{
    m_adaptor->log(QStringLiteral("Face => not auth for ") + QLatin1String(operation));
}

void AIFaceManager::startAIFace(bool start, int kind)
{
    if (!authorized) {
        logNotAuthorized("startAIFace");
        return;
    }
    logMessage("UI", 1, "Face => startAIFace %d, type %d", int(start), kind);
    // Only this kind is tracked; starting or stopping kFaceEB leaves fdStarted as it was.
    if (kind == kFaceDetection)
        fdStarted = start;
    m_adaptor->startAIFace(start, kind);
}

void AIFaceManager::switchEB(bool enable)
{
    if (!authorized) {
        logNotAuthorized("switchEB");
        return;
    }
    logMessage("UI", 1, "Face => switchEB %d", int(enable));
    // Stored before the signal goes out, so a slot that calls isFaceDetectEnabled() in response
    // reads the new value.
    OvCache::instance()->set(enable, cacheKeySettingsFaceDetectEnable());
    m_adaptor->enableEB(enable);
    emit sigFaceEBChanged(enable);
}

void AIFaceManager::lfdChecked(bool c)
{
    // Holds the choice itself and steers onRecvFaceInfo(), whereas fdStarted changes only with
    // authorization.
    fdChecked = c;
    startAIFace(c, kFaceDetection);
    emit sigFDChanged(c);
}

void AIFaceManager::lebChecked(bool c)
{
    startAIFace(c, kFaceEB);
    emit sigEBChanged(c);
}

void AIFaceManager::notiFDMode(int m)
{
    logMessage("UI", 1, "Face => notiFDMode %d", m);
    fdMode = m;
    emit sigFDMode(m);
}

void AIFaceManager::onCanUseFaceRecognition(bool value, const QString &enterprise)
{
    logMessage("UI", 1, "Face => auth %d enterprise %s", int(value), enterprise.toUtf8().constData());
    // Must come before switchEB(), which checks it. When the authorization is refused, switchEB()
    // returns early and the stored switch is not overwritten with false, so a later grant applies
    // it again.
    authorized = value;
    switchEB(authorized && storedEBSwitch());
    emit sigFaceAuthChanged(value);
}

void AIFaceManager::onConfStateChanged(RookSDK::OvCallStateInfo callStateInfo)
{
    if (callStateInfo.callState == kStateConnected) {
        inConference = true;
        // Cleared at the start of a conference rather than at its end, so no face of the previous
        // one is carried over.
        faces.clear();
        // Name plates come on by themselves only in multi-party conferences.
        if (RookSdkConvert::fromUtf8(callStateInfo.numberType) == QLatin1String("CONFERENCE") &&
            isFaceDetectEnabled()) {
            startAIFace(true, kFaceEB);
            emit sigEBChanged(true);
        }
    } else if (callStateInfo.callState == kStateDisconnected) {
        inConference = false;
        // Detection counts as ended with the conference, so isFaceFeatureActive() turns false
        // without a call to the engine.
        fdStarted = false;
    }
}

void AIFaceManager::onRecvFaceInfo(const RookSDK::OvFace &face)
{
    logMessage("UI", 1, "AIFaceManager::onRecvFaceInfo %d", int(face.isLocal));
    // Records that arrive outside a conference are dropped before they can enter the list.
    if (!inConference)
        return;
    logMessage("UI", 1, "Face => onRecvFace %d, count %d", face.type, face.details.size());
    // Types 0 and 1 are passed on only while fdChecked is set; a record of type 2, for example,
    // always goes through. The details below are collected either way.
    if ((face.type != 0 && face.type != 1) || fdChecked)
        emit sigFaceChanged(face);
    if (face.details.empty())
        return;
    for (const RookSDK::OvFaceDetailInfo &detail : face.details) {
        const FaceInfo info = faceInfoOf(detail);
        logMessage("UI", 1, "AIFaceManager::onRecvFaceInfo--detail  %d %s %s", int(info.text1.size()),
                   info.text1.toUtf8().constData(), info.text5.toUtf8().constData());
        faces.insert(info.faceId, info);
    }
    logMessage("UI", 1, "AIFaceManager::onRecvFaceInfo emit");
    // The list is not cleared between records, so it also carries faces that came with earlier
    // records of this conference.
    emit sigFaceInfoChanged(faces.values());
    OvStatisticsManager::instance()->reportEventOfCategory(kCategoryConfStatus,
                                                           QStringLiteral("faceRecognition"));
}
