// The video grid of a meeting of 1,000 on native cells of the render pool, under X:
// - relayout of a 25-tile gallery page (MeetingLayout::setGeometry between two sizes, until the next
//   event-loop pass) against moving the same 25 native windows with QWindow::setGeometry;
// - the 1,000-member summary and a stream list taken in by the meeting controller (data model, grouping)
//   and the grid up to sigVideoLayoutFinished, against the adaptor's conversion of the same callbacks.
// Engine callbacks come from an engine thread of the in-process engine, as the stand-in library sends them.

#include "fakerooksdk.h"

#include <ilayoutwindow.h>
#include <meetinglayout.h>
#include <ovlayoutcontroller.h>
#include <ovmeetingcontroller.h>
#include <ovmeetingdataprovider.h>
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
#include <QResource>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kMembers = 1000;
constexpr int kTiles = 25;
constexpr int kRounds = 31;
const char kWindowId[] = "4242";

RookSDK::OvString text(const QByteArray &value)
{
    return RookSDK::OvString(value.constData(), std::size_t(value.size()));
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A 5 x 5 gallery page of pool cells. The next answer of the same page changes the records, not the places
// (the active speaker and the microphones); moving native windows is what the relayout figure measures.
RookSDK::OvArray<RookSDK::OvVideoStreamInfo> galleryPage(OvRenderManager &pool, bool nextAnswer)
{
    RookSDK::OvArray<RookSDK::OvVideoStreamInfo> streams(kTiles);
    for (int i = 0; i < kTiles; ++i) {
        const int member = i;
        RookSDK::OvVideoStreamInfo &stream = streams[i];
        stream.renderId = pool.remoteCell(member)->renderId();
        stream.dataSourceId = kWindowId;
        stream.renderTargetId = kWindowId;
        stream.displayName = text("参会者 " + QByteArray::number(member + 4));
        stream.callUri = text(QByteArray::number(800004 + member) + "@SOFT");
        stream.videoState = member % 2 ? 1 : 5;
        stream.videoWidth = 1280;
        stream.videoHeight = 720;
        stream.positionIndex = i;
        stream.streamType = 1;
        stream.x = float(i % 5) / 5;
        stream.y = float(i / 5) / 5;
        stream.width = stream.height = 0.2f;
        stream.isActiveSpeaker = i == (nextAnswer ? 1 : 0);
        stream.flags = stream.isActiveSpeaker ? 0x01 : 0;
        stream.audioMuted = (i % 3 == 0) != nextAnswer;
    }
    return streams;
}

RookSDK::OvConfInfo memberSummary()
{
    RookSDK::OvConfInfo info;
    info.totalPeopleNum = kMembers;
    info.totalEpCount = kMembers;
    info.totalDisplayPeopleNum = kMembers;
    info.joinedMembers.entries = RookSDK::OvArray<RookSDK::OvConfMemberEntry>(kMembers);
    for (int i = 0; i < kMembers; ++i) {
        info.joinedMembers.entries[i].callUri = text(QByteArray::number(800000 + i) + "@SOFT");
        info.joinedMembers.entries[i].displayName = text("参会者 " + QByteArray::number(i));
    }
    return info;
}

// Plays the steps from an engine thread and returns the milliseconds until done() holds on the GUI thread.
double playUntil(FakeRookSdk &engine, const std::vector<FakeRookSdk::Step> &steps,
                 const std::function<bool()> &done)
{
    RookSDK::IRookSDKCallbacks *target = engine.callbacks();
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<QThread> worker(QThread::create([&] {
        for (const FakeRookSdk::Step &step : steps)
            step(*target);
    }));
    worker->start();
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double elapsed = double(timer.nsecsElapsed()) / 1e6;
    worker->wait();
    return elapsed;
}

// The meeting window's part of the layout road, as the meeting window carries it.
class BenchMeetingWindow : public ILayoutWindow
{
public:
    explicit BenchMeetingWindow(OvLayoutController *layout, OvVideoContainerWidget *container)
        : layout(layout)
        , container(container)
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
        if (!response.streams.isEmpty())
            layout->applyStreamList(response);
    }
    OvRenderGetOrigin renderOrigin() const override { return RenderOriginMeeting; }
    bool ownsRenderTarget(const QString &id) const override { return id == QLatin1String(kWindowId); }
    void release() override {}
    void onVideoFrameReady(const QString &, const SDKVideoFrameWrapper &) override {}
    int windowKind() const override { return WindowKind_Meeting; }

    IMeetingController *controller = nullptr;
    OvLayoutController *layout;
    OvVideoContainerWidget *container;
    QByteArray windowId = kWindowId;
};

void printRatio(const char *format, double measured, double baseline)
{
    std::printf(format, measured, baseline, measured / baseline);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/.config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + QStringLiteral("/.local/share")));
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    registerRookSdkMetaTypes();
    // The cells' icons and theme come from the meeting-kit bundle, built into the client's folder.
    QResource::registerResource(QCoreApplication::applicationDirPath() +
                                QStringLiteral("/../bin/OvMeetingkit.rcc"));

    FakeRookSdk engine;
    RookSdkAdaptor *adaptor = RookSdkAdaptor::getInstance();
    adaptor->initWithEngine(&engine, OvMeetingKitConfigs());
    // A large meeting: 25 videos a page.
    RookSDK::OvDeviceConfigResult device;
    device.maxVideoCount = kTiles;
    std::atomic<bool> configured{false};
    QObject::connect(adaptor, &RookSdkAdaptor::sigDeviceConfig, &app, [&configured] { configured = true; });
    playUntil(engine, {[&device](RookSDK::IRookSDKCallbacks &c) { c.onDeviceConfigResult(device); }},
              [&configured] { return configured.load(); });
    OvRenderManager *pool = OvRenderManager::instance();

    QWidget window;
    window.resize(1600, 900);
    auto *container = new OvVideoContainerWidget(&window, pool);
    auto *windowLayout = new QVBoxLayout(&window);
    windowLayout->setContentsMargins(0, 0, 0, 0);
    windowLayout->addWidget(container);
    window.show();
    QCoreApplication::processEvents();

    // --- Relayout of one gallery page ---
    container->setLayoutMode(1, false);
    const RookSDK::OvArray<RookSDK::OvVideoStreamInfo> page = galleryPage(*pool, false);
    container->setVideoStreamList(QVector<RookSDK::OvVideoStreamInfo>(page.begin(), page.end()));
    QCoreApplication::processEvents();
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
    printRatio(
        "relayout of 25 native tiles: %.2f ms, bare windows %.2f ms: %.1f× (target at most 16 ms and 4×)\n",
        median(relayouts), median(bare));

    // --- A roster of 1,000 ---
    const RookSDK::OvConfInfo summary = memberSummary();
    const RookSDK::OvArray<RookSDK::OvVideoStreamInfo> pages[2] = {galleryPage(*pool, false),
                                                                   galleryPage(*pool, true)};
    auto steps = [&](int round) {
        return std::vector<FakeRookSdk::Step>{
            [&summary](RookSDK::IRookSDKCallbacks &c) { c.onConfInfoChanged(summary); },
            [&pages, round](RookSDK::IRookSDKCallbacks &c) { c.onVideoStreamChanged(pages[round % 2]); }};
    };

    // The adaptor alone: both callbacks converted and received on the GUI thread.
    std::atomic<int> converted{0};
    QObject receiver;
    QObject::connect(adaptor, &RookSdkAdaptor::sigConfMemberChanged, &receiver,
                     [&converted] { ++converted; });
    QObject::connect(adaptor, &RookSdkAdaptor::sigStreamChanged, &receiver, [&converted] { ++converted; });
    std::vector<double> conversions;
    for (int round = 0; round < kRounds; ++round) {
        converted = 0;
        conversions.push_back(
            playUntil(engine, steps(round), [&converted] { return converted.load() == 2; }));
    }
    QObject::disconnect(adaptor, nullptr, &receiver, nullptr);

    // The kit: the meeting controller's data model and grouping, the layout controller and the grid.
    auto *layoutController = new OvLayoutController(container);
    BenchMeetingWindow meetingWindow(layoutController, container);
    OvLayoutWindowMakers makers;
    makers.meetingWindow = [&meetingWindow](IMeetingController *) { return &meetingWindow; };
    OvWindowController::setLayoutWindowMakers(makers);
    auto controller = std::make_unique<OvMeetingController>(adaptor);
    controller->setWindowMode(OvMK::OvMeetingMode_Normal);
    meetingWindow.controller = controller.get();
    layoutController->setController(controller.get());
    int finished = 0;
    QObject::connect(container, &OvVideoContainerWidget::sigVideoLayoutFinished, &app,
                     [&finished] { ++finished; });
    std::vector<double> intake;
    for (int round = 0; round < kRounds; ++round) {
        const int before = finished;
        intake.push_back(playUntil(engine, steps(round), [&finished, before] { return finished > before; }));
    }
    printRatio("roster of 1000: %.2f ms, conversion %.2f ms: %.1f× (target at most 50 ms and 10×)\n",
               median(intake), median(conversions));

    controller.reset();
    OvWindowController::setLayoutWindowMakers(OvLayoutWindowMakers());
    delete layoutController;
    adaptor->shutdown();
    return 0;
}
