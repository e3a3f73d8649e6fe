#pragma once

#include <QString>
#include <QStringList>

// The naming rules of the AI video effect entries and of the background files in the user's folder. Entry
// ids end up in file paths and settings keys, so an id that could leave the folder is never accepted.
// Pure functions; safe on any thread.
namespace AIVideoRules {

// What a stored background id stands for.
enum BackgroundKind { KindNone = 0, KindBlur = 1, KindServer = 2, KindBuiltIn = 3, KindUpload = 4 };
BackgroundKind backgroundKind(const QString &id);

// Letters, digits and underscores only: usable as a file name and a key segment as it stands.
bool isSafeEntryId(const QString &id);

// "v1" … "v10", ids of older versions, as "vb_00" … "vb_09"; any other id unchanged.
QString modernBackgroundId(const QString &id);

// The number after the last underscore; 0 when there is none.
int numberAfterLastUnderscore(const QString &id);

// The number of a server background "vbr_NN", the position of its address in the server's list; -1 for
// any other id.
int serverBackgroundIndex(const QString &id);

// The number of the next upload: one more than the highest "vbc_<n>" among the file names and ids given,
// 0 when there is none. Names containing "thumbnail.jpg" do not count.
int nextCustomNumber(const QStringList &namesAndIds);

// "vbc_" or "vbr_" with the number in at least two digits.
QString customBackgroundId(int number);
QString serverBackgroundId(int index);

} // namespace AIVideoRules
