#pragma once

#include "upgradetypes.h"

#include <QString>

// Where the offered package lies and whether it is the one the check result describes. The package path is
// built from the server's file name, so it is accepted only as a plain name inside the "app" folder: every
// existence test, digest, removal and launch goes through upgradePackagePath. Pure functions, any thread.

// The package's path in appDir, or an empty text (with the reason in refusal) when the file name is empty,
// holds a separator or "..", or the update has no folder or one other than appDir.
QString upgradePackagePath(const UpgradeInfo &info, const QString &appDir, QString *refusal = nullptr);

// The file's MD5 in lower-case hexadecimal, read in chunks; an empty text when it cannot be read.
QString packageDigest(const QString &path);

// Whether the file reads and its digest equals expected exactly; an empty expected digest never matches.
bool packageDigestMatches(const QString &path, const QString &expected);

// Deletes every file directly in dir (sub-folders stay); whether the folder existed.
bool removeFilesIn(const QString &dir);
