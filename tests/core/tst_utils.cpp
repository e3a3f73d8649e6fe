/*
 * Tests the free helper functions of utils.h: validators, text wrapping and eliding, file and
 * picture handling, system queries and the quit dialog. Table-driven tests take their rows from
 * the matching _data function. Text tests measure with the font of testFont() and derive their
 * expected widths from it, so they don't depend on fixed pixel numbers. Picture tests that expect
 * a copy redirect TMPDIR into m_tempRoot to see where it is put, and cleanup() sets TMPDIR back
 * after each test. The quit test has to stay last.
 */
#include "utils.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QHostAddress>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QMessageBox>
#include <QNetworkInterface>
#include <QNetworkProxy>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVersionNumber>

namespace {

using Validator = bool (*)(const QString &);

// Occurs in none of the texts that are wrapped here, so splitting at it gives back exactly the
// lines.
const QString kSeparator = QStringLiteral("|");

QFont testFont()
{
    // A font with both Latin and CJK glyphs; every width below is measured with it, never assumed.
    QFont font(QStringLiteral("WenQuanYi Micro Hei Mono"));
    // Pixels instead of points, so that widths don't vary with the screen's resolution setting.
    font.setPixelSize(14);
    return font;
}

QString repeated(const QString &unit, int count)
{
    return unit.repeated(count);
}

// Number of characters of text, from the front, that fit with "..." into width.
int longestPrefixWithEllipsis(const QString &text, const QFontMetrics &metrics, int width)
{
    // Each step measures the next longer prefix together with the dots and stops at the first that
    // is too wide. The result is 0 if not even one character fits beside the dots.
    int length = 0;
    while (length < text.size() &&
           metrics.horizontalAdvance(text.left(length + 1) + QStringLiteral("...")) <= width)
        ++length;
    return length;
}

bool writeNoisyImage(const QString &path, const QSize &size, const char *format)
{
    QImage image(size, QImage::Format_RGB32);
    // Random pixels compress badly, so the files are large and shrinking makes a clear difference;
    // the fixed seed gives the same picture in each run.
    QRandomGenerator generator(7);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, generator.generate() | 0xff000000u);
    }
    // The format is passed explicitly because one test saves to a path without an extension, from
    // which Qt couldn't tell it.
    return image.save(path, format);
}

int g_quitHookCalls = 0;
void countQuitHookCall()
{
    ++g_quitHookCalls;
}

const char *const kProxyVariables[] = {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY",
                                       "all_proxy",  "ALL_PROXY",  "no_proxy",    "NO_PROXY"};

} // namespace

// Qt Test runs the private slots in the order declared here, so moving a declaration changes the
// order of the tests.
class TestUtils : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void validatorsAcceptOnlyWhatTheirRuleAllows_data();
    void validatorsAcceptOnlyWhatTheirRuleAllows();
    void accountPatternAllowsSurroundingBlanks();
    void supportedCharactersAreClassBodies_data();
    void supportedCharactersAreClassBodies();

    void fittingTextIsLeftAsOneLine();
    void chineseTextBreaksBetweenAnyCharacters();
    void asciiWordsStayWholeAndEveryLineIsCounted();
    void longWordsBreakOnlyWhenAsked();
    void lineFeedKeepsWordsInOrder();
    void wrappedTextNeverEndsWithSeparator();
    void markupBreaksBecomeSeparators();
    void widgetWrapNarrowsByFontSizeWhenAsked();
    void wrappedLineCountWrapsInPlace();
    void labelGetsLeftAlignedHtml();
    void elideKeepsFittingTextAndShortensLongText();
    void elideToWidthKeepsTheDomain();
    void fontIsSetOnEveryDescendant();
    void sizeDivisionRoundsHalvesUp_data();
    void sizeDivisionRoundsHalvesUp();

    void removingReportsTheRealResult();
    void removingALinkToAFolderKeepsTheTarget();
    void listingReturnsMatchingFilesSortedByName();
    void homeDirNameIsLastComponentOfHome();
    void secondsAreCountedFromTheEpochInUtc();

    void pictureWithinLimitIsNotCopied();
    void largePictureIsShrunkIntoTemporaryFolder();
    void pictureWithoutExtensionIsSavedAsPng();
    void copyStillAboveLimitIsNotSaved();
    void unreadablePictureIsNotSaved();

    void osVersionNamesSystemAndThreeNumbers();
    void macAddressComesFromTheInterfaceOwningTheAddress();
    void systemHttpProxyIsFoundOnlyWhenConfigured();

    // Last: it leaves the quit timer running.
    void quitHookRunsOnlyAfterConfirmation();

private:
    QTemporaryDir m_tempRoot;
    // Null means that TMPDIR was not set at the start, which is different from set but empty.
    QByteArray m_savedTmpDir;
};

void TestUtils::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_tempRoot.isValid());
    m_savedTmpDir = qgetenv("TMPDIR");
    if (!QFontDatabase().families().contains(testFont().family()))
        qWarning("test font missing; widths are measured with the substitute");
}

void TestUtils::cleanup()
{
    // Qt Test calls cleanup() even after a failed check, so tests may change these variables
    // without restoring them. The proxy variables are removed and not set back to their earlier
    // values.
    for (const char *name : kProxyVariables)
        qunsetenv(name);
    if (m_savedTmpDir.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", m_savedTmpDir);
}

void TestUtils::validatorsAcceptOnlyWhatTheirRuleAllows_data()
{
    QTest::addColumn<QString>("validator");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");

    // 3 + 61 characters make 64, the longest password accepted. It has an upper-case letter, a
    // lower-case letter and a digit, so the row that adds one more fails by length alone.
    const QString longAscii = QStringLiteral("Aa1") + repeated(QStringLiteral("b"), 61);
    QTest::newRow("password: mix") << "isValidPassword"
                                   << "Abcdefg1" << true;
    QTest::newRow("password: punctuation") << "isValidPassword"
                                           << "Ab1-().&@?'\"#,/+!$%*~`^=_{}|[];:" << true;
    QTest::newRow("password: 64") << "isValidPassword" << longAscii << true;
    QTest::newRow("password: 65") << "isValidPassword" << (longAscii + "b") << false;
    // Seven characters with all three kinds present, so only the length is wrong; "Abcdefg1" above
    // shows that eight are enough.
    QTest::newRow("password: 7") << "isValidPassword"
                                 << "Abcde1f" << false;
    // This row and the next two have eight characters and lack just one of the three required
    // kinds.
    QTest::newRow("password: no digit") << "isValidPassword"
                                        << "Abcdefgh" << false;
    QTest::newRow("password: no upper") << "isValidPassword"
                                        << "abcdefg1" << false;
    QTest::newRow("password: no lower") << "isValidPassword"
                                        << "ABCDEFG1" << false;
    QTest::newRow("password: blank") << "isValidPassword"
                                     << "Abcd efg1" << false;
    QTest::newRow("password: chinese")
        << "isValidPassword" << QString("Abcdefg1" + QString(QChar(0x4E2D))) << false;
    // In a regular expression "$" also matches before a final line feed, so a pattern anchored
    // with it would let this text through.
    QTest::newRow("password: trailing line feed") << "isValidPassword"
                                                  << "Abcdefg1\n"
                                                  << false;
    // The less-than sign isn't among the punctuation accepted above, and one such character is
    // enough to refuse an otherwise valid password.
    QTest::newRow("password: other punctuation") << "isValidPassword"
                                                 << "Abcdefg1<" << false;

    QTest::newRow("complex: word and punctuation") << "isComplexPassword"
                                                   << "abcdefg!" << true;
    // Seven Chinese characters and "#" make eight: the length is counted in characters, not in
    // UTF-8 bytes, and Chinese counts as word characters, although isValidPassword refuses it.
    QTest::newRow("complex: any kind")
        << "isComplexPassword" << QString(repeated(QChar(0x4E2D), 7) + "#") << true;
    QTest::newRow("complex: no punctuation") << "isComplexPassword"
                                             << "abcdefgh" << false;
    QTest::newRow("complex: no word character") << "isComplexPassword"
                                                << "!!!!!!!!" << false;
    QTest::newRow("complex: short") << "isComplexPassword"
                                    << "abc!" << false;
    QTest::newRow("complex: 65") << "isComplexPassword" << QString(repeated("a", 64) + "!") << false;

    QTest::newRow("email: plain") << "isValidEmail"
                                  << "user@example.com" << true;
    QTest::newRow("email: plus and dots") << "isValidEmail"
                                          << "a+b.c@mail.example-x.org" << true;
    QTest::newRow("email: leading full stop") << "isValidEmail"
                                              << ".user@example.com" << false;
    QTest::newRow("email: domain without full stop") << "isValidEmail"
                                                     << "user@example" << false;
    QTest::newRow("email: two at signs") << "isValidEmail"
                                         << "user@@example.com" << false;
    QTest::newRow("email: trailing line feed") << "isValidEmail"
                                               << "user@example.com\n"
                                               << false;

    // After +86 just eleven digits pass, as the rows with ten and twelve show, while the eight
    // digits after +852 are accepted under another rule.
    QTest::newRow("phone: mainland eleven") << "isValidPhoneNumber"
                                            << "+86-13800138000" << true;
    QTest::newRow("phone: mainland ten") << "isValidPhoneNumber"
                                         << "+86-1380013800" << false;
    QTest::newRow("phone: mainland twelve") << "isValidPhoneNumber"
                                            << "+86-138001380001" << false;
    QTest::newRow("phone: hong kong") << "isValidPhoneNumber"
                                      << "+852-12345678" << true;
    QTest::newRow("phone: no plus") << "isValidPhoneNumber"
                                    << "852-12345678" << false;
    QTest::newRow("phone: five digit code") << "isValidPhoneNumber"
                                            << "+12345-1" << false;
    QTest::newRow("phone: no hyphen") << "isValidPhoneNumber"
                                      << "+8613800138000" << false;

    QTest::newRow("digits: digits") << "isDigitsOnly"
                                    << "0123" << true;
    QTest::newRow("digits: empty") << "isDigitsOnly"
                                   << "" << false;
    QTest::newRow("digits: letter") << "isDigitsOnly"
                                    << "12a" << false;
    QTest::newRow("digits: trailing line feed") << "isDigitsOnly"
                                                << "12\n"
                                                << false;
    // U+0661 is the Arabic-Indic digit one. A Unicode-aware digit test such as QChar::isDigit
    // would accept it, so the rule has to be 0 to 9.
    QTest::newRow("digits: non-ASCII digits") << "isDigitsOnly" << QString(QChar(0x0661)) << false;

    QTest::newRow("blank: empty") << "isBlankText"
                                  << "" << true;
    QTest::newRow("blank: white space") << "isBlankText"
                                        << " \t\r\n"
                                        << true;
    QTest::newRow("blank: text") << "isBlankText"
                                 << " a " << false;
}

void TestUtils::validatorsAcceptOnlyWhatTheirRuleAllows()
{
    QFETCH(QString, validator);
    QFETCH(QString, text);
    QFETCH(bool, expected);

    const QHash<QString, Validator> validators{
        {QStringLiteral("isValidPassword"), &isValidPassword},
        {QStringLiteral("isComplexPassword"), &isComplexPassword},
        {QStringLiteral("isValidEmail"), &isValidEmail},
        {QStringLiteral("isValidPhoneNumber"), &isValidPhoneNumber},
        {QStringLiteral("isDigitsOnly"), &isDigitsOnly},
        {QStringLiteral("isBlankText"), &isBlankText},
    };
    // value() would return a null function pointer for an unknown name, and calling that would
    // crash the whole run.
    QVERIFY(validators.contains(validator));
    QCOMPARE(validators.value(validator)(text), expected);
}

void TestUtils::accountPatternAllowsSurroundingBlanks()
{
    const QRegularExpression pattern(accountInputPattern());
    // An invalid pattern matches nothing, which would let the negative check below pass for the
    // wrong reason.
    QVERIFY(pattern.isValid());
    QVERIFY(pattern.match(QStringLiteral("  user.name#1*@x  ")).hasMatch());
    QVERIFY(!pattern.match(QStringLiteral("user name")).hasMatch());
}

void TestUtils::supportedCharactersAreClassBodies_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("allowed");
    QTest::addColumn<bool>("expected");

    const QString two = QStringLiteral("\\u4e2d;\\u6587;");
    const QString zhong(QChar(0x4E2D));
    const QString wen(QChar(0x6587));
    QTest::newRow("empty list accepts anything") << "any <text>]"
                                                 << "" << true;
    QTest::newRow("empty text") << "" << two << true;
    QTest::newRow("sequence of the two") << QString(zhong + wen + wen + zhong) << two << true;
    QTest::newRow("other character") << QString(zhong + "a") << two << false;
    QTest::newRow("third chinese character") << QString(QChar(0x4E00)) << two << false;
    QTest::newRow("upper-case hex") << zhong << "\\u4E2D" << true;
    QTest::newRow("plain characters") << "abba"
                                      << "a;b;" << true;
    QTest::newRow("plain characters, other one") << "abc"
                                                 << "a;b;" << false;
    // "]" and "^" have a special meaning in a regular-expression class. Here they are plain
    // characters: "b" in the next row would pass if "^" negated the list.
    QTest::newRow("bracket and caret") << "]^a"
                                       << "\\u005d;\\u005e;a;" << true;
    QTest::newRow("bracket and caret, other one") << "b"
                                                  << "\\u005d;\\u005e;a;" << false;
    // m lies between a and z. The hyphen is only the range sign here and so isn't allowed itself,
    // whereas at the end of an entry, as in "a-;", it stands for a hyphen.
    QTest::newRow("hyphen makes a range") << "m"
                                          << "a-z;" << true;
    QTest::newRow("hyphen inside a range is not allowed") << "-"
                                                          << "a-z;" << false;
    QTest::newRow("hyphen alone") << "-"
                                  << "\\u002d;" << true;
    QTest::newRow("trailing hyphen") << "a-"
                                     << "a-;" << true;
    // Written into a regular expression unchanged, z-a would make the whole pattern invalid; the
    // expected result is that the entry covers nothing.
    QTest::newRow("reversed range holds nothing") << "m"
                                                  << "z-a;" << false;
    // The last entry has no closing ";" and must still count: only 0-9 covers the 5 in the next
    // row.
    const QString server = QStringLiteral("\\u4e00-\\u9fa5;a-zA-Z;0-9");
    QTest::newRow("server classes") << QString::fromUtf8("王五Wang5") << server << true;
    QTest::newRow("server classes, blank") << QStringLiteral("a b") << server << false;
    QTest::newRow("server classes, emoji") << QString::fromUtf8("王\xF0\x9F\x98\x80") << server << false;
    QTest::newRow("backslash") << "\\"
                               << "\\u005c;" << true;
    QTest::newRow("backslash, other one") << "n"
                                          << "\\u005c;" << false;
    // A character beyond U+FFFF takes two QChar units, so its entry has two escapes. The next row
    // differs only in the second unit, de01 instead of de00, and must be refused, so the pair
    // counts as one character.
    QTest::newRow("surrogate pair") << QString::fromUtf8("\xF0\x9F\x98\x80") << "\\ud83d\\ude00;" << true;
    QTest::newRow("surrogate pair, other one")
        << QString::fromUtf8("\xF0\x9F\x98\x81") << "\\ud83d\\ude00;" << false;
}

void TestUtils::supportedCharactersAreClassBodies()
{
    QFETCH(QString, text);
    QFETCH(QString, allowed);
    QFETCH(bool, expected);

    QCOMPARE(matchesSupportedCharacters(text, allowed), expected);
}

void TestUtils::fittingTextIsLeftAsOneLine()
{
    const QFontMetrics metrics(testFont());
    QString text = QStringLiteral("one two\nthree<br/>four");
    // The width is just that of the text, and equal still counts as fitting. Then the line feed
    // and the markup are left alone and the count is 1, whatever line feeds the text has.
    QCOMPARE(wrapTextToWidth(text, metrics, textWidth(metrics, text), false, kSeparator), 1);
    QCOMPARE(text, QStringLiteral("one two\nthree<br/>four"));
}

void TestUtils::chineseTextBreaksBetweenAnyCharacters()
{
    const QFontMetrics metrics(testFont());
    const QString original = repeated(QChar(0x4E2D), 10);
    const int width = textWidth(metrics, repeated(QChar(0x4E2D), 4));

    QString text = original;
    const int lines = wrapTextToWidth(text, metrics, width, false, kSeparator);
    const QStringList parts = text.split(kSeparator);
    QCOMPARE(lines, parts.size());
    // With room for four characters, ten need at least three lines: 4 + 4 + 2.
    QVERIFY(lines >= 3);
    QCOMPARE(parts.join(QString()), original);
    for (const QString &part : parts)
        QVERIFY(textWidth(metrics, part) <= width);
}

void TestUtils::asciiWordsStayWholeAndEveryLineIsCounted()
{
    const QFontMetrics metrics(testFont());
    const QString original = QStringLiteral("alpha beta gamma delta epsilon");
    const QStringList words = original.split(QLatin1Char(' '));
    const int width = textWidth(metrics, QStringLiteral("alpha beta"));

    QString text = original;
    const int lines = wrapTextToWidth(text, metrics, width, false, kSeparator);
    const QStringList parts = text.split(kSeparator);
    QCOMPARE(lines, parts.size());
    QVERIFY(lines > 1);
    // Blanks stay in the text at the point of a break, so joining the lines gives back the
    // original.
    QCOMPARE(parts.join(QString()), original);
    for (const QString &part : parts) {
        for (const QString &word : part.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            QVERIFY2(words.contains(word), qPrintable(word));
    }

    // The last word, moved onto a line of its own at the very end, counts as a line too.
    text = QStringLiteral("aaa bbb");
    // The width is used up after the first b of "bbb", so the whole word moves to the next line
    // and the blank stays behind on the first.
    QCOMPARE(wrapTextToWidth(text, metrics, textWidth(metrics, QStringLiteral("aaa b")), false, kSeparator),
             2);
    QCOMPARE(text, QStringLiteral("aaa |bbb"));
}

void TestUtils::longWordsBreakOnlyWhenAsked()
{
    const QFontMetrics metrics(testFont());
    const QString original = QStringLiteral("abcdefghijklmnopqrstuvwxyzabcd");
    const int width = textWidth(metrics, original.left(10));

    QString whole = original;
    // Without a blank there is no place to break, so the 30 letters stay on one line although the
    // width is that of the first ten.
    QCOMPARE(wrapTextToWidth(whole, metrics, width, false, kSeparator), 1);
    QCOMPARE(whole, original);

    QString broken = original;
    const int lines = wrapTextToWidth(broken, metrics, width, true, kSeparator);
    const QStringList parts = broken.split(kSeparator);
    QCOMPARE(lines, parts.size());
    QVERIFY(lines >= 3);
    QCOMPARE(parts.join(QString()), original);
    for (const QString &part : parts)
        QVERIFY(textWidth(metrics, part) < width);
}

void TestUtils::lineFeedKeepsWordsInOrder()
{
    const QFontMetrics metrics(testFont());
    const QString original = QStringLiteral("first second\nthird fourth");
    QString text = original;
    const int lines =
        wrapTextToWidth(text, metrics, textWidth(metrics, QStringLiteral("first second")), false, kSeparator);
    QCOMPARE(QString(text).remove(kSeparator), original);
    // Line feeds already in the text start lines as well, so both kinds of break are counted, plus
    // one for the first line.
    QCOMPARE(lines, text.count(kSeparator) + text.count(QLatin1Char('\n')) + 1);
}

void TestUtils::wrappedTextNeverEndsWithSeparator()
{
    const QFontMetrics metrics(testFont());
    QString text = QStringLiteral("aaaa ");
    // Only the blank overflows. Breaking there would leave an empty last line, so no separator is
    // added and the count stays 1.
    QCOMPARE(wrapTextToWidth(text, metrics, textWidth(metrics, QStringLiteral("aaaa")), false, kSeparator),
             1);
    QCOMPARE(text, QStringLiteral("aaaa "));
}

void TestUtils::markupBreaksBecomeSeparators()
{
    const QFontMetrics metrics(testFont());
    QString text = QStringLiteral("ab<br/>cd ef");
    // The width includes the markup itself, but " ef" makes the text too wide, so it is wrapped
    // and the markup break is replaced. In a text that fits, the markup would stay.
    wrapTextToWidth(text, metrics, textWidth(metrics, QStringLiteral("ab<br/>cd")), false, kSeparator);
    QVERIFY(!text.contains(QStringLiteral("<br/>")));
    QVERIFY(text.startsWith(QStringLiteral("ab|cd")));
}

void TestUtils::widgetWrapNarrowsByFontSizeWhenAsked()
{
    QLabel label;
    label.setFont(testFont());
    const QString text = QStringLiteral("alpha beta gamma");
    // One pixel wider than the text, so it fits on one line until the third argument makes
    // wrapTextForWidget work with less width.
    label.setFixedWidth(textWidth(label.fontMetrics(), text) + 1);

    QCOMPARE(wrapTextForWidget(&label, text, false), text);
    const QString narrowed = wrapTextForWidget(&label, text, true);
    QVERIFY(narrowed.contains(QLatin1Char('\n')));
    QCOMPARE(QString(narrowed).remove(QLatin1Char('\n')), text);
}

void TestUtils::wrappedLineCountWrapsInPlace()
{
    QLabel label;
    label.setFont(testFont());
    label.setFixedWidth(textWidth(label.fontMetrics(), QStringLiteral("alpha beta")));
    QString text = QStringLiteral("alpha beta gamma delta");
    const int lines = wrappedLineCount(&label, text, false);
    QVERIFY(lines > 1);
    QCOMPARE(lines, text.count(QLatin1Char('\n')) + 1);
}

void TestUtils::labelGetsLeftAlignedHtml()
{
    QLabel label;
    label.setFont(testFont());
    label.setFixedWidth(textWidth(label.fontMetrics(), QStringLiteral("alpha beta")));

    wrapTextToLabelHtml(&label, QStringLiteral("alpha beta gamma delta"));
    QCOMPARE(label.textFormat(), Qt::RichText);
    QVERIFY(label.text().startsWith(QStringLiteral("<div align=\"left\">")));
    QVERIFY(label.text().endsWith(QStringLiteral("</div>")));
    QVERIFY(label.text().contains(QStringLiteral("<br>")));

    // No text has to clear the label completely instead of leaving an empty div behind.
    wrapTextToLabelHtml(&label, QString());
    QVERIFY(label.text().isEmpty());
}

void TestUtils::elideKeepsFittingTextAndShortensLongText()
{
    const QFont font = testFont();
    const QFontMetrics metrics(font);
    const QString fitting = QStringLiteral("short");
    QCOMPARE(elideText(fitting, textWidth(metrics, fitting), font), fitting);

    const QString text = repeated(QStringLiteral("abcdefghij"), 10);
    const int width = textWidth(metrics, text.left(30));
    const int longest = longestPrefixWithEllipsis(text, metrics, width);
    // Keeps the subtraction below from giving a negative length.
    QVERIFY(longest > 4);
    // elideText keeps four characters fewer than would fit: if 27 characters fit beside the dots,
    // 23 are kept.
    QCOMPARE(elideText(text, width, font), text.left(longest - 4) + QStringLiteral("..."));

    // Too narrow for anything: only the ellipsis is left.
    QCOMPARE(elideText(text, 1, font), QStringLiteral("..."));
}

void TestUtils::elideToWidthKeepsTheDomain()
{
    const QFont font = testFont();
    const QFontMetrics metrics(font);
    const QString name = QStringLiteral("averyveryverylongaccountname");
    const QString domain = QStringLiteral("@ex.com");
    const QString account = name + domain;
    const int width = textWidth(metrics, account.left(20));

    const int longest = longestPrefixWithEllipsis(name, metrics, width);
    // The domain and one more character are taken off the prefix: if 17 characters of the name
    // fit, 17 - 8 = 9 remain in front of the dots. qMax covers a domain longer than the prefix.
    const int kept = qMax(0, longest - (domain.size() + 1));
    QCOMPARE(elideTextToWidth(account, width, font), name.left(kept) + QStringLiteral("...") + domain);

    QCOMPARE(elideTextToWidth(account, textWidth(metrics, account), font), account);
    const QString withoutAt = name + name;
    // Without "@" there is no domain to keep, and the text is returned whole although it is wider
    // than the width.
    QCOMPARE(elideTextToWidth(withoutAt, width, font), withoutAt);
}

void TestUtils::fontIsSetOnEveryDescendant()
{
    QWidget root;
    auto *child = new QWidget(&root);
    auto *grandChild = new QLabel(child);
    QFont own(QStringLiteral("DejaVu Serif"));
    own.setPixelSize(30);
    // A widget with a font of its own doesn't take over the parent's, so setting only the root's
    // font would leave this one at 30 pixels.
    grandChild->setFont(own);

    QFont font = testFont();
    font.setPixelSize(17);
    setFontRecursively(&root, font);
    for (QWidget *widget : {&root, child, static_cast<QWidget *>(grandChild)}) {
        QCOMPARE(widget->font().pixelSize(), 17);
        QCOMPARE(widget->font().family(), font.family());
    }
}

void TestUtils::sizeDivisionRoundsHalvesUp_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QSize>("expected");

    QTest::newRow("even") << QSize(100, 50) << 2.0 << QSize(50, 25);
    QTest::newRow("halves up") << QSize(5, 3) << 2.0 << QSize(3, 2);
    // 10 / 1.5 is about 6.67 and 11 / 1.5 about 7.33, so both give 7.
    QTest::newRow("thirds") << QSize(10, 11) << 1.5 << QSize(7, 7);
    QTest::newRow("below one") << QSize(7, 0) << 0.5 << QSize(14, 0);
}

void TestUtils::sizeDivisionRoundsHalvesUp()
{
    QFETCH(QSize, size);
    QFETCH(double, factor);
    QFETCH(QSize, expected);

    QCOMPARE(sizeDividedBy(size, factor), expected);
}

void TestUtils::removingReportsTheRealResult()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Nothing was removed, so the result is false; a caller can't take it as "the path no longer
    // exists".
    QVERIFY(!removeExistingPath(QString()));
    QVERIFY(!removeExistingPath(dir.filePath(QStringLiteral("missing"))));

    const QString file = dir.filePath(QStringLiteral("file.txt"));
    QVERIFY(QFile(file).open(QIODevice::WriteOnly));
    QVERIFY(removeExistingPath(file));
    QVERIFY(!QFileInfo::exists(file));

    const QString folder = dir.filePath(QStringLiteral("folder"));
    // A folder with content can't be removed by a plain rmdir, so this needs the recursive way.
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/inner")));
    QVERIFY(QFile(folder + QStringLiteral("/inner/x.txt")).open(QIODevice::WriteOnly));
    QVERIFY(removeExistingPath(folder));
    QVERIFY(!QFileInfo::exists(folder));

    // The kernel refuses to unlink this file whatever the user's rights.
    const QString undeletable = QStringLiteral("/proc/self/status");
    if (!QFileInfo::exists(undeletable))
        QSKIP("no process file system");
    QVERIFY(!removeExistingPath(undeletable));
}

void TestUtils::removingALinkToAFolderKeepsTheTarget()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString target = dir.filePath(QStringLiteral("target"));
    QVERIFY(QDir().mkpath(target));
    const QString kept = target + QStringLiteral("/kept.txt");
    QVERIFY(QFile(kept).open(QIODevice::WriteOnly));
    const QString link = dir.filePath(QStringLiteral("link"));
    QVERIFY(QFile::link(target, link));

    QVERIFY(removeExistingPath(link));
    // QFileInfo::exists follows links and would answer for the target, so the link itself is asked
    // about with isSymLink.
    QVERIFY(!QFileInfo(link).isSymLink());
    QVERIFY(QFileInfo::exists(kept));
}

void TestUtils::listingReturnsMatchingFilesSortedByName()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const char *name : {"b.log", "a.log", "c.txt"})
        QVERIFY(QFile(dir.filePath(QString::fromLatin1(name))).open(QIODevice::WriteOnly));
    // Matches the pattern but is a folder, so it must be missing from both lists.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("d.log")));

    const QStringList expected{QStringLiteral("a.log"), QStringLiteral("b.log")};
    QCOMPARE(listFilesInDir(dir.path(), QStringLiteral("*.log")), expected);
    const QFileInfoList infos = listFileInfos(dir.path(), QStringLiteral("*.log"));
    QCOMPARE(infos.size(), 2);
    QCOMPARE(infos.at(0).fileName(), expected.at(0));
    QCOMPARE(infos.at(1).fileName(), expected.at(1));

    QVERIFY(listFilesInDir(QString(), QStringLiteral("*.log")).isEmpty());
    QVERIFY(listFilesInDir(dir.path(), QString()).isEmpty());
    QVERIFY(listFileInfos(QString(), QStringLiteral("*.log")).isEmpty());
    QVERIFY(listFileInfos(dir.path(), QString()).isEmpty());
}

void TestUtils::homeDirNameIsLastComponentOfHome()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString home = dir.filePath(QStringLiteral("someone"));
    QVERIFY(QDir().mkpath(home));
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home));
    const QString name = homeDirName();
    // cleanup() doesn't restore HOME, so it is done here, before the check that could leave the
    // function early.
    qputenv("HOME", savedHome);
    QCOMPARE(name, QStringLiteral("someone"));
}

void TestUtils::secondsAreCountedFromTheEpochInUtc()
{
    QCOMPARE(secondsSinceEpoch(QDateTime(QDate(1970, 1, 2), QTime(0, 0), Qt::UTC)), qint64(86400));
    // 01:00 at an offset of 3600 seconds is 00:00 in UTC, so the offset has to be taken into
    // account to get 0.
    QCOMPARE(secondsSinceEpoch(QDateTime(QDate(1970, 1, 1), QTime(1, 0), Qt::OffsetFromUTC, 3600)),
             qint64(0));
}

void TestUtils::pictureWithinLimitIsNotCopied()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString picture = dir.filePath(QStringLiteral("small.png"));
    QVERIFY(writeNoisyImage(picture, QSize(40, 40), "PNG"));

    // The limit equals the file size, so a file just at the limit still counts as small enough.
    // saved is then false with an empty path, unlike the failures tested further down, where path
    // is set.
    const ProfileImage result = saveProfileImage(picture, QSize(270, 270), QFileInfo(picture).size());
    QVERIFY(!result.saved);
    QVERIFY(result.path.isEmpty());
}

void TestUtils::largePictureIsShrunkIntoTemporaryFolder()
{
    QTemporaryDir pictures;
    QTemporaryDir temp(m_tempRoot.filePath(QStringLiteral("tmp-XXXXXX")));
    QVERIFY(pictures.isValid());
    QVERIFY(temp.isValid());
    // QDir::tempPath() reads TMPDIR on Unix, so the copy lands in a folder that belongs to this
    // test alone.
    qputenv("TMPDIR", QFile::encodeName(temp.path()));

    const QString picture = pictures.filePath(QStringLiteral("photo.png"));
    QVERIFY(writeNoisyImage(picture, QSize(1200, 800), "PNG"));
    const QByteArray original = [&] {
        QFile file(picture);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    const ProfileImage result = saveProfileImage(picture, QSize(270, 270), original.size() - 1);
    QVERIFY(result.saved);
    QCOMPARE(QFileInfo(result.path).absolutePath(), QFileInfo(temp.path()).absoluteFilePath());
    QCOMPARE(QFileInfo(result.path).suffix(), QStringLiteral("png"));
    // The longer side sets the scale: 270 / 1200 = 0.225, and 800 * 0.225 = 180, so the
    // proportions are kept.
    QCOMPARE(QImage(result.path).size(), QSize(270, 180));
    QVERIFY(QFileInfo(result.path).size() < original.size());

    // Nothing beside the user's picture is created or changed.
    QCOMPARE(QDir(pictures.path()).entryList(QDir::Files), QStringList{QStringLiteral("photo.png")});
    QFile file(picture);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), original);
}

void TestUtils::pictureWithoutExtensionIsSavedAsPng()
{
    QTemporaryDir pictures;
    QTemporaryDir temp(m_tempRoot.filePath(QStringLiteral("tmp-XXXXXX")));
    QVERIFY(pictures.isValid());
    QVERIFY(temp.isValid());
    qputenv("TMPDIR", QFile::encodeName(temp.path()));

    const QString picture = pictures.filePath(QStringLiteral("photo"));
    QVERIFY(writeNoisyImage(picture, QSize(800, 800), "PNG"));

    const ProfileImage result = saveProfileImage(picture, QSize(270, 270), QFileInfo(picture).size() - 1);
    QVERIFY(result.saved);
    // The copy keeps the missing extension, so the format can only be read from the content, which
    // QImageReader does.
    QVERIFY(QFileInfo(result.path).suffix().isEmpty());
    QCOMPARE(QImageReader(result.path).format(), QByteArray("png"));
}

void TestUtils::copyStillAboveLimitIsNotSaved()
{
    QTemporaryDir pictures;
    QTemporaryDir temp(m_tempRoot.filePath(QStringLiteral("tmp-XXXXXX")));
    QVERIFY(pictures.isValid());
    QVERIFY(temp.isValid());
    qputenv("TMPDIR", QFile::encodeName(temp.path()));

    const QString picture = pictures.filePath(QStringLiteral("photo.jpg"));
    QVERIFY(writeNoisyImage(picture, QSize(600, 600), "JPG"));

    // No noisy picture of this size fits into 100 bytes, so the copy is written but misses the
    // limit: saved is false while path is set.
    const ProfileImage result = saveProfileImage(picture, QSize(270, 270), 100);
    QVERIFY(!result.saved);
    // The caller still owns and removes the temporary copy.
    QVERIFY(QFileInfo(result.path).absolutePath() == QFileInfo(temp.path()).absoluteFilePath());
    QVERIFY(QFileInfo(result.path).size() > 100);
}

void TestUtils::unreadablePictureIsNotSaved()
{
    QTemporaryDir pictures;
    QTemporaryDir temp(m_tempRoot.filePath(QStringLiteral("tmp-XXXXXX")));
    QVERIFY(pictures.isValid());
    QVERIFY(temp.isValid());
    qputenv("TMPDIR", QFile::encodeName(temp.path()));

    const QString picture = pictures.filePath(QStringLiteral("broken.png"));
    QFile file(picture);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 2000 bytes are above the limit of 1000, so the picture has to be read for shrinking, which
    // fails because this is no image.
    file.write(QByteArray(2000, 'x'));
    file.close();

    const ProfileImage result = saveProfileImage(picture, QSize(270, 270), 1000);
    QVERIFY(!result.saved);
    QVERIFY(QFileInfo(result.path).absolutePath() == QFileInfo(temp.path()).absoluteFilePath());
    QCOMPARE(QDir(pictures.path()).entryList(QDir::Files), QStringList{QStringLiteral("broken.png")});
}

void TestUtils::osVersionNamesSystemAndThreeNumbers()
{
    const QString text = osVersionString();
    // \D makes the name end in a non-digit. Otherwise the greedy .* would take the first digits of
    // the number too: name22-4-0 must give 22, not 2.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^(.*\\D)(\\d+)-(\\d+)-(\\d+)$")).match(text);
    QVERIFY2(match.hasMatch(), qPrintable(text));
    QVERIFY(!match.captured(1).isEmpty());
#ifdef Q_OS_LINUX
    const QVersionNumber version = QVersionNumber::fromString(QSysInfo::productVersion());
    QCOMPARE(match.captured(1), QSysInfo::productType());
    // QVersionNumber returns 0 for parts that are missing, so a product version 22.04 is expected
    // as 22, 4 and 0.
    QCOMPARE(match.captured(2).toInt(), version.majorVersion());
    QCOMPARE(match.captured(3).toInt(), version.minorVersion());
    QCOMPARE(match.captured(4).toInt(), version.microVersion());
#endif
}

void TestUtils::macAddressComesFromTheInterfaceOwningTheAddress()
{
    QVERIFY(macAddressForIp(QStringLiteral("not an address")).isEmpty());
    QVERIFY(macAddressForIp(QString()).isEmpty());
    // Documentation range: assigned to no interface.
    QVERIFY(macAddressForIp(QStringLiteral("192.0.2.123")).isEmpty());

    for (const QNetworkInterface &networkInterface : QNetworkInterface::allInterfaces()) {
        if (!(networkInterface.flags() & QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry &entry : networkInterface.addressEntries()) {
            if (entry.ip() == QHostAddress(QHostAddress::LocalHost)) {
                // Compared with Qt's own value for the interface, so the test doesn't depend on
                // the machine's address.
                QCOMPARE(macAddressForIp(QStringLiteral("127.0.0.1")), networkInterface.hardwareAddress());
                return;
            }
        }
    }
    QSKIP("no loopback interface with 127.0.0.1");
}

void TestUtils::systemHttpProxyIsFoundOnlyWhenConfigured()
{
    // Needed when this test runs alone, because then no cleanup() has yet removed proxy variables
    // inherited from the shell.
    for (const char *name : kProxyVariables)
        qunsetenv(name);
    QNetworkProxy proxy;
    QVERIFY(!findSystemHttpProxy(proxy));

    qputenv("http_proxy", "socks5://socks.example.test:1080");
    QVERIFY(!findSystemHttpProxy(proxy));

    qputenv("http_proxy", "http://proxy.example.test:3128");
    QVERIFY(findSystemHttpProxy(proxy));
    QCOMPARE(proxy.type(), QNetworkProxy::HttpProxy);
    QCOMPARE(proxy.hostName(), QStringLiteral("proxy.example.test"));
    QCOMPARE(proxy.port(), quint16(3128));
}

void TestUtils::quitHookRunsOnlyAfterConfirmation()
{
    g_quitHookCalls = 0;
    setQuitCleanupHook(&countQuitHookCall);

    QString shownText;
    int callsWhileShown = -1;
    QTimer confirmer;
    confirmer.setInterval(10);
    // showMessageAndQuit blocks until the box is closed, so the click must come from a timer that
    // fires in the box's own event loop.
    connect(&confirmer, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // The first ticks may come before the box is up; the timer then tries again 10 ms later.
        if (!box)
            return;
        confirmer.stop();
        shownText = box->text();
        // Read before the click, as the hook may run only after the user has confirmed.
        callsWhileShown = g_quitHookCalls;
        box->button(QMessageBox::Ok)->click();
    });
    confirmer.start();

    showMessageAndQuit(QStringLiteral("goodbye"));
    setQuitCleanupHook(nullptr);

    QCOMPARE(shownText, QStringLiteral("goodbye"));
    QCOMPARE(callsWhileShown, 0);
    QCOMPARE(g_quitHookCalls, 1);
}

TAMARO_TEST_MAIN(TestUtils)
#include "tst_utils.moc"
