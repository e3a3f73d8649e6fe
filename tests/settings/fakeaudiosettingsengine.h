/*
 * Stands in for the audio engine without touching a device. Requests that change something are
 * turned into short texts in one list, in call order, while reads return the public fields and
 * leave no trace. A test sets the fields, drives the page and compares takeRequests() with the
 * texts it expects.
 */
#pragma once

#include <ovaudiosettingsengine.h>

#include <QStringList>

// The audio page's engine for tests: lists and levels set by the test, every request written down.
class FakeAudioSettingsEngine : public OvAudioSettingsEngine
{
public:
    // Type 1 gives the microphones; any other number gives the speakers.
    QList<OvAudioDevice> devices(int type) const override { return type == 1 ? mics : speakers; }
    void chooseDevice(int type, int index) override
    {
        note(QStringLiteral("choose %1 %2").arg(type).arg(index));
    }
    void startManagedCapture() override { note(QStringLiteral("managed capture")); }
    void startAudioCapture() override { note(QStringLiteral("start capture")); }
    void stopAudioCapture() override { note(QStringLiteral("stop capture")); }
    int speakerVolume() override { return speakerVolumeValue; }
    int micVolume() override { return micVolumeValue; }
    // Only the request is noted: speakerVolume() keeps returning speakerVolumeValue until the test
    // changes it.
    void setSpeakerVolume(int volume) override { note(QStringLiteral("speaker volume %1").arg(volume)); }
    void setMicVolume(int volume) override { note(QStringLiteral("mic volume %1").arg(volume)); }
    int speakerPeak() override { return speakerPeakValue; }
    int micPeak() override { return micPeakValue; }
    void startRing(const QString &path) override { note(QStringLiteral("ring ") + path); }
    void stopRing() override { note(QStringLiteral("stop ring")); }
    // A bool is formatted as a number, so enabling is noted as "listener 1" and disabling as
    // "listener 0".
    void enableListenerTest(bool enable) override { note(QStringLiteral("listener %1").arg(enable)); }
    void setAutoAdjustMic(bool on) override { note(QStringLiteral("auto mic %1").arg(on)); }
    void setUnmuteQuery(bool enable) override { note(QStringLiteral("unmute query %1").arg(enable)); }

    // Empties the list while returning it, so a second call gives only what came in between.
    QStringList takeRequests() { return std::exchange(requests, {}); }

    QList<OvAudioDevice> mics;
    QList<OvAudioDevice> speakers;
    int speakerVolumeValue = 0;
    int micVolumeValue = 0;
    int speakerPeakValue = 0;
    int micPeakValue = 0;
    QStringList requests;

private:
    void note(const QString &request) { requests.append(request); }
};
