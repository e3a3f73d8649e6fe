#pragma once

#include <QFileInfoList>
#include <QSize>
#include <QString>
#include <QStringList>

class QDateTime;
class QFont;
class QFontMetrics;
class QLabel;
class QNetworkProxy;
class QWidget;

// Input validators; a whole-text rule must match the entire text.
bool isValidPassword(const QString &text);
bool isComplexPassword(const QString &text);
bool isValidEmail(const QString &text);
bool isValidPhoneNumber(const QString &text);
bool isDigitsOnly(const QString &text);
bool isBlankText(const QString &text);
// allowed: ';'-separated character-class bodies ("a-z", "\u4e00-\u9fa5", "_"), each character possibly
// written as "\uXXXX"; a range is "x-y" between two characters. Empty allows everything.
bool matchesSupportedCharacters(const QString &text, const QString &allowed);
// The characters of text that the same list allows, in order.
QString keepSupportedCharacters(const QString &text, const QString &allowed);

// Validator pattern of account and meeting-number inputs.
QString accountInputPattern();

int textWidth(const QFontMetrics &metrics, const QString &text);
// Wraps text in place so that each line fits width; returns the number of lines.
int wrapTextToWidth(QString &text, const QFontMetrics &metrics, int width, bool breakLongWords,
                    const QString &separator);
// lessFontSize narrows the width by the font's pixel size and also breaks long words.
QString wrapTextForWidget(const QWidget *widget, const QString &text, bool lessFontSize);
int wrappedLineCount(const QWidget *widget, QString &text, bool breakLongWords);
void wrapTextToLabelHtml(QLabel *label, const QString &text);
QString elideText(const QString &text, int width, const QFont &font);
// Shortens the part before '@' and keeps the domain whole.
QString elideTextToWidth(const QString &text, int width, const QFont &font);
void setFontRecursively(QWidget *widget, const QFont &font);
QSize sizeDividedBy(const QSize &size, double factor);

// Returns whether the path existed and was deleted.
bool removeExistingPath(const QString &path);
QFileInfoList listFileInfos(const QString &folder, const QString &nameFilter);
QStringList listFilesInDir(const QString &folder, const QString &nameFilter);
QString homeDirName();
qint64 secondsSinceEpoch(const QDateTime &dateTime);

struct ProfileImage
{
    // True when path holds a shrunken copy within the byte limit to upload instead of the source.
    bool saved = false;
    // A temporary file the caller removes once the upload is done; empty when none was made.
    QString path;
};
ProfileImage saveProfileImage(const QString &path, const QSize &targetSize, qint64 byteLimit);

QString osVersionString();
QString macAddressForIp(const QString &ip);
bool findSystemHttpProxy(QNetworkProxy &proxy);

// Runs after the user confirmed the quitting message, before the application quits.
using QuitCleanupHook = void (*)();
void setQuitCleanupHook(QuitCleanupHook hook);
// Shows a modal message box and quits the application once it is confirmed.
void showMessageAndQuit(const QString &text);
