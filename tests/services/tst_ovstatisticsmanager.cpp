/*
 * Checks the usage reports that OvStatisticsManager sends through the adaptor singleton to a fake
 * engine. A test calls one report method, then takeOnlyReport pulls the recorded eventReport call
 * as three texts: category word, event name and JSON payload. The adaptor is tied to the fake
 * engine once for the whole run, and the recorded calls are cleared before each test. The
 * statistics manager is a singleton too, so its join type carries over from one test or data row
 * to the next.
 */
#include "fakerooksdk.h"
#include "jsoncodec.h"
#include "ovstatisticsmanager.h"
#include "rooksdkadaptor.h"
#include "testenvironment.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

// The one event report sent since the last look: category, name, payload.
QStringList takeOnlyReport(FakeRookSdk &engine)
{
    // The calls are copied out before clearing, so the next look starts from nothing even when
    // this one finds the wrong number.
    const QVector<FakeCall> calls = engine.callsNamed(QStringLiteral("eventReport"));
    engine.clearCalls();
    // A wrong count becomes a one-item list such as "0 reports" or "2 reports", so the caller's
    // comparison fails and prints the count.
    if (calls.size() != 1)
        return {QStringLiteral("%1 reports").arg(calls.size())};
    QStringList texts;
    for (const QVariant &arg : calls.first().args)
        texts.append(QString::fromUtf8(arg.toByteArray()));
    return texts;
}

} // namespace

class TestOvStatisticsManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void categoryNumbersGiveTheirWords_data();
    void categoryNumbersGiveTheirWords();
    void eventOfUnknownCategoryIsSentWithoutWordAndPayload();
    void eventValuesAreSentAsCompactJsonWithSortedKeys();
    void clicksCarryFreshSequenceIds();
    void joinMeetingCarriesItsSettingAsJsonText();
    void joinDetailsFollowTheJoinType_data();
    void joinDetailsFollowTheJoinType();

private:
    // The adaptor singleton is given this object's address, so it is a member that lasts through
    // all the tests.
    FakeRookSdk m_engine;
};

void TestOvStatisticsManager::initTestCase()
{
    useTemporaryHome();
    RookSdkAdaptor::getInstance()->initWithEngine(&m_engine, OvMeetingKitConfigs());
}

void TestOvStatisticsManager::init()
{
    // takeOnlyReport counts calls, so a report left by a failed test would make the next one see
    // two.
    m_engine.clearCalls();
}

void TestOvStatisticsManager::categoryNumbersGiveTheirWords_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("word");

    QTest::newRow("click") << 0 << "oper-click";
    QTest::newRow("setting") << 1 << "oper-setting";
    QTest::newRow("meeting operation") << 2 << "oper-confOperation";
    QTest::newRow("meeting state") << 3 << "sta-confStatus";
    QTest::newRow("message callback") << 4 << "sta-msgCallback";
    // 5 and -1 lie just outside the known range 0 to 4 and check both ends of the lookup.
    QTest::newRow("past the end") << 5 << "";
    QTest::newRow("negative") << -1 << "";
}

void TestOvStatisticsManager::categoryNumbersGiveTheirWords()
{
    QFETCH(int, category);
    QFETCH(QString, word);

    QCOMPARE(OvStatisticsManager::categoryName(category), word);
}

void TestOvStatisticsManager::eventOfUnknownCategoryIsSentWithoutWordAndPayload()
{
    // 7 has no word and no values are passed; the report still goes out with its name, and the
    // payload is empty text rather than "{}".
    OvStatisticsManager::instance()->reportEventOfCategory(7, QStringLiteral("layout"));
    QCOMPARE(takeOnlyReport(m_engine), (QStringList{QString(), QStringLiteral("layout"), QString()}));
}

void TestOvStatisticsManager::eventValuesAreSentAsCompactJsonWithSortedKeys()
{
    // "state" is listed before "count", yet the expected text has "count" first, so the order
    // comes from sorting and not from the caller.
    OvStatisticsManager::instance()->reportEvent(
        2, QStringLiteral("record"),
        {{QStringLiteral("state"), QStringLiteral("start")}, {QStringLiteral("count"), 2}});
    QCOMPARE(takeOnlyReport(m_engine),
             (QStringList{QStringLiteral("oper-confOperation"), QStringLiteral("record"),
                          QStringLiteral("{\"count\":2,\"state\":\"start\"}")}));
}

void TestOvStatisticsManager::clicksCarryFreshSequenceIds()
{
    const QRegularExpression idPattern(QStringLiteral("^[0-9A-Z]{32}$"));
    QStringList ids;
    // Two rounds are needed because a single id could fit the pattern and still be the same on
    // every click.
    for (int i = 0; i < 2; ++i) {
        OvStatisticsManager::instance()->reportClick(QStringLiteral("hostMeeting"));
        const QStringList sent = takeOnlyReport(m_engine);
        // This must come before sent.at(2): with a wrong number of reports the list holds one text
        // only, and reading a third would be out of range.
        QCOMPARE(sent.size(), 3);
        QCOMPARE(sent.mid(0, 2), (QStringList{QStringLiteral("oper-click"), QStringLiteral("hostMeeting")}));
        const QVariantMap payload = parseJson(sent.at(2)).toMap();
        // QVariantMap returns its keys sorted, so this also proves that no further key was sent.
        QCOMPARE(payload.keys(), (QStringList{"click", "clickSeqId", "clickType"}));
        QCOMPARE(payload.value(QStringLiteral("click")).toString(), QStringLiteral("button"));
        QCOMPARE(payload.value(QStringLiteral("clickType")).toString(), QStringLiteral("hostMeeting"));
        const QString id = payload.value(QStringLiteral("clickSeqId")).toString();
        QVERIFY2(idPattern.match(id).hasMatch(), qPrintable(id));
        ids.append(id);
    }
    QVERIFY(ids.at(0) != ids.at(1));
}

void TestOvStatisticsManager::joinMeetingCarriesItsSettingAsJsonText()
{
    OvStatisticsManager::instance()->reportJoinMeeting(QStringLiteral("9001234"), true, false);
    const QStringList sent = takeOnlyReport(m_engine);
    QCOMPARE(sent.size(), 3);
    QCOMPARE(sent.mid(0, 2), (QStringList{QStringLiteral("oper-click"), QStringLiteral("joinMeeting")}));
    const QVariantMap payload = parseJson(sent.at(2)).toMap();
    QCOMPARE(payload.keys(), QStringList{QStringLiteral("setting")});
    // The setting is JSON text inside the JSON payload, not a nested object. The type is checked
    // first because toString() on a map would merely give an empty string.
    QCOMPARE(payload.value(QStringLiteral("setting")).userType(), int(QMetaType::QString));
    // Upper-case letters sort before lower-case ones, which puts ConferenceNo ahead of audioMute.
    QCOMPARE(payload.value(QStringLiteral("setting")).toString(),
             QStringLiteral("{\"ConferenceNo\":\"9001234\",\"audioMute\":true,\"clickType\":\"joinMeeting\","
                            "\"videoMute\":false}"));
}

void TestOvStatisticsManager::joinDetailsFollowTheJoinType_data()
{
    QTest::addColumn<QVector<int>>("kinds");
    QTest::addColumn<QString>("payload");

    // Defaults: microphone off, camera on; current states: microphone on, camera off.
    QTest::newRow("joined on one's own: the defaults")
        << QVector<int>{0}
        << R"({"appName":"standardWindow","audioMute":true,"callType":"initiativeJoin","videoMute":false})";
    QTest::newRow("invited: the current states")
        << QVector<int>{1}
        << R"({"appName":"standardWindow","audioMute":false,"callType":"passiveJoin","videoMute":true})";
    QTest::newRow("from a link: the current states")
        << QVector<int>{2}
        << R"({"appName":"standardWindow","audioMute":false,"callType":"ahrefJoin","videoMute":true})";
    // The 1 must come first: the row before leaves type 2 in the singleton, and only a fresh known
    // type shows that 5 changes nothing.
    QTest::newRow("unknown kind keeps the join type")
        << QVector<int>{1, 5}
        << R"({"appName":"standardWindow","audioMute":false,"callType":"passiveJoin","videoMute":true})";
}

void TestOvStatisticsManager::joinDetailsFollowTheJoinType()
{
    QFETCH(QVector<int>, kinds);
    QFETCH(QString, payload);

    OvStatisticsManager *statistics = OvStatisticsManager::instance();
    for (const int kind : kinds)
        statistics->setJoinType(kind);
    // The default and current states are opposites for both devices, so taking the wrong pair
    // flips both mute values. Kind 0 expects audioMute true and videoMute false, kinds 1 and 2 the
    // reverse.
    statistics->reportJoinDetails(true, false, false, true);
    QCOMPARE(takeOnlyReport(m_engine),
             (QStringList{QStringLiteral("sta-confStatus"), QStringLiteral("callIn"), payload}));
}

TAMARO_TEST_GUILESS_MAIN(TestOvStatisticsManager)
#include "tst_ovstatisticsmanager.moc"
