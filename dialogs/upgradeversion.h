#pragma once

#include <QString>

#include <optional>

// The rules that decide an update: versions are compared part by part (a middle part of 100 or more never
// spills into the part before it), the build last; the server's lowest supported version arrives as a code
// part0 × 10000 + part1 × 100 + part2. Pure functions, any thread.
struct UpgradeVersion
{
    int major = 0;
    int minor = 0;
    int patch = 0;
    int build = 0;
};

// One to four decimal numbers joined by "."; anything else (an empty text, an empty or non-numeric part)
// has no version.
std::optional<UpgradeVersion> parseUpgradeVersion(const QString &text);

// The client's own version: the given text, else the application's version when the text does not parse.
std::optional<UpgradeVersion> ownUpgradeVersion(const QString &userDefined, const QString &application);

// Whether offered is newer than own: a greater part, or the same three parts and a greater build.
bool isNewerVersion(const UpgradeVersion &offered, const UpgradeVersion &own);

// Whether own lies below the lowest supported version code (the build plays no part); a code of 0 or less
// supports every version.
bool isBelowMinimumVersion(const UpgradeVersion &own, int minVersionCode);
