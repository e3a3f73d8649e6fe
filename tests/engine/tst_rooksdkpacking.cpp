/*
 * Checks the byte form of rosters in both directions. A filled and an empty roster are packed and
 * unpacked again and must come back the same, and hand-written buffers show what unpacking does
 * with impossible counts and unusual flag bytes. The layout these buffers rely on is a four-byte
 * little-endian count followed by the records, where a record is four length-prefixed texts and
 * two flag bytes. An entry with empty texts therefore takes 4 * 4 + 2 = 18 bytes.
 */
#include "rooksdkpacking.h"

#include <QtTest>

using namespace RookSDK;

namespace {

// Copies size() bytes instead of stopping at the first zero byte, so texts that differ after an
// embedded zero would not compare equal.
QByteArray packedText(const OvString &value)
{
    return QByteArray(value.c_str(), int(value.size()));
}

// Only the name and the two flags vary between entries; the other texts are fixed but differ from
// each other, so two swapped fields would be noticed.
OvRosterEntry rosterEntry(const char *name, bool audioMuted, bool videoMuted)
{
    OvRosterEntry e;
    e.callUri = "7001@SOFT";
    e.displayName = name;
    e.deviceType = "SOFT";
    e.text4 = "four";
    e.audioMuted = audioMuted;
    e.videoMuted = videoMuted;
    return e;
}

} // namespace

class TestRookSdkPacking : public QObject
{
    Q_OBJECT

private slots:
    void rosterKeepsEveryField();
    void emptyListsStayEmpty();
    void damagedBufferUnpacksToWhatItHolds_data();
    void damagedBufferUnpacksToWhatItHolds();
    void flagByteOtherThanOneIsTrue();
};

void TestRookSdkPacking::rosterKeepsEveryField()
{
    OvRosterInfo info;
    info.entries = OvArray<OvRosterEntry>(2);
    info.entries[0] = rosterEntry("Ada", true, false);
    info.entries[1] = rosterEntry("Ben", false, true);
    info.changedEntries = OvArray<OvRosterEntry>(1);
    info.changedEntries[0] = rosterEntry("Cy", true, true);
    info.texts = OvArray<OvString>(2);
    info.texts[0] = "x";
    info.texts[1] = "yz";
    info.rosterType = 2;
    info.totalNum = 1002;

    const OvRosterInfo unpacked = RookSdkPacking::unpackRoster(RookSdkPacking::pack(info));

    QCOMPARE(unpacked.entries.size(), 2);
    QCOMPARE(unpacked.changedEntries.size(), 1);
    // Compares field by field, so a field added to OvRosterEntry has to be added here as well or
    // its loss goes unnoticed.
    const auto sameEntry = [](const OvRosterEntry &a, const OvRosterEntry &b) {
        return packedText(a.callUri) == packedText(b.callUri) &&
               packedText(a.displayName) == packedText(b.displayName) &&
               packedText(a.deviceType) == packedText(b.deviceType) &&
               packedText(a.text4) == packedText(b.text4) && a.audioMuted == b.audioMuted &&
               a.videoMuted == b.videoMuted;
    };
    QVERIFY(sameEntry(unpacked.entries[0], info.entries[0]));
    QVERIFY(sameEntry(unpacked.entries[1], info.entries[1]));
    QVERIFY(sameEntry(unpacked.changedEntries[0], info.changedEntries[0]));
    QCOMPARE(unpacked.texts.size(), 2);
    QCOMPARE(packedText(unpacked.texts[1]), QByteArray("yz"));
    QCOMPARE(unpacked.rosterType, 2);
    QCOMPARE(unpacked.totalNum, 1002);
}

void TestRookSdkPacking::emptyListsStayEmpty()
{
    const OvRosterInfo roster = RookSdkPacking::unpackRoster(RookSdkPacking::pack(OvRosterInfo()));
    QVERIFY(roster.entries.empty());
    QVERIFY(roster.changedEntries.empty());
    QVERIFY(roster.texts.empty());
}

void TestRookSdkPacking::damagedBufferUnpacksToWhatItHolds_data()
{
    QTest::addColumn<QByteArray>("packed");
    QTest::addColumn<int>("entries");
    // A count of 2^31 - 1 before a few bytes: no list of two billion records.
    QTest::newRow("huge count") << QByteArray("\xff\xff\xff\x7f\0\0\0\0", 8) << 0;
    // The count promises far more than the 115 bytes hold. At 18 bytes for an empty record, six
    // records use 108 bytes and the remaining 7 can't form a seventh, so six entries come back.
    QTest::newRow("huge count, a few records' bytes")
        << (QByteArray("\xff\xff\xff\x7f", 4) + QByteArray(115, '\0')) << 6;
    // Read as a little-endian signed number, these bytes are -2147483648, which has to give an
    // empty list.
    QTest::newRow("negative count") << QByteArray("\0\0\0\x80", 4) << 0;
}

void TestRookSdkPacking::damagedBufferUnpacksToWhatItHolds()
{
    QFETCH(QByteArray, packed);
    QFETCH(int, entries);
    QCOMPARE(RookSdkPacking::unpackRoster(packed).entries.size(), entries);
}

void TestRookSdkPacking::flagByteOtherThanOneIsTrue()
{
    // One roster entry: four empty texts, then the two flags as the bytes 2 and 0.
    const QByteArray packed = QByteArray("\x01\0\0\0", 4) + QByteArray(16, '\0') + QByteArray("\x02\0", 2);
    const OvRosterInfo roster = RookSdkPacking::unpackRoster(packed);
    QCOMPARE(roster.entries.size(), 1);
    QVERIFY(roster.entries[0].audioMuted);
    QVERIFY(!roster.entries[0].videoMuted);
    // Offset 20 skips the count (4 bytes) and the four empty texts (16 bytes). The flag read from
    // byte 2 is written back as 1, so packing normalises it. The buffer ended right after the
    // entry, yet the entry was still unpacked.
    QCOMPARE(RookSdkPacking::pack(roster).mid(20, 2), QByteArray("\x01\0", 2));
}

TAMARO_TEST_APPLESS_MAIN(TestRookSdkPacking)
#include "tst_rooksdkpacking.moc"
