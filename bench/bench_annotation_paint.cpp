// The own share's annotation overlay repaints every stroke it holds on each paint. Times its paint pass over
// 2,000 received strokes of 10 points against a bare painter drawing the same polylines with the same pens.

#include "benchverdict.h"

#include <annotation.h>
#include <annotationpresenter.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace {
constexpr int kStrokes = 2000;
constexpr int kPoints = 10;
// Paints timed together as one run; kRuns such runs are compared and the fastest is kept.
constexpr int kRounds = 5;
constexpr int kRuns = 7;
const QSize kSurface(1280, 720);

// Strokes of several participants spread over the wire's 1000 x 1000 space, pens and highlighters.
QList<OvUI::UILine> strokes()
{
    QList<OvUI::UILine> lines;
    // All values derive from i, so every execution draws the same picture. Stroke 0 is 18 wide and
    // unfinished, stroke 3 is 3 wide and finished.
    for (int i = 0; i < kStrokes; ++i) {
        OvUI::UILine line;
        line.groupId = 1;
        line.owner = QStringLiteral("p%1@pc").arg(i % 5);
        line.color = i % 3 ? QStringLiteral("#ff6666ff") : QStringLiteral("#2081bfff");
        line.tool = 2;
        line.width = i % 4 ? 3 : 18;
        line.finished = i % 4 == 3;
        // The remainder keeps points within 0 to 999: for i = 30 and p = 9, x is 1317 % 1000 = 317
        // and y is 1761 % 1000 = 761.
        for (int p = 0; p < kPoints; ++p)
            line.points.append(QPoint((i * 37 + p * 23) % 1000, (i * 53 + p * 19) % 1000));
        lines.append(line);
    }
    return lines;
}

// render() runs the widget's paint pass straight into the image, so no window has to be shown.
// Clearing the image is timed here and in timeBare() alike.
qint64 timeOverlay(Annotation &overlay, QImage &target)
{
    QElapsedTimer timer;
    timer.start();
    for (int round = 0; round < kRounds; ++round) {
        target.fill(Qt::transparent);
        overlay.render(&target);
    }
    return timer.nsecsElapsed();
}

qint64 timeBare(const QList<OvUI::UILine> &scaled, QImage &target)
{
    QElapsedTimer timer;
    timer.start();
    for (int round = 0; round < kRounds; ++round) {
        target.fill(Qt::transparent);
        QPainter painter(&target);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const OvUI::UILine &line : scaled) {
            // The stroke colours carry two more digits at the end, while QColor reads
            // nine-character names as alpha first. left(7) turns "#2081bfff" into "#2081bf", an
            // opaque colour.
            QPen pen(QColor(line.color.left(7)), line.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.setPen(pen);
            painter.drawPolyline(line.points.constData(), line.points.size());
        }
    }
    return timer.nsecsElapsed();
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Annotation overlay(nullptr, true, nullptr, 0, 0, new AnnotationPresenter(nullptr));
    overlay.setAttribute(Qt::WA_TranslucentBackground);
    // Same size as the target image, so both painters cover the same pixels.
    overlay.setFixedSize(kSurface);
    const QList<OvUI::UILine> lines = strokes();
    QList<OvUI::UILine> scaled;
    // Taken by value: the overlay receives the stroke in wire coordinates, and only afterwards is
    // this copy scaled for the bare painter. On the 1280 x 720 surface, point (500, 500) becomes
    // (640, 360).
    for (OvUI::UILine line : lines) {
        overlay.onAnnotationRecvLine(line);
        line.scalePoints(float(kSurface.width()) / 1000.0f, float(kSurface.height()) / 1000.0f);
        scaled.append(line);
    }
    QImage target(kSurface, QImage::Format_ARGB32_Premultiplied);
    // Alternating runs, each kind's fastest counted, so that load from other processes hits both alike.
    timeOverlay(overlay, target);
    // The first pass of each kind is not counted, so one-time set-up stays out of the result.
    timeBare(scaled, target);
    // Starts at the largest value, so the first counted run always replaces it.
    qint64 bare = std::numeric_limits<qint64>::max();
    qint64 painted = bare;
    for (int run = 0; run < kRuns; ++run) {
        bare = std::min(bare, timeBare(scaled, target));
        painted = std::min(painted, timeOverlay(overlay, target));
    }
    std::printf("%d strokes of %d points on %d x %d, %d paints per run, fastest of %d runs\n", kStrokes,
                kPoints, kSurface.width(), kSurface.height(), kRounds, kRuns);
    // Nanoseconds per run become milliseconds per paint: 25,000,000 / 5 / 1e6 is 5 ms.
    std::printf("  bare polylines     %8.2f ms/paint\n", bare / double(kRounds) / 1e6);
    std::printf("  overlay paint pass %8.2f ms/paint\n", painted / double(kRounds) / 1e6);
    benchverdict::atMost("annotation overlay / bare painter, 2000 strokes", double(painted) / double(bare),
                         1.3);
    return 0;
}
