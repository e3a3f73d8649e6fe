// One refresh tick of the call statistics window with 100 participants (four channel rows each, about 400
// rows) against writing the same texts straight into the cells of an already built grid of that shape, in
// the same run. A tick whose shape stays reuses its cells, so it should cost little more than the writing.

#include "benchverdict.h"

#include <callstatistics.h>
#include <networkcellwidget.h>
#include <networkdatashow.h>
#include <statisticsgrid.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTableWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kParticipants = 100;
constexpr int kRounds = 31;

// Figures that change a little at every read, as the engine's do.
class MovingSource : public StatisticsSource
{
public:
    CallStatistics statistics() override
    {
        ++m_tick;
        CallStatistics figures;
        figures.sendBandwidth = 2048;
        figures.receiveBandwidth = 4096;
        figures.roundTripDelay = 30 + m_tick % 15;
        figures.encryption = "AES-256-GCM";
        for (int index = 0; index < kParticipants; ++index) {
            const QByteArray name = QByteArray("与会者") + QByteArray::number(index);
            const int wobble = (m_tick + index) % 7;
            figures.participants.audioReceive.append({"OPUS", name, 32 + wobble});
            figures.participants.audioSend.append({"OPUS", name, 48 + wobble});
            figures.participants.videoReceive.append(
                {"H.264", name.toBase64(), 900 + wobble, 25, "1280x720"});
            figures.participants.videoReceive.append({"H.264", name.toBase64(), 300 + wobble, 15, "640x360"});
            figures.participants.videoSend.append({"H.264", name, 1200 + wobble, 30, "1920x1080"});
        }
        return figures;
    }

private:
    int m_tick = 0;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    auto *source = new MovingSource;
    NetWorkDataShow window(nullptr, std::unique_ptr<StatisticsSource>(source));
    window.show();
    window.onTimeout();
    QApplication::processEvents();

    // The baseline: a grid of the same shape whose cells only take new texts.
    NetWorkDataShow grid(nullptr, std::make_unique<MovingSource>());
    grid.show();
    grid.onTimeout();
    QTableWidget *table = grid.table();
    MovingSource texts;
    std::printf("rows: %d\n", window.table()->rowCount());

    std::vector<double> tickTimes;
    std::vector<double> writeTimes;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer clock;
        clock.start();
        window.onTimeout();
        tickTimes.push_back(clock.nsecsElapsed() / 1e6);

        const QVector<StatisticsGrid::Row> rows = StatisticsGrid::rowsFor(texts.statistics());
        clock.restart();
        for (int row = 0; row < rows.size(); ++row) {
            for (const StatisticsGrid::Cell &cell : rows.at(row).cells)
                static_cast<NetworkCellWidget *>(table->cellWidget(row, cell.column))->setText(cell.text);
        }
        writeTimes.push_back(clock.nsecsElapsed() / 1e6);
    }
    const double tick = median(tickTimes);
    const double write = median(writeTimes);
    std::printf("tick: %.2f ms, writing the texts: %.2f ms\n", tick, write);
    return benchverdict::atMost("statistics tick / writing the texts", tick / write, 3.0) ? 0 : 1;
}
