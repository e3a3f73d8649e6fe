// The naming rules of the AI video entries and background files.
#include <aivideorules.h>

#include <QtTest>

using namespace AIVideoRules;

// Each slot ending in _data fills a table, and Qt Test runs the slot with the rest of that name
// once per row. The pairing rests on the names alone, so the two must be renamed together.
class TestAIVideoRules : public QObject
{
    Q_OBJECT

private slots:
    void kinds_data();
    void kinds();
    void safeIds_data();
    void safeIds();
    void legacyIds_data();
    void legacyIds();
    void nextCustomNumber_data();
    void nextCustomNumber();
    void serverIndex_data();
    void serverIndex();
};

void TestAIVideoRules::kinds_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("kind");
    // The kind travels as int, so the enum needs no metatype registration to serve as a table
    // column.
    QTest::newRow("clear") << "clear" << int(KindNone);
    QTest::newRow("blur") << "blur" << int(KindBlur);
    // These three rows share the number 03, so the prefix alone must decide the kind.
    QTest::newRow("server") << "vbr_03" << int(KindServer);
    QTest::newRow("built-in") << "vb_03" << int(KindBuiltIn);
    QTest::newRow("upload") << "vbc_03" << int(KindUpload);
    QTest::newRow("case matters") << "VB_03" << int(KindNone);
    QTest::newRow("unknown") << "Smooth" << int(KindNone);
}

void TestAIVideoRules::kinds()
{
    QFETCH(QString, id);
    QFETCH(int, kind);
    QCOMPARE(int(backgroundKind(id)), kind);
}

void TestAIVideoRules::safeIds_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("safe");
    QTest::newRow("upload") << "vbc_12" << true;
    QTest::newRow("entry") << "LightLuxury" << true;
    QTest::newRow("empty") << "" << false;
    // From here on, each row has a character an id must not contain: a dot, a slash, a backslash
    // or a blank.
    QTest::newRow("parent folder") << "../vbc_01" << false;
    QTest::newRow("absolute") << "/etc/passwd" << false;
    QTest::newRow("extension") << "vb_00.jpg" << false;
    QTest::newRow("backslash") << "..\\x" << false;
    QTest::newRow("blank") << "vb 00" << false;
}

void TestAIVideoRules::safeIds()
{
    QFETCH(QString, id);
    QFETCH(bool, safe);
    QCOMPARE(isSafeEntryId(id), safe);
}

void TestAIVideoRules::legacyIds_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("modern");
    // Old ids count from 1 and modern ones from 0, so the number drops by one and is padded to two
    // digits: v1 gives vb_00, v10 gives vb_09.
    QTest::newRow("v1") << "v1"
                        << "vb_00";
    QTest::newRow("v3") << "v3"
                        << "vb_02";
    QTest::newRow("v10") << "v10"
                         << "vb_09";
    // Only v1 to v10 are converted. Numbers on either side of that range come back unchanged.
    QTest::newRow("v0") << "v0"
                        << "v0";
    QTest::newRow("v11") << "v11"
                         << "v11";
    QTest::newRow("modern") << "vb_02"
                            << "vb_02";
}

void TestAIVideoRules::legacyIds()
{
    QFETCH(QString, id);
    QFETCH(QString, modern);
    QCOMPARE(modernBackgroundId(id), modern);
}

void TestAIVideoRules::nextCustomNumber_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("next");
    QTest::newRow("none") << QStringList() << 0;
    QTest::newRow("five") << QStringList{"vbc_00.jpg", "vbc_01.jpg", "vbc_02.jpg", "vbc_03.jpg", "vbc_04.jpg"}
                          << 5;
    // The result is the highest number plus one, not the first free one: 02 is missing here, yet
    // the answer is 5.
    QTest::newRow("gap") << QStringList{"vbc_00.jpg", "vbc_01.jpg", "vbc_03.jpg", "vbc_04.jpg"} << 5;
    // In name order "vbc_100" comes before "vbc_11".
    QTest::newRow("past 99") << QStringList{"vbc_100.jpg", "vbc_11.jpg", "vbc_99.jpg"} << 101;
    QTest::newRow("ids and files") << QStringList{"vbc_02.jpg", "vbc_07"} << 8;
    // The thumbnail's 9 must not count, or the answer would be 10 instead of 1 + 1 = 2.
    QTest::newRow("thumbnail") << QStringList{"vbc_09thumbnail.jpg", "vbc_01.jpg"} << 2;
    QTest::newRow("other names") << QStringList{"vbc_x.jpg", "vbr_05.jpg"} << 0;
}

void TestAIVideoRules::nextCustomNumber()
{
    QFETCH(QStringList, names);
    QFETCH(int, next);
    // The namespace is spelled out because the test slot of the same name hides the function
    // inside this class.
    QCOMPARE(AIVideoRules::nextCustomNumber(names), next);
    // Numbers are padded to at least two digits: 5 gives vbc_05, while 101 stays vbc_101.
    QCOMPARE(customBackgroundId(next),
             next < 10 ? QString("vbc_0%1").arg(next) : QString("vbc_%1").arg(next));
}

void TestAIVideoRules::serverIndex_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("index");
    QTest::newRow("first") << "vbr_00" << 0;
    QTest::newRow("twelfth") << "vbr_11" << 11;
    // An id that isn't a server one, or has no number, gives -1.
    QTest::newRow("built-in") << "vb_01" << -1;
    QTest::newRow("no number") << "vbr_" << -1;
}

void TestAIVideoRules::serverIndex()
{
    QFETCH(QString, id);
    QFETCH(int, index);
    QCOMPARE(serverBackgroundIndex(id), index);
    // An index of -1 has no id to go back to, so only valid rows check the round trip.
    if (index >= 0)
        QCOMPARE(serverBackgroundId(index), id);
}

TAMARO_TEST_MAIN(TestAIVideoRules)
#include "tst_aivideorules.moc"
