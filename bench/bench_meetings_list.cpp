// The meetings page rebuilds its recent-call list from every history answer, and the share window builds its
// drop-down anew for every typed character. Times 1,000 records through the page plus a grab of its list,
// against a plain list view over the same texts; and four digits typed into the share window over 1,000
// entries, against the same typing into a plain field that filters a stock sort-filter proxy.

#include "benchverdict.h"

#include <ovhomewidget_meeting.h>
#include <ovhomewidget_sharescreenorhostmeeting.h>
#include <rooksdkmetatypes.h>
#include <rooksdkqtrecords.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QResource>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTreeView>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>

namespace {
// Changing the record count also changes the filter load, since the typed digits match every
// generated number.
constexpr int kRecords = 1000;
constexpr int kRuns = 5;

// Each record gets its own name and number, while time, device and picture are equal in all. The
// number is 55 plus the index padded to six digits: index 7 gives 55000007, index 999 gives
// 55000999.
QList<OvCallRecord> benchRecords()
{
    QList<OvCallRecord> records;
    for (int i = 0; i < kRecords; ++i) {
        OvCallRecord record;
        record.displayName = QStringLiteral("参会者 %1").arg(i);
        record.number = QStringLiteral("55%1").arg(i, 6, 10, QLatin1Char('0'));
        record.timeText = QStringLiteral("25年01月06日");
        record.deviceType = QStringLiteral("DESK");
        record.picture = QStringLiteral("https://standin.velmora.invalid/noicon.png");
        records << record;
    }
    return records;
}

// Returns the shortest of kRuns timed calls in nanoseconds. The first call is untimed and takes
// the first-use costs, so work runs six times in all and must leave things ready for another run.
qint64 fastest(const std::function<void()> &work)
{
    work();
    // Starting from the largest value lets the first timed run replace it.
    qint64 best = std::numeric_limits<qint64>::max();
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed());
    }
    return best;
}

// Takes both times in nanoseconds, the baseline first. With base 2000000 and measured 5000000 it
// prints 5.00 ms against 2.00 ms and hands on the ratio 2.5, with 3 as its upper bound.
void report(const char *what, qint64 base, qint64 measured)
{
    std::printf("  %-34s %8.2f ms  (baseline %.2f ms)\n", what, measured / 1e6, base / 1e6);
    benchverdict::atMost(what, double(measured) / double(base), 3);
}
} // namespace

int main(int argc, char *argv[])
{
    // Must come before QApplication is constructed, because Qt picks its platform plugin there.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The path starts from the executable's folder, so the working directory does not matter.
    const QString bundle =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/OvMeetingkit.rcc");
    if (!QResource::registerResource(bundle)) {
        std::fprintf(stderr, "cannot register %s\n", qUtf8Printable(bundle));
        return 1;
    }
    registerRookSdkMetaTypes();
    const QList<OvCallRecord> records = benchRecords();

    OvHomeWidget_Meeting page(nullptr, nullptr);
    page.resize(905, 535);
    page.show();
    // The text must equal the tree view's object name: findChild gives null when no child matches,
    // and the pointer is used right away.
    auto *pageList = page.findChild<QTreeView *>(QStringLiteral("tvw_cdr"));
    QListView plainList;
    // Equal sizes make both grabs paint the same area.
    plainList.resize(pageList->size());
    plainList.show();
    QStandardItemModel plainModel;
    plainList.setModel(&plainModel);
    const qint64 plainRebuild = fastest([&] {
        // Emptying the model first makes each run build 1,000 rows instead of adding to those of
        // the run before.
        plainModel.clear();
        for (const OvCallRecord &record : records)
            plainModel.appendRow(new QStandardItem(record.displayName + record.number));
        // grab() renders the widget at once, so layout and painting count in the time as well as
        // filling the model.
        plainList.grab();
    });
    const qint64 pageRebuild = fastest([&] {
        page.onCallHistoryCallback(records);
        pageList->grab();
    });

    OvHomeWidget_ShareScreenOrHostMeeting share(nullptr, false);
    share.setOwnRoomSource([] {
        return OvHomeWidget_ShareScreenOrHostMeeting::OwnRoom{"100200300", "会议室"};
    });
    share.onCallHistoryCallback(records);
    share.show();
    auto *field = share.findChild<QLineEdit *>(QStringLiteral("number_lineEdit"));
    // Each text extends the one before, as typing does. All numbers begin with 55000, so no step
    // filters an entry out and both sides handle the full list every time.
    const QStringList typed = {QStringLiteral("5"), QStringLiteral("55"), QStringLiteral("550"),
                               QStringLiteral("5500")};
    QStandardItemModel filterSource;
    for (const OvCallRecord &record : records)
        filterSource.appendRow(new QStandardItem(record.number));
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&filterSource);
    // The baseline types into a plain field whose text filters a stock proxy under it.
    QWidget plainWindow;
    auto *plainField = new QLineEdit(&plainWindow);
    auto *proxyList = new QListView(&plainWindow);
    proxyList->setGeometry(0, 40, 380, 236);
    proxyList->setModel(&proxy);
    QObject::connect(plainField, &QLineEdit::textChanged, &proxy,
                     &QSortFilterProxyModel::setFilterFixedString);
    plainWindow.resize(438, 300);
    plainWindow.show();
    const qint64 proxyTyping = fastest([&] {
        for (const QString &text : typed) {
            plainField->setText(text);
            // Runs the events the new text has queued, such as layout and repaint, inside the
            // timed work.
            QCoreApplication::processEvents();
        }
        // Leaves the field empty, so every run starts from the same state; the clearing itself is
        // timed on both sides.
        plainField->clear();
    });
    const qint64 shareTyping = fastest([&] {
        for (const QString &text : typed) {
            field->setText(text);
            QCoreApplication::processEvents();
        }
        field->clear();
    });

    std::printf("%d records, fastest of %d runs\n", kRecords, kRuns);
    report("recent calls rebuilt and grabbed", plainRebuild, pageRebuild);
    report("four digits typed, drop-down built", proxyTyping, shareTyping);
    return 0;
}
