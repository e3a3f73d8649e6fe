#pragma once

#include <QString>
#include <QStringList>

// File-name rules of the chat's files; pure functions over names and folders.
namespace IMFiles {

// The user's Downloads folder, made when it is missing.
QString downloadsFolder();
// The last part of a name the engine or the server proposes (quotes, "/" and "\" parts dropped).
QString plainFileName(const QString &reported, const QString &address);
// "base(n).ext" for a name whose base ends at its first dot and whose extension follows its last one;
// n is one more than the highest number among the existing names of that form, 1 when there is none.
QString numberedName(const QString &name, const QStringList &existingNames);
// Documents, pictures and media may be opened with their handler; anything else (programs, scripts,
// unknown kinds) is only shown in its folder.
bool mayOpenDirectly(const QString &path);

} // namespace IMFiles
