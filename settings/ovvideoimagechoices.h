#pragma once

// The video page's stored image choices, as the engine takes them. Shared by the page and the sign-in,
// which hands them to the engine before any page is opened.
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
