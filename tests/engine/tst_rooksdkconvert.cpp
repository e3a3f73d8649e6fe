/*
 * Checks how engine records turn into Qt and standard library values. Tests build an engine-side
 * text, list, stroke, download record or video frame by hand, pass it through a RookSdkConvert
 * function or SDKVideoFrameWrapper, and compare the outcome with literals. A slot ending in _data
 * supplies the rows for the slot of the same name without the suffix. The class has no data
 * members, so tests share nothing through it. Metatype registration is global to the process, and
 * the tests that look a type up by its text name call registerRookSdkMetaTypes themselves first.
 */
#include "rooksdkconvert.h"
#include "rooksdkmetatypes.h"
#include "rooksdkqtrecords.h"

#include <QTextCodec>
#include <QtTest>

using namespace RookSDK;

// Qt Test finds the private slots through the meta-object and runs them in declaration order. A
// _data slot is not run as a test of its own.
class TestRookSdkConvert : public QObject
{
    Q_OBJECT

private slots:
    void nullEngineTextsConvertToEmptyTexts();
    void textsAreReadUpToTheTerminator();
    void listsWithoutElementsGiveEmptyContainers_data();
    void listsWithoutElementsGiveEmptyContainers();
    void listsKeepTheEnginesOrder();
    void receivedStrokeErasesOnlyWithTheTransparentColour_data();
    void receivedStrokeErasesOnlyWithTheTransparentColour();
    void receivedStrokeKeepsItsFieldsAndPoints();
    void downloadPathIsReencodedFromGbk();
    void undecodableDownloadPathStillGivesARecord();
    void secretQueryValuesAreMaskedInLogUrls_data();
    void secretQueryValuesAreMaskedInLogUrls();
    void recordsAreRegisteredUnderTheirPlainNames_data();
    void recordsAreRegisteredUnderTheirPlainNames();
    void metatypeCopiesOfRecordsAreDeep();
    void videoFrameBytesAreSharedByAllCopies();
    void videoFrameWithoutBytesGivesAnEmptyWrapper();
    void videoFrameWrapperHandsItsBytesToTheEngineFrame();
    void digitalHumanOptionsDifferWhenAnyFieldDiffers();
    void longListsConvertCompletely();
    void unknownEnumerationValuesTravelUnchanged();
};

void TestRookSdkConvert::nullEngineTextsConvertToEmptyTexts()
{
    // The cast gives a text whose data pointer is null. A default-constructed OvString would not
    // do here, because it owns an empty buffer.
    const OvString null(static_cast<const char *>(nullptr));
    // A null and an empty QString compare equal, so these lines demand an empty result but do not
    // tell the two apart.
    QCOMPARE(RookSdkConvert::fromUtf8(null), QString());
    QCOMPARE(RookSdkConvert::fromLatin1(null), QString());
    QCOMPARE(RookSdkConvert::fromLocal8Bit(null), QString());
    QCOMPARE(RookSdkConvert::fromUtf8(static_cast<const char *>(nullptr)), QString());
    // Building a std::string straight from a null pointer is undefined behaviour, so the
    // conversion has to test the pointer before it constructs anything.
    QCOMPARE(RookSdkConvert::toStdString(nullptr), std::string());
}

void TestRookSdkConvert::textsAreReadUpToTheTerminator()
{
    OvString text("abc");
    text.length = 99; // a wrong length must not make the conversion read past the terminator
    QCOMPARE(RookSdkConvert::fromUtf8(text), QStringLiteral("abc"));
    // The narrow literal holds UTF-8, three bytes for each of the two characters. Six bytes must
    // therefore become two QChars, which a byte-by-byte conversion would not give.
    const OvString chinese("会议");
    QCOMPARE(RookSdkConvert::fromUtf8(chinese), QStringLiteral("会议"));
    // 0xe9 followed by the letter t is not valid UTF-8, so this text separates the two decoders:
    // Latin-1 maps the three bytes to exactly three characters.
    const OvString latin1("\xe9t\xe9");
    QCOMPARE(RookSdkConvert::fromLatin1(latin1), QString::fromLatin1("\xe9t\xe9"));
}

void TestRookSdkConvert::listsWithoutElementsGiveEmptyContainers_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("zero") << 0;
    // A negative count must mean "no elements". Converted to an unsigned size, -1 would become a
    // huge number and the copy would run far beyond the array.
    QTest::newRow("negative") << -1;
}

void TestRookSdkConvert::listsWithoutElementsGiveEmptyContainers()
{
    QFETCH(int, count);
    // The array really holds two elements and just its count is overwritten. A conversion that
    // looked at the data pointer alone would find elements and fail. The streams and speakers
    // below follow the same pattern for the other two container types.
    OvArray<OvString> texts(2);
    texts.count = count;
    QVERIFY(RookSdkConvert::toStringList(texts).isEmpty());
    OvArray<OvVideoStreamInfo> streams(3);
    streams.count = count;
    QVERIFY(RookSdkConvert::toStdVector(streams).empty());
    OvArray<OvSpeakersInfoPut> speakers(1);
    speakers.count = count;
    QVERIFY(RookSdkConvert::toQVector(speakers).isEmpty());
}

void TestRookSdkConvert::listsKeepTheEnginesOrder()
{
    OvArray<OvString> words(3);
    words[0] = "one";
    // A null text in the middle must become an empty entry and must not be dropped, otherwise
    // "three" would move from index 2 to index 1.
    words[1] = static_cast<const char *>(nullptr);
    words[2] = "three";
    QCOMPARE(RookSdkConvert::toStringList(words),
             QStringList({QStringLiteral("one"), QString(), QStringLiteral("three")}));
    OvArray<OvInOutInfo> infos(2);
    infos[0].displayName = "first";
    infos[1].displayName = "second";
    const std::vector<OvInOutInfo> copied = RookSdkConvert::toStdVector(infos);
    // Changing the source after the conversion shows that the vector owns its texts: with a shared
    // buffer, copied[0] would now read "changed".
    infos[0].displayName = "changed";
    QCOMPARE(copied.size(), std::size_t(2));
    QCOMPARE(QByteArray(copied[0].displayName.c_str()), QByteArray("first"));
    QCOMPARE(QByteArray(copied[1].displayName.c_str()), QByteArray("second"));
}

void TestRookSdkConvert::receivedStrokeErasesOnlyWithTheTransparentColour_data()
{
    QTest::addColumn<QByteArray>("colour");
    QTest::addColumn<int>("tool");
    // The tool column holds what toUILine must choose: 3 for this exact colour text and 2 for the
    // others. The next row differs from it in the last two digits alone, so comparing only the
    // first six digits would be too loose.
    QTest::newRow("transparent") << QByteArray("#00000000") << 3;
    QTest::newRow("black pen") << QByteArray("#000000ff") << 2;
    QTest::newRow("blue pen") << QByteArray("#0000ffff") << 2;
    QTest::newRow("red pen") << QByteArray("#ff6666") << 2;
    // This text starts with the nine characters of the transparent colour but has eleven in all. A
    // prefix comparison would choose 3, so the whole text has to be compared.
    QTest::newRow("transparent prefix only") << QByteArray("#00000000ff") << 2;
    // A default QByteArray is null, which the test uses as the mark for a colour text with a null
    // pointer.
    QTest::newRow("no colour") << QByteArray() << 2;
}

void TestRookSdkConvert::receivedStrokeErasesOnlyWithTheTransparentColour()
{
    QFETCH(QByteArray, colour);
    QFETCH(int, tool);
    IOvPaintLineParam line;
    // constData() of a null QByteArray still points to an empty string, so the null case needs its
    // own branch to hand a real null pointer to the conversion.
    line.colour =
        colour.isNull() ? OvString(static_cast<const char *>(nullptr)) : OvString(colour.constData());
    QCOMPARE(RookSdkConvert::toUILine(line).tool, tool);
}

void TestRookSdkConvert::receivedStrokeKeepsItsFieldsAndPoints()
{
    IOvPaintLineParam line;
    // The number arrives under another name: lineValue 7 has to come out as groupId 7.
    line.lineValue = 7;
    line.width = 18;
    line.colour = "#ff6666ff";
    line.owner = "1001@DESK";
    line.target = "1002@APP";
    line.finished = true;
    line.points = OvArray<OvPoint>(3);
    line.points[0] = {1, 2};
    line.points[1] = {500, 999};
    line.points[2] = {1000, 0};
    const OvUI::UILine converted = RookSdkConvert::toUILine(line);
    QCOMPARE(converted.groupId, 7);
    QCOMPARE(converted.width, 18);
    QCOMPARE(converted.color, QStringLiteral("#ff6666ff"));
    QCOMPARE(converted.owner, QStringLiteral("1001@DESK"));
    QCOMPARE(converted.target, QStringLiteral("1002@APP"));
    QVERIFY(converted.finished);
    QCOMPARE(converted.points, QVector<QPoint>({QPoint(1, 2), QPoint(500, 999), QPoint(1000, 0)}));

    // The array keeps its three points while the count says -3. The conversion must go by the
    // count and give no points, without turning it into a size.
    line.points.count = -3;
    QVERIFY(RookSdkConvert::toUILine(line).points.isEmpty());
}

void TestRookSdkConvert::downloadPathIsReencodedFromGbk()
{
    QTextCodec *gbk = QTextCodec::codecForName("GBK");
    // codecForName returns null when the codec is not available, so this stops the test before the
    // pointer is used.
    QVERIFY(gbk);
    const QString path = QStringLiteral("/tmp/下载/文件.txt");
    // GBK stores these Chinese characters in two bytes each where UTF-8 takes three, so the path
    // comes out right only if it is decoded as GBK and encoded again.
    const QByteArray gbkPath = gbk->fromUnicode(path);
    OvDownloadStatusInfo info;
    info.status = 2;
    info.filePath = OvString(gbkPath.constData());
    // 0xff and 0xfe never occur in UTF-8, so any decoding would alter this name. The comparison
    // below requires it byte for byte, which shows that the re-encoding applies to filePath and
    // not to fileName.
    info.fileName = "\"\xff\xfe name\"";
    info.url = "https://example.invalid/f?id=1";
    const OvDownloadStatusInfo converted = RookSdkConvert::withUtf8FilePath(info);
    QCOMPARE(converted.status, 2);
    QCOMPARE(QString::fromUtf8(converted.filePath.c_str()), path);
    QCOMPARE(QByteArray(converted.fileName.c_str()), QByteArray("\"\xff\xfe name\""));
    QCOMPARE(QByteArray(converted.url.c_str()), QByteArray("https://example.invalid/f?id=1"));
    // The record passed in must keep its GBK bytes, as the conversion works on a copy.
    QCOMPARE(QByteArray(info.filePath.c_str()), gbkPath);
}

void TestRookSdkConvert::undecodableDownloadPathStillGivesARecord()
{
    OvDownloadStatusInfo info;
    // 0x81 opens a two-byte GBK character. The first one is followed by a space, which cannot be a
    // second byte, and the last one by the end of the text, so neither can be decoded.
    info.filePath = "/tmp/\x81"
                    " a"
                    "\x81";
    const OvDownloadStatusInfo converted = RookSdkConvert::withUtf8FilePath(info);
    const QString path = QString::fromUtf8(converted.filePath.c_str());
    QVERIFY(path.startsWith(QStringLiteral("/tmp/")));
    QVERIFY(path.endsWith(QChar::ReplacementCharacter));
    // Two is a lower bound, one replacement for each broken byte. How the decoder treats the space
    // after the first is left open, hence no comparison with an exact path.
    QVERIFY(path.count(QChar::ReplacementCharacter) >= 2);

    OvDownloadStatusInfo nullPath;
    nullPath.filePath = static_cast<const char *>(nullptr);
    QCOMPARE(QByteArray(RookSdkConvert::withUtf8FilePath(nullPath).filePath.c_str()), QByteArray());
}

void TestRookSdkConvert::secretQueryValuesAreMaskedInLogUrls_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("logged");
    QTest::newRow("no query") << QStringLiteral("https://h/p") << QStringLiteral("https://h/p");
    QTest::newRow("plain items") << QStringLiteral("https://h/p?id=5&n=2")
                                 << QStringLiteral("https://h/p?id=5&n=2");
    // Masking replaces the value and keeps the item's name, the separators and the harmless items,
    // so the logged address still shows which parameters were sent.
    QTest::newRow("token") << QStringLiteral("https://h/p?token=abc&id=5")
                           << QStringLiteral("https://h/p?token=***&id=5");
    QTest::newRow("security key and password")
        << QStringLiteral("https://h/p?securityKey=k1&userPassword=pw#top")
        << QStringLiteral("https://h/p?securityKey=***&userPassword=***#top");
    // There is no scheme here, and "h=a&x" stands before the question mark. It must stay as it is
    // although it looks like query items, while the value after "sk=" is masked.
    QTest::newRow("sk") << QStringLiteral("h=a&x?sk=s3cret") << QStringLiteral("h=a&x?sk=***");
    QTest::newRow("keys, credentials, authorisation")
        << QStringLiteral("https://h/p?appKey=a1&clientCredential=c2&authCode=x3&id=5")
        << QStringLiteral("https://h/p?appKey=***&clientCredential=***&authCode=***&id=5");
    // Name and password give way together to a single ***, and the host and port after the at sign
    // remain.
    QTest::newRow("user and password before the host") << QStringLiteral("https://alice:s3cret@h:8443/p?id=5")
                                                       << QStringLiteral("https://***@h:8443/p?id=5");
    // An at sign in the path or in a query value does not end a user part. Searching for the first
    // at sign anywhere would wrongly mask "h/p/a".
    QTest::newRow("at sign after the host")
        << QStringLiteral("https://h/p/a@b?to=c@d") << QStringLiteral("https://h/p/a@b?to=c@d");
    // The fragment can carry a question mark and items of its own. Here "token" sits in that
    // second query, so masking must not stop at the number sign.
    QTest::newRow("route query in the fragment") << QStringLiteral("https://h/p?id=1#/x?token=abc&n=2")
                                                 << QStringLiteral("https://h/p?id=1#/x?token=***&n=2");
    QTest::newRow("route query, no query before")
        << QStringLiteral("https://h/#/x?token=abc") << QStringLiteral("https://h/#/x?token=***");
    // With no question mark in the fragment, its items start right after the number sign, and they
    // need the same masking.
    QTest::newRow("items in the fragment") << QStringLiteral("https://h/cb#access_token=abc&state=s")
                                           << QStringLiteral("https://h/cb#access_token=***&state=s");
}

void TestRookSdkConvert::secretQueryValuesAreMaskedInLogUrls()
{
    QFETCH(QString, url);
    QFETCH(QString, logged);
    QCOMPARE(RookSdkConvert::redactedUrl(url), logged);
}

void TestRookSdkConvert::recordsAreRegisteredUnderTheirPlainNames_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("type");
    // The two columns reach the type by different ways: the name as text, looked up at run time,
    // and the id taken from the C++ type. Equal ids mean that a lookup by this name finds the same
    // type.
    QTest::newRow("OvCallStateInfo") << QByteArray("OvCallStateInfo") << qMetaTypeId<OvCallStateInfo>();
    QTest::newRow("OvLoginState") << QByteArray("OvLoginState") << qMetaTypeId<OvLoginState>();
    QTest::newRow("OvDynUpsModuleType")
        << QByteArray("OvDynUpsModuleType") << qMetaTypeId<OvDynUpsModuleType>();
    QTest::newRow("OvUI::UILine") << QByteArray("OvUI::UILine") << qMetaTypeId<OvUI::UILine>();
    // The registered name differs from the C++ element type: the text says CallRecordModel, the id
    // belongs to a list of OvCallRecord. Renaming either side alone breaks the lookup.
    QTest::newRow("QList<CallRecordModel>")
        << QByteArray("QList<CallRecordModel>") << qMetaTypeId<QList<OvCallRecord>>();
    QTest::newRow("std::vector<OvVideoStreamInfo>")
        << QByteArray("std::vector<OvVideoStreamInfo>") << qMetaTypeId<std::vector<OvVideoStreamInfo>>();
    QTest::newRow("QVector<OvSpeakersInfoPut>")
        << QByteArray("QVector<OvSpeakersInfoPut>") << qMetaTypeId<QVector<OvSpeakersInfoPut>>();
    QTest::newRow("std::string") << QByteArray("std::string") << qMetaTypeId<std::string>();
}

void TestRookSdkConvert::recordsAreRegisteredUnderTheirPlainNames()
{
    QFETCH(QByteArray, name);
    QFETCH(int, type);
    // This runs again for each row and in other tests, so repeated registration has to leave the
    // ids unchanged. QMetaType::type gives 0 for a name it does not know, which fails the
    // comparison.
    registerRookSdkMetaTypes();
    QCOMPARE(QMetaType::type(name.constData()), type);
}

void TestRookSdkConvert::metatypeCopiesOfRecordsAreDeep()
{
    registerRookSdkMetaTypes();
    OvCallStateInfo info;
    info.callState = 0;
    info.number = "9001";
    info.meetingId = "m-1";
    const int type = QMetaType::type("OvCallStateInfo");
    // create() copy-constructs the record through its type id, the way a queued signal stores its
    // arguments. The source is changed right after, so a copy sharing its buffers would show up.
    void *copy = QMetaType::create(type, &info);
    info.number = "changed";
    const auto *copied = static_cast<const OvCallStateInfo *>(copy);
    QCOMPARE(QByteArray(copied->number.c_str()), QByteArray("9001"));
    QCOMPARE(QByteArray(copied->meetingId.c_str()), QByteArray("m-1"));
    // Memory from create() belongs to the caller and must go back through destroy() with the same
    // type id, which also runs the record's destructor.
    QMetaType::destroy(type, copy);
}

void TestRookSdkConvert::videoFrameBytesAreSharedByAllCopies()
{
    const unsigned char bytes[] = {1, 2, 3, 4};
    OvVideoFrame frame;
    frame.data = bytes;
    frame.length = 4;
    frame.width = 2;
    frame.height = 1;
    frame.mirror = true;
    SDKVideoFrameWrapper wrapper;
    QVERIFY(SDKVideoFrameWrapper::copyFrom(frame, wrapper));
    // A different address proves that the bytes were copied out of the caller's array, so the
    // wrapper does not depend on how long that array lives.
    QVERIFY(wrapper.data.get() != bytes);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(wrapper.data.get()), wrapper.length),
             QByteArray("\x01\x02\x03\x04", 4));
    QCOMPARE(wrapper.width, 2);
    QVERIFY(wrapper.mirror);
    const SDKVideoFrameWrapper copy = wrapper;
    // Copying the wrapper must not copy the pixels again: both wrappers point to the same buffer.
    QCOMPARE(copy.data.get(), wrapper.data.get());
}

void TestRookSdkConvert::videoFrameWithoutBytesGivesAnEmptyWrapper()
{
    OvVideoFrame frame;
    frame.length = 1000; // a length without data is not read
    SDKVideoFrameWrapper wrapper;
    // A frame without bytes counts as success, and the wrapper's length becomes 0 rather than the
    // claimed 1000, so no reader trusts a size with nothing behind it.
    QVERIFY(SDKVideoFrameWrapper::copyFrom(frame, wrapper));
    QCOMPARE(wrapper.length, 0);
}

void TestRookSdkConvert::videoFrameWrapperHandsItsBytesToTheEngineFrame()
{
    const unsigned char bytes[] = {9, 8, 7, 6, 5, 4};
    OvVideoFrame frame;
    frame.data = bytes;
    frame.length = 6;
    frame.width = 3;
    frame.height = 2;
    // The fields from width to stride get five different numbers (3, 2, 4, 90 and 5), so two
    // fields exchanged on the way in or out would be noticed.
    frame.format = 4;
    frame.rotation = 90;
    frame.stride = 5;
    frame.mirror = true;
    SDKVideoFrameWrapper wrapper;
    QVERIFY(SDKVideoFrameWrapper::copyFrom(frame, wrapper));
    // The returned frame points into the wrapper's own buffer, as the next comparison shows. The
    // wrapper, or a copy of it, must therefore outlive the use of this frame.
    const OvVideoFrame lent = wrapper.engineFrame();
    QCOMPARE(lent.data, static_cast<const unsigned char *>(wrapper.data.get()));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(lent.data), lent.length),
             QByteArray(reinterpret_cast<const char *>(bytes), 6));
    QCOMPARE(lent.width, 3);
    QCOMPARE(lent.height, 2);
    QCOMPARE(lent.format, 4);
    QCOMPARE(lent.rotation, 90);
    QCOMPARE(lent.stride, 5);
    QVERIFY(lent.mirror);
}

void TestRookSdkConvert::digitalHumanOptionsDifferWhenAnyFieldDiffers()
{
    const DigitalHumanOptions base{1, QStringLiteral("a.fbx"), QStringLiteral("b"), QStringLiteral("bg.png")};
    DigitalHumanOptions other = base;
    QVERIFY(other == base);
    other.backgroundPath = QStringLiteral("other.png");
    QVERIFY(other != base);
    // Going back to the base value leaves enable as the single difference for the next check.
    // Otherwise the changed path would already make the two unequal.
    other = base;
    other.enable = 0;
    QVERIFY(other != base);
}

void TestRookSdkConvert::longListsConvertCompletely()
{
    OvArray<OvString> words(20000);
    // Index 19999 is the last of the 20000 entries. Finding its text at the end of the result
    // shows that the list was neither cut short nor shifted.
    words[19999] = "last";
    const QStringList converted = RookSdkConvert::toStringList(words);
    QCOMPARE(converted.size(), 20000);
    QCOMPARE(converted.last(), QStringLiteral("last"));
    IOvPaintLineParam line;
    line.points = OvArray<OvPoint>(50000);
    line.points[49999] = {1000, 1000};
    QCOMPARE(RookSdkConvert::toUILine(line).points.last(), QPoint(1000, 1000));
}

void TestRookSdkConvert::unknownEnumerationValuesTravelUnchanged()
{
    registerRookSdkMetaTypes();
    const QVariant state = QVariant::fromValue(static_cast<OvContentState>(99));
    QCOMPARE(int(state.value<OvContentState>()), 99);
    // This is 2 to the power of 32, whose lower 32 bits are all zero. If the value passed through
    // a 32-bit integer on its way, it would come back as 0.
    const QVariant module = QVariant::fromValue(static_cast<OvDynUpsModuleType>(0x100000000LL));
    QCOMPARE(qint64(module.value<OvDynUpsModuleType>()), 0x100000000LL);
    OvCallStateInfo info;
    info.callState = 42;
    const QVariant record = QVariant::fromValue(info);
    QCOMPARE(record.value<OvCallStateInfo>().callState, 42);
}

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
TAMARO_TEST_APPLESS_MAIN(TestRookSdkConvert)
#include "tst_rooksdkconvert.moc"
