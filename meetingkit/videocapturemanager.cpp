/*
 * Compares the camera list read from the engine with the previous one and derives from the
 * difference which camera is current. A device signal for cameras leads to refresh, which picks a
 * camera through makeCurrent, applies it in updateCapture and then publishes a new list with its
 * count. A choice by the user enters through selectCamera and ends in the same updateCapture. Both
 * paths share m_currentId, and the changed flag they pass decides whether a running camera or
 * preview is restarted.
 */
#include "videocapturemanager.h"

#include <engineconnect.h>
#include <logging.h>
#include <ovcache.h>
#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>
#include <rooksdkmetatypes.h>

using RookSdkConvert::fromUtf8;

namespace {
const char kCaptureTag[] = "UI";
const char kDeviceNameKey[] = "tamaro://qt.app.service/deviceConfig/videoDeviceName";
// Holds the device id picked through selectCamera. The automatic switches in refresh do not write
// it, so the user's own choice outlives them.
const char kChosenCameraKey[] = "tamaro://qt.app.service/capture/video";
} // namespace

VideoCaptureManager *VideoCaptureManager::instance()
{
    return of(RookSdkAdaptor::getInstance());
}

VideoCaptureManager *VideoCaptureManager::of(RookSdkAdaptor *adaptor)
{
    // The adaptor's child list serves as the registry: the manager made below becomes a direct
    // child and is found here at the next call.
    if (auto *manager = adaptor->findChild<VideoCaptureManager *>(QString(), Qt::FindDirectChildrenOnly))
        return manager;
    return new VideoCaptureManager(adaptor, adaptor);
}

VideoCaptureManager::VideoCaptureManager(RookSdkAdaptor *adaptor, QObject *parent)
    : QObject(parent)
    , m_adaptor(adaptor)
{
    // Queued delivery copies arguments through Qt's meta-type system, which knows the types by
    // these unqualified names from here on.
    qRegisterMetaType<QList<OvVideoCapture>>("QList<OvVideoCapture>");
    qRegisterMetaType<RookSDK::OvMediaDevType>("OvMediaDevType");
    qRegisterMetaType<RookSDK::OvMediaDevErrorParam>("OvMediaDevErrorParam");
    // Nobody can be connected to this object yet, so signals emitted by this first refresh reach
    // no receiver. Users read cameraList() once themselves.
    refresh();
    connectEngine(m_adaptor, &RookSdkAdaptor::sigDeviceChanged, this, &VideoCaptureManager::deviceChanged);
    connectEngine(m_adaptor, &RookSdkAdaptor::sigConfStateChanged, this,
                  &VideoCaptureManager::confStateChanged);
}

bool VideoCaptureManager::contains(const QString &devId) const
{
    for (const OvVideoCapture &capture : m_cameraList) {
        if (capture.devId == devId)
            return true;
    }
    return false;
}

bool VideoCaptureManager::listHas(const QVector<Device> &list, const QString &devId)
{
    for (const Device &device : list) {
        if (device.devId == devId)
            return true;
    }
    return false;
}

void VideoCaptureManager::deviceChanged(RookSDK::OvMediaDevType type)
{
    if (type == RookSDK::OvMediaDevType(0))
        refresh();
}

void VideoCaptureManager::confStateChanged(const RookSDK::OvCallStateInfo &info)
{
    m_idleCall = info.callState == 0;
}

void VideoCaptureManager::makeCurrent(const Device &device)
{
    m_currentId = device.devId;
    m_currentName = device.devName;
}

// The camera the user chose last, while it is plugged in; otherwise the engine's first.
const VideoCaptureManager::Device &VideoCaptureManager::keptOrFirst(const QVector<Device> &list)
{
    // The list must not be empty, because first() is the fallback. The result refers into the
    // list, so it is valid only while that list lives and stays unchanged.
    const QString kept = OvCache::instance()->getString(QString::fromLatin1(kChosenCameraKey));
    for (const Device &device : list) {
        if (!kept.isEmpty() && device.devId == kept)
            return device;
    }
    return list.first();
}

void VideoCaptureManager::refresh()
{
    QVector<Device> fresh;
    for (const RookSDK::OvMediaDevInfo &info : m_adaptor->getDevList(RookSDK::OvMediaDevType(0)))
        fresh.append({fromUtf8(info.devId), fromUtf8(info.devName), info.isSelected});
    for (int i = 0; i < m_deviceList.size(); ++i)
        logMessage(kCaptureTag, 2, "video: _curList(%d) devId:%s devName:%s isSelected:%d", i,
                   qUtf8Printable(m_deviceList[i].devId), qUtf8Printable(m_deviceList[i].devName),
                   int(m_deviceList[i].isSelected));
    for (int i = 0; i < fresh.size(); ++i)
        logMessage(kCaptureTag, 2, "video: list(%d) devId:%s devName:%s isSelected:%d", i,
                   qUtf8Printable(fresh[i].devId), qUtf8Printable(fresh[i].devName),
                   int(fresh[i].isSelected));

    // Covers the first refresh as well as the return of a camera after all were unplugged. Only
    // here does the stored choice of the user count.
    if (m_deviceList.isEmpty()) {
        if (!fresh.isEmpty()) {
            makeCurrent(keptOrFirst(fresh));
            updateCapture(m_currentId, m_currentName, true);
        }
    } else if (m_deviceList.size() < fresh.size()) {
        QVector<Device> added;
        for (const Device &device : fresh) {
            if (!listHas(m_deviceList, device.devId))
                added.append(device);
        }
        // Exactly one new id takes over: going from A to A, B makes B current. Going from A to A,
        // B, C adds two, so the current camera stays and only a log line is written.
        if (added.size() == 1) {
            makeCurrent(added.first());
            updateCapture(m_currentId, m_currentName, true);
        } else {
            logMessage(kCaptureTag, 2, "video: added devices(%d) excpetion", added.size());
        }
    } else if (m_deviceList.size() > fresh.size()) {
        // Counts the known ids that are gone. Going from A, B, C to D gives 3, which is logged,
        // but the fallback below runs whatever the count. With no camera left, m_currentId keeps
        // its old value.
        int removed = 0;
        for (const Device &device : qAsConst(m_deviceList))
            removed += listHas(fresh, device.devId) ? 0 : 1;
        if (removed != 1)
            logMessage(kCaptureTag, 2, "video: sub devices excpetion");
        if (!fresh.isEmpty()) {
            const bool changed = m_currentId != fresh.first().devId;
            if (changed)
                makeCurrent(fresh.first());
            // When the first entry was current already, changed is false: the device is chosen
            // again but nothing is stopped or restarted.
            updateCapture(m_currentId, m_currentName, changed);
        }
    } else if (!fresh.isEmpty() && !listHas(fresh, m_currentId)) {
        // A camera exchanged for another in one change: the current one is gone, fall back to the first.
        makeCurrent(fresh.first());
        updateCapture(m_currentId, m_currentName, true);
    }
    // Replaced only now, since the branches above compare against the old list.
    m_deviceList = fresh;

    m_cameraList.clear();
    for (int i = 0; i < fresh.size(); ++i) {
        OvVideoCapture capture;
        capture.devId = fresh[i].devId;
        capture.devName = fresh[i].devName;
        // Selection follows m_currentId, not the engine's own isSelected flag, which is merely
        // logged.
        capture.isSelected = fresh[i].devId == m_currentId;
        m_cameraList.append(capture);
        logMessage(kCaptureTag, 2, "video: capturesList(%d) devId:%s devName:%s isSelected:%d", i,
                   qUtf8Printable(capture.devId), qUtf8Printable(capture.devName), int(capture.isSelected));
    }
    emit sigCameraListUpdated(m_cameraList.size());
}

void VideoCaptureManager::updateCapture(const QString &devId, const QString &devName, bool changed)
{
    logMessage(kCaptureTag, 2, "video: updateCapture devId:%s, camera changed: %d", qUtf8Printable(devId),
               int(changed));
    if (devId.isEmpty())
        return;
    const bool closed = m_adaptor->isCameraClosed();
    const bool preview = m_adaptor->isInPreview();
    // A restart needs both a change and something running. With the camera closed and no preview,
    // a new device is chosen without opening it.
    const bool needOpen = (!closed || preview) && changed;
    logMessage(kCaptureTag, 2, "video: updateCapture needOpen:%d", int(needOpen));
    // selectCamera passes no name, which leaves the stored one untouched.
    if (!devName.isEmpty())
        OvCache::instance()->set(devName, QString::fromLatin1(kDeviceNameKey));
    // The old device is stopped before chooseDev and the new one started after it. A preview takes
    // precedence over the camera and is closed and reopened by whoever listens to
    // sigPreviewChanged.
    if (needOpen) {
        if (preview)
            emit sigPreviewChanged(false);
        else
            m_adaptor->stopCamera(1);
    }
    const QByteArray id = devId.toUtf8();
    m_adaptor->chooseDev(RookSDK::OvMediaDevType(0), id.constData(), "", false);
    if (needOpen) {
        if (preview)
            emit sigPreviewChanged(true);
        else
            m_adaptor->startCamera(false, 1);
    }
}

void VideoCaptureManager::selectCamera(const QString &devId)
{
    if (devId.isEmpty())
        return;
    for (OvVideoCapture &capture : m_cameraList) {
        if (capture.devId != devId) {
            capture.isSelected = false;
            continue;
        }
        if (capture.isSelected)
            continue;
        OvCache::instance()->set(devId, QString::fromLatin1(kChosenCameraKey));
        // The idle flag stands in for changed: a running camera or preview restarts only if the
        // last reported call state was 0. Otherwise the engine is just told the new device.
        updateCapture(devId, QString(), m_idleCall);
        capture.isSelected = true;
        m_currentId = devId;
    }
}
