// The whiteboard paints every stroke once into its retained surface; a repaint only copies the surface. Times
// repaints of a board holding 2,000 received strokes of 10 points against repaints of an empty board of the
// same size, both after their surfaces are built.

#include "benchverdict.h"

#include <whiteboard.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace {
constexpr int kStrokes = 2000;
constexpr int kPoints = 10;
constexpr int kRounds = 20;
constexpr int kRuns = 7;
constexpr int kHistoryWaitMs = 5000;

// Strokes of several participants spread over the wire's 1000 x 1000 space: pencils, highlighters, erasers.
OvUI::UILine stroke(int i)
{
    static const int widths[] = {whiteboard::Pencil, whiteboard::Highlighter, whiteboard::Pencil,
                                 whiteboard::Eraser};
    OvUI::UILine line;
    line.owner = QStringLiteral("p%1@pc").arg(i % 5);
    line.color = i % 3 ? QStringLiteral("#ff6666ff") : QStringLiteral("#2081bfff");
    line.width = widths[i % 4];
    line.finished = i % 4 == 3;
    for (int p = 0; p < kPoints; ++p)
        line.points.append(QPoint((i * 37 + p * 23) % 1000, (i * 53 + p * 19) % 1000));
    return line;
}

// Shows the board and waits until it has asked for the board's strokes: before that it drops every stroke.
bool showAndWaitForHistory(whiteboard &board)
{
    board.show();
    QElapsedTimer waited;
    waited.start();
    while (board.awaitingHistory() && waited.elapsed() < kHistoryWaitMs)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    return !board.awaitingHistory();
}

qint64 timeRepaints(whiteboard &board, QImage &target)
{
    QElapsedTimer timer;
    timer.start();
    for (int round = 0; round < kRounds; ++round)
        board.render(&target);
    return timer.nsecsElapsed();
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    whiteboard empty;
    whiteboard full;
    if (!showAndWaitForHistory(empty) || !showAndWaitForHistory(full)) {
        std::fprintf(stderr, "the boards never asked for their strokes\n");
        return 1;
    }
    for (int i = 0; i < kStrokes; ++i)
        full.onWhiteboardRecvLine(stroke(i));
    if (full.remoteLineCount() != kStrokes) {
        std::fprintf(stderr, "the board took %d of %d strokes\n", full.remoteLineCount(), kStrokes);
        return 1;
    }
    QImage target(full.size(), QImage::Format_ARGB32_Premultiplied);
    // The first passes build the surfaces; then alternating runs, each board's fastest counted, so that load
    // from other processes hits both alike.
    for (int pass = 0; pass < 2; ++pass) {
        empty.render(&target);
        full.render(&target);
    }
    qint64 bare = std::numeric_limits<qint64>::max();
    qint64 painted = bare;
    for (int run = 0; run < kRuns; ++run) {
        bare = std::min(bare, timeRepaints(empty, target));
        painted = std::min(painted, timeRepaints(full, target));
    }
    std::printf("%d strokes of %d points on a %d x %d board, %d repaints per run, fastest of %d runs\n",
                kStrokes, kPoints, full.width(), full.height(), kRounds, kRuns);
    std::printf("  empty board %8.3f ms/repaint\n", bare / double(kRounds) / 1e6);
    std::printf("  full board  %8.3f ms/repaint\n", painted / double(kRounds) / 1e6);
    benchverdict::atMost("whiteboard repaint, 2000 strokes / empty board", double(painted) / double(bare),
                         1.2);
    return 0;
}
