// One scroll tick of the host's subtitle bar (move the label 3 px and let the event loop paint) against
// moving a bare label of the same text in a band of the same size, in the same run. Also counts the layout
// requests the ticks cause, which should stay at none.

#include "benchverdict.h"

#include <subtitlebar.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kTicks = 400;
constexpr int kRounds = 15;
constexpr int kWidth = 1280;

// Counts the layout requests delivered to the objects it is installed on; one counter can watch
// several widgets, which then share a single total.
class LayoutRequestCounter : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            ++count;
        // Returning false passes the event on, so the watched widgets still do their layout work
        // and the timing stays realistic.
        return false;
    }
};

// Takes a copy, so sorting leaves the caller's samples in order. Needs at least one value; with 15
// rounds it returns index 7, the eighth smallest.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString text = QStringLiteral("欢迎参加演示用户的会议室，本次会议将录制，请保持安静");

    QWidget area;
    area.resize(kWidth, 720);
    auto *bar = new SubtitleBar(&area);
    area.show();
    bar->showSubtitle(2, true, 1, kWidth, 720, Qt::white, QColor(16, 32, 48, 127), text);

    QWidget bareArea;
    bareArea.resize(kWidth, 720);
    auto *band = new QWidget(&bareArea);
    band->setGeometry(0, 670, kWidth, 50);
    // The same colour as the bar's QColor(16, 32, 48, 127): 7f is the alpha, 10 20 30 the channels
    // in hex.
    band->setStyleSheet(QStringLiteral("background-color:#7f102030;"));
    auto *bare = new QLabel(text, band);
    bare->setStyleSheet(QStringLiteral("background-color:transparent;color:#ffffffff;"));
    QFont font = bare->font();
    font.setPointSize(22);
    bare->setFont(font);
    bare->setFixedHeight(50);
    // Must follow the font and the fixed height, since the width computed here depends on the 22
    // pt text and sets where the scroll wraps.
    bare->adjustSize();
    bareArea.show();
    QApplication::processEvents();

    // Installed only after the events above have run, so layout requests from showing the windows
    // are not counted.
    LayoutRequestCounter counter;
    for (QWidget *watched : std::initializer_list<QWidget *>{bar, bar->label(), &area})
        watched->installEventFilter(&counter);

    std::vector<double> barTimes;
    std::vector<double> bareTimes;
    int bareOffset = 0;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer clock;
        clock.start();
        for (int tick = 0; tick < kTicks; ++tick) {
            bar->onTimeout();
            // The move only schedules a repaint; running the loop inside the timed section brings
            // the painting into the figure.
            QApplication::processEvents();
        }
        barTimes.push_back(double(clock.nsecsElapsed()) / kTicks);
        clock.restart();
        for (int tick = 0; tick < kTicks; ++tick) {
            // Wraps once the label has left on the left: for a 600 px label the offset runs below
            // 1880, so x goes from 1280 down to -599.
            bareOffset = (bareOffset + 3) % (kWidth + bare->width());
            bare->move(kWidth - bareOffset, 0);
            QApplication::processEvents();
        }
        bareTimes.push_back(double(clock.nsecsElapsed()) / kTicks);
    }
    const double measured = median(barTimes);
    const double baseline = median(bareTimes);
    std::printf("subtitle scroll tick: %.0f ns, bare label move: %.0f ns\n", measured, baseline);
    benchverdict::atMost("subtitle scroll tick / bare label move", measured / baseline, 1.5);
    benchverdict::atMost("layout requests during the ticks", counter.count, 0, "");
    std::fflush(stdout);
    return 0;
}
