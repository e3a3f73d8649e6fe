// Hovering the virtual-background list repaints its tiles, and the painter draws each tile from its picture
// file. Times the hover repaints of a 4 x 3 list of 1920 x 1080 JPEG uploads, once the list has been shown,
// against the same list drawn from the bundle's small resource pictures: decoding every upload at every
// paint would make the first many times slower than the second.

#include "benchverdict.h"

#include <ovaivideomanager.h>
#include <virtualbackgrounditem.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <cstdio>

namespace {
constexpr int kColumns = 4;
constexpr int kRows = 3;
constexpr int kRepaints = 40;
const QSize kTile(115, 79);

qint64 timeRepaints(const QStringList &pictures, int repaints)
{
    QStandardItemModel model(kRows, kColumns);
    for (int i = 0; i < kRows * kColumns; ++i) {
        AIItem entry;
        entry.section = 0;
        entry.type = 4 + i;
        entry.fileId = QStringLiteral("vbc_%1").arg(i);
        auto *cell = new QStandardItem(entry.fileId);
        cell->setData(QVariant::fromValue(entry), Qt::UserRole + 1);
        model.setItem(i / kColumns, i % kColumns, cell);
    }
    VirtualBackgroundItem painter(QSize(100, 55), 4, 8, nullptr, true,
                                  [&pictures](const AIItem &item) { return pictures.at(item.type - 4); });
    QImage canvas(kTile.width() * kColumns, kTile.height() * kRows, QImage::Format_ARGB32_Premultiplied);
    QElapsedTimer timer;
    timer.start();
    for (int pass = 0; pass < repaints; ++pass) {
        canvas.fill(Qt::white);
        QPainter target(&canvas);
        for (int i = 0; i < kRows * kColumns; ++i) {
            QStyleOptionViewItem option;
            option.rect = QRect(QPoint(i % kColumns * kTile.width(), i / kColumns * kTile.height()), kTile);
            // The pointer moves over the list: one tile hovered per repaint.
            option.state = QStyle::State_Enabled |
                           (i == pass % (kRows * kColumns) ? QStyle::State_MouseOver : QStyle::State_None);
            painter.paint(&target, option, model.index(i / kColumns, i % kColumns));
        }
    }
    return timer.nsecsElapsed();
}
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString bundle =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/OvVirtualBackground.rcc");
    if (!QResource::registerResource(bundle)) {
        std::fprintf(stderr, "no bundle at %s\n", qPrintable(bundle));
        return 2;
    }
    QTemporaryDir folder;
    QStringList uploads;
    QStringList resources;
    for (int i = 0; i < kRows * kColumns; ++i) {
        QImage photo(1920, 1080, QImage::Format_RGB32);
        photo.fill(QColor::fromHsv(i * 30 % 360, 160, 200));
        const QString path = folder.filePath(QStringLiteral("vbc_%1.jpg").arg(i));
        photo.save(path, "JPG", 90);
        uploads << path;
        resources << QStringLiteral(":/res/aiicons/vb_0%1.jpg").arg(i % 4);
    }
    // Each list is shown once before the pointer moves over it; that first paint decodes every picture.
    QElapsedTimer firstShow;
    firstShow.start();
    timeRepaints(uploads, 1);
    const qint64 firstUploads = firstShow.nsecsElapsed();
    timeRepaints(resources, 1);
    const qint64 fromResources = timeRepaints(resources, kRepaints);
    const qint64 fromUploads = timeRepaints(uploads, kRepaints);
    benchverdict::informational("first paint of the upload list", firstUploads / 1e6, " ms");
    std::printf("%d repaints of %d tiles: uploads %.1f ms, resource pictures %.1f ms\n", kRepaints,
                kRows * kColumns, fromUploads / 1e6, fromResources / 1e6);
    return benchverdict::atMost("upload tiles against resource tiles",
                                double(fromUploads) / double(fromResources), 3.0)
               ? 0
               : 1;
}
