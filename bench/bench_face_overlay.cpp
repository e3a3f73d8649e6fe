// The face overlay claims the items of the last report by face id, so that a steady stream of reports moves
// widgets rather than building them again. Times a stream of reports of 8 faces into one overlay against
// the same reports each into a fresh overlay, which builds every item anew.

#include "benchverdict.h"

#include <faceview.h>

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>

namespace {
constexpr int kFaces = 8;
constexpr int kReports = 300;
constexpr int kRuns = 5;
const QSize kCell(960, 540);

RookSDK::OvFace report(int step)
{
    RookSDK::OvFace face;
    face.details = RookSDK::OvArray<RookSDK::OvFaceDetailInfo>(kFaces);
    for (int i = 0; i < kFaces; ++i) {
        // The faces drift a little from report to report, as people do.
        const auto left = std::uint16_t(500 + i * 1100 + (step * 7 + i * 13) % 200);
        const auto top = std::uint16_t(3000 + (step * 11 + i * 17) % 300);
        face.details[std::size_t(i)].position = {i, left, top, std::uint16_t(left + 900),
                                                 std::uint16_t(top + 2400)};
    }
    return face;
}

std::unique_ptr<FaceView> readyOverlay(QWidget *host)
{
    auto view = std::make_unique<FaceView>(host);
    view->setFixedSize(kCell);
    view->setSourceWidth(1920);
    view->setSourceHeight(1080);
    // The first two reports settle the mode and the report type.
    view->updateFacePosition(report(0), 0, 1);
    view->updateFacePosition(report(0), 0, 1);
    return view;
}

qint64 timeStream(QWidget *host)
{
    std::unique_ptr<FaceView> view = readyOverlay(host);
    QElapsedTimer timer;
    timer.start();
    for (int step = 0; step < kReports; ++step)
        view->updateFacePosition(report(step), 0, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return timer.nsecsElapsed();
}

qint64 timeFresh(QWidget *host)
{
    std::vector<std::unique_ptr<FaceView>> views;
    for (int step = 0; step < kReports; ++step)
        views.push_back(readyOverlay(host));
    QElapsedTimer timer;
    timer.start();
    for (int step = 0; step < kReports; ++step)
        views[std::size_t(step)]->updateFacePosition(report(step), 0, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return timer.nsecsElapsed();
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget host;
    host.resize(kCell);
    host.show();
    timeStream(&host);
    timeFresh(&host);
    qint64 stream = std::numeric_limits<qint64>::max();
    qint64 fresh = stream;
    // Alternating runs, each kind's fastest counted, so that load from other processes hits both alike.
    for (int run = 0; run < kRuns; ++run) {
        stream = std::min(stream, timeStream(&host));
        fresh = std::min(fresh, timeFresh(&host));
    }
    std::printf("%d reports of %d faces on a %d x %d cell, fastest of %d runs\n", kReports, kFaces,
                kCell.width(), kCell.height(), kRuns);
    std::printf("  one overlay     %8.3f ms/report\n", stream / double(kReports) / 1e6);
    std::printf("  fresh overlays  %8.3f ms/report\n", fresh / double(kReports) / 1e6);
    benchverdict::atMost("face reports into one overlay / into fresh overlays, 8 faces",
                         double(stream) / double(fresh), 0.5);
    return 0;
}
