// The video grid of a meeting of 1,000 on the stand-in engine (libRookSDK.so), native cells of the render
// pool, under X:
// - relayout of a 25-tile gallery page (MeetingLayout::setGeometry between two sizes, until the next
//   event-loop pass) against moving the same 25 native windows with QWindow::setGeometry;
// - the 1,000-member summary and the stream list that the stand-in sends after each own microphone change,
//   taken in by the meeting controller (data model, grouping) and the grid up to sigVideoLayoutFinished,
//   against the adaptor's conversion of the same callbacks on the engine thread.

#include "benchverdict.h"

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
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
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

// A figure with a bound on its own time and on its ratio to the baseline.
void printRatio(const char *what, double measuredMs, double baselineMs, double maxMs, double maxRatio)
{
    std::printf("%s: %.2f ms, baseline %.2f ms\n", what, measuredMs, baselineMs);
    benchverdict::atMost(what, measuredMs, maxMs, " ms");
    benchverdict::atMost((std::string(what) + " / baseline").c_str(), measuredMs / baselineMs, maxRatio);
    std::fflush(stdout);
}

int fail(const char *what)
{
    std::fprintf(stderr, "bench_meeting_layout: %s\n", what);
    return 1;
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
    // The round starts when the adaptor has handed on the roster change (engine thread); the conversion
    // ends when it hands on the stream list, the intake when the grid has laid the answer out.
    std::atomic<bool> armed{false};
    std::atomic<bool> started{false};
    std::atomic<bool> converted{false};
    Clock::time_point start;
    Clock::time_point conversionEnd;
    QObject probe;
    QObject::connect(
        adaptor, &RookSdkAdaptor::sigRosterChanged, &probe,
        [&] {
            if (armed.exchange(false)) {
                start = Clock::now();
                started = true;
            }
        },
        Qt::DirectConnection);
    QObject::connect(
        adaptor, &RookSdkAdaptor::sigStreamChanged, &probe,
        [&] {
            if (started && !converted) {
                conversionEnd = Clock::now();
                converted = true;
            }
        },
        Qt::DirectConnection);
    bool laidOut = false;
    Clock::time_point layoutEnd;
    meetingWindow.answered = [&] {
        if (started && !laidOut) {
            layoutEnd = Clock::now();
            laidOut = true;
        }
    };
    std::vector<double> conversions;
    std::vector<double> intake;
    for (int round = 0; round < kRounds; ++round) {
        started = false;
        converted = false;
        laidOut = false;
        armed = true;
        adaptor->setMicMute(round % 2 == 0, true);
        if (!waitFor([&] { return laidOut && converted; }, 5000))
            return fail("a microphone change was not laid out");
        conversions.push_back(msBetween(start, conversionEnd));
        intake.push_back(msBetween(start, layoutEnd));
        settle(kSettleMs);
    }
    printRatio("roster of 1000 (baseline: conversion)", median(intake), median(conversions), 50, 10);

    QObject::disconnect(adaptor, nullptr, &probe, nullptr);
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
