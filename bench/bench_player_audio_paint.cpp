// The media player's audio picture repaints every 15 ms while an audio file is shared. Times its paint
// (backdrop, turned arm, turned record and caption) against a bare painter drawing the same three images at
// the same transforms.

#include "benchverdict.h"

#include <ovplayeraudiobackground.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QResource>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace {
// At one degree per frame the bare painter turns the record from 0 to 199 degrees in a run.
constexpr int kFrames = 200;
constexpr int kRuns = 7;
const QSize kArea(740, 540); // the video area beside the unfolded playlist

// Gives the time of all kFrames renders together; the division to one frame happens when printing.
// render() paints synchronously into the image, so the widget need not be shown.
qint64 timePicture(OvPlayerAudioBackground &picture, QImage &target)
{
    QElapsedTimer timer;
    timer.start();
    for (int frame = 0; frame < kFrames; ++frame)
        picture.render(&target);
    return timer.nsecsElapsed();
}

// The rectangles come from the widget's own static functions, so both paint at the same places.
// They are worked out before the timer starts.
qint64 timeBare(const QPixmap &background, const QPixmap &record, const QPixmap &arm, QImage &target)
{
    const QRect recordRect = OvPlayerAudioBackground::recordRect(kArea.width(), record.size());
    const QRect armRect = OvPlayerAudioBackground::armRect(recordRect, arm.size());
    QElapsedTimer timer;
    timer.start();
    for (int frame = 0; frame < kFrames; ++frame) {
        // A new painter per frame starts with a plain transform; with one shared painter the
        // record's rotations would add up.
        QPainter painter(&target);
        painter.drawPixmap(QRect(QPoint(), kArea), background);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        // Saving and restoring keeps the arm's transform from reaching the record drawn after it.
        painter.save();
        // Turns about the rectangle's top right corner: move the origin there, rotate, move back.
        painter.translate(armRect.topRight());
        painter.rotate(0);
        painter.translate(-armRect.topRight());
        painter.drawPixmap(armRect, arm);
        painter.restore();
        // QRectF gives the true middle, where QRect rounds to whole pixels: for 300 pixels from 0
        // it is 150, not 149.
        const QPointF centre = QRectF(recordRect).center();
        painter.translate(centre);
        painter.rotate(frame % 360);
        painter.translate(-centre);
        painter.drawPixmap(recordRect, record);
    }
    return timer.nsecsElapsed();
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString bundle = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/OvPlayer.rcc");
    if (!QResource::registerResource(bundle)) {
        std::fprintf(stderr, "cannot register %s\n", qPrintable(bundle));
        return 1;
    }
    OvPlayerAudioBackground picture;
    // Lifting the size limits lets the resize below take effect exactly, as a widget clamps its
    // size to them.
    picture.setMinimumSize(0, 0);
    picture.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    picture.resize(kArea);
    // Pixmaps need the running QApplication, and these paths resolve only once the bundle is
    // registered.
    const QPixmap background(QStringLiteral(":/icons/bg.png"));
    const QPixmap record(QStringLiteral(":/icons/vinyl.png"));
    const QPixmap arm(QStringLiteral(":/icons/arm.png"));
    QImage target(kArea, QImage::Format_ARGB32_Premultiplied);
    // Alternating runs, each kind's fastest counted, so that load from other processes hits both alike.
    timePicture(picture, target);
    timeBare(background, record, arm, target);
    qint64 bare = std::numeric_limits<qint64>::max();
    qint64 painted = bare;
    for (int run = 0; run < kRuns; ++run) {
        bare = std::min(bare, timeBare(background, record, arm, target));
        painted = std::min(painted, timePicture(picture, target));
    }
    std::printf("%d x %d, %d frames per run, fastest of %d runs\n", kArea.width(), kArea.height(), kFrames,
                kRuns);
    // A run of 400000000 ns over 200 frames prints as 2.000 ms.
    std::printf("  bare painter   %8.3f ms/frame\n", bare / double(kFrames) / 1e6);
    std::printf("  audio picture  %8.3f ms/frame\n", painted / double(kFrames) / 1e6);
    benchverdict::atMost("audio picture / bare painter, one frame", double(painted) / double(bare), 1.2);
    return 0;
}
