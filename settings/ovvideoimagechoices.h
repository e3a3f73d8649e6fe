#pragma once

class OvVideoSettingsEngine;

// The video page's stored image choices, as the engine takes them. Shared by the pages of both generations
// and the sign-in, which hands them to the engine before any page is opened.
constexpr int videoDenoiserMode = 0;
constexpr int videoDenoiserLevel = 50;
constexpr int defaultVideoLightLevel = 50;

struct OvVideoImageChoice
{
    bool enabled = false;
    int mode = 0;
    int level = 0;
};

OvVideoImageChoice storedDenoiseChoice();
OvVideoImageChoice storedLowLightChoice();

// Each change is stored and then sent with the rest of its stored choice.
void storeDenoise(OvVideoSettingsEngine *engine, bool on);
void storeLowLightSwitch(OvVideoSettingsEngine *engine, bool on);
void storeLowLightMode(OvVideoSettingsEngine *engine, int mode);
void storeLowLightLevel(OvVideoSettingsEngine *engine, int level);
void sendStoredLowLight(OvVideoSettingsEngine *engine);
// The digital human takes the picture over: both options go off, the stored choices wait for its end.
void suspendImageChoices(OvVideoSettingsEngine *engine);
