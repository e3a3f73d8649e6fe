/*
 * Checks the statistics window at three levels: the pure functions that turn a figures record into
 * rows, the source that copies the engine's record, and the window that redraws from its source on
 * a timer. Row tests build a record, pass it to rowsFor and compare the result as text. Window
 * tests give the window a source that points back at the test's own record, so changing that
 * record and calling onTimeout plays one refresh without waiting for the timer.
 */
#include "adaptorfixture.h"
#include "testenvironment.h"

#include <adaptorstatisticssource.h>
#include <networkcellwidget.h>
#include <networkdatashow.h>
#include <statisticsgrid.h>

#include <QResource>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

using namespace StatisticsGrid;

namespace {

// Hands the test's figures at every tick, and counts the ticks.
class SettableSource : public StatisticsSource
{
public:
    // Both pointers are borrowed and must outlive the source. The window owns the source, while
    // the figures and the counter stay with the test, which can therefore change them after
    // handing the source over.
    explicit SettableSource(CallStatistics *figures, int *reads)
        : m_figures(figures)
        , m_reads(reads)
    {}
    CallStatistics statistics() override
    {
        ++*m_reads;
        return *m_figures;
    }

private:
    CallStatistics *m_figures;
    int *m_reads;
};

// The result is built by position, so the argument order has to match the field order of
// AudioChannelFigures.
AudioChannelFigures audio(const char *codec, const char *name, int bitRate)
{
    return AudioChannelFigures{codec, name, bitRate};
}

// The name is a QByteArray because names of received video arrive as Base64 bytes, while the names
// of sent channels are passed as plain UTF-8.
VideoChannelFigures video(const char *codec, const QByteArray &name, int bitRate, int frameRate,
                          const char *resolution)
{
    return VideoChannelFigures{codec, name, bitRate, frameRate, resolution};
}

QStringList texts(const Row &row)
{
    QStringList list;
    for (const Cell &cell : row.cells)
        list << cell.text;
    return list;
}

// Each row as "first cell text|span of the first cell|kinds".
QStringList outline(const QVector<Row> &rows)
{
    QStringList lines;
    for (const Row &row : rows) {
        QString kinds;
        // Kinds are single digits here, so the length of this string is also the number of cells
        // in the row: "01" means two cells, "233333" six.
        for (const Cell &cell : row.cells)
            kinds += QString::number(cell.kind);
        lines
            << QStringLiteral("%1|%2|%3").arg(row.cells.first().text).arg(row.cells.first().span).arg(kinds);
    }
    return lines;
}

// A record without a content share, which gives 12 rows: four for the network, two for encryption,
// two participant headings and four channels. The received audio rates 0, 32 and 32 are chosen so
// that picking the wrong entry shows: Alice has the right codec but rate 0, Carol the right rate
// but another codec.
CallStatistics twoPeople()
{
    CallStatistics figures;
    figures.roundTripDelay = 31;
    figures.receiveBandwidth = 4096;
    figures.receiveJitter = 4;
    figures.receivePacketLoss = 1;
    figures.sendBandwidth = 2048;
    figures.sendJitter = 3;
    figures.sendPacketLoss = 2;
    figures.encryption = "SM4";
    figures.participants.audioReceive = {audio("OPUS", "Alice", 0), audio("OPUS", "Bob", 32),
                                         audio("G722", "Carol", 32)};
    figures.participants.audioSend = {audio("OPUS", "我", 48)};
    figures.participants.videoReceive = {
        video("H.264", QByteArray("爱丽丝").toBase64(), 900, 25, "1280x720")};
    figures.participants.videoSend = {video("H.264", "我", 1200, 30, "1920x1080")};
    return figures;
}

} // namespace

class TestNetWorkDataShow : public QObject, private AdaptorFixture
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        useTemporaryHome();
        // The path depends on TAMARO_BIN_DIR. If the resource can't be registered this check
        // fails, and Qt Test then runs none of the test functions below.
        QVERIFY(QResource::registerResource(qEnvironmentVariable("TAMARO_BIN_DIR") +
                                            QStringLiteral("/OvMeetingkit.rcc")));
    }

    void rowsFollowTheRecordsShape_data();
    void rowsFollowTheRecordsShape();
    void networkBlockSumsTheUsedBitRates();
    void loudestReceivedAudioStandsForAll_data();
    void loudestReceivedAudioStandsForAll();
    void receivedVideoNamesAreDecoded_data();
    void receivedVideoNamesAreDecoded();
    void adaptorSourceCopiesTheEnginesRecord();
    void windowFormAndCellBorders();
    void timerRunsOnlyWhileShown();
    void tickKeepsTheScrollPositionAndReusesCells();
    void closingReportsOnce();
    void minimisingShowsTheRestoreState();

private:
    // Qt Test runs the test functions on one object, so these two values carry over from one
    // function to the next. A test that depends on them has to set them first.
    CallStatistics m_figures;
    int m_reads = 0;
    std::unique_ptr<StatisticsSource> source()
    {
        return std::make_unique<SettableSource>(&m_figures, &m_reads);
    }
};

void TestNetWorkDataShow::rowsFollowTheRecordsShape_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<QStringList>("lines");
    // The blank at the end of the row names is part of the expected text, here and in the other
    // tables, and the comparison is exact.
    const QStringList network{"网络探测|6|4", "通道名称|1|011111", "发送 |1|233333", "接收 |1|233333"};
    const QStringList encryption{"媒体加密|6|4", "加密算法|3|01"};
    const QStringList peopleHeader{"与会者|6|4", "名称|1|011111"};
    // An empty record still gives eight rows, because the network, encryption and participant
    // headings don't depend on any channel being present.
    QTest::newRow("nothing at all: no content section, no participant rows")
        << 0 << network + encryption + peopleHeader;
    QTest::newRow("a content block with only a video receive entry")
        << 1
        << network + QStringList{"内容分享|6|4", "通道名称|2|01111", "视频接收 |2|23333"} + encryption +
               peopleHeader;
    // The first participant row has an empty name because it stands for the received audio of
    // everybody, not for one person.
    QTest::newRow("participants of every kind")
        << 2
        << network + encryption + peopleHeader +
               QStringList{"|1|233333", "我|1|233333", "爱丽丝|1|233333", "我|1|233333"};
}

void TestNetWorkDataShow::rowsFollowTheRecordsShape()
{
    QFETCH(int, shape);
    QFETCH(QStringList, lines);
    CallStatistics figures;
    if (shape == 1)
        figures.content.videoReceive = {video("H.264", "c2hhcmU=", 1500, 15, "1920x1080")};
    if (shape == 2)
        figures = twoPeople();
    const QVector<Row> rows = rowsFor(figures);
    QCOMPARE(outline(rows), lines);
    for (const Row &row : rows) {
        int columns = 0;
        for (const Cell &cell : row.cells)
            columns += cell.span;
        // The spans in a row must add up to the full grid width, otherwise a row would leave a gap
        // or run past the last column. The encryption row, for example, has two cells of three
        // columns each.
        QCOMPARE(columns, kColumns);
    }
}

void TestNetWorkDataShow::networkBlockSumsTheUsedBitRates()
{
    CallStatistics figures = twoPeople();
    figures.content.audioSend = {audio("OPUS", "", 20)};
    figures.content.videoReceive = {video("H.264", "", 1500, 15, "1920x1080")};
    const QVector<Row> rows = rowsFor(figures);
    QCOMPARE(texts(rows.at(1)), (QStringList{"通道名称", "网络带宽(kbps)", "使用带宽(kbps)", "丢包率(%)",
                                             "往返延时(ms)", "抖动(ms)"}));
    // Used send rate: content audio 20 + participant audio 48 + participant video 1200 = 1268.
    QCOMPARE(texts(rows.at(2)), (QStringList{"发送 ", "2048", "1268", "2", "31", "3"}));
    // Used receive rate: audio 0 + 32 + 32, video 900 and content video 1500 make 2464. The sum
    // takes in each received audio entry, although the participant block shows just one of them.
    QCOMPARE(texts(rows.at(3)), (QStringList{"接收 ", "4096", "2464", "1", "31", "4"}));
    // The content rows: audio send then video receive, the first text over two columns.
    QCOMPARE(texts(rows.at(6)), (QStringList{"音频发送 ", "OPUS", "----", "----", "20"}));
    QCOMPARE(texts(rows.at(7)), (QStringList{"视频接收 ", "H.264", "1920x1080", "15", "1500"}));
    QCOMPARE(texts(rows.at(9)), (QStringList{"加密算法", "SM4"}));
    // With the content block present, the participant channels start at row 12. OPUS together with
    // 32 identifies Bob's entry, the first of the two that share the highest rate.
    QCOMPARE(texts(rows.at(12)), (QStringList{"", "音频接收 ", "OPUS", "----", "----", "32"}));
    QCOMPARE(texts(rows.at(15)), (QStringList{"我", "视频发送 ", "H.264", "1920x1080", "30", "1200"}));
}

void TestNetWorkDataShow::loudestReceivedAudioStandsForAll_data()
{
    QTest::addColumn<QList<int>>("bitRates");
    QTest::addColumn<int>("chosen");
    // On a tie the lower index wins, so 0, 32, 32 gives 1 and not 2. An empty list gives -1, which
    // must lead to no row at all.
    QTest::newRow("0, 32, 32: the first of the loudest") << QList<int>{0, 32, 32} << 1;
    QTest::newRow("all silent: the first") << QList<int>{0, 0, 0} << 0;
    QTest::newRow("the last is loudest") << QList<int>{5, 6, 70} << 2;
    QTest::newRow("none") << QList<int>{} << -1;
}

void TestNetWorkDataShow::loudestReceivedAudioStandsForAll()
{
    QFETCH(QList<int>, bitRates);
    QFETCH(int, chosen);
    QVector<AudioChannelFigures> entries;
    // Each codec is named after its index, "C0", "C1" and so on, so the text in the finished row
    // reveals which entry was picked.
    for (int index = 0; index < bitRates.size(); ++index)
        entries.append(AudioChannelFigures{"C" + QByteArray::number(index), "", bitRates.at(index)});
    QCOMPARE(loudestAudio(entries), chosen);
    CallStatistics figures;
    figures.participants.audioReceive = entries;
    const QVector<Row> rows = rowsFor(figures);
    // Matching on six cells and the text of the second one finds participant rows; a content row
    // has five cells and carries its channel name in the first.
    const int receiveRows = int(std::count_if(rows.begin(), rows.end(), [](const Row &row) {
        return row.cells.size() == 6 && row.cells.at(1).text == QStringLiteral("音频接收 ");
    }));
    QCOMPARE(receiveRows, chosen >= 0 ? 1 : 0);
    // Audio is the sole channel in this record, so when an entry was chosen its row is the last
    // one. With no entries the last row is a heading, hence the condition.
    if (chosen >= 0)
        QCOMPARE(rows.last().cells.at(2).text, QStringLiteral("C%1").arg(chosen));
}

void TestNetWorkDataShow::receivedVideoNamesAreDecoded_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Base64 of UTF-8") << QByteArray("鲍勃").toBase64() << "鲍勃";
    // The blank and the brackets lie outside the Base64 alphabet, so decoding has to be refused
    // and the name shown unchanged.
    QTest::newRow("not Base64: as delivered") << QByteArray("Bob (guest)") << "Bob (guest)";
    // This is valid Base64 but decodes to the byte 0xFF, which can't occur in UTF-8. A successful
    // Base64 decode is therefore not enough to accept the result.
    QTest::newRow("Base64 of bytes that are not UTF-8") << QByteArray("/w==") << "/w==";
    QTest::newRow("no name") << QByteArray() << "";
}

void TestNetWorkDataShow::receivedVideoNamesAreDecoded()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, shown);
    QCOMPARE(receivedVideoName(name), shown);
}

void TestNetWorkDataShow::adaptorSourceCopiesTheEnginesRecord()
{
    startAdaptor();
    RookSDK::OvAudioStatistics people[2];
    people[0].codec = "OPUS";
    people[0].name = "Alice";
    people[0].bitRate = 32;
    // A record whose texts are all absent.
    RookSDK::OvVideoStatistics shared[1];
    shared[0].bitRate = 1500;
    m_engine->statistics.participants.audioReceive = RookSDK::OvArray<RookSDK::OvAudioStatistics>(people, 2);
    m_engine->statistics.content.videoReceive = RookSDK::OvArray<RookSDK::OvVideoStatistics>(shared, 1);
    m_engine->statistics.sendBandwidth = 2048;
    m_engine->statistics.roundTripDelay = 40;
    AdaptorStatisticsSource source(m_adaptor.get());
    const CallStatistics copy = source.statistics();
    QCOMPARE(copy.participants.audioReceive.size(), 2);
    QCOMPARE(copy.participants.audioReceive.at(0).codec, QByteArray("OPUS"));
    QCOMPARE(copy.participants.audioReceive.at(0).name, QByteArray("Alice"));
    // The second person was never filled in, so absent text must come through as an empty byte
    // array.
    QCOMPARE(copy.participants.audioReceive.at(1).name, QByteArray());
    QCOMPARE(copy.content.videoReceive.at(0).bitRate, 1500);
    QVERIFY(copy.content.videoReceive.at(0).resolution.isEmpty());
    QCOMPARE(copy.sendBandwidth, 2048);
    QCOMPARE(copy.roundTripDelay, 40);
    QVERIFY(copy.encryption.isEmpty());
    // The source was built from a plain pointer to the adaptor and outlives it here, so the next
    // call must not reach through that pointer.
    stopAdaptor();
    // Once the adaptor is gone the source hands empty figures.
    QCOMPARE(source.statistics().sendBandwidth, 0);
}

void TestNetWorkDataShow::windowFormAndCellBorders()
{
    m_figures = twoPeople();
    NetWorkDataShow window(nullptr, source());
    QCOMPARE(window.size(), QSize(981, 473));
    QCOMPARE(window.objectName(), QStringLiteral("NetWorkDataShow"));
    QTableWidget *table = window.table();
    QCOMPARE(table->columnCount(), 6);
    // Building the window doesn't fill the table; rows appear with the first tick.
    QCOMPARE(table->rowCount(), 0);
    QCOMPARE(table->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(table->selectionMode(), QAbstractItemView::NoSelection);
    for (const char *name : {"bt_min", "bt_max", "bt_close"})
        QCOMPARE(window.findChild<QWidget *>(QLatin1String(name))->size(), QSize(46, 32));
    QVERIFY(!window.findChild<QWidget *>(QStringLiteral("bt_close"))->accessibleName().isEmpty());

    window.onTimeout();
    QCOMPARE(table->rowCount(), 12);
    QCOMPARE(table->columnSpan(0, 0), 6);
    QCOMPARE(table->rowHeight(5), 40);
    // For a merged cell, ask for its first column: the encryption value sits at column 3, because
    // the label before it spans columns 0 to 2.
    auto cell = [table](int row, int column) {
        return qobject_cast<NetworkCellWidget *>(table->cellWidget(row, column));
    };
    QCOMPARE(cell(0, 0)->text(), QStringLiteral("网络探测"));
    QCOMPARE(cell(0, 0)->kind(), 4);
    // The kind decides the borders. A title (4) has no style of its own, 0 draws left and top
    // lines, 1 leaves out the left, 2 leaves out the top, and 3 draws right and bottom alone.
    QVERIFY(cell(0, 0)->styleSheet().isEmpty());
    QCOMPARE(cell(1, 0)->kind(), 0);
    QVERIFY(cell(1, 0)->styleSheet().contains(QLatin1String("border-left")));
    QVERIFY(cell(1, 0)->styleSheet().contains(QLatin1String("border-top")));
    QCOMPARE(cell(1, 3)->kind(), 1);
    QVERIFY(!cell(1, 3)->styleSheet().contains(QLatin1String("border-left")));
    QCOMPARE(cell(2, 0)->kind(), 2);
    QVERIFY(!cell(2, 0)->styleSheet().contains(QLatin1String("border-top")));
    QCOMPARE(cell(2, 1)->kind(), 3);
    QCOMPARE(
        cell(2, 1)->styleSheet(),
        QStringLiteral("border-right:1px solid rgb(168,168,168);border-bottom:1px solid rgb(168,168,168);"));
    QCOMPARE(table->columnSpan(5, 0), 3);
    QCOMPARE(table->columnSpan(5, 3), 3);
    QCOMPARE(cell(5, 3)->text(), QStringLiteral("SM4"));
}

void TestNetWorkDataShow::timerRunsOnlyWhileShown()
{
    m_figures = twoPeople();
    m_reads = 0;
    NetWorkDataShow window(nullptr, source());
    QVERIFY(!window.isRefreshing());
    window.show();
    QVERIFY(window.isRefreshing());
    // The wait runs the event loop, which lets the window's own timer fire. The counter was reset
    // above, so reads made in earlier tests can't satisfy it.
    QTRY_VERIFY_WITH_TIMEOUT(m_reads >= 1, 5000);
    QCOMPARE(window.table()->rowCount(), 12);
    window.hide();
    QVERIFY(!window.isRefreshing());
    window.show();
    QVERIFY(window.isRefreshing());
    window.close();
    QVERIFY(!window.isRefreshing());
}

void TestNetWorkDataShow::tickKeepsTheScrollPositionAndReusesCells()
{
    m_figures = twoPeople();
    for (int index = 0; index < 40; ++index)
        m_figures.participants.videoReceive.append(video("H.264", "QQ==", 300 + index, 15, "640x360"));
    NetWorkDataShow window(nullptr, source());
    window.show();
    window.onTimeout();
    QScrollBar *scroll = window.table()->verticalScrollBar();
    // A scroll bar clamps its value to its range. Without this check a table that is too short
    // would quietly turn the 10 below into a smaller number.
    QVERIFY(scroll->maximum() > 10);
    scroll->setValue(10);
    // Remembers the widget itself, so that the comparison after the tick proves reuse and not
    // merely equal text. The pointer is not used again once the grid has been rebuilt.
    QWidget *kept = window.table()->cellWidget(20, 5);

    // Same shape, other numbers: the texts change in the same cells.
    m_figures.sendBandwidth = 1999;
    window.onTimeout();
    QCOMPARE(scroll->value(), 10);
    QCOMPARE(window.table()->cellWidget(20, 5), kept);
    QCOMPARE(qobject_cast<NetworkCellWidget *>(window.table()->cellWidget(2, 1))->text(),
             QStringLiteral("1999"));

    // A share starts: the grid is built again, still where the user scrolled.
    m_figures.content.videoReceive = {video("H.264", "", 1500, 15, "1920x1080")};
    window.onTimeout();
    // The share adds a title, a header and one channel, three rows in all, and pushes the
    // encryption title down from row 4.
    QCOMPARE(window.table()->rowCount(), rowsFor(m_figures).size());
    QCOMPARE(qobject_cast<NetworkCellWidget *>(window.table()->cellWidget(4, 0))->text(),
             QStringLiteral("内容分享"));
    QCOMPARE(scroll->value(), 10);

    // The share ends: the table shrinks back.
    m_figures.content = ChannelFigures();
    window.onTimeout();
    QCOMPARE(window.table()->rowCount(), rowsFor(m_figures).size());
    QCOMPARE(qobject_cast<NetworkCellWidget *>(window.table()->cellWidget(4, 0))->text(),
             QStringLiteral("媒体加密"));
}

void TestNetWorkDataShow::closingReportsOnce()
{
    NetWorkDataShow window(nullptr, source());
    QSignalSpy closed(&window, &NetWorkDataShow::closeNetWorkDataShow);
    window.show();
    // The click is handled synchronously, so the signal can be counted straight away without
    // running the event loop.
    window.findChild<QPushButton *>(QStringLiteral("bt_close"))->click();
    QCOMPARE(closed.size(), 1);
    QVERIFY(!window.isVisible());
    // A second close of the closed window reports nothing more.
    window.close();
    QCOMPARE(closed.size(), 1);
}

void TestNetWorkDataShow::minimisingShowsTheRestoreState()
{
    NetWorkDataShow window(nullptr, source());
    window.show();
    QWidget *maximise = window.findChild<QWidget *>(QStringLiteral("bt_max"));
    // A property that was never set also reads as false here, so this checks the starting state
    // without requiring the property to exist yet.
    QCOMPARE(maximise->property("restore").toBool(), false);
    window.findChild<QPushButton *>(QStringLiteral("bt_min"))->click();
    QCOMPARE(maximise->property("restore").toBool(), true);
}

// The moc output is included below because the class with Q_OBJECT is defined in this .cpp file
// and not in a header.
TAMARO_TEST_MAIN(TestNetWorkDataShow)
#include "tst_networkdatashow.moc"
