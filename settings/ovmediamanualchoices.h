#pragma once

#include "ovmediamanualengine.h"

#include <QString>
#include <QVector>

// The advanced media choices: each list of the advanced media page with the engine option it sets, the
// two keys that keep its list index and engine value, and its entries. Shared by the page and the sign-in,
// which hands the stored choices to the engine before any page is opened.
enum OvManualRestartHint { OvManualNoHint, OvManualCaptureHint, OvManualRenderHint };

struct OvManualChoice
{
    const char *text; // translated in the context "OvMediaManualSettingPage" unless a technique's name
    int type;
    bool translated;
};

struct OvManualChoiceList
{
    const char *boxName;
    int item;
    QString (*indexKey)();
    QString (*dataKey)();
    bool audio;
    // Capture and render methods reach the engine at its start only.
    bool toEngine;
    OvManualRestartHint hint;
    QVector<OvManualChoice> choices;
};

constexpr int autoMicVolumeItem = 3; // the audio page's: 1 on, 2 off
constexpr int voiceEnhancementItem = 4;

const QVector<OvManualChoiceList> &manualChoiceLists();
// The stored choices the engine takes while running, in the page's order: operating-system processing,
// echo cancellation, noise suppression, voice enhancement, hardware encoding and decoding.
QVector<OvManualMediaChoice> storedManualMediaChoices();
// Those and the audio page's automatic microphone volume, as the engine needs them after a sign-in.
QVector<OvManualMediaChoice> signInManualMediaChoices();
