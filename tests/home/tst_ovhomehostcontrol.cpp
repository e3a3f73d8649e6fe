// The host-control window opened from home, on the engine fake: its address rule, one answer per request
// for a meeting or a live event, and its release.

#include <adaptorfixture.h>
#include <comperewindow.h>
#include <ovhomehostcontrol.h>
#include <ovthemeconfig.h>

#include <QUrlQuery>
#include <QtTest>

#include <memory>

namespace {
using QueryItems = QList<QPair<QString, QString>>;

// Keeps the items in order, since the tests check positions. The query is split before it is
// decoded, so an encoded "&" stays inside its value.
QueryItems queryItemsOf(const QString &url)
{
    return QUrlQuery(QUrl(url)).queryItems(QUrl::FullyDecoded);
}
} // namespace

class TestOvHomeHostControl : public QObject, private AdaptorFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void hostControlAddress_data();
    void hostControlAddress();
    void hostControlWindowTakesOneAnswer_data();
    void hostControlWindowTakesOneAnswer();

private:
    std::unique_ptr<OvHomeHostControl> m_control;
};

void TestOvHomeHostControl::initTestCase()
{
    QVERIFY(OvThemeConfig::instance()->color(QStringLiteral("B1")).isValid());
}

// The control takes the adaptor's raw pointer, so the adaptor starts first and, in cleanup(),
// stops last.
void TestOvHomeHostControl::init()
{
    startAdaptor();
    m_control = std::make_unique<OvHomeHostControl>(m_adaptor.get());
    m_engine->clearCalls();
}

void TestOvHomeHostControl::cleanup()
{
    m_control.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    stopAdaptor();
}

// The items are listed in the exact order expected: a scheduled id goes in as the second item, a
// live id at the end.
void TestOvHomeHostControl::hostControlAddress_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("fromLive");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QueryItems>("items");
    const QString page = QStringLiteral("https://host.example/ctl?conferenceNo=100200300&token=t");
    QTest::newRow("scheduled second")
        << page << false << "SCH-1"
        << QueryItems{{"conferenceNo", "100200300"}, {"scheduledMeetingId", "SCH-1"}, {"token", "t"}};
    // Put in unencoded, this id would add a second token item and cut the address off at "#". It
    // has to come back whole as one value.
    QTest::newRow("id cannot add items")
        << page << false << "x&token=evil#f"
        << QueryItems{
               {"conferenceNo", "100200300"}, {"scheduledMeetingId", "x&token=evil#f"}, {"token", "t"}};
    QTest::newRow("live id last") << page << true << "L1"
                                  << QueryItems{{"conferenceNo", "100200300"},
                                                {"token", "t"},
                                                {"scheduledMeetingId", "L1"}};
    // An empty id adds no item at all, not even one with an empty value.
    QTest::newRow("live without id") << page << true << ""
                                     << QueryItems{{"conferenceNo", "100200300"}, {"token", "t"}};
    // With a single item there is no second place to insert at, so the scheduled id is left out
    // and the address keeps its one item.
    QTest::newRow("no second item") << "https://host.example/ctl?conferenceNo=1" << false << "SCH-1"
                                    << QueryItems{{"conferenceNo", "1"}};
}

void TestOvHomeHostControl::hostControlAddress()
{
    QFETCH(QString, url);
    QFETCH(bool, fromLive);
    QFETCH(QString, id);
    QFETCH(QueryItems, items);
    // The id goes into the argument that belongs to the row's kind, and the other one stays empty.
    const QString address = OvHomeHostControl::hostControlUrl(url, fromLive, fromLive ? QString() : id,
                                                              fromLive ? id : QString());
    QCOMPARE(queryItemsOf(address), items);
    QVERIFY(address.startsWith(QLatin1String("https://host.example/ctl?")));
}

void TestOvHomeHostControl::hostControlWindowTakesOneAnswer_data()
{
    QTest::addColumn<bool>("live");
    // Index of the id among the answer's items. The answer brings conferenceNo and a, so a
    // scheduled id lands between them at 1 and a live id after them at 2.
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("id");
    QTest::newRow("scheduled meeting") << false << 1 << "SCH-1";
    QTest::newRow("live event") << true << 2 << "L 1";
}

void TestOvHomeHostControl::hostControlWindowTakesOneAnswer()
{
    QFETCH(bool, live);
    QFETCH(int, position);
    QFETCH(QString, id);
    // Both starts must ask the engine for the same number: the live one reads it from confNo in
    // its address, the meeting one gets it as an argument. The live id "L%201" is decoded to "L 1"
    // on the way.
    if (live)
        m_control->startForLive(QStringLiteral("https://live.example/req?liveId=L%201&confNo=100200300"));
    else
        m_control->startForMeeting(QStringLiteral("SCH-1"), QStringLiteral("100200300"));
    const auto requests = m_engine->callsNamed(QStringLiteral("getHostMeetingUrl"));
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().args.value(0).toString(), QStringLiteral("100200300"));
    m_engine->callbacks()->onHostMeetingUrlResult("file:///nonexistent/ctl.html?conferenceNo=100200300&a=1",
                                                  "");
    deliver();
    // A QPointer turns null when its window is deleted, which the last check relies on.
    QPointer<CompereWindow> window = m_control->window();
    QVERIFY(window);
    // value() gives an empty pair for a position past the end, so a missing id fails the
    // comparison instead of reading out of range.
    QCOMPARE(queryItemsOf(window->hostControlUrl()).value(position),
             qMakePair(QStringLiteral("scheduledMeetingId"), id));
    // An answer nobody asked for leaves the window alone.
    m_engine->callbacks()->onHostMeetingUrlResult("file:///nonexistent/other.html?a=1&b=2", "");
    deliver();
    QCOMPARE(m_control->window(), window.data());
    // A start from home releases it.
    m_control->release();
    // The control forgets the window at once, while the window itself may live until the deferred
    // deletes run below.
    QVERIFY(!m_control->window());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window);
}

TAMARO_TEST_MAIN(TestOvHomeHostControl)
#include "tst_ovhomehostcontrol.moc"
