/*
 * Turns one call statistics record into the text rows of a six-column table. rowsFor builds the
 * blocks from top to bottom: it takes the channel lines as lists of texts from channelTexts and
 * hands each list to plainRow or contentRow, which place the texts in columns and choose the
 * borders. No state is kept between calls, so the result follows from the record and the installed
 * translations. sameShape compares two such results by layout alone, which tells a caller whether
 * new texts fit into the cells it already has.
 */
#include "statisticsgrid.h"

#include <QCoreApplication>
#include <QTextCodec>

namespace StatisticsGrid {

namespace {

QString number(int value)
{
    return QString::number(value);
}

QString utf8(const QByteArray &text)
{
    return QString::fromUtf8(text);
}

// One cell from column 0 across all kColumns, so a title row holds no other cell.
Row titleRow(const QString &title)
{
    return Row{{Cell{0, kColumns, Title, title}}};
}

// Six cells of one column each, the first with the first-cell border.
Row plainRow(const QStringList &texts, bool header)
{
    Row row;
    // The index of a text is its column, so a list needs kColumns texts to fill the row; a shorter
    // list leaves the columns at the right without a cell.
    for (int column = 0; column < texts.size(); ++column) {
        // A value row gets kind 2 in column 0 and kind 3 in columns 1 to 5; a header row gets 0
        // and then 1.
        const int kind = header ? (column == 0 ? HeaderFirst : Header) : (column == 0 ? ValueFirst : Value);
        row.cells.append(Cell{column, 1, kind, texts.at(column)});
    }
    return row;
}

// The first text over columns 0 and 1, the other four in columns 2 to 5.
Row contentRow(const QStringList &texts, bool header)
{
    Row row;
    // The list must not be empty, because at(0) requires a first element.
    row.cells.append(Cell{0, 2, header ? HeaderFirst : ValueFirst, texts.at(0)});
    // The first cell already covers column 1, so each later text moves one column to the right: of
    // five texts the last has index 4 and lands in column 5.
    for (int index = 1; index < texts.size(); ++index)
        row.cells.append(Cell{index + 1, 1, header ? Header : Value, texts.at(index)});
    return row;
}

// Audio rates of 64 and 32 with one video rate of 1500 give 1596; empty lists add 0.
int usedBitRate(const QVector<AudioChannelFigures> &audio, const QVector<VideoChannelFigures> &video)
{
    int sum = 0;
    for (const AudioChannelFigures &entry : audio)
        sum += entry.bitRate;
    for (const VideoChannelFigures &entry : video)
        sum += entry.bitRate;
    return sum;
}

// The channel rows of one block, with the leading name column for participants.
QVector<QStringList> channelTexts(const ChannelFigures &block, bool withNames)
{
    const QString none = QStringLiteral("----");
    QVector<QStringList> rows;
    // The list is taken by value, so the name goes in front of a private copy. With names a row
    // has six texts, as plainRow needs; without them it has five, as contentRow needs.
    const auto named = [withNames](const QString &name, QStringList texts) {
        if (withNames)
            texts.prepend(name);
        return texts;
    };
    // Received audio gets at most one row, the entry with the highest bit rate, and its name is
    // left empty. The -1 for an empty list has to be caught before at() is called.
    const int loudest = loudestAudio(block.audioReceive);
    if (loudest >= 0) {
        const AudioChannelFigures &entry = block.audioReceive.at(loudest);
        rows.append(named(QString(), {QCoreApplication::translate("NetWorkDataShow", "音频接收 "),
                                      utf8(entry.codec), none, none, number(entry.bitRate)}));
    }
    // Audio has no resolution or frame rate, so the dashes keep those two columns filled and the
    // bit rate in the last one.
    for (const AudioChannelFigures &entry : block.audioSend)
        rows.append(named(utf8(entry.name), {QCoreApplication::translate("NetWorkDataShow", "音频发送 "),
                                             utf8(entry.codec), none, none, number(entry.bitRate)}));
    // Only received video names go through receivedVideoName; the names of sent channels are read
    // as plain UTF-8.
    for (const VideoChannelFigures &entry : block.videoReceive)
        rows.append(named(receivedVideoName(entry.name),
                          {QCoreApplication::translate("NetWorkDataShow", "视频接收 "), utf8(entry.codec),
                           utf8(entry.resolution), number(entry.frameRate), number(entry.bitRate)}));
    for (const VideoChannelFigures &entry : block.videoSend)
        rows.append(named(utf8(entry.name),
                          {QCoreApplication::translate("NetWorkDataShow", "视频发送 "), utf8(entry.codec),
                           utf8(entry.resolution), number(entry.frameRate), number(entry.bitRate)}));
    return rows;
}

} // namespace

int loudestAudio(const QVector<AudioChannelFigures> &entries)
{
    if (entries.isEmpty())
        return -1;
    int best = 0;
    for (int index = 1; index < entries.size(); ++index) {
        // The strict comparison keeps the earliest of equal rates: 20, 50, 50 gives index 1, and
        // 0, 0 gives index 0.
        if (entries.at(index).bitRate > entries.at(best).bitRate)
            best = index;
    }
    return best;
}

QString receivedVideoName(const QByteArray &name)
{
    // Strict decoding fails on a character outside the Base64 alphabet. The default mode would
    // skip such characters and turn a plain name into garbage.
    const QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(name, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return utf8(name);
    QTextCodec::ConverterState state;
    // A plain name can be valid Base64 by chance, so the decoded bytes must also be complete
    // UTF-8. "Room" decodes to the bytes 46 8A 26; 8A cannot start a character, so invalidChars is
    // not 0 and the name is shown as delivered.
    const QString text = QTextCodec::codecForName("UTF-8")->toUnicode(decoded.decoded.constData(),
                                                                      decoded.decoded.size(), &state);
    return state.invalidChars == 0 && state.remainingChars == 0 ? text : utf8(name);
}

QVector<Row> rowsFor(const CallStatistics &figures)
{
    QVector<Row> rows;
    rows.append(titleRow(QCoreApplication::translate("NetWorkDataShow", "网络探测")));
    const ChannelFigures &people = figures.participants;
    const ChannelFigures &content = figures.content;
    // Participants and content are added together. The received sum includes every audio entry
    // although only the loudest gets a row, so the listed rates can add up to less than this
    // figure.
    const int usedSend =
        usedBitRate(people.audioSend, people.videoSend) + usedBitRate(content.audioSend, content.videoSend);
    const int usedReceive = usedBitRate(people.audioReceive, people.videoReceive) +
                            usedBitRate(content.audioReceive, content.videoReceive);
    rows.append(plainRow({QCoreApplication::translate("NetWorkDataShow", "通道名称"),
                          QCoreApplication::translate("NetWorkDataShow", "网络带宽(kbps)"),
                          QCoreApplication::translate("NetWorkDataShow", "使用带宽(kbps)"),
                          QCoreApplication::translate("NetWorkDataShow", "丢包率(%)"),
                          QCoreApplication::translate("NetWorkDataShow", "往返延时(ms)"),
                          QCoreApplication::translate("NetWorkDataShow", "抖动(ms)")},
                         true));
    rows.append(plainRow({QCoreApplication::translate("NetWorkDataShow", "发送 "),
                          number(figures.sendBandwidth), number(usedSend), number(figures.sendPacketLoss),
                          number(figures.roundTripDelay), number(figures.sendJitter)},
                         false));
    rows.append(
        plainRow({QCoreApplication::translate("NetWorkDataShow", "接收 "), number(figures.receiveBandwidth),
                  number(usedReceive), number(figures.receivePacketLoss), number(figures.roundTripDelay),
                  number(figures.receiveJitter)},
                 false));

    // Without content the title and header are left out too, so the row count changes when content
    // appears or goes away, and sameShape then returns false.
    if (!content.isEmpty()) {
        rows.append(titleRow(QCoreApplication::translate("NetWorkDataShow", "内容分享")));
        rows.append(
            contentRow({QCoreApplication::translate("NetWorkDataShow", "通道名称"), QStringLiteral("Codec"),
                        QCoreApplication::translate("NetWorkDataShow", "分辨率 "),
                        QCoreApplication::translate("NetWorkDataShow", "帧率(fps)"),
                        QCoreApplication::translate("NetWorkDataShow", "码率(kbps)")},
                       true));
        for (const QStringList &texts : channelTexts(content, false))
            rows.append(contentRow(texts, false));
    }

    rows.append(titleRow(QCoreApplication::translate("NetWorkDataShow", "媒体加密")));
    // Two cells of three columns each fill the six columns; the algorithm's name carries a header
    // border as well.
    rows.append(Row{{Cell{0, 3, HeaderFirst, QCoreApplication::translate("NetWorkDataShow", "加密算法")},
                     Cell{3, 3, Header, utf8(figures.encryption)}}});

    rows.append(titleRow(QCoreApplication::translate("NetWorkDataShow", "与会者")));
    rows.append(plainRow({QCoreApplication::translate("NetWorkDataShow", "名称"),
                          QCoreApplication::translate("NetWorkDataShow", "通道名称"),
                          QCoreApplication::translate("NetWorkDataShow", "编解码器"),
                          QCoreApplication::translate("NetWorkDataShow", "分辨率 "),
                          QCoreApplication::translate("NetWorkDataShow", "帧率(fps)"),
                          QCoreApplication::translate("NetWorkDataShow", "码率(kbps)")},
                         true));
    // The title and header above stay even when there are no channels and this loop adds nothing.
    for (const QStringList &texts : channelTexts(people, true))
        rows.append(plainRow(texts, false));
    return rows;
}

// The sizes are compared before the elements, which keeps every at() on b within range. A bit rate
// going from 64 to 65 keeps the shape, while one more channel adds a row and changes it.
bool sameShape(const QVector<Row> &a, const QVector<Row> &b)
{
    if (a.size() != b.size())
        return false;
    for (int row = 0; row < a.size(); ++row) {
        const QVector<Cell> &left = a.at(row).cells;
        const QVector<Cell> &right = b.at(row).cells;
        if (left.size() != right.size())
            return false;
        for (int index = 0; index < left.size(); ++index) {
            const Cell &x = left.at(index);
            const Cell &y = right.at(index);
            if (x.column != y.column || x.span != y.span || x.kind != y.kind)
                return false;
        }
    }
    return true;
}

} // namespace StatisticsGrid
