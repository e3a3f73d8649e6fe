// The bars without a meeting window: a frameless widget of the test's own holds a plain call area and
// bottom bar holder, the real "more" menu and a toolbar controller of its own; the banner component stands
// beside them, the kit's data stands alone and the recording engine answers.
#include "adaptorfixture.h"
#include "recordingseamengines.h"
#include "testenvironment.h"

#include <baseframelesswidget.h>
#include <meetingbanner.h>
#include <meetingkitrecords.h>
#include <meetingnotifywidget.h>
#include <meetingsettings.h>
#include <meetingsettingshandler.h>
#include <meetingtoolbars.h>
#include <ovmeetingdataprovider.h>
#include <ovtoolbarbuttontype.h>
#include <ovtoolbarcontroller.h>
#include <remotecameratarget.h>

#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// One object answers for the toolbars, the banner and the menu, so all three see the same widgets
// and data. The null getters stand for parts absent from this setup, and the empty overrides
// ignore notifications these tests do not look at. What the tests read back is toasts; what they
// steer with is annotationAllowed.
class WidgetToolbarsHost : public MeetingToolbarsHost, public MeetingBannerHost, public MeetingSettingsHandler
{
public:
    WidgetToolbarsHost()
    {
        // The member initialisers have already built the widgets, so the body just nests them: the
        // holder in the call area's layout, the call area in the window's.
        window.resize(1000, 700);
        callLayout->addWidget(holder);
        windowLayout->addWidget(callArea);
        // The same 56 is returned by bannerToolbarHeight and subtracted in the expected target.y;
        // change them together.
        holder->setFixedHeight(56);
    }
    BaseFramelessWidget *barsWindow() override { return &window; }
    // Null until init assigns data, which happens after the host has been constructed.
    OvMeetingDataProvider *barsData() const override { return data.get(); }
    IMeetingController *barsController() const override { return nullptr; }
    OvToolBarController *barsToolBar() const override { return toolBar; }
    MeetingSettings *barsMoreMenu() const override { return moreMenu; }
    QWidget *barsVideoArea() override { return callArea; }
    QWidget *barsTitleBarLayer() override { return &window; }
    MeetingNotifyWidget *barsBanner() const override { return banner; }
    OvVideoContainerWidget *barsGrid() const override { return nullptr; }
    OvMeetingViewController *barsViews() const override { return nullptr; }
    OvAICaptionHandler *barsCaptionHandler() const override { return nullptr; }
    RecordView *barsRecordView() const override { return nullptr; }
    void barsVideoOperation(const OvLocalVideoInfo &, int) override {}
    void barsToast(const QString &text) override { toasts << text; }
    void barsOpenSharePicker() override {}
    // The returned flag is the host's answer on whether annotation could be toggled; with false,
    // the test expects the toolbars to call barsToast.
    bool barsToggleAnnotation() override { return annotationAllowed; }
    void barsRecordButtonStateChanged() override {}
    void barsHostControlOpened(bool) override {}
    void barsOwnCameraSwitched() override {}
    void barsCaptionButton(int) override {}
    void barsTranscriptButton() override {}
    void barsChatButton() override {}
    void barsTranslationChosen() override {}
    void barsRenameChosen() override {}
    void barsLeaveChosen() override {}
    void barsCloseMeetingAsked(bool) override {}
    // Passes a move of the bars on to the banner component, which places its bubble anew.
    void barsMoved() override { bubbles->placeBubble(true); }
    void barsBottomBarShown(bool) override {}
    void barsBottomBarChanged() override {}
    void barsWindowStateChanged() override {}
    void barsWindowStateSettled() override {}
    void barsMaximizeToggling() override {}
    bool barsLiveSidePanelShown() const override { return false; }

    MeetingNotifyWidget *bannerWidget() const override { return banner; }
    OvMeetingDataProvider *bannerData() const override { return data.get(); }
    IMeetingController *bannerController() const override { return nullptr; }
    int bannerToolbarHeight() const override { return 56; }
    bool bannerToolbarShown() const override { return true; }
    int bannerHostButtonX(QWidget *) const override { return 0; }
    void bannerOpenWaitingRoom() override {}
    void bannerOpenHostControl() override {}

    // Closes the loop from the menu back to the toolbars. It needs bars to be set, which init does
    // right after creating them.
    RemoteCameraTarget remoteCameraTarget() override { return bars->remoteCameraTarget(); }

    // Declared before the widgets because they take it as parent. Members are destroyed in reverse
    // order, so the banner component and the data go first and the window then deletes its
    // remaining children.
    BaseFramelessWidget window;
    QVBoxLayout *windowLayout = new QVBoxLayout(&window);
    QWidget *titleBar = new QWidget(&window);
    QWidget *callArea = new QWidget(&window);
    QVBoxLayout *callLayout = new QVBoxLayout(callArea);
    QWidget *holder = new QWidget(callArea);
    QWidget *bottomBar = new QWidget(holder);
    QWidget *sideBar = new QWidget(&window);
    MeetingNotifyWidget *banner = new MeetingNotifyWidget(callArea, false);
    OvToolBarController *toolBar = new OvToolBarController(&window);
    MeetingSettings *moreMenu = new MeetingSettings(&window, this);
    std::unique_ptr<OvMeetingDataProvider> data;
    std::unique_ptr<MeetingBanner> bubbles = std::make_unique<MeetingBanner>(this);
    // Not owned: the test class holds the toolbars and destroys them before this host.
    MeetingToolbars *bars = nullptr;
    QStringList toasts;
    bool annotationAllowed = false;
};

} // namespace

class TestMeetingToolbars : public QObject, private AdaptorFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { useTemporaryHome(); }
    void init()
    {
        // The order follows the dependencies: the data provider takes the adaptor, the toolbars
        // take the host, the engine and the host's widgets, and the host gets its pointer to the
        // toolbars last.
        startAdaptor();
        m_host = std::make_unique<WidgetToolbarsHost>();
        m_host->data = std::make_unique<OvMeetingDataProvider>(m_adaptor.get());
        // The address expected in the row that has no stream yet, where the target falls back to
        // the local call.
        m_engine.callUri = QStringLiteral("sip:me@example");
        m_bars = std::make_unique<MeetingToolbars>(
            m_host.get(), &m_engine,
            MeetingToolbarsWidgets{m_host->titleBar, m_host->windowLayout, m_host->titleBar, m_host->callArea,
                                   m_host->callLayout, m_host->holder, m_host->bottomBar, m_host->sideBar});
        m_host->bars = m_bars.get();
        // An explicitly hidden child stays hidden when its parent is shown, so showing the window
        // later does not bring the menu up with it.
        m_host->moreMenu->hide();
    }
    void cleanup()
    {
        // Reverse of init: the toolbars hold the host's pointer, and the host's data was built on
        // the adaptor.
        m_bars.reset();
        m_host.reset();
        stopAdaptor();
        // Carries out pending deleteLater calls now, so that no object of this test lives on into
        // the next one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void farEndCameraTargetsTheKeypadsParticipant_data();
    void farEndCameraTargetsTheKeypadsParticipant();
    void moreMenuRisesOverTheVideoAboveItsButton();
    void annotationWithNothingSharedSaysWhy_data();
    void annotationWithNothingSharedSaysWhy();

private:
    std::unique_ptr<WidgetToolbarsHost> m_host;
    std::unique_ptr<MeetingToolbars> m_bars;
    RecordingBarsEngine m_engine;
};

void TestMeetingToolbars::farEndCameraTargetsTheKeypadsParticipant_data()
{
    QTest::addColumn<int>("participant");
    QTest::addColumn<bool>("ownCamera");
    QTest::addColumn<QString>("callUri");
    QTest::addColumn<int>("origin");
    QTest::addColumn<QString>("targetUri");
    // The participant's value passes through as the origin, 7. The rows below turn it into 0 for
    // the user's own camera or a missing address, while -1 stays -1.
    QTest::newRow("a far-end participant") << 7 << false << "sip:bob@x" << 7 << "sip:bob@x";
    QTest::newRow("the user's own picture") << 7 << true << "sip:bob@x" << 0 << "sip:bob@x";
    QTest::newRow("no stream yet: the local call") << 7 << false << QString() << 0 << "sip:me@example";
    QTest::newRow("no camera control") << -1 << false << "sip:bob@x" << -1 << "sip:bob@x";
}

// The camera dialog steers whom the keypad last reached; its corner stands 30 px in from the window's right
// and 40 px above the bottom bar.
void TestMeetingToolbars::farEndCameraTargetsTheKeypadsParticipant()
{
    QFETCH(int, participant);
    QFETCH(bool, ownCamera);
    QFETCH(QString, callUri);
    QFETCH(int, origin);
    QFETCH(QString, targetUri);
    MeetingStream stream;
    stream.participantId = participant;
    stream.ownCamera = ownCamera;
    stream.callUri = callUri;
    m_bars->setMainStream(stream);
    QCOMPARE(m_bars->farEndCameraOrigin(), origin);
    const RemoteCameraTarget target = m_bars->remoteCameraTarget();
    QCOMPARE(target.capability, origin);
    QCOMPARE(target.callUri, targetUri);
    QCOMPARE(target.parent, static_cast<QWidget *>(m_host->banner));
    const QRect g = m_host->window.geometry();
    // For a window at the origin, 1000 by 700, right() is 999 and bottom() is 699, which gives x =
    // 969 and y = 699 - 56 - 40 = 603.
    QCOMPARE(target.x, g.right() - 30);
    QCOMPARE(target.y, g.bottom() - 56 - 40);
}

// "More" opens the menu over the video area, on top of the bar; the request entry needs the enterprise's
// list. A second click closes it.
void TestMeetingToolbars::moreMenuRisesOverTheVideoAboveItsButton()
{
    m_host->window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_host->window));
    MeetingSettings *menu = m_host->moreMenu;
    m_bars->setRequestListEnabled(true);
    QVERIFY(menu->entry(MeetingSettings::EntryApplySpeak)->isEnabled());
    // Checked in both directions, because the entry's initial state could satisfy one of them by
    // itself.
    m_bars->setRequestListEnabled(false);
    QVERIFY(!menu->entry(MeetingSettings::EntryApplySpeak)->isEnabled());

    // Activating the layouts applies pending geometry before the bar's position is read. The
    // window's layout goes first because it gives the call area the size that the inner layout
    // divides.
    m_host->windowLayout->activate();
    m_host->callLayout->activate();
    // Measured in the call area's coordinates, since the menu is expected to become its child and
    // geometry() is relative to the parent.
    const int barTop = m_host->holder->mapTo(m_host->callArea, QPoint()).y();
    // The handler is called directly, and its effect is checked at once without waiting for
    // events.
    m_bars->onButtonClicked(OvToolBarButtonTypeSetting);
    QVERIFY(menu->isVisible());
    // The menu was created as a child of the window, so opening it has to move it to the call
    // area.
    QCOMPARE(menu->parentWidget(), m_host->callArea);
    // It fits its height to its entries when shown and stands right on the bar.
    QCOMPARE(menu->geometry().bottom() + 1, barTop);
    m_bars->onButtonClicked(OvToolBarButtonTypeSetting);
    QVERIFY(!menu->isVisible());
}

void TestMeetingToolbars::annotationWithNothingSharedSaysWhy_data()
{
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<QStringList>("toasts");
    // An empty list means that no toast at all may appear, not a toast with empty text.
    QTest::newRow("something shared") << true << QStringList();
    QTest::newRow("nothing shared") << false << QStringList{QStringLiteral("当前没有共享内容，无法标注")};
}

// "更多" → "标注" toggles the annotation; with nothing to annotate it tells why instead of doing nothing.
void TestMeetingToolbars::annotationWithNothingSharedSaysWhy()
{
    QFETCH(bool, allowed);
    QFETCH(QStringList, toasts);
    m_host->annotationAllowed = allowed;
    // The window wires its menu's entries once its share parts exist.
    m_bars->wireMoreMenu();
    // click() works on an enabled button even while it is not visible, so the menu need not be
    // opened first.
    m_host->moreMenu->entry(MeetingSettings::EntryAnnotation)->click();
    QCOMPARE(m_host->toasts, toasts);
}

TAMARO_TEST_MAIN(TestMeetingToolbars)
#include "tst_meetingtoolbars.moc"
