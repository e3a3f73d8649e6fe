// Audio, video, effects, sharing, annotation, recording, interpretation, download, proxy and
// system-information requests.

#include "rooksdkadaptor.h"

#include "edition.h"
#include "jsoncodec.h"
#include "ovsysteminfo.h"
#include "rooksdkconvert.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QVariantMap>

namespace {

// Spells a flag as the bare JSON words true and false for layoutText. Handing the bool straight to
// QString::arg would convert it to a number and print 1 or 0.
QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Builds a JSON-style picture of a recording layout for the log line in updateLocalRecordLayout;
// the engine is given the layout struct itself, not this text. A 16 by 9 canvas with no elements
// gives {"canvasAspectWidth": 16, "canvasAspectHeight": 9, "elementsLength": 0, "elements": []}.
QString layoutText(const RookSDK::OvLocalRecordLayout &layout)
{
    QStringList elements;
    for (const RookSDK::OvLocalRecordLayoutElement &element : layout.elements) {
        const RookSDK::OvLocalRecordSourceInfo &source = element.sourceInfo;
        // The template has eleven place markers, but one arg call accepts at most nine strings.
        // The first call therefore fills %1 to %9 and leaves %10 and %11 for the second. Numbers
        // go through QString::number because this form of arg takes strings only. A field added to
        // the template must keep the marker numbers and the argument order in step.
        elements.append(
            QStringLiteral(
                "{\"displayName\": \"%1\", \"isVideoReceived\": %2, \"isAudioMute\": %3, \"left\": %4, "
                "\"top\": %5, \"width\": %6, \"height\": %7, \"sourceInfo\": {\"sourceId\": \"%8\", "
                "\"channelId\": %9, \"bLocalVideoSource\": %10, \"bContent\": %11}}")
                .arg(RookSdkConvert::fromUtf8(element.displayName), boolText(element.isVideoReceived),
                     boolText(element.isAudioMute), QString::number(element.left),
                     QString::number(element.top), QString::number(element.width),
                     QString::number(element.height), RookSdkConvert::fromUtf8(source.sourceId),
                     QString::number(source.channelId))
                .arg(boolText(source.bLocalVideoSource), boolText(source.bContent)));
    }
    // The joined elements go in last. Each arg call scans the whole string again, so a further
    // call after this one would also replace any place marker that a display name had brought in.
    return QStringLiteral("{\"canvasAspectWidth\": %1, \"canvasAspectHeight\": %2, \"elementsLength\": %3, "
                          "\"elements\": [%4]}")
        .arg(layout.canvasAspectWidth)
        .arg(layout.canvasAspectHeight)
        .arg(layout.elements.size())
        .arg(elements.join(QStringLiteral(", ")));
}

// Supplies the object that getters returning a const reference hand out when there is no engine.
// The static is created once for each type T on first use, with thread-safe initialisation, and
// lives until the program shuts down, so the reference does not dangle. It is const because all
// callers asking for that type share the one instance.
template <typename T> const T &emptyRecord()
{
    static const T empty;
    return empty;
}

} // namespace

// --- Audio devices ---

void RookSdkAdaptor::startAudioCapture()
{
    // The pointer is loaded once into a local, and both the null check and the call use that copy.
    // Loading m_sdk a second time could give a different value from the one just tested. While the
    // pointer is null the request is dropped, not queued for later. The other engine calls in
    // these methods follow the same pattern.
    RookSDK::IRookSDK *sdk = m_sdk.load();
    if (!sdk)
        return;
    log(QStringLiteral("startAudioCapture"));
    sdk->startAudioCapture();
}

void RookSdkAdaptor::stopAudioCapture()
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    if (!sdk)
        return;
    log(QStringLiteral("stopAudioCapture"));
    sdk->stopAudioCapture();
}

// Records the microphone state and announces it, and passes it to the engine only if toEngine is
// true. With toEngine false just the cached flag and the signal change, which suits a state the
// engine already has. Without an engine neither the flag nor the signal is touched.
void RookSdkAdaptor::setMicMute(bool mute, bool toEngine)
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    if (!sdk)
        return;
    log(QStringLiteral("setMicMute : %1").arg(flagText(mute)));
    if (toEngine)
        sdk->setMicMute(mute);
    // Store before emitting: a slot connected directly runs inside the emit, and if it calls
    // isMicMuted it must read the new value. The signal goes out even when the value equals the
    // previous one.
    m_micMuted.store(mute);
    emit sigMicStatusChangd(mute);
}

void RookSdkAdaptor::setMicVolume(int volume)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->setMicVolume(volume);
}

// Returns 0 when there is no engine, which a caller cannot tell apart from a real volume of 0. The
// peak meter getters and getSpeakerVolume behave the same way.
int RookSdkAdaptor::getMicVolume()
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    return sdk ? sdk->getMicVolume() : 0;
}

int RookSdkAdaptor::getMicPeakMeter()
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    return sdk ? sdk->getMicPeakMeter() : 0;
}

// Keeps the requested volume in m_speakerVolume as well, so that getLocalSpeakerVolume can answer
// without asking the engine. The value is stored as given, with no range check here.
void RookSdkAdaptor::setSpeakerVolume(int volume)
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    if (!sdk)
        return;
    m_speakerVolume.store(volume);
    sdk->setSpeakerVolume(volume);
}

// Asks the engine and refreshes the cache with its answer, which picks up changes made outside
// setSpeakerVolume. Without an engine it returns 0 but leaves the cache alone, so that 0 is not
// mistaken later for a volume the engine reported.
int RookSdkAdaptor::getSpeakerVolume()
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    if (!sdk)
        return 0;
    const int volume = sdk->getSpeakerVolume();
    m_speakerVolume.store(volume);
    return volume;
}

// A negative cached value means that no volume is known yet, and only then is the engine asked.
// Zero counts as known: after setSpeakerVolume(0) this returns 0 with no engine call, while a
// cached -1 leads to getSpeakerVolume, which fills the cache.
int RookSdkAdaptor::getLocalSpeakerVolume()
{
    const int cached = m_speakerVolume.load();
    return cached >= 0 ? cached : getSpeakerVolume();
}

int RookSdkAdaptor::getSpeakerPeakMeter()
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    return sdk ? sdk->getSpeakerPeakMeter() : 0;
}

void RookSdkAdaptor::setAudioPeakMeterEnabled(bool enabled)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->setAudioPeakMeterEnabled(enabled);
}

// Returns a reference, not a copy. Both branches of the conditional have to be objects of the same
// type that outlive the call; writing a freshly built array in the second branch would create a
// temporary and leave the caller with a dangling reference. That is why emptyRecord is used here
// and in getAudioPCMFormat, getDevList and getMonitorList.
const RookSDK::OvArray<RookSDK::OvAudioMeterInfo> &RookSdkAdaptor::getAudioPeakMeters()
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    return sdk ? sdk->getAudioPeakMeters() : emptyRecord<RookSDK::OvArray<RookSDK::OvAudioMeterInfo>>();
}

const RookSDK::OvAudioPCMFormat &RookSdkAdaptor::getAudioPCMFormat()
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    return sdk ? sdk->getAudioPCMFormat() : emptyRecord<RookSDK::OvAudioPCMFormat>();
}

void RookSdkAdaptor::chooseDev(RookSDK::OvMediaDevType type, const char *devId, const char *devName,
                               bool flag)
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    if (!sdk)
        return;
    // Choosing a speaker clears the muted flag behind isAudioDeviceMuted; choosing another type of
    // device leaves it as it was. The flag is already false when the engine is asked to switch.
    if (type == RookSDK::OvMediaDevType_Speaker)
        m_audioDeviceMuted.store(false);
    sdk->chooseDev(type, devId, devName, flag);
    log(QStringLiteral("Device => type %1, change to %2")
            .arg(int(type))
            .arg(RookSdkConvert::fromUtf8(devId)));
}

const RookSDK::OvArray<RookSDK::OvMediaDevInfo> &RookSdkAdaptor::getDevList(RookSDK::OvMediaDevType type)
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    return sdk ? sdk->getDevList(type) : emptyRecord<RookSDK::OvArray<RookSDK::OvMediaDevInfo>>();
}

bool RookSdkAdaptor::isCurSelectHeadSet()
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    return sdk && sdk->isCurSelectHeadSet();
}

void RookSdkAdaptor::enableListnerTest(bool enable)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->enableListnerTest(enable);
}

void RookSdkAdaptor::startPlayWavFile(const QString &path, int loops)
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    if (!sdk)
        return;
    // The engine takes a plain char path, here in GBK. The converted bytes are held in a named
    // variable because both the engine call and the log line below need them.
    const QByteArray gbkPath = RookSdkConvert::toGbk(path);
    sdk->startPlayWavFile(gbkPath.constData(), loops);
    log(QStringLiteral("[#214599] %1 filePath = %2")
            .arg(QStringLiteral("RookSdkAdaptor::startPlayWavFile"), QString::fromLatin1(gbkPath)));
}

void RookSdkAdaptor::stopPlayWavfile()
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    if (!sdk)
        return;
    sdk->stopPlayWavfile();
    log(QStringLiteral("[#214599] %1").arg(QStringLiteral("RookSdkAdaptor::stopPlayWavfile")));
}

void RookSdkAdaptor::pausePSE(bool pause)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->pausePSE(pause);
}

// The UTF-8 copy of the key is a temporary that lasts until the end of the full statement, so its
// pointer is valid for the whole engine call. Splitting the line and keeping just the pointer
// would leave it dangling. The other one-line conversions passed to the engine rely on the same
// rule.
void RookSdkAdaptor::audioCaptureLimitSourceKey(const QString &key)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->audioCaptureLimitSourceKey(key.toUtf8().constData());
}

void RookSdkAdaptor::clearAudioCaptureLimitSourceKey()
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->clearAudioCaptureLimitSourceKey();
}

void RookSdkAdaptor::setAudioCompressLimit(int kind, float volume)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->setAudioCompressLimit(kind, volume);
}

// Passes a device change on to the listeners of the signal. The engine is not called; its pointer
// only decides whether the change is still of interest. The list travels by non-const reference,
// so a directly connected slot works on the caller's own array.
void RookSdkAdaptor::deviceChanged(RookSDK::OvMediaDevType type, const RookSDK::OvMediaDevInfo &device,
                                   RookSDK::OvArray<RookSDK::OvMediaDevInfo> &devices)
{
    if (m_sdk.load())
        emit sigDeviceChangedForMeeting(type, device, devices);
}

// Reads the flag last stored by this adaptor and does not ask the engine, so it also answers when
// no engine is present.
bool RookSdkAdaptor::isMicMuted() const
{
    return m_micMuted.load();
}

bool RookSdkAdaptor::isAudioDeviceMuted() const
{
    return m_audioDeviceMuted.load();
}

// --- Video and rendering ---

void RookSdkAdaptor::startCamera(bool, int)
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    if (!sdk)
        return;
    log(QStringLiteral("startCamera"));
    // m_cameraClosed tracks the camera as requested through startCamera and stopCamera, not
    // whether the device is running for a preview. A second startCamera in a row is logged but
    // does not reach the engine. A preview leaves the flag true, so startCamera during a preview
    // still makes its own engine call.
    if (m_cameraClosed.load()) {
        sdk->startCamera();
        m_cameraClosed.store(false);
    }
}

void RookSdkAdaptor::stopCamera(int)
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    if (!sdk)
        return;
    log(QStringLiteral("stopCamera"));
    // A running preview keeps the engine's camera; the last stopPreview stops it.
    if (!m_inPreview.load())
        sdk->stopCamera();
    // Set even when the engine's camera was left running for a preview. stopPreview depends on
    // this: it stops the device only if it finds the flag true.
    m_cameraClosed.store(true);
}

// Marks a preview as running and, when the camera is closed, starts the engine's camera for it and
// remembers the window. With the camera already open there is nothing to start, and the window is
// not added to m_previewWindows.
void RookSdkAdaptor::startPreview(unsigned int &renderId)
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    if (!sdk)
        return;
    m_inPreview.store(true);
    if (m_cameraClosed.load()) {
        sdk->startCamera();
        m_previewWindows.append(renderId);
    }
}

void RookSdkAdaptor::stopPreview(unsigned int &renderId)
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    if (!sdk)
        return;
    m_inPreview.store(false);
    // With the camera open the device belongs to startCamera and is left running. With it closed,
    // previews 7 and 9 give the list [7, 9]: stopping 7 leaves [9] and the camera on, and stopping
    // 9 empties the list and stops it.
    if (m_cameraClosed.load()) {
        m_previewWindows.removeAll(renderId);
        // The list can be empty although this window was never in it. If preview 7 began while the
        // camera was open and stopCamera came next, the device was kept for the preview, and this
        // is the call that finally stops it.
        if (m_previewWindows.isEmpty())
            sdk->stopCamera();
    }
}

// The flag is stored for isVideoMuted after the engine call. Unlike setMicMute, no signal is
// emitted, so interested code has to read the flag.
void RookSdkAdaptor::setVideoMute(bool mute)
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    if (!sdk)
        return;
    log(QStringLiteral("setVideoMute : %1").arg(flagText(mute)));
    sdk->setVideoMute(mute);
    m_videoMuted.store(mute);
}

void RookSdkAdaptor::setVideoProfile(RookSDK::OvVideoProfile profile)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->setVideoProfile(profile);
}

// Copies the window ids into an array of the engine's own type and passes its address. That array
// ends with the block, so the pointer is good for the duration of the call. The same holds in
// setVideoRenderConfig, setManualMedia and changeLayout.
void RookSdkAdaptor::setRenderResources(const QVector<uint> &windows)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load()) {
        const RookSDK::OvArray<unsigned int> array = RookSdkConvert::toOvArray(windows);
        sdk->setRenderResources(&array);
    }
}

void RookSdkAdaptor::setVideoRenderConfig(bool enabled, const QVector<uint> &windows, uint mainWindow)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load()) {
        const RookSDK::OvArray<unsigned int> array = RookSdkConvert::toOvArray(windows);
        sdk->setVideoRenderConfig(enabled, &array, mainWindow);
    }
}

void RookSdkAdaptor::setLocalPreviewFlip(bool mirror)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->setLocalPreviewFlip(mirror);
}

void RookSdkAdaptor::openOtherLocalPreview(unsigned int renderId)
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    if (!sdk)
        return;
    // An id of 0 stands for no window and is kept from the engine. The log line is still written,
    // so a request with id 0 leaves a trace ending in ",0". closeOtherLocalPreview works the same
    // way, while clearOtherLocalPreview skips id 0 without logging.
    if (renderId != 0)
        sdk->openOtherLocalPreview(renderId);
    log(QStringLiteral("%1,%2").arg(QStringLiteral("RookSdkAdaptor::openOtherLocalPreview")).arg(renderId));
}

void RookSdkAdaptor::closeOtherLocalPreview(unsigned int renderId)
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    if (!sdk)
        return;
    if (renderId != 0)
        sdk->closeOtherLocalPreview(renderId);
    log(QStringLiteral("%1,%2").arg(QStringLiteral("RookSdkAdaptor::closeOtherLocalPreview")).arg(renderId));
}

void RookSdkAdaptor::clearLocalPreview()
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->clearLocalPreview();
}

void RookSdkAdaptor::clearOtherLocalPreview(unsigned int &renderId)
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    if (sdk && renderId != 0)
        sdk->clearOtherLocalPreview(renderId);
}

// Returns false both when there is no engine and when the engine reports failure. In the first
// case the frame is left untouched, so callers must check the result before reading it.
bool RookSdkAdaptor::getVideoFrame(const QString &dataSourceId, RookSDK::OvVideoFrame &frame)
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    return sdk && sdk->getVideoFrame(dataSourceId.toUtf8().constData(), frame);
}

void RookSdkAdaptor::setManualMedia(const QVector<RookSDK::OvMediaManualItem> &items)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load()) {
        const RookSDK::OvArray<RookSDK::OvMediaManualItem> array = RookSdkConvert::toOvArray(items);
        sdk->setManualMedia(&array);
    }
}

void RookSdkAdaptor::setVideoDenoiserOptions(bool enabled, RookSDK::OvVideoDenoiserOptions options)
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    if (!sdk)
        return;
    log(QStringLiteral("(ManualMedia) %1 enabled:%2 mode:%3 level:%4")
            .arg(QStringLiteral("RookSdkAdaptor::setVideoDenoiserOptions"), flagText(enabled))
            .arg(options.mode)
            .arg(options.level));
    sdk->setVideoDenoiserOptions(enabled, options);
}

void RookSdkAdaptor::setVideoLowLightEnhanceOptions(bool enabled,
                                                    RookSDK::OvVideoLowLightEnhanceOptions options)
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    if (!sdk)
        return;
    log(QStringLiteral("(ManualMedia) %1 enabled:%2 mode:%3 level:%4")
            .arg(QStringLiteral("RookSdkAdaptor::setVideoLowLightEnhanceOptions"), flagText(enabled))
            .arg(options.mode)
            .arg(options.level));
    sdk->setVideoLowLightEnhanceOptions(enabled, options);
}

void RookSdkAdaptor::setRemoteContentSharpenEnabled(bool enabled)
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    if (!sdk)
        return;
    log(QStringLiteral("(ManualMedia) %1 enabled:%2 ")
            .arg(QStringLiteral("RookSdkAdaptor::setRemoteContentSharpenEnabled"), flagText(enabled)));
    sdk->setRemoteContentSharpenEnabled(enabled);
}

void RookSdkAdaptor::orientationChanged(int orientation)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->orientationChanged(orientation);
}

void RookSdkAdaptor::setLowPerfMode(bool enable)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->setLowPerfMode(enable);
}

void RookSdkAdaptor::inputExternalVideoData(const RookSDK::OvVideoFrame &frame)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->inputExternalVideoData(frame);
}

// The engine is told the picture size but not the size of either buffer. The caller has to
// allocate argb large enough for width by height pixels beforehand. With no engine the result is
// false and nothing is written.
bool RookSdkAdaptor::convertYUV2ARGB(const unsigned char *yuv, int width, int height, unsigned char *argb)
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    return sdk && sdk->convertYUV2ARGB(yuv, width, height, argb);
}

bool RookSdkAdaptor::createGLRender(unsigned int renderId)
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    return sdk && sdk->createGLRender(renderId);
}

void RookSdkAdaptor::destoryGLRender(unsigned int renderId)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->destoryGLRender(renderId);
}

void RookSdkAdaptor::drawGLFrame(unsigned int renderId, const RookSDK::OvVideoFrame &frame)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->drawGLFrame(renderId, frame);
}

void RookSdkAdaptor::openExtraMediaSession(const QString &sessionId, unsigned int renderId)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->openExtraMediaSession(sessionId.toUtf8().constData(), renderId);
}

void RookSdkAdaptor::closeExtraMediaSession(const QString &sessionId)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->closeExtraMediaSession(sessionId.toUtf8().constData());
}

void RookSdkAdaptor::updataExtraMediaSession(const QString &sessionId, unsigned int renderId)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->updataExtraMediaSession(sessionId.toUtf8().constData(), renderId);
}

void RookSdkAdaptor::changeLayout(const QVector<RookSDK::OvUnityLayoutRequest> &requests)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load()) {
        const RookSDK::OvArray<RookSDK::OvUnityLayoutRequest> array = RookSdkConvert::toOvArray(requests);
        sdk->changeLayout(&array);
    }
}

bool RookSdkAdaptor::isVideoMuted() const
{
    return m_videoMuted.load();
}

bool RookSdkAdaptor::isCameraClosed() const
{
    return m_cameraClosed.load();
}

bool RookSdkAdaptor::isInPreview() const
{
    return m_inPreview.load();
}

// --- AI video effects ---

void RookSdkAdaptor::setVirtualBgMode(RookSDK::OvVirtualBgMode mode)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->setVirtualBgMode(mode);
}

// This path goes out in the local 8-bit encoding, whereas startPlayWavFile uses GBK and
// setDigitalHumanOptions uses UTF-8. The encoding is chosen per engine call, so these conversions
// are not interchangeable.
void RookSdkAdaptor::setVirtualBgImg(const QString &path)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->setVirtualBgImg(RookSdkConvert::toLocal8Bit(path).constData());
}

void RookSdkAdaptor::setVideoFilterEffect(RookSDK::OvFilterStyle style, int level)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->setVideoFilterEffect(style, level);
}

void RookSdkAdaptor::setVideoBeautyEffect(RookSDK::OvBeautyStyle style, int level)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->setVideoBeautyEffect(style, level);
}

void RookSdkAdaptor::setDigitalHumanOptions(const DigitalHumanOptions &options)
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    if (!sdk)
        return;
    // A request equal to the last one sent is logged and dropped. The sequence A, A, B, A reaches
    // the engine as A, B, A, because only the latest options are remembered. The first request is
    // compared with the member's initial value.
    if (options == m_lastDigitalHumanOptions) {
        log(QStringLiteral("setDigitalHumanOptions twice"));
        return;
    }
    // Remembered only once an engine is known to exist. Options requested without one are not
    // recorded, so repeating them later is not treated as a duplicate.
    m_lastDigitalHumanOptions = options;
    sdk->setDigitalHumanOptions(options.enable, options.modelPath.toUtf8().constData(),
                                options.secondText.toUtf8().constData(),
                                options.backgroundPath.toUtf8().constData());
}

void RookSdkAdaptor::startAIFace(bool start, int kind)
{
    // The flag is raised for a start of kind 0 alone, and before the engine check, so it records
    // the request even if no engine receives it. A start of another kind, or any stop, leaves it
    // unchanged here.
    if (start && kind == 0)
        aiFaceStarted.store(true);
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->startAIFace(start, kind);
}

void RookSdkAdaptor::enableEB(bool enable)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->enableEB(enable);
}

// --- Content and sharing ---

void RookSdkAdaptor::startContentSharing(RookSDK::OvDualStreamMode mode, bool second, bool third)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->startContentSharing(mode, second, third);
}

void RookSdkAdaptor::stopContentSharing()
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    if (!sdk)
        return;
    // Cleared as soon as the stop is requested, before the engine is called, so isContentSharing
    // is already false while the engine winds down. startContentSharing does not set the flag;
    // asking for sharing to begin is not enough to make isContentSharing true.
    m_contentSharing.store(false);
    sdk->stopContentSharing();
}

void RookSdkAdaptor::startContentCapture(RookSDK::OvContentCaptureType type,
                                         const RookSDK::OvContentInfo &info, bool flag)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->startContentCapture(type, info, flag);
}

void RookSdkAdaptor::pauseContentCapture()
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->pauseContentCapture();
}

void RookSdkAdaptor::resumeContentCapture()
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->resumeContentCapture();
}

void RookSdkAdaptor::stopContentCapture()
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->stopContentCapture();
}

void RookSdkAdaptor::seekContentCapture(qint64 position)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->seekContentCapture(position);
}

// The edges come in the order top, bottom, left, right, not the more common left, top, right,
// bottom. All four are plain ints, so the compiler will not notice swapped arguments.
void RookSdkAdaptor::updateContentCaptureRegion(const char *monitor, int top, int bottom, int left, int right)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->updateContentCaptureRegion(monitor, top, bottom, left, right);
}

// The buffer is handed on by pointer without a copy being made here, so it must stay valid at
// least until this call returns.
void RookSdkAdaptor::putContentData(const unsigned char *buffer, int size, int width, int height, int format)
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    if (!sdk)
        return;
    writeEngineLog("RookSdkAdaptor::putContentData");
    sdk->putContentData(buffer, size, width, height, format);
}

void RookSdkAdaptor::adjustContentVolume(float volume)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->adjustContentVolume(volume);
}

void RookSdkAdaptor::setEnableMutilContent(bool enable)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->setEnableMutilContent(enable);
}

void RookSdkAdaptor::needSpeakerChanged(bool need)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->needSpeakerChanged(need);
}

void RookSdkAdaptor::setEnableDualScreenMode(bool enable)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->setEnableDualScreenMode(enable);
}

void RookSdkAdaptor::setNotIgnoreCaptureWnd(RookSDK::OvWindowHandle window)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->setNotIgnoreCaptureWnd(window);
}

void RookSdkAdaptor::setNotExcludeWnd(RookSDK::OvWindowHandle window)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->setNotExcludeWnd(window);
}

// Unlike getMonitorList this returns a vector by value, which the caller owns and may keep or
// change. Without an engine the vector is empty, the same as when no window was found.
std::vector<RookSDK::OvAppWindowInfo> RookSdkAdaptor::getTopLevelAppList()
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    return sdk ? RookSdkConvert::toStdVector(sdk->getTopLevelAppList())
               : std::vector<RookSDK::OvAppWindowInfo>();
}

// Without an engine the four outputs keep whatever they held before, and no result tells the
// caller so. Initialise them before calling.
void RookSdkAdaptor::getAppWindowVisibleArea(RookSDK::OvWindowHandle window, int &x, int &y, int &width,
                                             int &height)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->getAppWindowVisibleArea(window, x, y, width, height);
}

const RookSDK::OvArray<RookSDK::OvMonitorInfo> &RookSdkAdaptor::getMonitorList()
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    return sdk ? sdk->getMonitorList() : emptyRecord<RookSDK::OvArray<RookSDK::OvMonitorInfo>>();
}

bool RookSdkAdaptor::getMonitorThumbnail(const QString &monitorId, RookSDK::OvVideoFrame &thumbnail)
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    return sdk && sdk->getMonitorThumbnail(monitorId.toUtf8().constData(), thumbnail);
}

// A null path becomes an empty wide string, so the engine gets a valid pointer in either case. The
// result is returned by value, which is why a default-constructed record can serve when there is
// no engine.
RookSDK::OvMediaFileInfo RookSdkAdaptor::getMediaFileType(const wchar_t *path)
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    return sdk ? sdk->getMediaFileType(path ? path : L"") : RookSDK::OvMediaFileInfo();
}

void RookSdkAdaptor::sendCallBinaryMessage(const QByteArray &) {}

void RookSdkAdaptor::startScreenCapture() {}

void RookSdkAdaptor::stopScreenCapture() {}

void RookSdkAdaptor::enablePulseHelper(bool) {}

bool RookSdkAdaptor::isContentSharing() const
{
    return m_contentSharing.load();
}

// --- Annotation and whiteboard ---

void RookSdkAdaptor::startAnnotation()
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->startAnnotation();
}

void RookSdkAdaptor::stopAnnotation()
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->stopAnnotation();
}

void RookSdkAdaptor::cleanAnnotation()
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    if (!sdk)
        return;
    writeEngineLog("(whiteboard Log) RookSdkAdaptor clean whiteboard");
    sdk->cleanAnnotation();
}

void RookSdkAdaptor::sendAnnotationLine(const RookSDK::OvLine &line)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->sendAnnotationLine(line);
}

void RookSdkAdaptor::notifyAnnotationState(bool active)
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    if (!sdk)
        return;
    log(QStringLiteral("notifyAnnotationState, state: %1").arg(flagText(active)));
    // Only the inactive state is recorded here, and before the engine hears of it. A true state
    // goes to the engine but does not set m_annotationActive.
    if (!active)
        m_annotationActive.store(false);
    sdk->notifyAnnotationState(active);
}

void RookSdkAdaptor::startWhiteboard()
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->startWhiteboard();
}

void RookSdkAdaptor::stopWhiteboard()
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->stopWhiteboard();
}

void RookSdkAdaptor::cleanWhiteboard()
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    if (!sdk)
        return;
    writeEngineLog("(whiteboard Log) RookSdkAdaptor clean whiteboard");
    sdk->cleanWhiteboard();
}

void RookSdkAdaptor::sendWhiteboardLine(const RookSDK::OvLine &line)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->sendWhiteboardLine(line);
}

// --- Local recording ---

void RookSdkAdaptor::startLocalRecord(const char *bizId, RookSDK::OvLocalRecordType type,
                                      RookSDK::OvLocalRecordMode mode, RookSDK::OvVideoResolution resolution,
                                      bool flag, const RookSDK::OvLocalRecordBusinessInfo &info)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->startLocalRecord(bizId, type, mode, resolution, flag, info);
}

void RookSdkAdaptor::stopLocalRecord(const char *bizId)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->stopLocalRecord(bizId);
}

void RookSdkAdaptor::updateLocalRecordLayout(const RookSDK::OvLocalRecordLayout &layout)
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    if (!sdk)
        return;
    // The whole layout is written out before the engine applies it, so the log holds the request
    // even if the call does not return normally. The text is built on every update, which costs
    // one formatted string per element.
    log(QStringLiteral("%1 layout = %2")
            .arg(QStringLiteral("RookSdkAdaptor::updateLocalRecordLayout"), layoutText(layout)));
    sdk->updateLocalRecordLayout(layout);
}

void RookSdkAdaptor::setRecordingsFilePath(const RookSDK::OvLocalRecordStorePath &path)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->setRecordingsFilePath(path);
}

// --- Interpretation and captions ---

void RookSdkAdaptor::openLanguageChannel(int languageId, const char *text, bool micMuted, bool closeOriginal)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->openLanguageChannel(languageId, text, micMuted, closeOriginal);
}

void RookSdkAdaptor::openLanguageTranslatorChanel(int languageId, const char *text, bool micMuted)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->openLanguageTranslatorChanel(languageId, text, micMuted);
}

void RookSdkAdaptor::resetLanguageChannel(bool meetingEnd)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->resetLanguageChannel(meetingEnd);
}

int RookSdkAdaptor::getLastLanguageId()
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    // -1 is "no channel"; 0 would name a channel.
    return sdk ? sdk->getLastLanguageId() : -1;
}

void RookSdkAdaptor::refeshTranslateConfig(bool micMuted, bool closeOriginal)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->refeshTranslateConfig(micMuted, closeOriginal);
}

void RookSdkAdaptor::refreshTranslatorConfig(bool micMuted)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->refreshTranslatorConfig(micMuted);
}

// The four texts are passed on exactly as received, null pointers included, in contrast to
// validateSocksProxy, which replaces null with an empty string. All share one type, so their order
// must be kept with care.
void RookSdkAdaptor::sendTranslationLanguageConfig(const char *confNumber, const char *account,
                                                   const char *meetingId, const char *json)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->sendTranslationLanguageConfig(confNumber, account, meetingId, json);
}

void RookSdkAdaptor::setAICaptionLanguage(RookSDK::OvAICaptionLanguage language)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->setAICaptionLanguage(language);
}

void RookSdkAdaptor::setEnableHistorySubtitle(bool enable)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->setEnableHistorySubtitle(enable);
}

// --- Upgrade, downloads and web modules ---

void RookSdkAdaptor::upgradeCheck(const char *platform, const char *channel, const char *clientType)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->upgradeCheck(platform, channel, clientType);
}

void RookSdkAdaptor::upgradeDownload()
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->upgradeDownload();
}

void RookSdkAdaptor::upgradeStopDownload()
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->upgradeStopDownload();
}

// Checks the target folder first and then the URL before handing both to the engine. A refused
// request returns nothing to the caller; the log line is the only sign of it. The folder must
// already exist, as it is not created here.
void RookSdkAdaptor::downloadFile(const QString &url, const QString &folder)
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    if (!sdk)
        return;
    const QString name = QStringLiteral("RookSdkAdaptor::downloadFile");
    if (!QFileInfo(folder).isDir()) {
        log(QStringLiteral("%1 is not dir, fileSaveDir = %2").arg(name, folder));
        return;
    }
    // This is a syntax check only. QUrl rejects an empty string, but a bare word such as "abc"
    // passes as a relative reference. The rejected URL is logged in redacted form, while the
    // folder is logged in full.
    if (!QUrl(url).isValid()) {
        log(QStringLiteral("%1 url is invalid, url = %2").arg(name, RookSdkConvert::redactedUrl(url)));
        return;
    }
    // The two arguments use different encodings: UTF-8 for the URL and GBK for the local folder.
    sdk->downloadFile(url.toUtf8().constData(), RookSdkConvert::toGbk(folder).constData());
}

void RookSdkAdaptor::cancelDownload(const char *id)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->cancelDownload(id);
}

void RookSdkAdaptor::setDynUpsModuleFilePath(const QString &folder)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->setDynUpsModuleFilePath(folder.toUtf8().constData());
}

void RookSdkAdaptor::requestDynUpsModuleWithType(RookSDK::OvDynUpsModuleType type, const QString &name)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->requestDynUpsModuleWithType(type, name.toUtf8().constData());
}

RookSDK::OvDynUpsInfo RookSdkAdaptor::getDynUpsModuleInfoWithType(RookSDK::OvDynUpsModuleType type,
                                                                  const QString &name)
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    return sdk ? sdk->getDynUpsModuleInfoWithType(type, name.toUtf8().constData()) : RookSDK::OvDynUpsInfo();
}

// Works on the disk alone and does not need the engine, so the folder can be cleared before an
// engine exists. A missing folder ends the call early and is logged as its own case, not as a
// success.
void RookSdkAdaptor::clearDynUpsCache()
{
    const QString name = QStringLiteral("RookSdkAdaptor::clearDynUpsCache");
    log(QStringLiteral("%1 enter").arg(name));
    const QString folder = dynUpsDir();
    QDir dir(folder);
    if (!dir.exists()) {
        log(QStringLiteral("%1 dir is not exists, dir = %2").arg(name, folder));
        return;
    }
    // Removes the folder itself along with its contents. Qt carries on past entries it cannot
    // delete and then returns false, so after a failure the folder may be partly emptied, not
    // unchanged.
    if (dir.removeRecursively())
        log(QStringLiteral("%1 success").arg(name));
    else
        log(QStringLiteral("%1 failed, dir = %2").arg(name, folder));
}

// --- Network and proxy ---

void RookSdkAdaptor::netTest()
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->netTest();
}

void RookSdkAdaptor::setProxy(RookSDK::OvProxyType type, const RookSDK::OvNetProxy &proxy)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->setProxy(type, proxy);
}

void RookSdkAdaptor::setMediaProxy(const QString &host, const QString &port)
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    if (!sdk)
        return;
    log(QStringLiteral("%1 key=%2, value=%3")
            .arg(QStringLiteral("RookSdkAdaptor::setMediaProxy"),
                 QStringLiteral("KEY_FORCE_MEDIA_REMOTE_ADDR"), host + QLatin1Char(':') + port));
    RookSDK::OvNetProxy proxy;
    const QByteArray hostText = host.toUtf8();
    // The length is the number of UTF-8 bytes, not of characters; a host with non-ASCII letters
    // has more bytes than letters. Taking host.size() instead would cut such a name short.
    proxy.host = RookSDK::OvString(hostText.constData(), static_cast<std::size_t>(hostText.size()));
    // toInt gives 0 for text that is not a number: "8080" becomes 8080, while "abc" or an empty
    // string becomes 0, and the proxy is sent all the same. setSocksProxyParam converts its port
    // in the same way.
    proxy.port = port.toInt();
    sdk->setProxy(RookSDK::OvProxyType_MediaForward, proxy);
}

// Fills one proxy record and sets it as the SOCKS5 proxy. Unlike setMediaProxy it writes no log
// line, which keeps the user name and password out of the log; any logging added here should leave
// them out too.
void RookSdkAdaptor::setSocksProxyParam(const QString &host, const QString &port, const QString &user,
                                        const QString &password)
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    if (!sdk)
        return;
    // These byte arrays are named and declared before the proxy record so that they outlive it.
    // Locals are destroyed in reverse order, so the bytes stay in place until setProxy has
    // returned, whether or not the record's fields copy them.
    const QByteArray hostText = host.toUtf8();
    const QByteArray userText = user.toUtf8();
    const QByteArray passwordText = password.toUtf8();
    RookSDK::OvNetProxy proxy;
    proxy.host = RookSDK::OvString(hostText.constData(), static_cast<std::size_t>(hostText.size()));
    proxy.port = port.toInt();
    proxy.user = userText.constData();
    proxy.password = passwordText.constData();
    sdk->setProxy(RookSDK::OvProxyType_Socks5, proxy);
}

// Asks the engine to check the given settings and does not call setProxy, so the proxy in use is
// not replaced from here. Null texts become empty strings, which means a proxy without a login can
// be tested by passing null for user and password.
void RookSdkAdaptor::validateSocksProxy(const char *host, int port, const char *user, const char *password)
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    if (!sdk)
        return;
    RookSDK::OvNetProxy proxy;
    proxy.host = RookSDK::OvString(host ? host : "");
    proxy.port = port;
    proxy.user = user ? user : "";
    proxy.password = password ? password : "";
    sdk->validateSocksProxy(proxy);
}

// --- System information ---

void RookSdkAdaptor::reportSystemInfo()
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    if (!sdk)
        return;
    // Collected only after the engine check, so the system queries are not run when there is
    // nobody to report to. The map sorts by key, so the order of the inserts below has no effect
    // on the order in which the entries are walked.
    QVariantMap info;
    info.insert(QStringLiteral("OSVersion"), OvSystemInfo::systemProductInfo());
    info.insert(QStringLiteral("CPU"), OvSystemInfo::cpuInfo());
    info.insert(QStringLiteral("MemorySize"), OvSystemInfo::memorySizeDescription());
    // The names are copied into a variant list so that the GPU entry is a list even for a single
    // adapter. With none found it is an empty list and the key is still present.
    QVariantList gpus;
    for (const QString &gpu : OvSystemInfo::gpuName())
        gpus.append(gpu);
    info.insert(QStringLiteral("GPU"), gpus);
    info.insert(QStringLiteral("osSubType"), QStringLiteral("win-qt"));
    // The usage-statistics event of category "oper-setting".
    sdk->eventReport("oper-setting", "systemInfo", serializeJson(info).constData());
}
