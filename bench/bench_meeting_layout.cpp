// The video grid of a meeting of 1,000 on the stand-in engine (libRookSDK.so), native cells of the render
// pool, under X:
// - relayout of a 25-tile gallery page (MeetingLayout::setGeometry between two sizes, until the next
//   event-loop pass) against moving the same 25 native windows with QWindow::setGeometry;
// - the 1,000-member summary and the stream list that the stand-in sends after each own microphone change,
//   from the engine thread's callback of the summary until the last consumer of the stream list on the GUI
//   thread is done (the meeting controller's data model and grouping, the grid up to
//   sigVideoLayoutFinished), against handing a copy of the same summary from that callback to the GUI
//   thread with nothing done with it there.

#include "benchverdict.h"

#include <engineconnect.h>
#include <ilayoutwindow.h>
#include <meetinglayout.h>
#include <ovcontainerwidget.h>
#include <ovlayoutcontroller.h>
#include <ovmeetingcontroller.h>
#include <ovmeetingevents.h>
#include <ovrendermanager.h>
#include <ovvideocell.h>
#include <ovvideocontainerwidget.h>
#include <ovvideorenderwidget.h>
#include <ovwindowcontroller.h>
#include <rooksdkadaptor.h>
#include <rooksdkmetatypes.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLibrary>
#include <QResource>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kMembers = 1000;
constexpr int kTiles = 25;
constexpr int kRounds = 31;
// After each round the layout answers and the repaints it causes settle before the next one.
constexpr int kSettleMs = 400;

using Clock = std::chrono::steady_clock;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double msBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Runs the event loop until done() holds or the time is up; false on a timeout.
bool waitFor(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

RookSDK::IRookSDK *loadStandIn(QLibrary &library)
{
    library.setFileName(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/RookSDK"));
    if (!library.load()) {
        std::fprintf(stderr, "cannot load the stand-in engine: %s\n", qPrintable(library.errorString()));
        return nullptr;
    }
    auto factory = reinterpret_cast<RookSDK::GetRookSdkInstanceFn>(library.resolve("getRookSdkInstance"));
    return factory ? factory() : nullptr;
}

// The meeting window's part of the layout road, as the meeting window carries it.
class BenchMeetingWindow : public ILayoutWindow
{
public:
    BenchMeetingWindow(OvLayoutController *layout, OvVideoContainerWidget *container, QByteArray windowId)
        : layout(layout)
        , container(container)
        , windowId(std::move(windowId))
    {}
    void onWindowEvent(int) override {}
    void onDataChanged(int event) override
    {
        if (event != DataEvent_ConfMember || !controller)
            return;
        container->setPageCount(controller->dataProvider()->callInfo().conf.pageCount);
        layout->updatePageButtons();
        layout->handleLayoutEvent(OvLayoutController::LayoutEvent_Initial);
    }
    void collectLayoutRequests(QVector<RookSDK::OvUnityLayoutRequest> &requests) override
    {
        layout->appendLayoutRequest(requests, windowId);
    }
    void onLayoutResponse(const OvLayoutResponse &response) override
    {
        if (response.streams.isEmpty())
            return;
        layout->applyStreamList(response);
        if (answered)
            answered();
    }
    OvRenderGetOrigin renderOrigin() const override { return RenderOriginMeeting; }
    bool ownsRenderTarget(const QString &id) const override { return id == QString::fromLatin1(windowId); }
    void release() override {}
    void onVideoFrameReady(const QString &, const SDKVideoFrameWrapper &) override {}
    int windowKind() const override { return WindowKind_Meeting; }

    IMeetingController *controller = nullptr;
    // Called after the grid has laid out an answer (its sigVideoLayoutFinished included).
    std::function<void()> answered;
    OvLayoutController *layout;
    OvVideoContainerWidget *container;
    QByteArray windowId;
};

// Times one microphone change's roster road. Armed before the change; the first member summary after that
// starts the round on the engine thread and hands a copy of itself to the GUI thread, whose arrival ends the
// baseline; the round ends when the stream list's last consumer and the grid's layout are done.
class RosterProbe : public QObject
{
public:
    // A plain direct connection, not connectEngine: this probe is meant to run on the engine's thread.
    bool attach(RookSdkAdaptor *adaptor)
    {
        return bool(QObject::connect(
            adaptor, &RookSdkAdaptor::sigConfMemberChanged, this,
            [this](const RookSDK::OvConfInfo &info) { summaryArrived(info); }, Qt::DirectConnection));
    }
    void detach(RookSdkAdaptor *adaptor) { QObject::disconnect(adaptor, nullptr, this, nullptr); }

    void arm()
    {
        started = false;
        handedOver = false;
        streamsDone = false;
        gridDone = false;
        armed = true;
    }
    // On the GUI thread, after the stream list's other consumers.
    void streamsTakenIn()
    {
        if (started && !streamsDone) {
            streamsEnd = Clock::now();
            streamsDone = true;
        }
    }
    void laidOut()
    {
        if (started && !gridDone) {
            gridEnd = Clock::now();
            gridDone = true;
        }
    }
    bool done() const { return handedOver && streamsDone && gridDone; }
    double intakeMs() const { return msBetween(start, std::max(streamsEnd, gridEnd)); }
    double handOverMs() const { return msBetween(start, handOverEnd); }

    std::atomic<bool> startedOnEngineThread{false};
    int handedOverMembers = 0;

private:
    // On whichever thread the adaptor hands the summary on: the engine's, checked by the caller.
    void summaryArrived(const RookSDK::OvConfInfo &info)
    {
        if (!armed.exchange(false))
            return;
        start = Clock::now();
        startedOnEngineThread = QThread::currentThread() != thread();
        started = true;
        // What any receiver on the GUI thread needs at the least: a copy of the record, queued to it.
        QMetaObject::invokeMethod(
            this,
            [this, copy = info] {
                handOverEnd = Clock::now();
                handedOverMembers = copy.joinedMembers.entries.size();
                handedOver = true;
            },
            Qt::QueuedConnection);
    }

    std::atomic<bool> armed{false};
    std::atomic<bool> started{false};
    bool handedOver = false;
    bool streamsDone = false;
    bool gridDone = false;
    Clock::time_point start;
    Clock::time_point handOverEnd;
    Clock::time_point streamsEnd;
    Clock::time_point gridEnd;
};

// A figure with a bound on its own time and on its ratio to the baseline.
void printRatio(const char *what, double measuredMs, double baselineMs, double maxMs, double maxRatio)
{
    std::printf("%s: %.2f ms, baseline %.2f ms\n", what, measuredMs, baselineMs);
    benchverdict::atMost(what, measuredMs, maxMs, " ms");
    benchverdict::atMost((std::string(what) + " / baseline").c_str(), measuredMs / baselineMs, maxRatio);
    std::fflush(stdout);
}

// Ends at once: the grid's cells, the window and the engine come down safely only in the order the end of
// main keeps.
int fail(const char *what)
{
    std::fprintf(stderr, "bench_meeting_layout: %s\n", what);
    std::fflush(nullptr);
    std::_Exit(1);
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/.config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + QStringLiteral("/.local/share")));
    qputenv("ROOKSDK_STANDIN_PARTICIPANTS", QByteArray::number(kMembers));
    QStandardPaths::setTestModeEnabled(true);
    // The meeting controller builds web views.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    registerRookSdkMetaTypes();
    // The cells' icons and theme come from the meeting-kit bundle, built into the client's folder.
    QResource::registerResource(QCoreApplication::applicationDirPath() +
                                QStringLiteral("/../bin/OvMeetingkit.rcc"));
    // So is the web engine's module.
    QCoreApplication::addLibraryPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin"));

    QLibrary library;
    RookSDK::IRookSDK *engine = loadStandIn(library);
    if (!engine)
        return fail("no stand-in engine");
    RookSdkAdaptor *adaptor = RookSdkAdaptor::getInstance();
    adaptor->initWithEngine(engine, OvMeetingKitConfigs());
    RookSDK::OvTokenLoginParam login;
    login.loginPath = "/login";
    login.token = "demo-token";
    login.loginType = "login";
    engine->login("demo", login);
    // A meeting above 16 has 25 videos a page.
    if (!waitFor([adaptor] { return adaptor->getDeviceConfig().maxVideoCount == kTiles; }, 10000))
        return fail("no device configuration of 25 videos");
    OvRenderManager *pool = OvRenderManager::instance();

    QWidget window;
    window.resize(1600, 900);
    auto *container = new OvVideoContainerWidget(&window, pool);
    auto *windowLayout = new QVBoxLayout(&window);
    windowLayout->setContentsMargins(0, 0, 0, 0);
    windowLayout->addWidget(container);
    // The overlays above the video live in the window's overlay container, as in the meeting window.
    OvContainerWidget::create(&window);
    window.show();
    QCoreApplication::processEvents();

    auto *layoutController = new OvLayoutController(container);
    BenchMeetingWindow meetingWindow(layoutController, container,
                                     QByteArray::number(quint64(window.winId())));
    OvLayoutWindowMakers makers;
    makers.meetingWindow = [&meetingWindow](IMeetingController *) { return &meetingWindow; };
    OvWindowController::setLayoutWindowMakers(makers);
    // The summary's probe is connected before the controller, so that on the engine thread it runs before the
    // controller's own hand-over is queued.
    RosterProbe roster;
    if (!roster.attach(adaptor))
        return fail("cannot watch the member summary");
    auto controller = std::make_unique<OvMeetingController>(adaptor);
    controller->setWindowMode(OvMK::OvMeetingMode_Normal);
    meetingWindow.controller = controller.get();
    layoutController->setController(controller.get());

    engine->makeCall("100200300", "", RookSDK::OvCallMode_Normal, "", "", "", false, false);
    if (!waitFor([container] { return container->cellCount() > 0; }, 20000))
        return fail("the meeting's first answer put no cell into the grid");
    // The next page is the first gallery page: 25 participants in pool cells.
    layoutController->_updateNextPage();
    if (!waitFor([container] { return container->layoutMode() == 1 && container->cellCount() == kTiles; },
                 20000))
        return fail("no gallery page of 25");
    settle(kSettleMs);

    // --- Relayout of one gallery page ---
    MeetingLayout *grid = container->gridLayout();
    const QRect sizes[] = {QRect(0, 0, 1600, 900), QRect(0, 0, 1280, 720)};
    std::vector<double> relayouts;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        grid->setGeometry(sizes[round % 2]);
        QCoreApplication::processEvents();
        QGuiApplication::sync();
        relayouts.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    // The same native windows, moved by hand to where the grid put them for each size.
    std::vector<QWindow *> natives;
    std::vector<QRect> placed[2];
    for (int size = 0; size < 2; ++size) {
        grid->setGeometry(sizes[size]);
        QCoreApplication::processEvents();
        for (VideoCell *cell : container->videoCells()) {
            QWindow *native = cell->renderWidget()->nativeWindow();
            if (size == 0)
                natives.push_back(native);
            placed[size].push_back(native->geometry());
        }
    }
    std::vector<double> bare;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        for (std::size_t i = 0; i < natives.size(); ++i)
            natives[i]->setGeometry(placed[round % 2][i]);
        QCoreApplication::processEvents();
        // Both wait until the X server has taken the moves.
        QGuiApplication::sync();
        bare.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    printRatio("relayout of 25 native tiles (baseline: bare windows)", median(relayouts), median(bare), 16,
               4);
    grid->setGeometry(container->rect());
    settle(kSettleMs);

    // --- A roster of 1,000 ---
    // Each own microphone change comes back as a roster change, the member summary and the stream list.
    // The stream list's probe is connected after the controller, so it runs once every consumer is done.
    QObject probe;
    connectEngineTo(adaptor, &RookSdkAdaptor::sigStreamChanged, &probe, "bench: stream list taken in",
                    [&roster] { roster.streamsTakenIn(); });
    meetingWindow.answered = [&roster] { roster.laidOut(); };
    std::vector<double> intake;
    std::vector<double> handOver;
    for (int round = 0; round < kRounds; ++round) {
        roster.arm();
        adaptor->setMicMute(round % 2 == 0, true);
        if (!waitFor([&roster] { return roster.done(); }, 5000))
            return fail("a microphone change was not laid out");
        if (!roster.startedOnEngineThread)
            return fail("the member summary did not come on the engine thread");
        if (roster.handedOverMembers < kMembers)
            return fail("the member summary did not list every member");
        intake.push_back(roster.intakeMs());
        handOver.push_back(roster.handOverMs());
        settle(kSettleMs);
    }
    printRatio("roster of 1000 (baseline: bare hand-over to the GUI thread)", median(intake),
               median(handOver), 50, 10);

    QObject::disconnect(adaptor, nullptr, &probe, nullptr);
    roster.detach(adaptor);
    meetingWindow.answered = nullptr;
    engine->dropCall();
    settle(kSettleMs);
    // As the meeting window does: the pool's cells leave the grid (and their overlays the window's overlay
    // container) before the window that holds both is destroyed.
    container->clearCells();
    controller.reset();
    OvWindowController::setLayoutWindowMakers(OvLayoutWindowMakers());
    delete layoutController;
    // The controller's web pages go before their profile does.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    adaptor->shutdown();
    return 0;
}
