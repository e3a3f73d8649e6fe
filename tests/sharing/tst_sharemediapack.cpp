/*
 * Pins down which entry a playlist picks next and what it signals when it changes. A test fills a
 * pack, sets a mode and then steps, removes, adds or clears, while spies record mediaChange, which
 * carries the new current entry, and mediaListChange, which tells whether there is a next and a
 * previous one. Expectations are tables indexed by the number that is cast to PlaybackMode, so the
 * mode names and the table rows have to keep the order of that enum. No player is attached.
 */
#include "testenvironment.h"

#include <sharemediapack.h>

#include <QSignalSpy>
#include <QtTest>

using namespace MediaPlaylist;

namespace {

const QString A = QStringLiteral("/m/a.mp4");
const QString B = QStringLiteral("/m/b.mp3");
const QString C = QStringLiteral("/m/c.mkv");
// In an expectation: any entry of the playlist.
const QString Any = QStringLiteral("?");

const char *const modeNames[] = {"once", "loop one", "sequential", "loop all", "random"};

// A playlist of a, b and c (or only a for "single", nothing for "empty") with the named entry current.
void prepare(ShareMediaPack &pack, const QString &situation)
{
    // addMedia() makes the first entry of an empty pack current, so "first" and "single" need no
    // further step.
    if (situation == QLatin1String("single"))
        pack.addMedia({A});
    else if (situation != QLatin1String("empty"))
        pack.addMedia({A, B, C});
    if (situation == QLatin1String("no current"))
        pack.setCurrentMedia(QString());
    else if (situation == QLatin1String("middle"))
        pack.setCurrentMedia(B);
    else if (situation == QLatin1String("last"))
        pack.setCurrentMedia(C);
}

bool matches(const ShareMediaPack &pack, const QString &got, const QString &expected)
{
    // Random has no fixed answer, so it is enough that the path is in the playlist. A path the
    // pack does not hold gives -1 and fails.
    if (expected == Any)
        return pack.indexOf(got) >= 0;
    return got == expected;
}

} // namespace

class TestShareMediaPack : public QObject
{
    Q_OBJECT

private slots:
    void neighboursFollowThePlayMode_data();
    void neighboursFollowThePlayMode();
    void removingPicksTheNextByPlayMode_data();
    void removingPicksTheNextByPlayMode();
    void addingNamesEntriesAndKeepsTheCurrentOne();
    void clearingStopsNothingItself();
    void theModeTravelsUnderTheMenusName();
};

void TestShareMediaPack::neighboursFollowThePlayMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("previous");
    // Per mode: empty, no current, first, middle, last, single.
    const QStringList situations = {"empty", "no current", "first", "middle", "last", "single"};
    // Rows are modes, columns the situations above. Once and sequential stop at the end, loop one
    // answers with the current entry itself, and loop all wraps from C to A. With nothing current,
    // loop all and random still offer a next entry.
    const QVector<QStringList> nexts = {
        {"", "", B, C, "", ""}, {"", "", A, B, C, A},        {"", "", B, C, "", ""},
        {"", A, B, C, A, A},    {"", Any, Any, Any, Any, A},
    };
    // Going back needs a current entry in all five modes, so the second column is empty even for
    // loop all and random. Loop all wraps from A to C.
    const QVector<QStringList> previouses = {
        {"", "", "", A, B, ""}, {"", "", A, B, C, A},       {"", "", "", A, B, ""},
        {"", "", C, A, B, A},   {"", "", Any, Any, Any, A},
    };
    for (int mode = 0; mode <= 4; ++mode) {
        for (int s = 0; s < situations.size(); ++s) {
            QTest::addRow("%s, %s", modeNames[mode], qPrintable(situations.at(s)))
                << mode << situations.at(s) << nexts.at(mode).at(s) << previouses.at(mode).at(s);
        }
    }
}

void TestShareMediaPack::neighboursFollowThePlayMode()
{
    QFETCH(int, mode);
    QFETCH(QString, situation);
    QFETCH(QString, next);
    QFETCH(QString, previous);
    ShareMediaPack pack;
    QCOMPARE(pack.playbackMode(), Sequential);
    prepare(pack, situation);
    QSignalSpy flags(&pack, &ShareMediaPack::mediaListChange);
    pack.setPlaybackMode(PlaybackMode(mode));
    // Setting the mode signals once even if nothing changes, as in the sequential rows, which set
    // the default again, and even for an empty pack. The spy is created after prepare() so that
    // the signals from adding do not count.
    QCOMPARE(flags.size(), 1);
    QCOMPARE(flags.at(0).at(0).toBool(), !next.isEmpty());
    QCOMPARE(flags.at(0).at(1).toBool(), !previous.isEmpty());
    QVERIFY2(matches(pack, pack.nextMedia(), next), qPrintable(pack.nextMedia()));
    QVERIFY2(matches(pack, pack.previousMedia(), previous), qPrintable(pack.previousMedia()));

    // Stepping makes the neighbour current, or does nothing at an end.
    const QString before = pack.currentMedia();
    QSignalSpy changes(&pack, &ShareMediaPack::mediaChange);
    pack.next();
    // Loop one steps onto the entry that is already current and must still signal: from B, next()
    // gives B again with one mediaChange.
    QCOMPARE(changes.size(), next.isEmpty() ? 0 : 1);
    QVERIFY(matches(pack, pack.currentMedia(), next.isEmpty() ? before : next));
    if (!next.isEmpty())
        QCOMPARE(changes.at(0).at(0).toString(), pack.currentMedia());

    // A fresh pack, because next() may have moved the first one away from its starting entry.
    ShareMediaPack back;
    prepare(back, situation);
    back.setPlaybackMode(PlaybackMode(mode));
    const QString start = back.currentMedia();
    back.previous();
    QVERIFY(matches(back, back.currentMedia(), previous.isEmpty() ? start : previous));
}

void TestShareMediaPack::removingPicksTheNextByPlayMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("left");
    // Empty: no change of the current entry; else the new current one, "" to stop.
    QTest::addColumn<QStringList>("changes");
    const QStringList abc = {A, B, C};
    for (int mode = 0; mode <= 4; ++mode) {
        const char *name = modeNames[mode];
        // The last column holds one string per expected mediaChange. A list with one empty string
        // therefore means one signal with nothing current, and an empty list means no signal.
        QTest::addRow("%s, only entry", name)
            << mode << QStringList{A} << A << 0 << QStringList{} << QStringList{""};
        QTest::addRow("%s, not current", name) << mode << abc << B << 2 << QStringList{A, B} << QStringList{};
        QTest::addRow("%s, before current", name)
            << mode << abc << C << 0 << QStringList{B, C} << QStringList{};
        // The current entry is looked up by path and found at index 0, so removing the copy at
        // index 2 does not touch it.
        QTest::addRow("%s, later copy of current", name)
            << mode << QStringList{A, B, A} << A << 2 << QStringList{A, B} << QStringList{};
        // An index equal to the count removes nothing, whereas the negative index further down
        // acts like 0.
        QTest::addRow("%s, past the end", name) << mode << abc << A << 3 << abc << QStringList{};
    }
    // The current entry goes: the mode decides.
    const QVector<QStringList> first = {{B}, {""}, {B}, {B}, {Any}};
    const QVector<QStringList> middle = {{C}, {""}, {C}, {C}, {Any}};
    // With C gone nothing follows, so once and sequential stop and loop all wraps to A. Loop one
    // stops in all three tables, as the entry it repeated is no longer there.
    const QVector<QStringList> last = {{""}, {""}, {""}, {A}, {Any}};
    for (int mode = 0; mode <= 4; ++mode) {
        const char *name = modeNames[mode];
        QTest::addRow("%s, current first", name)
            << mode << abc << A << 0 << QStringList{B, C} << first.at(mode);
        QTest::addRow("%s, current middle", name)
            << mode << abc << B << 1 << QStringList{A, C} << middle.at(mode);
        QTest::addRow("%s, current last", name)
            << mode << abc << C << 2 << QStringList{A, B} << last.at(mode);
        QTest::addRow("%s, negative index", name)
            << mode << abc << A << -4 << QStringList{B, C} << first.at(mode);
    }
}

void TestShareMediaPack::removingPicksTheNextByPlayMode()
{
    QFETCH(int, mode);
    QFETCH(QStringList, entries);
    QFETCH(QString, current);
    QFETCH(int, index);
    QFETCH(QStringList, left);
    QFETCH(QStringList, changes);
    ShareMediaPack pack;
    pack.addMedia(entries);
    pack.setCurrentMedia(current);
    pack.setPlaybackMode(PlaybackMode(mode));
    QSignalSpy changed(&pack, &ShareMediaPack::mediaChange);
    QSignalSpy flags(&pack, &ShareMediaPack::mediaListChange);
    pack.removeMedia(index);

    QStringList now;
    for (int i = 0; i < pack.count(); ++i)
        now << pack.mediaAt(i);
    QCOMPARE(now, left);
    QCOMPARE(changed.size(), changes.size());
    if (changes.isEmpty()) {
        QCOMPARE(pack.currentMedia(), current);
    } else {
        // For random the table cannot name the entry, so the signalled path is checked against the
        // pack, and below against the entry that is now current.
        QVERIFY2(matches(pack, changed.at(0).at(0).toString(), changes.at(0)),
                 qPrintable(changed.at(0).at(0).toString()));
        QCOMPARE(pack.currentMedia(), changed.at(0).at(0).toString());
    }
    // Every removal tells the player which neighbours remain; nothing removed, nothing told.
    QCOMPARE(flags.size(), left.size() == entries.size() ? 0 : 1);
}

void TestShareMediaPack::addingNamesEntriesAndKeepsTheCurrentOne()
{
    ShareMediaPack pack;
    QSignalSpy added(&pack, &ShareMediaPack::mediaAdded);
    QSignalSpy changed(&pack, &ShareMediaPack::mediaChange);
    QSignalSpy flags(&pack, &ShareMediaPack::mediaListChange);
    // An empty list is no change, so none of the three signals may come.
    pack.addMedia({});
    QCOMPARE(added.size() + changed.size() + flags.size(), 0);

    // A # or % has a meaning in a URL. The entry's name must keep both as they are and lose just
    // the directory.
    const QString odd = QStringLiteral("/m/会议 #1 100%.mp4");
    pack.addMedia({A, odd});
    QCOMPARE(added.size(), 2);
    QCOMPARE(added.at(1), (QVariantList{1, QStringLiteral("会议 #1 100%.mp4")}));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), A);
    // There is a next but no previous entry: A is current at index 0 and the mode is still
    // sequential.
    QCOMPARE(flags.last(), (QVariantList{true, false}));

    pack.setCurrentMedia(odd);
    changed.clear();
    pack.addMedia({A, C});
    // The two new entries land at 2 and 3, behind the two that were there.
    QCOMPARE(added.last(), (QVariantList{3, QStringLiteral("c.mkv")}));
    QCOMPARE(changed.size(), 0);
    QCOMPARE(pack.currentMedia(), odd);
    // The same path twice: look-ups find the first.
    pack.setCurrentMedia(A);
    QCOMPARE(pack.currentIndex(), 0);
    QCOMPARE(pack.indexOf(C), 3);
    QCOMPARE(pack.indexOf(B), -1);
    // An index outside the list gives an empty string.
    QCOMPARE(pack.mediaAt(7), QString());
}

void TestShareMediaPack::clearingStopsNothingItself()
{
    ShareMediaPack pack;
    pack.addMedia({A, B});
    QSignalSpy changed(&pack, &ShareMediaPack::mediaChange);
    QSignalSpy flags(&pack, &ShareMediaPack::mediaListChange);
    pack.clear();
    QCOMPARE(pack.count(), 0);
    QCOMPARE(pack.currentMedia(), QString());
    // clear() drops the current entry without a mediaChange, so whoever clears the pack has to
    // stop the playback itself. The single mediaListChange still tells that no neighbours remain.
    QCOMPARE(changed.size(), 0);
    QCOMPARE(flags.size(), 1);
    QCOMPARE(flags.at(0), (QVariantList{false, false}));
}

void TestShareMediaPack::theModeTravelsUnderTheMenusName()
{
    ShareMediaPack pack;
    const int id = QMetaType::type("QMediaPlaylist::PlaybackMode");
    // The enum is registered under the name of Qt's own playlist type. Looking up that name must
    // give the id of this enum; an unregistered name would give 0.
    QCOMPARE(id, qMetaTypeId<PlaybackMode>());
    QCOMPARE(int(sizeof(PlaybackMode)), 4);
    QCOMPARE(QVariant::fromValue(Random).value<PlaybackMode>(), Random);

    // A queued hand-over, as from the play-mode menu.
    QSignalSpy flags(&pack, &ShareMediaPack::mediaListChange);
    pack.addMedia({A, B});
    // The lambda waits in the event queue until QTRY_COMPARE lets events run, so the mode is
    // polled rather than read at once.
    QVERIFY(QMetaObject::invokeMethod(
        &pack, [&pack] { pack.setPlaybackMode(Loop); }, Qt::QueuedConnection));
    QTRY_COMPARE(pack.playbackMode(), Loop);
    // A is current, so looping backwards wraps to the last entry.
    QCOMPARE(pack.previousMedia(), B);
}

TAMARO_TEST_GUILESS_MAIN(TestShareMediaPack)
#include "tst_sharemediapack.moc"
