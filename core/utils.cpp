/*
 * Gathers helpers for a Qt widgets client: checks on typed text, wrapping and shortening of text
 * by its measured width, file and picture handling, and queries about the system's version,
 * network interfaces and proxy. The pattern validators go through matchesWholeText(), the two
 * character filters share supportedRanges(), and the wrapping functions rest on wrapTextToWidth().
 * The only changeable state kept between calls is the quit hook, which must be set before
 * showMessageAndQuit() gets its confirmation, or no cleanup runs.
 */
#include "utils.h"

#include "logging.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHostAddress>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QNetworkInterface>
#include <QNetworkProxy>
#include <QOperatingSystemVersion>
#include <QRegularExpression>
#include <QSet>
#include <QSysInfo>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>
#include <QVector>
#include <QVersionNumber>
#include <QWidget>

#include <algorithm>

#include <cmath>

namespace {

// The sample request that asks the system which proxy it would use towards the maker's site.
const char kMakerWebSite[] = "https://www.velmora.com/";

constexpr char kPasswordPunctuation[] = "-().&@?'\"#,/+!$%*~`^=_{}|[];:";
static_assert(sizeof(kPasswordPunctuation) - 1 == 29, "the password punctuation set has 29 characters");

constexpr int kMinPasswordLength = 8;
constexpr int kMaxPasswordLength = 64;
constexpr int kQuitDelayMs = 500;

QuitCleanupHook g_quitCleanupHook = nullptr;

bool isPasswordPunctuation(QChar c)
{
    return QLatin1String(kPasswordPunctuation).contains(c);
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isAsciiLower(QChar c)
{
    return c >= QLatin1Char('a') && c <= QLatin1Char('z');
}

bool isAsciiUpper(QChar c)
{
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
}

bool hasPasswordLength(const QString &text)
{
    return text.size() >= kMinPasswordLength && text.size() <= kMaxPasswordLength;
}

// anchoredPattern() encloses the whole pattern, so both sides of a "|" are anchored. It also
// refuses a trailing line break, which a plain "$" would let through.
bool matchesWholeText(const QString &pattern, const QString &text)
{
    const QRegularExpression expression(QRegularExpression::anchoredPattern(pattern));
    return expression.match(text).hasMatch();
}

// Replaces each "\uXXXX" by its code unit; the search resumes right after the inserted character.
QString decodeUnicodeEscapes(QString text)
{
    static const QRegularExpression escape(QStringLiteral("\\\\u([0-9a-fA-F]{4})"));
    int from = 0;
    for (;;) {
        const QRegularExpressionMatch match = escape.match(text, from);
        if (!match.hasMatch())
            return text;
        const QChar decoded(ushort(match.capturedRef(1).toUShort(nullptr, 16)));
        text.replace(match.capturedStart(), match.capturedLength(), decoded);
        from = match.capturedStart() + 1;
    }
}

// Text in Chinese characters has no spaces between words, so a line may also break at ideographs,
// CJK punctuation and full-width forms.
bool isWrapBreakCharacter(QChar c)
{
    const ushort u = c.unicode();
    return u == ' ' || (u >= 0x4E00 && u <= 0x9FA5) || (u >= 0x3000 && u <= 0x303F) ||
           (u >= 0xFF00 && u <= 0xFFEF);
}

const QString kEllipsis = QStringLiteral("...");

// Drops the last character while text + "..." is still wider than width.
QString chopUntilEllipsisFits(QString text, const QFontMetrics &metrics, int width)
{
    // The returned text comes without the dots, which the caller adds. It is empty when not even
    // one character fits beside them.
    while (!text.isEmpty() && metrics.horizontalAdvance(text + kEllipsis) > width)
        text.chop(1);
    return text;
}

// QFileInfo caches what it has read, so a new object is made for each call. saveProfileImage()
// depends on this, as it rewrites the same file and measures it again.
qint64 fileSize(const QString &path)
{
    return QFileInfo(path).size();
}

} // namespace

// Needs 8 to 64 characters with at least one ASCII digit, lower-case and upper-case letter;
// punctuation from the set is allowed but not required. "Passw0rd" passes, "passw0rd" lacks the
// upper-case letter, and a space or an accented letter fails the whole text.
bool isValidPassword(const QString &text)
{
    if (!hasPasswordLength(text))
        return false;
    bool digit = false;
    bool lower = false;
    bool upper = false;
    for (const QChar c : text) {
        digit = digit || isAsciiDigit(c);
        lower = lower || isAsciiLower(c);
        upper = upper || isAsciiUpper(c);
        if (!isAsciiDigit(c) && !isAsciiLower(c) && !isAsciiUpper(c) && !isPasswordPunctuation(c))
            return false;
    }
    return digit && lower && upper;
}

// Asks for something else than isValidPassword(): one letter, digit or underscore plus one
// punctuation character, with other characters tolerated. "aaaaaaa!" passes here but has neither
// the digit nor the upper-case letter needed there.
bool isComplexPassword(const QString &text)
{
    if (!hasPasswordLength(text))
        return false;
    bool word = false;
    bool punctuation = false;
    for (const QChar c : text) {
        word = word || c.isLetter() || c.isDigit() || c == QLatin1Char('_');
        punctuation = punctuation || isPasswordPunctuation(c);
    }
    return word && punctuation;
}

bool isValidEmail(const QString &text)
{
    return matchesWholeText(
        QStringLiteral("^[a-zA-Z0-9_-][+.a-zA-Z0-9_-]*@[a-zA-Z0-9_-]+(\\.[a-zA-Z0-9_-]+)+$"), text);
}

bool isValidPhoneNumber(const QString &text)
{
    // The lookahead keeps "+86-" numbers out of the general second form, so they must have exactly
    // 11 digits: "+86-123" fails although "+1-123" passes.
    return matchesWholeText(QStringLiteral("\\+86-\\d{11}|(?!\\+86-)\\+\\d{1,4}-\\d{1,}"), text);
}

bool isDigitsOnly(const QString &text)
{
    return matchesWholeText(QStringLiteral("^[0-9]+$"), text);
}

bool isBlankText(const QString &text)
{
    return text.trimmed().isEmpty();
}

namespace {
// Reads a ';'-separated list of character-class bodies into code-point ranges. No pattern is built from
// the server's text.
QVector<QPair<uint, uint>> supportedRanges(const QString &allowed)
{
    // Escapes are decoded before the list is split, so an escaped ";" or "-" acts just like a
    // plain one.
    QString list = decodeUnicodeEscapes(allowed);
    if (list.endsWith(QLatin1Char(';')))
        list.chop(1);

    // Each item is read as the body of a character class: "x-y" between two characters is a range, every
    // other character stands for itself.
    QVector<QPair<uint, uint>> ranges;
    // Working on code points makes a surrogate pair one character, including a pair written as two
    // escapes.
    const QVector<uint> codePoints = list.toUcs4();
    QVector<uint> item;
    auto takeItem = [&ranges, &item] {
        for (int i = 0; i < item.size(); ++i) {
            // A hyphen makes a range only with a character on both sides. "a-z_" gives a to z and
            // "_", while "a-" gives "a" and "-". The jump of 2 plus the loop's own step passes all
            // three characters of a range.
            if (i + 2 < item.size() && item.at(i + 1) == '-') {
                ranges.append({item.at(i), item.at(i + 2)});
                i += 2;
            } else {
                ranges.append({item.at(i), item.at(i)});
            }
        }
        item.clear();
    };
    for (const uint codePoint : codePoints) {
        if (codePoint == ';')
            takeItem();
        else
            item.append(codePoint);
    }
    // The last item has no ";" after it and is taken here; an empty item adds no range.
    takeItem();
    return ranges;
}

bool inRanges(const QVector<QPair<uint, uint>> &ranges, uint codePoint)
{
    return std::any_of(ranges.cbegin(), ranges.cend(), [codePoint](const QPair<uint, uint> &r) {
        return codePoint >= r.first && codePoint <= r.second;
    });
}
} // namespace

// Every code point of the text must lie in some range, so an empty text passes whatever the list
// holds.
bool matchesSupportedCharacters(const QString &text, const QString &allowed)
{
    if (allowed.isEmpty())
        return true;
    const QVector<QPair<uint, uint>> ranges = supportedRanges(allowed);
    const QVector<uint> codePoints = text.toUcs4();
    return std::all_of(codePoints.cbegin(), codePoints.cend(),
                       [&ranges](uint codePoint) { return inRanges(ranges, codePoint); });
}

QString keepSupportedCharacters(const QString &text, const QString &allowed)
{
    if (allowed.isEmpty())
        return text;
    const QVector<QPair<uint, uint>> ranges = supportedRanges(allowed);
    QVector<uint> kept;
    for (const uint codePoint : text.toUcs4()) {
        if (inRanges(ranges, codePoint))
            kept.append(codePoint);
    }
    return QString::fromUcs4(kept.constData(), kept.size());
}

QString accountInputPattern()
{
    // The pattern has its own anchors. White space around the entry is accepted, but at least one
    // of the listed characters is required.
    return QStringLiteral("^\\s*[a-zA-Z0-9\\.#\\*@]+\\s*$");
}

int textWidth(const QFontMetrics &metrics, const QString &text)
{
    return metrics.horizontalAdvance(text);
}

// Text that already fits is left untouched, "<br/>" included, and counts as one line. Otherwise
// result collects finished lines, line holds the current one up to its last break point, and word
// holds what came since. With one unit per character, width 5 and separator "\n", "ab cde fg"
// without long-word breaking becomes "ab ", "cde" and " fg", and 3 is returned.
int wrapTextToWidth(QString &text, const QFontMetrics &metrics, int width, bool breakLongWords,
                    const QString &separator)
{
    if (metrics.horizontalAdvance(text) <= width)
        return 1;

    QString source = text;
    // With "\n" as separator, each "<br/>" turns into a forced line end in the loop below.
    source.replace(QLatin1String("<br/>"), separator);
    QString result;
    QString line;
    QString word;
    int lines = 1;
    for (const QChar c : qAsConst(source)) {
        if (c == QLatin1Char('\n')) {
            result += line + word + c;
            line.clear();
            word.clear();
            ++lines;
        } else if (isWrapBreakCharacter(c)) {
            // A break character that directly follows another is measured itself; after a word,
            // only the text up to the word's end is measured.
            const QString probe = word.isEmpty() ? line + c : line + word;
            if (metrics.horizontalAdvance(probe) <= width) {
                line += word + c;
                word.clear();
            } else {
                // The pending word no longer fits, so the line closes before it. The word opens
                // the next line, and the break character stays pending behind it.
                result += line + separator;
                line = word;
                word = c;
                ++lines;
            }
        } else if (breakLongWords && metrics.horizontalAdvance(line + word + c) >= width) {
            // line and word are closed together, so the cut falls inside the word. Because the
            // test is ">=", such a line stays below the width: at width 5, "abcdefgh" becomes
            // "abcd" and "efgh".
            result += line + word + separator;
            line.clear();
            word = c;
            ++lines;
        } else {
            word += c;
        }
    }

    if (!line.isEmpty() || !word.isEmpty()) {
        if (metrics.horizontalAdvance(line + word) <= width) {
            result += line + word;
        } else if (line.isEmpty()) {
            // A single word without a break point stays whole, even when it is wider than the
            // line.
            result += word;
        } else {
            result += line + separator + word;
            // The last word went onto a line of its own.
            if (!word.isEmpty())
                ++lines;
        }
    }

    if (!separator.isEmpty() && result.endsWith(separator))
        result.chop(separator.size());
    // A text consisting of one separator would end up empty here; the caller's text is then kept.
    if (!result.isEmpty())
        text = result;
    return lines;
}

QString wrapTextForWidget(const QWidget *widget, const QString &text, bool lessFontSize)
{
    int width = widget->width();
    // QFontInfo gives the pixel size in use, whereas QFont::pixelSize() is -1 for a font set in
    // points.
    if (lessFontSize)
        width -= QFontInfo(widget->font()).pixelSize();
    QString wrapped = text;
    wrapTextToWidth(wrapped, widget->fontMetrics(), width, lessFontSize, QStringLiteral("\n"));
    return wrapped;
}

// Besides counting, this rewrites the caller's text with the line breaks inserted.
int wrappedLineCount(const QWidget *widget, QString &text, bool breakLongWords)
{
    return wrapTextToWidth(text, widget->fontMetrics(), widget->width(), breakLongWords,
                           QStringLiteral("\n"));
}

void wrapTextToLabelHtml(QLabel *label, const QString &text)
{
    label->setTextFormat(Qt::RichText);
    if (text.isEmpty()) {
        label->setText(QString());
        return;
    }
    QString wrapped = text;
    // Rich text shows "\n" as mere white space, so the lines are joined by "<br>" instead.
    wrapTextToWidth(wrapped, label->fontMetrics(), label->width(), false, QStringLiteral("<br>"));
    label->setText(QLatin1String("<div align=\"left\">") + wrapped + QLatin1String("</div>"));
}

QString elideText(const QString &text, int width, const QFont &font)
{
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    QString kept = chopUntilEllipsisFits(text, metrics, width);
    // Four more characters go after the dots already fit. With one unit per character and width
    // 10, a 12-character text is cut to 7, then to 3, and ends 6 wide; a remainder of four or
    // fewer leaves only the dots.
    kept.chop(4);
    return kept + kEllipsis;
}

QString elideTextToWidth(const QString &text, int width, const QFont &font)
{
    const QFontMetrics metrics(font);
    const int at = text.indexOf(QLatin1Char('@'));
    // Without an "@" there is no domain to keep, so the text comes back whole even when it is too
    // wide.
    if (metrics.horizontalAdvance(text) <= width || at < 0)
        return text;
    const QString domain = text.mid(at);
    QString name = chopUntilEllipsisFits(text.left(at), metrics, width);
    name.chop(domain.size() + 1);
    return name + kEllipsis + domain;
}

void setFontRecursively(QWidget *widget, const QFont &font)
{
    if (!widget)
        return;
    widget->setFont(font);
    // A font set on a child itself wins over an inherited one, so each descendant is given the
    // font explicitly.
    const QList<QWidget *> children = widget->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *child : children)
        setFontRecursively(child, font);
}

QSize sizeDividedBy(const QSize &size, double factor)
{
    // Halves round upwards: 5 divided by 2 gives 3. The factor must not be 0, as the infinite
    // quotient has no int value.
    const auto divided = [factor](int value) { return int(std::floor(value / factor + 0.5)); };
    return QSize(divided(size.width()), divided(size.height()));
}

bool removeExistingPath(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    // exists() follows links, so a link whose target is gone counts as missing and stays in place.
    if (!info.exists())
        return false;
    // A link to a folder is removed as a link; its target's contents are not ours to delete.
    if (info.isDir() && !info.isSymLink())
        return QDir(path).removeRecursively();
    return QFile::remove(path);
}

QFileInfoList listFileInfos(const QString &folder, const QString &nameFilter)
{
    // QDir takes an empty path as the current folder, so without this check its files would be
    // listed.
    if (folder.isEmpty() || nameFilter.isEmpty())
        return QFileInfoList();
    return QDir(folder).entryInfoList(QStringList(nameFilter), QDir::Files, QDir::Name);
}

QStringList listFilesInDir(const QString &folder, const QString &nameFilter)
{
    if (folder.isEmpty() || nameFilter.isEmpty())
        return QStringList();
    return QDir(folder).entryList(QStringList(nameFilter), QDir::Files, QDir::Name);
}

QString homeDirName()
{
    return QDir::home().dirName();
}

qint64 secondsSinceEpoch(const QDateTime &dateTime)
{
    return dateTime.toSecsSinceEpoch();
}

ProfileImage saveProfileImage(const QString &path, const QSize &targetSize, qint64 byteLimit)
{
    const QFileInfo source(path);
    // An empty result tells the caller to use the source itself, which is already small enough.
    if (source.size() <= byteLimit)
        return ProfileImage();

    // The shrunken copy goes to the temporary folder so that no file beside the user's picture is touched.
    const QString suffix = source.suffix();
    // QTemporaryFile replaces the X's and keeps the suffix: "cat.jpg" becomes "cat_", six
    // generated characters and ".jpg".
    QString nameTemplate =
        QDir::tempPath() + QLatin1Char('/') + source.completeBaseName() + QLatin1String("_XXXXXX");
    if (!suffix.isEmpty())
        nameTemplate += QLatin1Char('.') + suffix;
    QTemporaryFile file(nameTemplate);
    // The copy must outlive this object, as the caller still has to upload it.
    file.setAutoRemove(false);
    if (!file.open()) {
        logMessage("UI", 2, "%s, cannot create a temporary file: %s", "saveProfileImage",
                   file.errorString().toUtf8().constData());
        return ProfileImage();
    }
    ProfileImage result;
    // Set before the picture is loaded, so that the caller learns of the file and can remove it
    // even when a later step fails.
    result.path = file.fileName();
    file.close();

    QImage image(path);
    if (image.isNull()) {
        logMessage("UI", 2, "%s, cannot load the picture", "saveProfileImage");
        return result;
    }
    image = image.scaled(targetSize, Qt::KeepAspectRatio, Qt::FastTransformation)
                .scaled(targetSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);

    const QByteArray format = suffix.isEmpty() ? QByteArray("PNG") : suffix.toLatin1();
    bool saved = image.save(result.path, format.constData());
    // The first save used the default quality. Each round overwrites the copy 5 points lower, from
    // 95 down to 0, until it fits or a save fails.
    for (int quality = 95; saved && quality >= 0 && fileSize(result.path) > byteLimit; quality -= 5)
        saved = image.save(result.path, format.constData(), quality);
    // A copy still above the limit is no use for the upload.
    result.saved = saved && fileSize(result.path) <= byteLimit;
    return result;
}

QString osVersionString()
{
    const QOperatingSystemVersion current = QOperatingSystemVersion::current();
    QString name = current.name();
    int major = current.majorVersion();
    int minor = current.minorVersion();
    int micro = current.microVersion();
    // QOperatingSystemVersion has no name for Linux, so the distribution's own data is used:
    // "ubuntu" with "22.04" gives "ubuntu22-4-0".
    if (name.isEmpty()) {
        name = QSysInfo::productType();
        const QVersionNumber version = QVersionNumber::fromString(QSysInfo::productVersion());
        major = version.majorVersion();
        minor = version.minorVersion();
        micro = version.microVersion();
    }
    // A version part the system does not report counts as 0.
    return name + QString::number(qMax(0, major)) + QLatin1Char('-') + QString::number(qMax(0, minor)) +
           QLatin1Char('-') + QString::number(qMax(0, micro));
}

QString macAddressForIp(const QString &ip)
{
    const QHostAddress address(ip);
    // Host names are not resolved; text that is no IP address ends here with an empty result.
    if (address.isNull())
        return QString();
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &networkInterface : interfaces) {
        const QList<QNetworkAddressEntry> entries = networkInterface.addressEntries();
        for (const QNetworkAddressEntry &entry : entries) {
            if (entry.ip() == address)
                return networkInterface.hardwareAddress();
        }
    }
    return QString();
}

bool findSystemHttpProxy(QNetworkProxy &proxy)
{
    const QNetworkProxyQuery query{QUrl(QLatin1String(kMakerWebSite))};
    const QList<QNetworkProxy> proxies = QNetworkProxyFactory::systemProxyForQuery(query);
    // The system lists its proxies by preference, so the first HTTP one is taken. When there is
    // none, the caller's proxy stays unchanged.
    for (const QNetworkProxy &candidate : proxies) {
        if (candidate.type() == QNetworkProxy::HttpProxy) {
            proxy = candidate;
            return true;
        }
    }
    return false;
}

void setQuitCleanupHook(QuitCleanupHook hook)
{
    // There is one slot: a later hook replaces the earlier one, and nullptr turns the cleanup off.
    g_quitCleanupHook = hook;
}

void showMessageAndQuit(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok);
    // With a single button, Escape or closing the box counts as Ok too.
    if (box.exec() != QMessageBox::Ok)
        return;
    if (g_quitCleanupHook)
        g_quitCleanupHook();
    // The call returns at once and the event loop runs on for 500 ms, so code after the call is
    // still executed.
    QTimer::singleShot(kQuitDelayMs, qApp, &QCoreApplication::quit);
}
