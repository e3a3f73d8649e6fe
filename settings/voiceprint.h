#pragma once

#include <QString>

// The user's analysed voice, which the engine keeps as "pse_emb" in the folder "pse" of the user's profile
// folder (the folder USERPROFILE names, else the home folder). The client only looks for it and deletes it.
QString voicePrintFolder();
QString voicePrintFileName();
// Whether the folder holds a file (not a link) matching the name filter; false for a missing folder.
bool findVoicePrintFile(const QString &folder, const QString &nameFilter);
// Whether the file was removed.
bool deleteVoicePrintFile(const QString &path);
