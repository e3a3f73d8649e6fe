#include "gridfixture.h"

#include <ovlayoutbanner.h>
#include <ovlayoutcontroller.h>
#include <ovmeetingcontroller.h>
#include <ovmeetingdataprovider.h>
#include <ovvideocontainerwidget.h>

#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The banner as the controller drives it.
class RecordingBanner : public OvLayoutBanner
{
public:
    using OvLayoutBanner::OvLayoutBanner;
    // Notices are kept as a set, so the tests can ask whether one is up but not how often it was
    // shown.
    void showNotify(int type) override { notices.insert(type); }
    void hideNotify(int type) override { notices.remove(type); }
    void setPageText(const QString &value) override { text = value; }
    void setPageButtonStyle(int value) override { style = value; }
    void setHomeButtonVisible(bool visible) override { home = visible; }
    void onPreButton(bool enabled) override { pre = enabled; }
    void onNextButton(bool enabled) override { next = enabled; }

    QSet<int> notices;
    // The starting values tell a call that was not made from one with an empty or zero value: the
    // text stays "unset" and the style -1. Both page buttons start enabled, so reading them as off
    // proves that they were switched off.
    QString text = QStringLiteral("unset");
    int style = -1;
    bool home = false;
    bool pre = true;
    bool next = true;
};

// The meeting window's share of the layout road: its requests come from the layout controller.
class GridLayoutWindow : public ILayoutWindow
{
public:
    void onWindowEvent(int) override {}
    void onDataChanged(int) override {}
    // Adds nothing once the layout controller is gone; ~LayoutRoad() clears the pointer before it
    // destroys that object.
    void collectLayoutRequests(QVector<RookSDK::OvUnityLayoutRequest> &requests) override
    {
        if (layoutController)
            layoutController->appendLayoutRequest(requests, windowId);
    }
    void onLayoutResponse(const OvLayoutResponse &) override {}
    OvRenderGetOrigin renderOrigin() const override { return RenderOriginMeeting; }
    bool ownsRenderTarget(const QString &id) const override { return id == QString::fromLatin1(windowId); }
    // Does nothing, because the window is a plain member of LayoutRoad and must not be deleted
    // through this interface.
    void release() override {}
    void onVideoFrameReady(const QString &, const SDKVideoFrameWrapper &) override {}
    int windowKind() const override { return WindowKind_Meeting; }

    OvLayoutController *layoutController = nullptr;
    // The id is held as bytes because a request points into this text instead of owning a copy. It
    // must stay unchanged and alive while requests are in use.
    QByteArray windowId = "4242";
};

// The meeting kit with the grid of the meeting window: real controller, container and layout controller.
struct LayoutRoad
{
    // The order counts: the maker has to be in place before the meeting controller is created and
    // given its window mode, and the container must exist before the layout controller that works
    // on it.
    LayoutRoad()
    {
        OvLayoutWindowMakers makers;
        // Hands out the address of a member, so the road keeps ownership and must not be moved or
        // copied while the maker is installed.
        makers.meetingWindow = [this](IMeetingController *) { return &window; };
        OvWindowController::setLayoutWindowMakers(makers);
        controller = std::make_unique<OvMeetingController>(grid.kit.adaptor.get());
        controller->setWindowMode(OvMK::OvMeetingMode_Normal);
        container = new OvVideoContainerWidget(&grid.host, grid.pool.get());
        container->setGeometry(0, 0, 1280, 720);
        // Gives the grid its rectangle directly, so the cells can be placed and hit by clicks
        // without waiting for Qt to lay out the container.
        container->gridLayout()->setGeometry(QRect(0, 0, 1280, 720));
        layout = std::make_unique<OvLayoutController>(container);
        layout->setController(controller.get());
        layout->setNotifyWidget(&banner);
        window.layoutController = layout.get();
        // Forgets what the construction itself sent to the engine.
        grid.kit.engine->clearCalls();
    }
    // Takes things down by hand, because the default order would destroy the banner before the
    // layout controller that was given a pointer to it. The makers are reset at the end: they are
    // set through a static function and hold a lambda with this object's address, which would
    // otherwise outlive the road.
    ~LayoutRoad()
    {
        window.layoutController = nullptr;
        layout.reset();
        controller.reset();
        OvWindowController::setLayoutWindowMakers(OvLayoutWindowMakers());
    }

    OvMeetingDataProvider *data() const { return controller->dataProvider(); }

    // Starts from an empty conference info on each call, so whatever is not passed goes back to
    // its default. Setting the chairman to an address other than the own one stands for a meeting
    // led by someone else.
    void setMeeting(int endpoints, int participants, bool otherIsChairman = false, bool content = false)
    {
        RookSDK::OvConfInfo info;
        info.totalEpCount = endpoints;
        info.totalDisplayPeopleNum = participants;
        info.hasContent = content ? 1 : 0;
        if (otherIsChairman)
            info.chairman = "700001@SOFT";
        data()->setConfMember(OvConfSummary::of(info));
    }
    void setOnHold(bool onHold)
    {
        RookSDK::OvCallStateInfo state;
        state.callState = 0;
        state.number = "100200300";
        state.onHold = onHold;
        data()->setConfState(state);
    }
    void setMinimised() { controller->notifyWindows(WindowEvent_Minimized, 0); }

    // The layout requests sent to the engine since the last look.
    QVariantList takeRequests()
    {
        QVariantList requests;
        // Each changeLayout call carries a list of requests as its first argument. Adding the
        // lists flattens them, so two calls with one request each give two entries, and a call
        // with an empty list gives none.
        for (const FakeCall &call : grid.kit.engine->callsNamed(QStringLiteral("changeLayout")))
            requests += call.args.value(0).toList();
        // Drops the whole call record, not just the layout calls.
        grid.kit.engine->clearCalls();
        return requests;
    }

    // Two remote streams side by side and the own preview on the right.
    void layOutStreams()
    {
        // On the 1280 pixel wide grid the cells run from 0 to about 422, 422 to 845 and 845 to
        // 1280. Clicks at x = 100, 600 and 1100 therefore hit the first remote stream, the second
        // one and the own preview.
        VideoCell *a = grid.remote(0);
        VideoCell *b = grid.remote(1);
        VideoCell *own = grid.local(0);
        container->setVideoStreamList({streamFor(a, "700001@SOFT", 0, QRectF(0, 0, 0.33, 1)),
                                       streamFor(b, "700002@SOFT", 1, QRectF(0.33, 0, 0.33, 1)),
                                       streamFor(own, "600100@SOFT", 2, QRectF(0.66, 0, 0.34, 1), 0x08)});
    }
    void doubleClickAt(int x)
    {
        // Half the height of the 720 pixel grid, so only x decides which cell is hit.
        const QPoint local(x, 360);
        QMouseEvent event(QEvent::MouseButtonDblClick, local, container->mapToGlobal(local), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        // lockCellAt() fills these in for its caller. They are dropped here, since the tests judge
        // by the container, the banner and the requests.
        QPoint point;
        QString callUri;
        bool content = false;
        int position = -1;
        layout->lockCellAt(&event, point, callUri, content, position);
    }

    GridFixture grid;
    GridLayoutWindow window;
    std::unique_ptr<OvMeetingController> controller;
    OvVideoContainerWidget *container = nullptr;
    std::unique_ptr<OvLayoutController> layout;
    RecordingBanner banner;
};

} // namespace

class TestOvLayoutController : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test, so the process is prepared before any road is
    // built.
    void initTestCase() { MeetingKitEngine::prepareProcess(); }

    void layoutEvents_data();
    void layoutEvents();
    void shareEndBringsBackTheLayoutChosenBefore_data();
    void shareEndBringsBackTheLayoutChosenBefore();
    void layoutRequests_data();
    void layoutRequests();
    void requestPointsIntoTheWindowsIdText();
    void pageButtons_data();
    void pageButtons();
    void bannerButtonsPageTheGallery();
    void doubleClickLocksAndUnlocks();
    void doubleClickDoesNothingWithOneEndpoint();
    void doubleClickOnTheOwnPreviewBeyondPage2DoesNothing();
    void answerWhileOnHoldShowsOnlyTheOwnPreview();
    void answerOfAnotherModeLeavesTheLock();
    void answerWithoutThisWindowKeepsTheGrid();
};

void TestOvLayoutController::layoutEvents_data()
{
    // Each row gives an event, the mode before it, a comma-separated list of facts about the
    // meeting, the mode expected afterwards and whether the engine must have been asked. Mode and
    // request are checked apart, because an event may change one without the other.
    QTest::addColumn<int>("event");
    QTest::addColumn<int>("startMode");
    QTest::addColumn<QString>("situation");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("requested");

    // Mode 16 means no layout yet. The initial event acts just from there: a grid already in mode
    // 1 keeps it and sends nothing.
    QTest::newRow("0 initial") << 0 << 16 << "" << 0 << true;
    QTest::newRow("0 initial, content-only window") << 0 << 16 << "windowMode1" << 5 << true;
    QTest::newRow("0 on hold") << 0 << 16 << "onHold" << 16 << false;
    QTest::newRow("0 already laid out") << 0 << 1 << "" << 1 << false;
    QTest::newRow("0 minimised asks for no video") << 0 << 16 << "minimised" << 16 << false;
    QTest::newRow("1 layout button") << 1 << 0 << "" << 1 << true;
    QTest::newRow("1 layout button, one endpoint") << 1 << 0 << "oneEndpoint" << 0 << false;
    QTest::newRow("1 layout button while sharing") << 1 << 0 << "sharing" << 0 << false;
    QTest::newRow("2 shown") << 2 << 0 << "" << 0 << true;
    QTest::newRow("2 shown on hold") << 2 << 0 << "onHold" << 0 << false;
    // Showing the window during a share moves the speaker layout to the gallery, but with display
    // state 3 the next row expects the opposite, from gallery to speaker.
    QTest::newRow("2 shown while sharing") << 2 << 0 << "sharing" << 1 << true;
    QTest::newRow("2 shown while sharing on two screens") << 2 << 1 << "sharing,dual3" << 0 << true;
    // A start mode of 8 is reached by way of mode 1, and that is the mode the event must bring
    // back.
    QTest::newRow("4 locked, back to one window") << 4 << 8 << "" << 1 << true;
    QTest::newRow("4 gallery, one window") << 4 << 1 << "" << 1 << true;
    QTest::newRow("4 speaker while sharing") << 4 << 0 << "sharing" << 1 << true;
    QTest::newRow("4 gallery, two screens") << 4 << 1 << "dual1" << 0 << true;
    // The floating window shown while sharing asks for the layout then.
    QTest::newRow("5 share started") << 5 << 0 << "sharing" << 1 << false;
    QTest::newRow("5 whiteboard started") << 5 << 0 << "whiteboard" << 0 << false;
    // The lock gives way to the gallery when a share starts, and again no request goes out from
    // here.
    QTest::newRow("5 share started, locked") << 5 << 8 << "sharing" << 1 << false;
    // With another chairman the speaker layout takes its variant, mode 2. The content-only window
    // goes to 5 instead, and the end of an own screen share gives plain 0.
    QTest::newRow("6 share ended, other chairman") << 6 << 1 << "otherChairman" << 2 << true;
    QTest::newRow("6 share ended, content-only window") << 6 << 1 << "windowMode1" << 5 << true;
    QTest::newRow("6 screen share ended") << 6 << 1 << "localScreen" << 0 << true;
    // Accepting a call puts the grid back to 16, the state from which event 0 lays it out afresh.
    QTest::newRow("7 accepted") << 7 << 1 << "" << 16 << false;
    // Numbers just outside the range 0 to 7 on both sides must change nothing and send nothing.
    QTest::newRow("8 is no event") << 8 << 1 << "" << 1 << false;
    QTest::newRow("-1 is no event") << -1 << 1 << "" << 1 << false;
}

void TestOvLayoutController::layoutEvents()
{
    QFETCH(int, event);
    QFETCH(int, startMode);
    QFETCH(QString, situation);
    QFETCH(int, mode);
    QFETCH(bool, requested);

    LayoutRoad road;
    const QStringList facts = situation.split(',', Qt::SkipEmptyParts);
    road.setMeeting(facts.contains("oneEndpoint") ? 1 : 3, 3, facts.contains("otherChairman"));
    road.setOnHold(facts.contains("onHold"));
    if (facts.contains("windowMode1"))
        road.data()->setWindowMode(OvMK::OvMeetingMode_ShareJoinMeeting);
    if (facts.contains("sharing"))
        road.data()->shareState().shareKind = 2;
    if (facts.contains("whiteboard"))
        road.data()->shareState().shareKind = 1;
    if (facts.contains("localScreen"))
        road.data()->shareState().localShareKind = 2;
    if (facts.contains("dual3"))
        road.data()->windowDisplayState().state = 3;
    if (facts.contains("dual1"))
        road.data()->windowDisplayState().state = 1;
    // Locking straight from the initial state would leave no gallery to return to, so mode 1 is
    // set before 8.
    if (startMode == 8) {
        road.container->setLayoutMode(1, false);
        road.container->setLayoutMode(8, false);
    } else {
        road.container->setLayoutMode(startMode, false);
    }
    // Comes after the start mode, so the grid is already set up when the window is minimised.
    if (facts.contains("minimised"))
        road.setMinimised();
    // Empties the record, so that requested speaks for the event alone.
    road.takeRequests();

    road.layout->handleLayoutEvent(event);
    QCOMPARE(road.container->layoutMode(), mode);
    QCOMPARE(!road.takeRequests().isEmpty(), requested);
}

void TestOvLayoutController::shareEndBringsBackTheLayoutChosenBefore_data()
{
    QTest::addColumn<int>("chosenMode");
    QTest::addColumn<int>("chosenPage");
    QTest::addColumn<QString>("situation");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("page");

    QTest::newRow("gallery, own screen") << 1 << 2 << "screen" << 1 << 2;
    // Mode 12 is the paged form of the gallery. It comes back as mode 1 with page 3 kept, and the
    // other chairman does not turn it into mode 2.
    QTest::newRow("gallery page 3, own screen, another chairman")
        << 12 << 3 << "screen,otherChairman" << 1 << 3;
    QTest::newRow("gallery, whiteboard, another chairman") << 1 << 2 << "otherChairman" << 1 << 2;
    // A lock set during the share must not survive it: the gallery from before returns, and the
    // notice goes.
    QTest::newRow("gallery, locked during the share") << 1 << 2 << "screen,lock" << 1 << 2;
    // A choice made during the share outweighs the one from before. Speaker was picked last, so
    // the gallery is not restored, and the other chairman makes it mode 2 on page 1.
    QTest::newRow("gallery, speaker chosen during the whiteboard")
        << 1 << 2 << "otherChairman,speaker" << 2 << 1;
    // The content-only window overrides the remembered gallery and ends in mode 5 on page 1.
    QTest::newRow("gallery, content-only window") << 1 << 2 << "screen,windowMode1" << 5 << 1;
    QTest::newRow("speaker, own screen") << 0 << 1 << "screen" << 0 << 1;
    QTest::newRow("speaker, whiteboard, another chairman") << 0 << 1 << "otherChairman" << 2 << 1;
}

// A local share switches the grid to the gallery; its end comes back to what the user had before.
void TestOvLayoutController::shareEndBringsBackTheLayoutChosenBefore()
{
    QFETCH(int, chosenMode);
    QFETCH(int, chosenPage);
    QFETCH(QString, situation);
    QFETCH(int, mode);
    QFETCH(int, page);

    LayoutRoad road;
    const QStringList facts = situation.split(',', Qt::SkipEmptyParts);
    road.setMeeting(30, 30, facts.contains("otherChairman"));
    // Makes page 3 a real page, so that the row starting there has something to come back to.
    road.container->setPageCount(4);
    road.container->setLayoutMode(chosenMode, false);
    road.container->setPage(chosenPage);
    if (facts.contains("windowMode1"))
        road.data()->setWindowMode(OvMK::OvMeetingMode_ShareJoinMeeting);
    const int kind = facts.contains("screen") ? 2 : 1;
    road.data()->shareState().shareKind = kind;
    road.data()->shareState().localShareKind = kind;
    // This is the moment at which the earlier mode and page have to be remembered, so both must be
    // set before it.
    road.layout->handleLayoutEvent(OvLayoutController::LayoutEvent_LocalShareStarted);
    if (facts.contains("lock")) {
        road.container->setLayoutMode(8, false);
        // Setting mode 8 on the container does not show the notice here, so it is raised by hand;
        // the end of the share then has something to take down.
        road.banner.showNotify(OvLayoutBanner::Notify_ScreenLocked);
    }
    if (facts.contains("speaker"))
        road.container->setLayoutMode(0, false);
    // Just shareKind is cleared. localShareKind keeps its value, so the handling of the end can
    // still tell an own screen share from a whiteboard.
    road.data()->shareState().shareKind = 0;
    road.takeRequests();

    road.layout->handleLayoutEvent(OvLayoutController::LayoutEvent_LocalShareEnded);
    QCOMPARE(road.container->layoutMode(), mode);
    QCOMPARE(road.container->layoutPageNum(), page);
    QVERIFY(!road.banner.notices.contains(OvLayoutBanner::Notify_ScreenLocked));
    QVERIFY(!road.takeRequests().isEmpty());
}

void TestOvLayoutController::layoutRequests_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QVariantMap>("expected"); // empty: no request

    // Builds all seven fields of a request, since the test compares whole maps and an unexpected
    // value in one of them must fail. The page index is -1 unless the gallery is paged.
    auto request = [](int mode, int page, int cells, int locked, bool windowMode) {
        return QVariantMap{{"windowId", QByteArray("4242")}, {"layoutMode", mode},       {"pageIndex", page},
                           {"cellsPerPage", cells},          {"lockedPosition", locked}, {"flag1", false},
                           {"windowModeFlag", windowMode}};
    };
    QTest::newRow("first page") << "speaker"
                                << "" << request(0, -1, 8, -1, false);
    // The first step forward leads from the speaker page to gallery page 2, the second to page 3.
    // The index counts from zero, so page 3 is sent as 2, with 16 cells to a page.
    QTest::newRow("paged gallery page 3") << "speaker,next,next"
                                          << "" << request(12, 2, 16, -1, false);
    // A gallery chosen directly is also on page 2, but it was not paged to, so it is sent as mode
    // 1 without an index.
    QTest::newRow("gallery from the chooser") << "chooserGallery"
                                              << "" << request(1, -1, 16, -1, false);
    // The same steps as for page 3 above, but under another chairman the request falls back to the
    // plain gallery, mode 1 with index -1.
    QTest::newRow("paged, but another is chairman") << "speaker,next,next"
                                                    << "otherChairman" << request(1, -1, 16, -1, false);
    // The locked position travels only with mode 8; the other rows expect -1 there.
    QTest::newRow("locked") << "speaker,lock3"
                            << "" << request(8, -1, 8, 3, false);
    // Mode 16 itself is not sent to the engine. It is replaced by 0 in the request.
    QTest::newRow("no layout asks for the speaker layout") << "none"
                                                           << "" << request(0, -1, 8, -1, false);
    QTest::newRow("content-only window") << "contentOnly"
                                         << "windowMode1" << request(5, -1, 8, -1, true);
    // An empty map stands for no request at all, not for a request with empty fields.
    QTest::newRow("minimised") << "speaker"
                               << "minimised" << QVariantMap();
}

void TestOvLayoutController::layoutRequests()
{
    QFETCH(QString, steps);
    QFETCH(QString, situation);
    QFETCH(QVariantMap, expected);

    LayoutRoad road;
    // With 40 participants and 16 cells to a page there is more than one gallery page to ask for.
    road.setMeeting(3, 40, situation.contains("otherChairman"));
    if (situation.contains("windowMode1"))
        road.data()->setWindowMode(OvMK::OvMeetingMode_ShareJoinMeeting);
    if (situation.contains("minimised"))
        road.setMinimised();
    for (const QString &step : steps.split(',')) {
        if (step == "speaker") {
            road.container->setLayoutMode(0, false);
        } else if (step == "next") {
            road.container->nextPage();
        } else if (step == "chooserGallery") {
            // Sets page and mode directly instead of calling nextPage(), which is what keeps this
            // gallery from counting as paged.
            road.container->setPage(2);
            road.container->setLayoutMode(1, false);
        } else if (step == "lock3") {
            road.container->setLockedPosition(3);
            road.container->setLayoutMode(8, false);
        } else if (step == "none") {
            road.container->setLayoutMode(16, false);
        } else if (step == "contentOnly") {
            road.container->setLayoutMode(5, false);
        }
    }
    // Runs the whole way: the controller gathers requests from the window, which gets them from
    // the layout controller, and passes them to the engine.
    road.controller->applyLayout();
    const QVariantList requests = road.takeRequests();
    if (expected.isEmpty()) {
        QVERIFY(requests.isEmpty());
        return;
    }
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().toMap(), expected);
}

void TestOvLayoutController::requestPointsIntoTheWindowsIdText()
{
    LayoutRoad road;
    road.setMeeting(3, 3);
    const QByteArray id("90210");
    // One entry is there already, so the check of first() can tell adding in front from adding at
    // the back.
    QVector<RookSDK::OvUnityLayoutRequest> requests(1);
    road.layout->appendLayoutRequest(requests, id);
    QCOMPARE(requests.size(), 2);
    // Put in front, and naming the caller's own text: no temporary copy can dangle.
    QVERIFY(requests.first().windowId == id.constData());
}

void TestOvLayoutController::pageButtons_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("participants");
    QTest::addColumn<bool>("otherIsChairman");
    // Three digits for the buttons, then the page text, then the button style. "unset" means that
    // no text was ever given to the banner.
    QTest::addColumn<QString>("expected"); // pre next home | text | style

    // Page 1 is the speaker page and is not counted in the text, so page 3 of 5 reads (3 - 1)/(5 -
    // 1) = 2/4.
    QTest::newRow("gallery page 3 of 5") << 1 << 3 << 5 << 40 << false << "111|2/4|3";
    // On the first gallery page there is no home button yet, though going back is possible.
    QTest::newRow("gallery page 2 of 5") << 1 << 2 << 5 << 40 << false << "110|1/4|3";
    // At the end, 4/4, the next button goes off while back and home stay.
    QTest::newRow("last gallery page") << 1 << 5 << 5 << 40 << false << "101|4/4|3";
    QTest::newRow("speaker page") << 0 << 1 << 5 << 40 << false << "010||0";
    // Ten participants fit into 16 cells, so the text is empty and the style 0, although the page
    // count says 3.
    QTest::newRow("gallery that fits one page") << 1 << 2 << 3 << 10 << false << "110||0";
    // A lone participant has both buttons switched off. The text is left untouched instead of
    // being emptied, and the next row expects the same under another chairman.
    QTest::newRow("alone") << 1 << 2 << 5 << 1 << false << "000|unset|0";
    QTest::newRow("another is chairman") << 1 << 2 << 5 << 40 << true << "000|unset|0";
}

void TestOvLayoutController::pageButtons()
{
    QFETCH(int, mode);
    QFETCH(int, page);
    QFETCH(int, pages);
    QFETCH(int, participants);
    QFETCH(bool, otherIsChairman);
    QFETCH(QString, expected);

    LayoutRoad road;
    road.setMeeting(participants, participants, otherIsChairman);
    road.container->setLayoutMode(mode, false);
    road.container->setPage(page);
    road.container->setPageCount(pages);
    road.layout->updatePageButtons();
    const RecordingBanner &b = road.banner;
    // Packs the five values into one string, so a failing row shows the banner's whole state at
    // once.
    const QString seen = QStringLiteral("%1%2%3|%4|%5")
                             .arg(int(b.pre))
                             .arg(int(b.next))
                             .arg(int(b.home))
                             .arg(b.text)
                             .arg(b.style);
    QCOMPARE(seen, expected);
}

void TestOvLayoutController::bannerButtonsPageTheGallery()
{
    LayoutRoad road;
    road.setMeeting(41, 41);
    road.container->setLayoutMode(0, false);
    road.container->setPageCount(4);

    // Next on the speaker page changes the mode as well as the page. The container reports gallery
    // mode 1, while the request carries the paged form, 12.
    emit road.banner.sigNextPageClicked();
    QCOMPARE(road.container->layoutMode(), 1);
    QCOMPARE(road.container->layoutPageNum(), 2);
    QCOMPARE(road.takeRequests().value(0).toMap().value("layoutMode").toInt(), 12);

    emit road.banner.sigNextPageClicked();
    QCOMPARE(road.container->layoutPageNum(), 3);
    QVERIFY(road.banner.home);

    // Home jumps from page 3 straight to the speaker page and hides itself.
    emit road.banner.sigPreHomeClicked();
    QCOMPARE(road.container->layoutMode(), 0);
    QCOMPARE(road.container->layoutPageNum(), 1);
    QVERIFY(!road.banner.home);
    road.takeRequests();

    // Nothing to go back to: no request.
    emit road.banner.sigPrePageClicked();
    QVERIFY(road.takeRequests().isEmpty());
}

void TestOvLayoutController::doubleClickLocksAndUnlocks()
{
    LayoutRoad road;
    road.setMeeting(3, 3);
    road.container->setLayoutMode(0, false);
    road.layOutStreams();
    road.takeRequests();

    // At x = 600 the click lands between 422 and 845, in the stream with position 1. Mode, banner
    // and request must all agree on the lock.
    road.doubleClickAt(600); // the second remote stream
    QCOMPARE(road.container->layoutMode(), 8);
    QCOMPARE(road.container->lockedPosition(), 1);
    QVERIFY(road.banner.notices.contains(OvLayoutBanner::Notify_ScreenLocked));
    const QVariantMap lock = road.takeRequests().value(0).toMap();
    QCOMPARE(lock.value("layoutMode").toInt(), 8);
    QCOMPARE(lock.value("lockedPosition").toInt(), 1);

    // A value of 1 set during the lock has to become 2 when the second click unlocks. The same
    // click also returns to mode 0, takes the notice down and sends a request for mode 0.
    road.data()->layoutState().pending = 1;
    road.doubleClickAt(600);
    QCOMPARE(road.container->layoutMode(), 0);
    QVERIFY(!road.banner.notices.contains(OvLayoutBanner::Notify_ScreenLocked));
    QCOMPARE(road.data()->layoutState().pending, 2);
    QCOMPARE(road.takeRequests().value(0).toMap().value("layoutMode").toInt(), 0);
}

void TestOvLayoutController::doubleClickDoesNothingWithOneEndpoint()
{
    LayoutRoad road;
    // A single endpoint leaves nothing to choose between, so neither a lock nor a gallery may come
    // about and the engine is not asked.
    road.setMeeting(1, 1);
    road.container->setLayoutMode(0, false);
    road.layOutStreams();
    road.takeRequests();
    road.doubleClickAt(600);
    QCOMPARE(road.container->layoutMode(), 0);
    QVERIFY(road.takeRequests().isEmpty());
    QVERIFY(road.banner.notices.isEmpty());

    // Nor does the layout button.
    road.layout->handleLayoutEvent(OvLayoutController::LayoutEvent_LayoutButton);
    QCOMPARE(road.container->layoutMode(), 0);
}

void TestOvLayoutController::doubleClickOnTheOwnPreviewBeyondPage2DoesNothing()
{
    LayoutRoad road;
    road.setMeeting(3, 40);
    road.container->setLayoutMode(1, false);
    // The same click at x = 1100 is tried on two pages. Page 3 must ignore it without a request,
    // page 2 must lock, so the page alone makes the difference.
    road.container->setPage(3);
    road.layOutStreams();
    road.takeRequests();
    road.doubleClickAt(1100);
    QCOMPARE(road.container->layoutMode(), 1);
    QVERIFY(road.takeRequests().isEmpty());

    // On page 2 the own preview may be locked.
    road.container->setPage(2);
    road.doubleClickAt(1100);
    QCOMPARE(road.container->layoutMode(), 8);
}

void TestOvLayoutController::answerWhileOnHoldShowsOnlyTheOwnPreview()
{
    LayoutRoad road;
    road.setMeeting(3, 3);
    road.setOnHold(true);
    QSignalSpy changed(road.layout.get(), &OvLayoutController::sigLayoutChanged);
    OvLayoutResponse response;
    // The answer asks for gallery mode 1 with two streams. On hold, the mode must become 16
    // instead, with the remote stream left out.
    response.value = 1;
    response.streams = {streamFor(road.grid.remote(0), "700001@SOFT", 0),
                        streamFor(road.grid.local(0), "600100@SOFT", 1, QRectF(0, 0, 1, 1), 0x08)};
    road.layout->applyStreamList(response);
    QCOMPARE(road.container->layoutMode(), 16);
    QCOMPARE(road.container->videoCells(), QVector<VideoCell *>{road.grid.local(0)});
    // The change is still announced, and just once, though the answer was not followed in full.
    QCOMPARE(changed.count(), 1);
}

void TestOvLayoutController::answerOfAnotherModeLeavesTheLock()
{
    LayoutRoad road;
    road.setMeeting(3, 3);
    road.container->setLayoutMode(0, false);
    road.layOutStreams();
    // Locks the first stream through the real double click, so the notice is up before the answer
    // arrives.
    road.doubleClickAt(100);
    QCOMPARE(road.container->layoutMode(), 8);

    OvLayoutResponse response;
    response.value = 1;
    response.streams = {streamFor(road.grid.remote(0), "700001@SOFT", 0)};
    road.layout->applyStreamList(response);
    // The answer's mode 1 replaces 8, which also has to clear the notice. Its single stream takes
    // the place of the three laid out before.
    QCOMPARE(road.container->layoutMode(), 1);
    QVERIFY(road.banner.notices.isEmpty());
    QCOMPARE(road.container->cellCount(), 1);
}

// A request made while the meeting window was minimised left it out; its late answer must not undo the
// gallery page asked for since.
void TestOvLayoutController::answerWithoutThisWindowKeepsTheGrid()
{
    LayoutRoad road;
    road.setMeeting(30, 30);
    road.container->setPageCount(3);
    road.container->setPage(3);
    road.container->setLayoutMode(1, false);
    road.layOutStreams();
    QSignalSpy changed(road.layout.get(), &OvLayoutController::sigLayoutChanged);

    // A default answer stands for one that does not mention this window. It must not be read as an
    // empty stream list: mode 1, page 3 and the three cells stay, and no change is announced.
    road.layout->applyStreamList(OvLayoutResponse());
    QCOMPARE(road.container->layoutMode(), 1);
    QCOMPARE(road.container->layoutPageNum(), 3);
    QCOMPARE(road.container->cellCount(), 3);
    QCOMPARE(changed.count(), 0);
}

TAMARO_TEST_MAIN(TestOvLayoutController)
#include "tst_ovlayoutcontroller.moc"
