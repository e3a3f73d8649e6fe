// The display-name character rule: the built-in ranges, the server's class lists with their escapes and
// separators, and hostile lists, which are read as characters and always end with a verdict.

#include "displaynamerule.h"

#include <QTest>

// addColumn and QFETCH carry values through Qt's metatype system, which does not know this enum by
// itself. The declaration has to stand at global scope and before the first use in
// verdicts_data().
Q_DECLARE_METATYPE(DisplayNameVerdict)

class TestDisplayNameRule : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs a test with its table by name: verdicts() runs once for each row of
    // verdicts_data(), so renaming one means renaming the other.
    void verdicts_data();
    void verdicts();
};

void TestDisplayNameRule::verdicts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("allowed");
    QTest::addColumn<DisplayNameVerdict>("verdict");
    const auto ok = DisplayNameVerdict::Accepted;
    const auto bad = DisplayNameVerdict::UnsupportedCharacters;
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
    // left(3) counts UTF-16 units: a, b and the first half of the emoji's surrogate pair. The
    // appended control character keeps that half from being followed by a low surrogate.
    QTest::newRow("lone high surrogate")
        << QString(QStringLiteral("ab\U0001F600").left(3) + "\x01") << QString() << bad;
    QTest::newRow("lone low surrogate") << QString(QChar(0xDC00)) + QStringLiteral("\t") << QString() << bad;
    QTest::newRow("lone surrogate, with a list") << QString(QChar(0xD800)) << QStringLiteral("a-z") << bad;

    QTest::newRow("list: cjk and lower") << QStringLiteral("张三abc") << cjkAndLower << ok;
    // The built-in ranges accept digits, as "Anna 42" shows, so this refusal proves that a valid
    // list replaces them instead of adding to them.
    QTest::newRow("list: digit refused") << QStringLiteral("张三1") << cjkAndLower << bad;
    QTest::newRow("list: upper refused") << QStringLiteral("Abc") << cjkAndLower << bad;
    QTest::newRow("list: without trailing separator")
        << QStringLiteral("ab12") << QStringLiteral("a-z;0-9") << ok;
    QTest::newRow("list: empty entries dropped")
        << QStringLiteral("ab12") << QStringLiteral("a-z;;0-9;;") << ok;
    // This row and the next belong together: refusing the emoji rules out "everything allowed",
    // and passing "Ab" rules out "nothing allowed". Only the built-in ranges give both results.
    QTest::newRow("list: only separators is built-in")
        << QStringLiteral("Ab\U0001F600") << QStringLiteral(";;") << bad;
    QTest::newRow("list: only separators passes latin") << QStringLiteral("Ab") << QStringLiteral(";;") << ok;
    // A reversed range as the sole entry leaves no usable list, so the built-in ranges judge the
    // name. Under the list "Anna" could not pass.
    QTest::newRow("list: invalid falls back") << QStringLiteral("Anna") << QStringLiteral("z-a") << ok;
    QTest::newRow("list: invalid still refuses emoji")
        << QStringLiteral("A\U0001F600") << QStringLiteral("z-a") << bad;
    // A blank is not in a-z, so the name passes only because its outer blanks are removed first.
    // The "A b" row shows that inner blanks are still judged.
    QTest::newRow("list: padded name trimmed") << QStringLiteral(" ab ") << QStringLiteral("a-z") << ok;
    QTest::newRow("list: letters and digits") << QStringLiteral("Ab9") << QStringLiteral("a-z;A-Z;0-9") << ok;
    QTest::newRow("list: blank inside refused")
        << QStringLiteral("A b") << QStringLiteral("a-z;A-Z;0-9") << bad;
    QTest::newRow("list: escaped cjk range")
        << QStringLiteral("龥一") << QStringLiteral("\\u4E00-\\u9FA5") << ok;
    // The name is U+9FA6, one past the end of the range, while the row above uses both end points,
    // U+9FA5 and U+4E00.
    QTest::newRow("list: escaped cjk range ends")
        << QStringLiteral("龦") << QStringLiteral("\\u4E00-\\u9FA5") << bad;
    QTest::newRow("built-in: only blanks") << QStringLiteral("   ") << QString() << ok;
    QTest::newRow("built-in: full-width space kept") << QStringLiteral("a\u3000b") << QString() << ok;

    // The list is data: what would be pattern syntax is only characters.
    QTest::newRow("hostile: unbalanced bracket is a character")
        << QStringLiteral("a[") << QStringLiteral("a-z[") << ok;
    // Placed between brackets as a pattern, this list would read [a]|[b] and match a or b but not
    // the bar.
    QTest::newRow("hostile: alternation bar is a character")
        << QStringLiteral("|") << QStringLiteral("a]|[b") << ok;
    QTest::newRow("hostile: caret is no negation") << QStringLiteral("b") << QStringLiteral("^a") << bad;
    QTest::newRow("hostile: caret itself allowed") << QStringLiteral("^a") << QStringLiteral("^a") << ok;
    QTest::newRow("hostile: backslash is no escape") << QStringLiteral("1") << QStringLiteral("\\d") << bad;
    QTest::newRow("hostile: decoded bracket is a character")
        << QStringLiteral("]") << QStringLiteral("\\u005D") << ok;
    // The escape decodes to a hyphen before ranges are read, so the entry becomes a-c and b lies
    // inside it.
    QTest::newRow("escaped hyphen forms a range") << QStringLiteral("b") << QStringLiteral("a\\u002Dc") << ok;
    QTest::newRow("hostile: empty entries only") << QStringLiteral("Ab") << QStringLiteral(";;;") << ok;
    // One good entry is enough to keep the list in force: a-z then refuses the capital A, which
    // the built-in ranges would have passed.
    QTest::newRow("hostile: reversed range beside a good one")
        << QStringLiteral("Ab") << QStringLiteral("z-a;a-z") << bad;
    QTest::newRow("hostile: broken escape is literal")
        << QStringLiteral("u1") << QStringLiteral("\\u12;u;1") << ok;
    // An escape with only two hex digits stands for its own characters. The list still counts as
    // valid, otherwise the built-in ranges would accept x.
    QTest::newRow("hostile: broken escape allows no other")
        << QStringLiteral("x") << QStringLiteral("\\u12") << bad;
    QTest::newRow("hostile: trailing hyphen is a character")
        << QStringLiteral("a-") << QStringLiteral("a-") << ok;
    // The list is 2000 times 7 characters plus the final range. Only that last entry holds b and
    // c, so the verdict depends on reading the list to its end.
    QTest::newRow("hostile: long list ends")
        << QStringLiteral("abc") << QString(QStringLiteral("(a|a)*;").repeated(2000) + QStringLiteral("a-c"))
        << ok;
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
