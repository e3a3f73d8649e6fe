// The home window's web pages on the engine fake, with a plain host over a home window: the summary's
// address and size, the scheduling pop-ups, pages that make no web view until shown, and the page each
// visit selects.

#include "homefixture.h"

#include <adaptorfixture.h>
#include <ovhomepages.h>
#include <ovhomewebviews.h>
#include <ovhomewidget.h>
#include <ovhomewidget_poph5window.h>
#include <ovthemeconfig.h>
#include <ovwebview.h>

#include <QScreen>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

namespace {
// Stands in for the presenter: it owns a real home window, so page changes can be checked on the
// actual stack, and it records the requests it gets instead of starting meetings or lives.
class RecordingWebHost : public OvHomeWebViewsHost
{
public:
    // The meetings page comes first, as in the presenter's window.
    RecordingWebHost()
    {
        // This placeholder takes index 0, so the pages added by the views land at 1, 2 and 3,
        // which the last test relies on.
        home->insertPage(new QWidget, 0);
        home->setCurrentPage(0);
    }
    OvHomeWidget *webHome() const override { return home.get(); }
    // The index is applied as well as recorded; without the first, the stack's current widget
    // would not follow a visit.
    void webShowHomePage(int index) override
    {
        home->setCurrentPage(index);
        pages.append(index);
    }
    void webStartMeeting(const QString &number, const QString &, const QString &, const QString &) override
    {
        starts << number;
    }
    void webStartHostControl(const QString &, const QString &number) override { starts << number; }
    void webOpenLiveHostControl(const QString &requestUrl) override { starts << requestUrl; }
    void webStartLive(const QString &number, const QString &, const QString &) override { starts << number; }

    // The default initialiser runs before the constructor's body, which already uses the window.
    std::unique_ptr<OvHomeWidget> home = std::make_unique<OvHomeWidget>();
    QVector<int> pages;
    QStringList starts;
};
} // namespace

class TestOvHomeWebViews : public QObject, private AdaptorFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void summaryAddress_data();
    void summaryAddress();
    void summaryWithoutTextOrAddressOpensNothing();
    void schedulePopUpSizes_data();
    void schedulePopUpSizes();
    void pagesMakeNoWebViewUntilShown();
    void visitsSelectTheirPages();

private:
    void makeViews();

    // Members are destroyed in reverse order, so the views, which were given a pointer to the
    // host, go before it. cleanup keeps the same order.
    std::unique_ptr<RecordingWebHost> m_host;
    std::unique_ptr<OvHomeWebViews> m_views;
};

void TestOvHomeWebViews::initTestCase()
{
    // Checks one theme colour up front, so a theme that did not load fails here and not inside a
    // later test.
    QVERIFY(OvThemeConfig::instance()->color(QStringLiteral("B1")).isValid());
}

void TestOvHomeWebViews::init()
{
    startAdaptor();
}

void TestOvHomeWebViews::cleanup()
{
    m_views.reset();
    m_host.reset();
    // Objects released with deleteLater are destroyed here, while the adaptor is still running,
    // instead of lingering into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    stopAdaptor();
}

// Called by each test and not by init, so that summaryAddress can deliver its server configuration
// before the views are made.
void TestOvHomeWebViews::makeViews()
{
    m_host = std::make_unique<RecordingWebHost>();
    m_views = std::make_unique<OvHomeWebViews>(m_host.get(), m_adaptor.get());
}

void TestOvHomeWebViews::summaryAddress_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("json");
    QTest::addColumn<QStringList>("expectedItems");
    QTest::addColumn<QSize>("size");
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    // The custom sizes are texts in the JSON. They set the pop-up's size and also stay in the
    // address as parameters.
    QTest::newRow("sized") << "https://s.example/summary"
                           << R"({"id":"7","customWidth":"500","customHeight":"400"})"
                           << QStringList{"id=7", "customWidth=500", "locale=zh_CN"} << QSize(500, 400);
    // Without custom sizes the pop-up takes the available area of the primary screen.
    QTest::newRow("full screen") << "https://s.example/summary"
                                 << R"({"id":"7"})" << QStringList{"id=7"} << screen;
    // The base already has a query, so the new items have to be joined with "&" and not with a
    // second "?".
    QTest::newRow("existing query") << "https://s.example/summary?x=1"
                                    << R"({"id":"7"})" << QStringList{"x=1", "id=7"} << screen;
    // The "&" and "=" inside the value are percent-encoded, so it stays the single item
    // id=7%26admin%3D1 and no separate admin parameter appears.
    QTest::newRow("value cannot add parameters")
        << "https://s.example/summary"
        << R"({"id":"7&admin=1"})" << QStringList{"id=7%26admin%3D1"} << screen;
}

void TestOvHomeWebViews::summaryAddress()
{
    QFETCH(QString, base);
    QFETCH(QString, json);
    QFETCH(QStringList, expectedItems);
    QFETCH(QSize, size);
    RookSDK::OvServerConfig server;
    const QByteArray baseBytes = base.toUtf8();
    server.summaryUrl = RookSDK::OvString(baseBytes.constData(), baseBytes.size());
    server.serverHost = "meet.example";
    m_engine->callbacks()->onServerConfigChanged(server);
    deliver();
    makeViews();
    m_views->openSummary(json);
    OvHomeWidget_PopH5Window *popUp = m_views->popUp();
    QVERIFY(popUp);
    const QUrl address(popUp->currentAddress());
    QCOMPARE(address.toString(QUrl::RemoveQuery), QUrl(base).toString(QUrl::RemoveQuery));
    QCOMPARE(popUp->currentAddress().count(QLatin1Char('?')), 1);
    // Splitting the fully encoded form keeps an encoded "&" inside its value. The items are then
    // looked up one by one, so their order does not matter.
    const QStringList items = address.query(QUrl::FullyEncoded).split(QLatin1Char('&'));
    for (const QString &item : expectedItems)
        QVERIFY2(items.contains(item), qPrintable(address.query(QUrl::FullyEncoded)));
    QVERIFY(items.contains(QStringLiteral("h=meet.example")));
    QCOMPARE(popUp->size(), size);
    QCOMPARE(popUp->popType(), 1);
}

void TestOvHomeWebViews::summaryWithoutTextOrAddressOpensNothing()
{
    makeViews();
    m_views->openSummary(QString());
    // Text that is not JSON is dropped just like an empty one, and no pop-up is created.
    m_views->openSummary(QStringLiteral("not json"));
    QVERIFY(!m_views->popUp());
}

void TestOvHomeWebViews::schedulePopUpSizes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("module");
    QTest::addColumn<int>("kind");
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    // boundedTo lowers the expected size on a small screen: with 768 available lines the height of
    // 808 becomes 768.
    QTest::newRow("schedule") << 0 << QSize(640, 808).boundedTo(screen) << "scheduleMeeting" << 0;
    QTest::newRow("template") << 1 << QSize(952, 808).boundedTo(screen) << "template" << 0;
    QTest::newRow("live") << 2 << QSize(640, 808).boundedTo(screen) << "live" << 2;
}

void TestOvHomeWebViews::schedulePopUpSizes()
{
    QFETCH(int, type);
    QFETCH(QSize, size);
    QFETCH(QString, module);
    QFETCH(int, kind);
    makeViews();
    m_views->showSchedulePopUp(type);
    OvHomeWidget_PopH5Window *popUp = m_views->popUp();
    QVERIFY(popUp);
    QCOMPARE(popUp->size(), size);
    QCOMPARE(popUp->popType(), kind);
    // The pop-up has to open the same address that the my meetings page builds for this module
    // name.
    QCOMPARE(popUp->currentAddress(), m_host->home->findChild<OvMyMeetingsPage *>()->pageUrl(module));
    // Type 7 is none of the three listed types, and the pop-up already there must stay.
    m_views->showSchedulePopUp(7);
    QCOMPARE(m_views->popUp(), popUp);
}

void TestOvHomeWebViews::pagesMakeNoWebViewUntilShown()
{
    makeViews();
    // Showing the home window alone must not create web views; that waits until a page is visited.
    m_host->home->show();
    for (const char *name : {"AddressBookPage", "FolderPage", "OvMyMeetingsPage"})
        QVERIFY(!m_host->home->findChild<QWidget *>(QLatin1String(name))->findChild<OvWebView *>());
}

void TestOvHomeWebViews::visitsSelectTheirPages()
{
    makeViews();
    auto *stack = m_host->home->findChild<QStackedWidget *>(QStringLiteral("centerWidget"));
    m_views->showContacts();
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("AddressBookPage"));
    m_views->showFolder(true);
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("FolderPage"));
    // Every visit of my meetings makes the page again, in the same place.
    OvMyMeetingsPage *first = m_host->home->findChild<OvMyMeetingsPage *>();
    m_views->showMyMeetings(QString());
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("OvMyMeetingsPage"));
    QVERIFY(stack->currentWidget() != first);
    QCOMPARE(stack->indexOf(stack->currentWidget()), 3);
    // One entry per visit shows that each call asked the host for its page exactly once, with my
    // meetings still at index 3 after being made again.
    QCOMPARE(m_host->pages, (QVector<int>{1, 2, 3}));
}

TAMARO_TEST_MAIN(TestOvHomeWebViews)
#include "tst_ovhomewebviews.moc"
