#include "rooksdkpacking.h"

#include <QtTest>

using namespace RookSDK;

namespace {

QByteArray packedText(const OvString &value)
{
    return QByteArray(value.c_str(), int(value.size()));
}

OvVideoStreamInfo stream(int seed)
{
    OvVideoStreamInfo s;
    s.stateReason = seed + 1;
    s.videoState = seed + 2;
    s.dataSourceId = QByteArray("source-" + QByteArray::number(seed)).constData();
    s.displayName = "名字";
    s.text3 = "three";
    s.text4 = "";
    s.callUri = "uri@SOFT";
    s.text6 = "six";
    s.renderTargetId = "4711";
    s.audioMuted = true;
    s.isContent = false;
    s.isActiveSpeaker = true;
    s.value68 = seed + 3;
    s.renderId = 4000000000u;
    s.value76 = -seed;
    s.videoWidth = 1280;
    s.videoHeight = 720;
    s.contentWidth = 1920;
    s.contentHeight = 1080;
    s.x = 0.25f;
    s.y = 0.5f;
    s.value104 = seed + 4;
    s.width = 0.75f;
    s.height = 0.125f;
    s.flags = 0x18;
    s.value124 = seed + 5;
    s.borderMask = 0x0f;
    s.value132 = seed + 6;
    s.positionIndex = seed + 7;
    s.streamType = seed + 8;
    s.text8 = "eight";
    return s;
}

void compareStreams(const OvVideoStreamInfo &a, const OvVideoStreamInfo &b)
{
    QCOMPARE(a.stateReason, b.stateReason);
    QCOMPARE(a.videoState, b.videoState);
    QCOMPARE(packedText(a.dataSourceId), packedText(b.dataSourceId));
    QCOMPARE(packedText(a.displayName), packedText(b.displayName));
    QCOMPARE(packedText(a.text3), packedText(b.text3));
    QCOMPARE(packedText(a.text4), packedText(b.text4));
    QCOMPARE(packedText(a.callUri), packedText(b.callUri));
    QCOMPARE(packedText(a.text6), packedText(b.text6));
    QCOMPARE(packedText(a.renderTargetId), packedText(b.renderTargetId));
    QCOMPARE(a.audioMuted, b.audioMuted);
    QCOMPARE(a.isContent, b.isContent);
    QCOMPARE(a.isActiveSpeaker, b.isActiveSpeaker);
    QCOMPARE(a.value68, b.value68);
    QCOMPARE(a.renderId, b.renderId);
    QCOMPARE(a.value76, b.value76);
    QCOMPARE(a.videoWidth, b.videoWidth);
    QCOMPARE(a.videoHeight, b.videoHeight);
    QCOMPARE(a.contentWidth, b.contentWidth);
    QCOMPARE(a.contentHeight, b.contentHeight);
    QCOMPARE(a.x, b.x);
    QCOMPARE(a.y, b.y);
    QCOMPARE(a.value104, b.value104);
    QCOMPARE(a.width, b.width);
    QCOMPARE(a.height, b.height);
    QCOMPARE(a.flags, b.flags);
    QCOMPARE(a.value124, b.value124);
    QCOMPARE(a.borderMask, b.borderMask);
    QCOMPARE(a.value132, b.value132);
    QCOMPARE(a.positionIndex, b.positionIndex);
    QCOMPARE(a.streamType, b.streamType);
    QCOMPARE(packedText(a.text8), packedText(b.text8));
}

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
    void streamsKeepEveryField();
    void rosterKeepsEveryField();
    void emptyListsStayEmpty();
    void damagedBufferUnpacksToWhatItHolds_data();
    void damagedBufferUnpacksToWhatItHolds();
    void flagByteOtherThanOneIsTrue();
};

void TestRookSdkPacking::streamsKeepEveryField()
{
    OvArray<OvVideoStreamInfo> streams(3);
    for (int i = 0; i < 3; ++i)
        streams[i] = stream(i * 10);
    // A text with an embedded zero byte keeps its length.
    streams[1].text6 = OvString("a\0b", 3);

    const std::vector<OvVideoStreamInfo> unpacked =
        RookSdkPacking::unpackStreams(RookSdkPacking::pack(streams));

    QCOMPARE(unpacked.size(), std::size_t(3));
    for (int i = 0; i < 3; ++i)
        compareStreams(unpacked[std::size_t(i)], streams[i]);
}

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
    QVERIFY(RookSdkPacking::unpackStreams(RookSdkPacking::pack(OvArray<OvVideoStreamInfo>())).empty());
    const OvRosterInfo roster = RookSdkPacking::unpackRoster(RookSdkPacking::pack(OvRosterInfo()));
    QVERIFY(roster.entries.empty());
    QVERIFY(roster.changedEntries.empty());
    QVERIFY(roster.texts.empty());
}

void TestRookSdkPacking::damagedBufferUnpacksToWhatItHolds_data()
{
    QTest::addColumn<QByteArray>("packed");
    QTest::addColumn<int>("streams");
    QTest::addColumn<int>("entries");
    // A count of 2^31 - 1 before a few bytes: no list of two billion records.
    QTest::newRow("huge count") << QByteArray("\xff\xff\xff\x7f\0\0\0\0", 8) << 0 << 0;
    QTest::newRow("huge count, one record's bytes")
        << (QByteArray("\xff\xff\xff\x7f", 4) + QByteArray(115, '\0')) << 1 << 6;
    QTest::newRow("negative count") << QByteArray("\0\0\0\x80", 4) << 0 << 0;
}

void TestRookSdkPacking::damagedBufferUnpacksToWhatItHolds()
{
    QFETCH(QByteArray, packed);
    QFETCH(int, streams);
    QFETCH(int, entries);
    QCOMPARE(int(RookSdkPacking::unpackStreams(packed).size()), streams);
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
    QCOMPARE(RookSdkPacking::pack(roster).mid(20, 2), QByteArray("\x01\0", 2));
}

TAMARO_TEST_APPLESS_MAIN(TestRookSdkPacking)
#include "tst_rooksdkpacking.moc"
