/*
 * Drives local recording through the engine adaptor and tracks whether one is running and under
 * which id. Requests go straight to the adaptor; its signals come back into the handlers at the
 * end, which update the state and pass the news on through this object's own signals. The engine
 * must know the target folder before a start, so startLocalRecord supplies it if nobody has. The
 * element builders describe the picture to be recorded, with positions as fractions of the canvas
 * from 0 to 1.
 */
#include "recordmanager.h"

#include "recordmodel.h"

#include <codepage.h>
#include <edition.h>
#include <engineconnect.h>
#include <guithread.h>
#include <logging.h>
#include <ovcache.h>
#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>
#include <rooksdkmetatypes.h>

#include <QDir>
#include <QStringList>

#include <algorithm>

namespace {
const char kManagerTag[] = "UI";
const char kFolderKey[] = "tamaro://qt.user.service/setting/localRecordingFilePath";

QByteArray utf8Of(const RookSDK::OvString &text)
{
    // The length is taken from the text, not searched for, and the bytes are copied, so the result
    // may outlive its source.
    return QByteArray(text.c_str(), int(text.size()));
}
} // namespace

RecordManager *RecordManager::instance()
{
    // Created on the first call, which is also when the engine signals get connected; reports sent
    // before that are not seen here.
    static RecordManager manager(RookSdkAdaptor::getInstance());
    return &manager;
}

RecordManager::RecordManager(RookSdkAdaptor *adaptor)
    : m_adaptor(adaptor)
    , m_model(std::make_shared<RecordModel>())
{
    connectEngine(m_adaptor, &RookSdkAdaptor::sigLocalRecordStatusChanged, this,
                  &RecordManager::onLocalRecordStatusChanged);
    connectEngine(m_adaptor, &RookSdkAdaptor::sigLocalRecordResult, this,
                  &RecordManager::onLocalRecordResult);
    connectEngine(m_adaptor, &RookSdkAdaptor::sigLocalRecordDbChanged, this,
                  &RecordManager::onLocalRecordDbChanged);
    connectEngine(m_adaptor, &RookSdkAdaptor::sigConfStateChanged, this, &RecordManager::onConfStateChanged);
}

RecordManager::~RecordManager() = default;

void RecordManager::startLocalRecord(const QString &bizId, RookSDK::OvLocalRecordType type,
                                     RookSDK::OvLocalRecordMode mode, RookSDK::OvVideoResolution resolution,
                                     bool flag, const RookSDK::OvLocalRecordBusinessInfo &info)
{
    mustBeOnGuiThread("RecordManager::startLocalRecord");
    // A meeting joined straight from a launch link comes before any home window: the engine learns the
    // folder now, or the recording would go where the user never chose.
    if (!m_folderGiven && !setRecordingsFilePath(getRecordingsFilePath()))
        logMessage(kManagerTag, 1, "%s without a folder", "RecordManager::startLocalRecord");
    // Kept in a local variable because constData() points into it and must stay valid during the
    // engine call.
    const QByteArray id = bizId.toUtf8();
    m_adaptor->startLocalRecord(id.constData(), type, mode, resolution, flag, info);
    // Set without waiting for the engine; its next status report overwrites the value. The id is
    // not stored here but taken from the engine's reports.
    m_running = true;
}

void RecordManager::stopLocalRecord()
{
    mustBeOnGuiThread("RecordManager::stopLocalRecord");
    // The id is the one last reported by the status or result handler, not the one passed to
    // startLocalRecord.
    const QByteArray id = m_bizId.toUtf8();
    m_adaptor->stopLocalRecord(id.constData());
    m_running = false;
}

bool RecordManager::isLocalRecordEnabled() const
{
    return m_adaptor->uiCustomization().enableLocalRecording;
}

QString RecordManager::getRecordingsFilePath() const
{
    const QString stored = OvCache::instance()->getString(QString::fromLatin1(kFolderKey));
    // An empty entry counts as not chosen and yields the default folder, so callers get a folder
    // to work with on a first start too.
    return stored.isEmpty() ? localRecordDir() : stored;
}

bool RecordManager::setRecordingsFilePath(const QString &path)
{
    mustBeOnGuiThread("RecordManager::setRecordingsFilePath");
    // The engine takes the folder in GBK; a folder GBK cannot spell would make it write somewhere else.
    if (!CodePage::canEncodeGbk(path)) {
        logMessage(kManagerTag, 1, "%s refused: %s cannot be written in GBK",
                   "RecordManager::setRecordingsFilePath", qUtf8Printable(path));
        // Leaves before anything is changed: the engine, the cache and m_folderGiven keep their
        // earlier values.
        return false;
    }
    // Must live until the adaptor call below, since a pointer into its bytes is handed over.
    const QByteArray encoded = CodePage::toGbk(path);
    RookSDK::OvLocalRecordStorePath storePath;
    storePath.saveDir = encoded.constData();
    storePath.secondPath = "";
    m_adaptor->setRecordingsFilePath(storePath);
    m_folderGiven = true;
    // Stored before the next call, which reads the folder back through getRecordingsFilePath and
    // would otherwise judge the previous one. When startLocalRecord passes the default folder,
    // that becomes the stored choice as well.
    OvCache::instance()->set(path, QString::fromLatin1(kFolderKey));
    _makeDefaultSaveDirIfNeeded();
    return true;
}

void RecordManager::_makeDefaultSaveDirIfNeeded()
{
    const QString folder = getRecordingsFilePath();
    // Just the default folder is created. A folder picked by the user that has since disappeared
    // is left alone, and the comparison is by text, so another spelling of the default path does
    // not match.
    if (folder != localRecordDir() || QDir(folder).exists())
        return;
    // The data root itself may not exist yet on a first start.
    const bool ok = QDir().mkpath(folder);
    // A failure is logged and not returned; setRecordingsFilePath reports success regardless.
    logMessage(kManagerTag, 2, "%s ok:%d", "RecordManager::_makeDefaultSaveDirIfNeeded", int(ok));
}

int RecordManager::streamIndexOf(const QString &dataSourceId)
{
    const QStringList parts = dataSourceId.split(QLatin1Char('_'));
    // The number after a single underscore: "cam_2" gives 2. Without an underscore, with more than
    // one ("a_b_2") or with a tail that is no number, the result is 0.
    return parts.size() == 2 ? parts.at(1).toInt() : 0;
}

RookSDK::OvLocalRecordLayoutElement
RecordManager::getRecordLayoutElementWithVideoCell(const RookSDK::OvVideoStreamInfo &stream,
                                                   bool isLocal) const
{
    RookSDK::OvLocalRecordLayoutElement element;
    if (stream.callUri.empty()) {
        logMessage(kManagerTag, 2, "[updateLocalRecordLayout] callUri is empty");
        // Without a call URI there is nothing to name the source by, so the caller gets a
        // default-constructed element and must expect one with no source id.
        return element;
    }
    element.sourceInfo.sourceId = stream.callUri;
    element.sourceInfo.sourceType = 0;
    element.sourceInfo.channelId = streamIndexOf(QString::fromUtf8(utf8Of(stream.dataSourceId)));
    element.sourceInfo.bLocalVideoSource = isLocal;
    element.sourceInfo.bContent = stream.isContent;
    element.displayName = stream.displayName;
    element.isVideoReceived = stream.videoState == 5;
    element.isAudioMute = stream.audioMuted;
    // The cell is looked up by call URI plus the content flag, because one participant can have
    // both a camera and a content picture. With no layout set, the element keeps its default
    // geometry and goes through the same check below.
    if (m_layout) {
        const QRectF p =
            m_layout->getVideoCellRectProportion(QString::fromUtf8(utf8Of(stream.callUri)), stream.isContent);
        element.left = float(p.left());
        element.top = float(p.top());
        element.width = float(p.width());
        element.height = float(p.height());
    }
    // Edges may touch the canvas border exactly, so left 0.5 with width 0.5 passes. An empty
    // rectangle is reported too, although clamping cannot give it a size.
    if (element.left + element.width > 1 || element.top + element.height > 1 || element.left < 0 ||
        element.top < 0 || element.width <= 0 || element.height <= 0) {
        logMessage(
            kManagerTag, 2,
            "[updateLocalRecordLayout] invalid element remoteName: %s, geometry = { left: %f, top: %f, "
            "width: %f, height: %f }",
            stream.displayName.c_str(), double(element.left), double(element.top), double(element.width),
            double(element.height));
        // The engine gets a rectangle inside the canvas; the picture is still recorded.
        element.left = std::clamp(element.left, 0.0f, 1.0f);
        element.top = std::clamp(element.top, 0.0f, 1.0f);
        // Left and top are clamped first because they set the limits here: left 0.8 with width 0.5
        // becomes width 0.2. It also keeps the upper limit from falling below 0, which std::clamp
        // requires. A left of -0.1 moves to 0 and the width stays as it was.
        element.width = std::clamp(element.width, 0.0f, 1.0f - element.left);
        element.height = std::clamp(element.height, 0.0f, 1.0f - element.top);
    }
    return element;
}

// Describes this user's own picture filling the canvas, muted. The one flag sets both the content
// mark and isVideoReceived, so the camera variant is marked as having no video. The source id is
// left at its default.
RookSDK::OvLocalRecordLayoutElement RecordManager::ownElement(bool content) const
{
    RookSDK::OvLocalRecordLayoutElement element;
    element.sourceInfo.bLocalVideoSource = true;
    element.sourceInfo.bContent = content;
    // The UTF-8 bytes are held in a variable so that the pointer and length passed on the next
    // line refer to the same living buffer.
    const QByteArray name = m_adaptor->displayName.get().toUtf8();
    element.displayName = RookSDK::OvString(name.constData(), std::size_t(name.size()));
    element.isVideoReceived = content;
    element.isAudioMute = true;
    element.left = 0;
    element.top = 0;
    element.width = 1;
    element.height = 1;
    return element;
}

RookSDK::OvLocalRecordLayoutElement RecordManager::getLocalPreviewRecordLayoutElementWhenOnhold() const
{
    // The logged numbers are literals, so they have to be changed together with the geometry in
    // ownElement.
    logMessage(
        kManagerTag, 2,
        "[updateLocalRecordLayout] local preview, geometry = { left: %f, top: %f, width: %f, height: %f }",
        0.0, 0.0, 1.0, 1.0);
    return ownElement(false);
}

RookSDK::OvLocalRecordLayoutElement RecordManager::getSelfContentRecordLayoutElement() const
{
    logMessage(
        kManagerTag, 2,
        "[updateLocalRecordLayout] self content, geometry = { left: %f, top: %f, width: %f, height: %f }",
        0.0, 0.0, 1.0, 1.0);
    return ownElement(true);
}

RookSDK::OvArray<RookSDK::OvLocalRecordLayoutElement>
RecordManager::convertToOvArray(const QVector<RookSDK::OvLocalRecordLayoutElement> &elements)
{
    return RookSDK::OvArray<RookSDK::OvLocalRecordLayoutElement>(elements.constData(), elements.size());
}

void RecordManager::updateLocalRecordLayout(const RookSDK::OvLocalRecordLayout &layout)
{
    m_adaptor->updateLocalRecordLayout(layout);
}

void RecordManager::onLocalRecordStatusChanged(bool isInRecord, const QString &bizId)
{
    logMessage(kManagerTag, 2, "%s isInRecord=%d, bizId=%s", "RecordManager::onLocalRecordStatusChanged",
               int(isInRecord), qUtf8Printable(bizId));
    // The engine's word replaces what start and stop assumed. Both fields are written before the
    // signal, so a receiver that asks this object or calls stopLocalRecord works with the new
    // values.
    m_running = isInRecord;
    m_bizId = bizId;
    emit sigLocalRecordStatusChanged(isInRecord, bizId);
}

void RecordManager::onLocalRecordResult(bool isSuccess, RookSDK::OvLocalRecordErrorType code,
                                        const QString &filePath, const QString &bizId)
{
    logMessage(kManagerTag, 2, "%s isSuccess=%d, code=%d, filePath=%s, bizId=%s",
               "RecordManager::onLocalRecordResult", int(isSuccess), int(code), qUtf8Printable(filePath),
               qUtf8Printable(bizId));
    // The result refreshes the id but leaves m_running alone; whether a recording runs is decided
    // by status reports and by start and stop.
    m_bizId = bizId;
    emit sigLocalRecordResult(isSuccess, code, filePath, bizId);
}

void RecordManager::onLocalRecordDbChanged(const std::vector<RookSDK::OvLocalRecording> &) {}

// Because stopLocalRecord clears m_running at once, a repeated report of the same call state does
// not send a second stop. It also checks for the GUI thread, so this handler has to run there.
void RecordManager::onConfStateChanged(const RookSDK::OvCallStateInfo &info)
{
    // A recording must not outlive its call: the next meeting would otherwise start "recording".
    if (info.callState == 1 && m_running)
        stopLocalRecord();
}
