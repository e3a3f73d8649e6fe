// The display-name character rule: the built-in ranges, the server's class lists with their escapes and
// separators, and lists that make no valid expression.

#include "displaynamerule.h"

#include <QTest>

// Lets the verdict travel through QVariant, which the addColumn and QFETCH calls below need. It
// has to stand at global scope, ahead of its first use as a column type.
Q_DECLARE_METATYPE(DisplayNameVerdict)

class TestDisplayNameRule : public QObject
{
    Q_OBJECT
private slots:
    void verdicts_data();
    void verdicts();
};

// An empty `allowed` column selects the built-in ranges; any other text is a list of character
// classes separated by semicolons.
void TestDisplayNameRule::verdicts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("allowed");
    QTest::addColumn<DisplayNameVerdict>("verdict");
    const auto ok = DisplayNameVerdict::Accepted;
    const auto bad = DisplayNameVerdict::UnsupportedCharacters;
    // The doubled backslashes leave the six characters of each escape in the string, so the rule
    // itself has to resolve them, as it does for a list sent as text.
    const QString cjkAndLower = QStringLiteral("\\u4e00-\\u9fa5;a-z;");

    QTest::newRow("empty") << QString() << QString() << ok;
    QTest::newRow("latin and digits") << QStringLiteral("Anna 42") << QString() << ok;
    QTest::newRow("cjk") << QStringLiteral("演示用户") << QString() << ok;
    QTest::newRow("full-width") << QStringLiteral("ＡＢ（一）") << QString() << ok;
    QTest::newRow("em dash") << QStringLiteral("a\u2014b") << QString() << ok;
    QTest::newRow("emoji") << QStringLiteral("ab\U0001F600") << QString() << bad;
    QTest::newRow("tab") << QStringLiteral("a\tb") << QString() << bad;
    QTest::newRow("inverted question mark") << QStringLiteral("a\u00bfb") << QString() << bad;
    QTest::newRow("padded name judged trimmed") << QStringLiteral(" ab ") << QString() << ok;
    // The emoji takes two UTF-16 units, so left(3) keeps "ab" and only the first half of the pair.
    QTest::newRow("lone high surrogate")
        << QString(QStringLiteral("ab\U0001F600").left(3) + "\x01") << QString() << bad;
    QTest::newRow("lone low surrogate") << QString(QChar(0xDC00)) + QStringLiteral("\t") << QString() << bad;
    QTest::newRow("lone surrogate, with a list") << QString(QChar(0xD800)) << QStringLiteral("a-z") << bad;

    QTest::newRow("list: cjk and lower") << QStringLiteral("张三abc") << cjkAndLower << ok;
    // The built-in ranges take digits, as "Anna 42" shows, so this refusal proves that a valid
    // list replaces them and does not add to them.
    QTest::newRow("list: digit refused") << QStringLiteral("张三1") << cjkAndLower << bad;
    QTest::newRow("list: upper refused") << QStringLiteral("Abc") << cjkAndLower << bad;
    QTest::newRow("list: without trailing separator")
        << QStringLiteral("ab12") << QStringLiteral("a-z;0-9") << ok;
    QTest::newRow("list: empty entries dropped")
        << QStringLiteral("ab12") << QStringLiteral("a-z;;0-9;;") << ok;
    QTest::newRow("list: only separators is built-in")
        << QStringLiteral("Ab\U0001F600") << QStringLiteral(";;") << bad;
    QTest::newRow("list: only separators passes latin") << QStringLiteral("Ab") << QStringLiteral(";;") << ok;
    // A range that runs backwards is invalid in a regular expression. The built-in ranges then
    // decide, which is why the capital passes.
    QTest::newRow("list: invalid falls back") << QStringLiteral("Anna") << QStringLiteral("z-a") << ok;
    QTest::newRow("list: invalid still refuses emoji")
        << QStringLiteral("A\U0001F600") << QStringLiteral("z-a") << bad;
    // The list holds no space, so this name passes only when its ends are trimmed before the
    // match.
    QTest::newRow("list: padded name trimmed") << QStringLiteral(" ab ") << QStringLiteral("a-z") << ok;
}

void TestDisplayNameRule::verdicts()
{
    QFETCH(QString, name);
    QFETCH(QString, allowed);
    QFETCH(DisplayNameVerdict, verdict);
    QCOMPARE(checkDisplayName(name, allowed), verdict);
}

TAMARO_TEST_APPLESS_MAIN(TestDisplayNameRule)
#include "tst_displaynamerule.moc"
