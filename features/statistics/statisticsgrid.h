#pragma once

#include "callstatistics.h"

#include <QString>
#include <QVector>

// The statistics window's grid as rows of cells, worked out from one statistics record: the network block,
// the content share's channels when there are any, the media encryption and the participants' channels.
// Pure; the window only applies it.
namespace StatisticsGrid {

constexpr int kColumns = 6;

// The cell's border: 0 first header cell, 1 other header cell, 2 first value cell, 3 other value cell,
// 4 section title (no border, left-aligned).
enum CellKind { HeaderFirst = 0, Header = 1, ValueFirst = 2, Value = 3, Title = 4 };

struct Cell
{
    int column = 0;
    int span = 1;
    int kind = Value;
    QString text;
};

struct Row
{
    QVector<Cell> cells;
};

QVector<Row> rowsFor(const CallStatistics &figures);

// Rows of the same shape (cells at the same columns, spans and kinds) differ only in their texts.
bool sameShape(const QVector<Row> &a, const QVector<Row> &b);

// A received video's name: Base64 of UTF-8; a name that is not shown as delivered.
QString receivedVideoName(const QByteArray &name);

// The entry of the highest bit rate, the first of equal ones (the first when none is above 0); -1 for none.
int loudestAudio(const QVector<AudioChannelFigures> &entries);

} // namespace StatisticsGrid
