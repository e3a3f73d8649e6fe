/*
 * Pins down how parseJson and serializeJson translate between JSON text and QVariant. Most tests
 * are tables: a _data function supplies rows that the test of the same name fetches. Parsing
 * forgives stray commas, trailing text and unknown escapes, but a failure has a defined result: an
 * invalid variant, or an empty container of the outermost kind, with the flag false. Writing gives
 * compact UTF-8, or a null byte array if some part of the value has no JSON form. The remaining
 * tests write a value and parse it again, which ties the two directions together.
 */
#include "jsoncodec.h"

#include <QDate>
#include <QDateTime>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>

#include <cfloat>
#include <limits>

namespace {
// A type the writer has no JSON form for, used to provoke its failure path.
struct Opaque
{
    int value = 0;
};
} // namespace
// Lets QVariant::fromValue accept the type. The macro specialises a Qt template, so it has to
// stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Opaque)

class TestJsonCodec : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void parsesTextIntoValueKinds_data();
    void parsesTextIntoValueKinds();
    void nullTextGivesInvalidValueWithSuccess();
    void everyTruncationOfAnObjectFailsWithEmptyMap();
    void malformedInputFailsWithDefinedResult_data();
    void malformedInputFailsWithDefinedResult();
    void nestingDeeperThanTheLimitFailsWithoutCrashing_data();
    void nestingDeeperThanTheLimitFailsWithoutCrashing();

    void writesCompactJson_data();
    void writesCompactJson();
    void unwritableValueGivesNullResult_data();
    void unwritableValueGivesNullResult();
    void doublesReadBackUnchanged_data();
    void doublesReadBackUnchanged();
    void everyControlCharacterIsEscapedAndReadsBack();
    void textOutputIsDecodedUtf8();
    void loneSurrogatesReadBack_data();
    void loneSurrogatesReadBack();
};

void TestJsonCodec::parsesTextIntoValueKinds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<bool>("success");

    // The type follows sign and size: a non-negative number that fits 32 bits becomes unsigned, a
    // negative one signed, and larger ones the 64-bit type of the same sign.
    QTest::newRow("unsigned 32") << "42" << QVariant(42u) << true;
    QTest::newRow("signed 32") << "-42" << QVariant(-42) << true;
    // One below the smallest 32-bit signed value, so the first that needs 64 bits.
    QTest::newRow("signed 64") << "-2147483649" << QVariant(qlonglong(-2147483649LL)) << true;
    // One above the largest 32-bit unsigned value, 4294967295.
    QTest::newRow("unsigned 64") << "4294967296" << QVariant(qulonglong(4294967296ULL)) << true;
    // Beyond the unsigned 64-bit maximum of 18446744073709551615. The digits are kept as text, so
    // nothing is lost to rounding, and the parse still succeeds.
    QTest::newRow("twenty nines stay text")
        << "99999999999999999999" << QVariant(QStringLiteral("99999999999999999999")) << true;
    // Built from characters a number may contain, but not convertible. The parser hands back the
    // text instead of failing.
    QTest::newRow("not a number stays text") << "12-3" << QVariant(QStringLiteral("12-3")) << true;
    QTest::newRow("lone minus stays text") << "-" << QVariant(QStringLiteral("-")) << true;
    // An exponent alone is enough to make the result a double, even when the value is whole.
    QTest::newRow("exponent without point") << "1e3" << QVariant(1000.0) << true;
    QTest::newRow("negative exponent") << "-1E-2" << QVariant(-0.01) << true;
    QTest::newRow("broken exponent stays text") << "1e3e" << QVariant(QStringLiteral("1e3e")) << true;
    QTest::newRow("fraction with exponent") << "1.5e3" << QVariant(1500.0) << true;
    QTest::newRow("fraction") << " \t\r\n0.25" << QVariant(0.25) << true;
    // With a decimal point in it, an unconvertible token gives 0.0 and not its text, unlike "12-3"
    // and "1e3e" above.
    QTest::newRow("unconvertible fraction") << "1..2" << QVariant(0.0) << true;
    QTest::newRow("true") << "true" << QVariant(true) << true;
    QTest::newRow("false") << "false" << QVariant(false) << true;
    // A JSON null and a failed scalar both come back as an invalid variant; the success flag is
    // what tells them apart.
    QTest::newRow("null") << "null" << QVariant() << true;
    // The literal is matched by its leading letters, and the "x" falls under ignored trailing
    // text.
    QTest::newRow("letters after literal") << "truex" << QVariant(true) << true;
    QTest::newRow("escapes") << R"("a\"b\\c\/d\b\f\n\r\t")" << QVariant(QStringLiteral("a\"b\\c/d\b\f\n\r\t"))
                             << true;
    QTest::newRow("unicode escape") << R"("\u4e2d")" << QVariant(QString(QChar(0x4E2D))) << true;
    // Two escapes join into one character: 0x10000 + 0x3D * 0x400 + 0x200 = U+1F600, which is the
    // four UTF-8 bytes expected here.
    QTest::newRow("surrogate pair escapes")
        << R"("\ud83d\ude00")" << QVariant(QString::fromUtf8("\xF0\x9F\x98\x80")) << true;
    QTest::newRow("non-hex unicode escape") << R"("\u12zz")" << QVariant(QString(QChar(0))) << true;
    // The backslash goes and so does the character after it, so the "x" is missing from the
    // result.
    QTest::newRow("unknown escape dropped") << R"("a\xb")" << QVariant(QStringLiteral("ab")) << true;
    // Parsing stops at the end of the first complete value; what follows does not affect success.
    QTest::newRow("trailing text ignored") << "[1] trailing" << QVariant(QVariantList{1u}) << true;
    // Empty places between commas add no elements, so the list has two entries and not five.
    QTest::newRow("extra array commas") << "[,1,,2,]" << QVariant(QVariantList{1u, 2u}) << true;
    QTest::newRow("extra object commas")
        << R"({,"a":1,})" << QVariant(QVariantMap{{QStringLiteral("a"), 1u}}) << true;
    QTest::newRow("repeated key keeps last")
        << R"({"a":1,"a":2})" << QVariant(QVariantMap{{QStringLiteral("a"), 2u}}) << true;
    // Whitespace is allowed around every token, and a null inside a list keeps its place as an
    // invalid variant.
    QTest::newRow("nested") << R"( { "k" : [ "v" , null , { } ] } )"
                            << QVariant(QVariantMap{
                                   {QStringLiteral("k"),
                                    QVariantList{QStringLiteral("v"), QVariant(), QVariantMap()}}})
                            << true;
    QTest::newRow("empty array") << "[]" << QVariant(QVariantList()) << true;
}

void TestJsonCodec::parsesTextIntoValueKinds()
{
    QFETCH(QString, text);
    QFETCH(QVariant, expected);
    QFETCH(bool, success);

    // Starts as the opposite of the expected flag, so a parser that forgot to set it would be
    // caught.
    bool ok = !success;
    const QVariant value = parseJson(text, ok);
    QCOMPARE(ok, success);
    // Checked separately because QVariant equality converts between number types: 42u and 42
    // compare equal.
    QCOMPARE(value.userType(), expected.userType());
    QCOMPARE(value, expected);
    QCOMPARE(parseJson(text), expected);
}

// A null string counts as success, whereas blank text is a failure in the malformed table.
void TestJsonCodec::nullTextGivesInvalidValueWithSuccess()
{
    bool ok = false;
    const QVariant value = parseJson(QString(), ok);
    QVERIFY(ok);
    QVERIFY(!value.isValid());
}

void TestJsonCodec::everyTruncationOfAnObjectFailsWithEmptyMap()
{
    // Holds numbers, escapes, literals and nested containers, so the cuts below fall inside every
    // kind of token.
    const QString document =
        QStringLiteral(R"({"a":[1,-2.5e1,"x\u0041\n"],"b":{"c":true,"d":null},"e":false})");
    bool ok = false;
    QVERIFY(parseJson(document, ok).toMap().size() == 3);
    QVERIFY(ok);

    // Starts at 1 because without the opening brace the result would not be a map. Stops one short
    // of the full length, so the closing brace is missing from every prefix.
    for (int length = 1; length < document.size(); ++length) {
        const QVariant value = parseJson(document.left(length), ok);
        QVERIFY2(!ok, qPrintable(document.left(length)));
        QCOMPARE(value.userType(), int(QMetaType::QVariantMap));
        // Members read before the cut are thrown away; a caller does not see a half-filled map.
        QVERIFY(value.toMap().isEmpty());
    }
}

void TestJsonCodec::nestingDeeperThanTheLimitFailsWithoutCrashing_data()
{
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("close");
    // The kind of the outermost container, expected for the accepted and for the refused depth
    // alike.
    QTest::addColumn<int>("outerType");

    QTest::newRow("arrays") << "["
                            << "]" << int(QMetaType::QVariantList);
    QTest::newRow("objects") << R"({"a":)"
                             << "}" << int(QMetaType::QVariantMap);
}

void TestJsonCodec::nestingDeeperThanTheLimitFailsWithoutCrashing()
{
    QFETCH(QString, open);
    QFETCH(QString, close);
    QFETCH(int, outerType);

    bool ok = false;
    // Exactly at the limit: 1024 nested containers around a single number are accepted, and one
    // more is refused below.
    const QVariant allowed = parseJson(open.repeated(1024) + QStringLiteral("1") + close.repeated(1024), ok);
    QVERIFY(ok);
    QCOMPARE(allowed.userType(), outerType);

    const QVariant refused = parseJson(open.repeated(1025) + QStringLiteral("1") + close.repeated(1025), ok);
    QVERIFY(!ok);
    QCOMPARE(refused.userType(), outerType);
    // Both conversions are tested because the row decides which kind it is; converting to the
    // other kind gives an empty container anyway.
    QVERIFY(refused.toMap().isEmpty() && refused.toList().isEmpty());

    // Far more than any thread's stack could recurse into.
    parseJson(open.repeated(2000000), ok);
    // The closing brackets are missing too, so the input is invalid at any depth. What matters is
    // that the parser returns at all.
    QVERIFY(!ok);
}

void TestJsonCodec::malformedInputFailsWithDefinedResult_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("expected");

    // The result depends on how far parsing came: before any container opens it is an invalid
    // variant, afterwards an empty container.
    QTest::newRow("empty") << "" << QVariant();
    QTest::newRow("blank") << "   " << QVariant();
    QTest::newRow("plus sign") << "+1" << QVariant();
    QTest::newRow("full stop") << ".5" << QVariant();
    QTest::newRow("closing bracket") << "]" << QVariant();
    QTest::newRow("colon") << ":" << QVariant();
    QTest::newRow("short literal") << "nul" << QVariant();
    QTest::newRow("unclosed string") << R"("abc)" << QVariant();
    QTest::newRow("short unicode escape") << R"("\u12")" << QVariant();
    QTest::newRow("escape at end") << R"("abc\)" << QVariant();
    QTest::newRow("unclosed array") << "[1,2" << QVariant(QVariantList());
    // The 1 was already read, but the mismatched bracket discards it.
    QTest::newRow("bad array element") << "[1,}" << QVariant(QVariantList());
    QTest::newRow("member without colon") << R"({"a" 1})" << QVariant(QVariantMap());
    QTest::newRow("member without value") << R"({"a":})" << QVariant(QVariantMap());
    // The fault lies in the inner list, yet the result takes the kind of the outermost container,
    // a map.
    QTest::newRow("broken nested array") << R"({"a":[1,})" << QVariant(QVariantMap());
    QTest::newRow("unclosed object") << R"({"a":1)" << QVariant(QVariantMap());
    QTest::newRow("binary junk") << QString::fromLatin1("{\x01\x02\xff[[[") << QVariant(QVariantMap());
}

void TestJsonCodec::malformedInputFailsWithDefinedResult()
{
    QFETCH(QString, text);
    QFETCH(QVariant, expected);

    // Starts true, so that the parser has to clear it.
    bool ok = true;
    const QVariant value = parseJson(text, ok);
    QVERIFY(!ok);
    QCOMPARE(value.userType(), expected.userType());
    QCOMPARE(value, expected);
}

void TestJsonCodec::writesCompactJson_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("expected");

    // "b" is inserted first but written second: a QVariantMap is ordered by key, which makes the
    // output predictable.
    QTest::newRow("ordered map, escaped line feed")
        << QVariant(QVariantMap{{QStringLiteral("b"), true}, {QStringLiteral("a"), QStringLiteral("x\ny")}})
        << QByteArray(R"({"a":"x\ny","b":true})");
    // A single entry, because a hash has no fixed order to compare against.
    QTest::newRow("hash") << QVariant(QVariantHash{{QStringLiteral("k"), 1}}) << QByteArray(R"({"k":1})");
    QTest::newRow("nested") << QVariant(QVariantMap{{QStringLiteral("l"), QVariantList{1, QStringLiteral("s"),
                                                                                       QVariant(), false}}})
                            << QByteArray(R"({"l":[1,"s",null,false]})");
    QTest::newRow("string list") << QVariant(QStringList{QStringLiteral("a"), QStringLiteral("b")})
                                 << QByteArray(R"(["a","b"])");
    QTest::newRow("empty list") << QVariant(QVariantList()) << QByteArray("[]");
    QTest::newRow("empty map") << QVariant(QVariantMap()) << QByteArray("{}");
    QTest::newRow("invalid") << QVariant() << QByteArray("null");
    // A whole double keeps its ".0". Written as "2" it would be read back as an unsigned integer.
    QTest::newRow("double 2.0") << QVariant(2.0) << QByteArray("2.0");
    QTest::newRow("integer 2") << QVariant(2) << QByteArray("2");
    QTest::newRow("double 3.0") << QVariant(3.0) << QByteArray("3.0");
    QTest::newRow("double 0.1") << QVariant(0.1) << QByteArray("0.1");
    QTest::newRow("double 1234567.0") << QVariant(1234567.0) << QByteArray("1234567.0");
    QTest::newRow("double 100.0") << QVariant(100.0) << QByteArray("100.0");
    // The shortest digits that read back as the same double; fewer would give 0.3, a different
    // value.
    QTest::newRow("double 0.1+0.2") << QVariant(0.1 + 0.2) << QByteArray("0.30000000000000004");
    QTest::newRow("double 1e21") << QVariant(1e21) << QByteArray("1e+21");
    QTest::newRow("float keeps its fraction") << QVariant(1.5f) << QByteArray("1.5");
    // Shortened at float precision. Widened to double first, it would come out as
    // 0.10000000149011612.
    QTest::newRow("float shortest") << QVariant(0.1f) << QByteArray("0.1");
    QTest::newRow("float whole") << QVariant(4.0f) << QByteArray("4.0");
    // JSON has no notation for NaN or infinity, so both become null. This still counts as success,
    // unlike an unwritable type.
    QTest::newRow("nan is null") << QVariant(std::numeric_limits<double>::quiet_NaN()) << QByteArray("null");
    QTest::newRow("infinity is null")
        << QVariant(std::numeric_limits<double>::infinity()) << QByteArray("null");
    QTest::newRow("unsigned 64 max") << QVariant(std::numeric_limits<qulonglong>::max())
                                     << QByteArray("18446744073709551615");
    QTest::newRow("signed 64 min") << QVariant(std::numeric_limits<qlonglong>::min())
                                   << QByteArray("-9223372036854775808");
    QTest::newRow("unsigned 32") << QVariant(7u) << QByteArray("7");
    // The slash is written bare, although the parser also accepts it escaped.
    QTest::newRow("quote, backslash, slash") << QVariant(QStringLiteral("\"\\/")) << QByteArray(R"("\"\\/")");
    QTest::newRow("short escapes") << QVariant(QStringLiteral("\b\f\n\r\t")) << QByteArray(R"("\b\f\n\r\t")");
    // Control characters without a short escape take the four-digit form.
    QTest::newRow("other control characters")
        << QVariant(QString::fromLatin1("a\x01\x1f", 3)) << QByteArray(R"("a\u0001\u001f")");
    QTest::newRow("nul character") << QVariant(QString(QChar(0))) << QByteArray(R"("\u0000")");
    QTest::newRow("non-ASCII as UTF-8") << QVariant(QString(QChar(0x4E2D))) << QByteArray("\"\xE4\xB8\xAD\"");
    QTest::newRow("byte string decoded as UTF-8")
        << QVariant(QByteArray("\xE4\xB8\xAD")) << QByteArray("\"\xE4\xB8\xAD\"");
    QTest::newRow("url as text") << QVariant(QUrl(QStringLiteral("http://host/p")))
                                 << QByteArray(R"("http://host/p")");
    const QDate date(2020, 1, 2);
    // The expected text comes from toString itself, so the row fixes which form is used and not
    // its exact spelling.
    QTest::newRow("date in text form") << QVariant(date) << ('"' + date.toString().toUtf8() + '"');
    const QDateTime dateTime(date, QTime(3, 4, 5));
    QTest::newRow("date and time in text form")
        << QVariant(dateTime) << ('"' + dateTime.toString().toUtf8() + '"');
}

void TestJsonCodec::writesCompactJson()
{
    QFETCH(QVariant, value);
    QFETCH(QByteArray, expected);

    bool ok = false;
    QCOMPARE(serializeJson(value, ok), expected);
    QVERIFY(ok);
    QCOMPARE(serializeJson(value), expected);
}

void TestJsonCodec::unwritableValueGivesNullResult_data()
{
    QTest::addColumn<QVariant>("value");

    const QVariant opaque = QVariant::fromValue(Opaque());
    QTest::newRow("custom type") << opaque;
    // A pointer has no JSON form even when it is null; it does not turn into a JSON null.
    QTest::newRow("pointer") << QVariant::fromValue(static_cast<void *>(nullptr));
    // One unwritable element spoils the whole document: it is neither skipped nor replaced, and
    // the 1 before it is not returned.
    QTest::newRow("inside a list") << QVariant(QVariantList{1, opaque, 2});
    QTest::newRow("inside a map") << QVariant(
        QVariantMap{{QStringLiteral("a"), 1}, {QStringLiteral("b"), opaque}});
    QTest::newRow("deeply nested") << QVariant(
        QVariantList{QVariantMap{{QStringLiteral("x"), QVariantList{opaque}}}});
}

void TestJsonCodec::unwritableValueGivesNullResult()
{
    QFETCH(QVariant, value);

    bool ok = true;
    const QByteArray out = serializeJson(value, ok);
    QVERIFY(!ok);
    // Null and not merely empty, so a caller that ignores the flag can still notice the failure.
    QVERIFY(out.isNull());
    QVERIFY(serializeJsonString(value).isEmpty());
}

void TestJsonCodec::doublesReadBackUnchanged_data()
{
    QTest::addColumn<double>("value");

    QTest::newRow("0.1") << 0.1;
    QTest::newRow("one third") << 1.0 / 3.0;
    QTest::newRow("1234567.0") << 1234567.0;
    QTest::newRow("123456789.123") << 123456789.123;
    QTest::newRow("-2.5e-8") << -2.5e-8;
    // Written as "1e+21" with no decimal point, so it depends on the parser treating an exponent
    // as the mark of a double.
    QTest::newRow("1e21") << 1e21;
    QTest::newRow("largest") << DBL_MAX;
    QTest::newRow("smallest subnormal") << 5e-324;
}

void TestJsonCodec::doublesReadBackUnchanged()
{
    QFETCH(double, value);

    bool ok = false;
    const QVariant back = parseJson(serializeJsonString(value), ok);
    QVERIFY(ok);
    // Fails if a whole value such as 1234567.0 loses its fraction on the way out and returns as an
    // integer.
    QCOMPARE(back.userType(), int(QMetaType::Double));
    // Compared with == because QCOMPARE on doubles allows a small relative difference, which would
    // hide a lost last digit.
    QVERIFY(back.toDouble() == value);
}

void TestJsonCodec::everyControlCharacterIsEscapedAndReadsBack()
{
    for (ushort code = 0; code < 0x20; ++code) {
        const QString text = QStringLiteral("a") + QChar(code) + QStringLiteral("b");
        const QByteArray out = serializeJson(text);
        // Looks at the raw bytes, since reading back alone would not show whether the parser
        // merely tolerated an unescaped control character.
        for (const char c : out)
            QVERIFY2(uchar(c) >= 0x20, qPrintable(QString::number(code)));
        QCOMPARE(parseJson(QString::fromUtf8(out)).toString(), text);
    }
}

void TestJsonCodec::loneSurrogatesReadBack_data()
{
    // A surrogate without its partner has no UTF-8 encoding, so it can survive the trip through
    // bytes only as an escape.
    QTest::addColumn<QString>("text");
    // Found by fuzzing: a key "\udc00ged" was written as "?ged".
    QTest::newRow("lone low surrogate") << QString(QChar(0xDC00)) + QStringLiteral("ged");
    QTest::newRow("lone high surrogate at the end") << QStringLiteral("a") + QChar(0xD800);
    // The first one is alone, while the second and third form a valid pair. The writer has to look
    // one character ahead to tell.
    QTest::newRow("two high surrogates") << QString(QChar(0xD800)) + QChar(0xD801) + QChar(0xDC00);
    QTest::newRow("pair stays a pair") << QString(QChar(0xD83D)) + QChar(0xDE00);
}

void TestJsonCodec::loneSurrogatesReadBack()
{
    QFETCH(QString, text);
    // The same text serves as key and as value, so both ways of writing a string are covered.
    const QByteArray out = serializeJson(QVariantMap{{text, text}});
    // Qt's conversion to UTF-8 may put "?" in place of a lone surrogate, and no row contains one
    // itself.
    QVERIFY(!out.contains('?'));
    const QVariantMap back = parseJson(QString::fromUtf8(out)).toMap();
    QCOMPARE(back.firstKey(), text);
    QCOMPARE(back.first().toString(), text);
}

// The string form must hold the characters themselves, here one per ideograph, and not one
// character per UTF-8 byte.
void TestJsonCodec::textOutputIsDecodedUtf8()
{
    const QVariantMap value{{QString(QChar(0x4E2D)), QString(QChar(0x6587))}};
    QCOMPARE(serializeJsonString(value), QStringLiteral("{\"") + QChar(0x4E2D) + QStringLiteral("\":\"") +
                                             QChar(0x6587) + QStringLiteral("\"}"));
}

TAMARO_TEST_GUILESS_MAIN(TestJsonCodec)
#include "tst_jsoncodec.moc"
