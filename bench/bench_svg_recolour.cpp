// The check box and the radio button recolour their picture on every paint. Times the recoloured load
// and render of the client's icons against a plain renderer load and render of the same files.

#include "benchverdict.h"

#include <svgcolorizer.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <QStringList>
#include <QSvgRenderer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>

namespace {
constexpr int kRounds = 500;
constexpr int kRuns = 7;

// The nanoseconds of kRounds loads and renders of every icon into one 16 x 16 image.
qint64 timeRounds(const QStringList &icons, const std::function<void(QSvgRenderer &, const QString &)> &load)
{
    QImage target(16, 16, QImage::Format_ARGB32_Premultiplied);
    QSvgRenderer renderer;
    QElapsedTimer timer;
    timer.start();
    for (int round = 0; round < kRounds; ++round) {
        for (const QString &icon : icons) {
            load(renderer, icon);
            target.fill(Qt::transparent);
            QPainter painter(&target);
            renderer.render(&painter);
        }
    }
    return timer.nsecsElapsed();
}
} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QString bundle =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/OvMeetingkit.rcc");
    if (!QResource::registerResource(bundle)) {
        std::fprintf(stderr, "cannot register %s\n", qUtf8Printable(bundle));
        return 1;
    }
    const QStringList icons = {
        QStringLiteral(":/res/baseUi/ic_input_clear.svg"),
        QStringLiteral(":/res/baseUi/ic_item_delete.svg"),
        QStringLiteral(":/res/titlebar/ic_maximize.svg"),
        QStringLiteral(":/res/titlebar/ic_close.svg"),
    };
    const auto plain = [](QSvgRenderer &renderer, const QString &icon) { renderer.load(icon); };
    const auto recoloured = [](QSvgRenderer &renderer, const QString &icon) {
        renderer.load(SvgColorizer::instance()->loadColoredSvg(icon));
    };
    // Alternating runs, each kind's fastest counted, so that load from other processes hits both alike.
    timeRounds(icons, plain);
    timeRounds(icons, recoloured);
    qint64 base = std::numeric_limits<qint64>::max();
    qint64 coloured = base;
    for (int run = 0; run < kRuns; ++run) {
        base = std::min(base, timeRounds(icons, plain));
        coloured = std::min(coloured, timeRounds(icons, recoloured));
    }
    const double loads = double(kRounds) * icons.size();
    std::printf("%d icons, %d rounds per run, fastest of %d runs\n", int(icons.size()), kRounds, kRuns);
    std::printf("  plain load and render       %8.1f us/icon\n", base / loads / 1e3);
    std::printf("  recoloured load and render  %8.1f us/icon\n", coloured / loads / 1e3);
    benchverdict::atMost("recoloured / plain load and render", double(coloured) / double(base), 2);
    return 0;
}
