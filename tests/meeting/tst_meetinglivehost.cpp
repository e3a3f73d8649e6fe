// The live stream without a meeting window: a plain widget hosts the bottom bar and the side bar, a toolbar
// controller of its own takes the live mode and the recording engine answers.
#include "recordingseamengines.h"
#include "tamarotest.h"
#include "testenvironment.h"

#include <meetinglive.h>
#include <ovtoolbarbuttontype.h>
#include <ovtoolbarcontroller.h>
#include <sidebarwindow.h>

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Offers real bars and a real toolbar controller, because the test looks at what the live layout
// does to them, and only counts the requests meant for the window itself.
class WidgetLiveHost : public MeetingLiveHost
{
public:
    WidgetLiveHost()
    {
        // The member initialisers have run by now, so both bars exist. Each layout installs itself
        // on the bar passed to it, which then owns it.
        new QHBoxLayout(bottomBar);
        new QVBoxLayout(sideBar);
        // Hidden explicitly, so that finding it not hidden later proves that setup() opened it.
        sideBar->hide();
    }
    QWidget *liveWindow() override { return &window; }
    OvToolBarController *liveToolBar() const override { return toolBar; }
    QWidget *liveBottomBar() const override { return bottomBar; }
    QWidget *liveSideBar() const override { return sideBar; }
    void liveKeepBorder() override { ++borders; }
    void liveCentreOnScreen() override { ++centrings; }
    void liveLeave() override { ++leaves; }

    QWidget window;
    OvToolBarController *toolBar = new OvToolBarController(&window);
    QWidget *bottomBar = new QWidget(&window);
    QWidget *sideBar = new QWidget(&window);
    int borders = 0;
    int centrings = 0;
    int leaves = 0;
};

} // namespace

class TestMeetingLiveHost : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useTemporaryHome(); }
    void init()
    {
        m_host = std::make_unique<WidgetLiveHost>();
        m_engine = std::make_unique<RecordingBarsEngine>();
        // This is the user's own address. The rows below use the same string as starter to mean
        // the user's own stream, so the two must stay equal.
        m_engine->callUri = QStringLiteral("sip:me@example");
        m_live = std::make_unique<MeetingLive>(m_host.get(), m_engine.get());
    }
    void cleanup()
    {
        // The live component holds plain pointers to the host and the engine, so it is destroyed
        // first.
        m_live.reset();
        m_host.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void setupEntersTheLiveLayoutOnce();
    void exitButtonNamesWhoseStreamEnds_data();
    void exitButtonNamesWhoseStreamEnds();

private:
    std::unique_ptr<WidgetLiveHost> m_host;
    std::unique_ptr<MeetingLive> m_live;
    std::unique_ptr<RecordingBarsEngine> m_engine;
};

// The first address builds the exit button into the bottom bar and opens the live page beside the video;
// a later one reloads the page in the same panel.
void TestMeetingLiveHost::setupEntersTheLiveLayoutOnce()
{
    QVERIFY(!m_live->liveMode());
    QVERIFY(!m_live->sidePanelShown());
    // Checked before setup() as well, so that the same check afterwards shows a change and not a
    // button that was hidden all along.
    QVERIFY(!m_host->toolBar->isButtonHidden(0, 0, OvToolBarButtonTypeQuitMeeting));

    m_live->setup(QStringLiteral("about:blank"));
    QVERIFY(m_live->liveMode());
    QVERIFY(m_live->sidePanelShown());
    QVERIFY(m_host->toolBar->isButtonHidden(0, 0, OvToolBarButtonTypeQuitMeeting));
    QCOMPARE(m_host->borders, 1);
    QCOMPARE(m_host->centrings, 1);
    // Of the 1320 in width the side bar takes 360, which leaves 960 beside it.
    QCOMPARE(m_host->window.size(), QSize(1320, 628));
    QCOMPARE(m_host->sideBar->width(), 360);
    // isHidden() reads the widget's own state. isVisible() would also depend on the window being
    // on screen, and this fixture never shows it.
    QVERIFY(!m_host->sideBar->isHidden());
    QPushButton *exit = m_live->exitButton();
    QVERIFY(exit);
    QCOMPARE(exit->parentWidget(), m_host->bottomBar);
    QCOMPARE(exit->objectName(), QStringLiteral("bt_live_exit"));
    QCOMPARE(exit->size(), QSize(70, 26));
    QCOMPARE(exit->text(), QStringLiteral("退出直播"));
    QCOMPARE(m_host->sideBar->findChildren<SideBarWindow *>().size(), 1);

    m_live->setup(QStringLiteral("about:blank#again"));
    // The same pointer and a count of one show that the second address reused the button and did
    // not build another. The border request is repeated all the same, hence the count of 2 below.
    QCOMPARE(m_live->exitButton(), exit);
    QCOMPARE(m_host->bottomBar->findChildren<QPushButton *>().size(), 1);
    QCOMPARE(m_host->sideBar->findChildren<SideBarWindow *>().size(), 1);
    QCOMPARE(m_host->borders, 2);

    m_live->setExitVisible(false);
    QVERIFY(exit->isHidden());
    QCOMPARE(m_host->leaves, 0);
    // click() works on a hidden button as long as it is enabled, so the connection to the host can
    // be tested without showing the button again.
    exit->click();
    QCOMPARE(m_host->leaves, 1);
}

void TestMeetingLiveHost::exitButtonNamesWhoseStreamEnds_data()
{
    QTest::addColumn<QString>("starter");
    QTest::addColumn<QString>("text");
    QTest::newRow("the user's own stream") << QStringLiteral("sip:me@example") << QStringLiteral("结束直播");
    QTest::newRow("another's stream") << QStringLiteral("sip:someone-else@x") << QStringLiteral("退出直播");
    // With no starter the stream is treated as someone else's, so the button offers to leave.
    QTest::newRow("nobody named") << QString() << QStringLiteral("退出直播");
}

// Outside the live layout a live report changes nothing; inside it the button ends the user's own stream
// and leaves another's.
void TestMeetingLiveHost::exitButtonNamesWhoseStreamEnds()
{
    QFETCH(QString, starter);
    QFETCH(QString, text);
    // There is no button yet, and a report arriving this early must not create one.
    m_live->onLiveStateChanged(starter);
    QVERIFY(!m_live->exitButton());

    m_live->setup(QStringLiteral("about:blank"));
    // Right after setup() the button already has the text for leaving, which two of the rows
    // expect. Reporting the user's own stream first changes it, so in those rows the next report
    // has to change it back.
    m_live->onLiveStateChanged(QStringLiteral("sip:me@example"));
    m_live->onLiveStateChanged(starter);
    QCOMPARE(m_live->exitButton()->text(), text);
}

TAMARO_TEST_MAIN(TestMeetingLiveHost)
#include "tst_meetinglivehost.moc"
