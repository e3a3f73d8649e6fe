// Local sharing, the whiteboard, the keypad and the media check on the stand-in engine library of the
// build, through the client's adaptor.

#include "rooksdkadaptor.h"
#include "rooksdkmetatypes.h"
#include "signalrecorder.h"
#include "standinadaptor.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QtTest>

#include <optional>

using namespace RookSDK;

namespace {

constexpr int kShareAnswerTimeoutMs = 5000;

// A stream list that does (or does not) carry the user's own content: local and content flags, isContent.
std::function<bool(const Delivery &)> listsOwnContent(bool wanted)
{
    // Returns a test for waitFor. With wanted false it accepts a list in which no stream matches,
    // and so an empty list as well.
    return [wanted](const Delivery &d) {
        bool found = false;
        // Both bits of 0x18 must be set. Content sent by somebody else may carry 0x10 without
        // 0x08; 0x10 & 0x18 gives 0x10, which is not 0x18, so it does not count as the user's own.
        for (const OvVideoStreamInfo &stream : qvariant_cast<std::vector<OvVideoStreamInfo>>(d.args.value(0)))
            found = found || (stream.isContent && (stream.flags & 0x18) == 0x18);
        return found == wanted;
    };
}

} // namespace

class TestRookSdkStandInSharing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void screenShareStartsAndStops();
    void whiteboardIsOwnedByTheUser();
    void othersDrawOnTheUsersWhiteboard();
    void othersAnnotateAnAnnotatableShare_data();
    void othersAnnotateAnAnnotatableShare();
    void ownStrokesAreAcknowledgedAndCleansAnswered();
    void keypadKeysAreLogged();
    void mediaFilesAreKnownByTheirExtension_data();
    void mediaFilesAreKnownByTheirExtension();
    void missingMediaFilesAreNotMedia();
    void aMediaFilePlaysAndAnswersItsControls();
    void aliceSharesThenBobOpensAWhiteboard();
    void regionsAndCaptureWindowsAreLogged();
    void aSecondCameraLeavesTheMainOneInUse();
    void theAudioFormatFollowsTheSpeaker();

private:
    bool logShows(const QByteArray &text);
    std::optional<Delivery> waitFor(const QByteArray &name, int from,
                                    const std::function<bool(const Delivery &)> &test = {},
                                    int timeoutMs = kShareAnswerTimeoutMs);

    StandInAdaptor m_adaptor;
    std::unique_ptr<SignalRecorder> m_signals;
};

void TestRookSdkStandInSharing::initTestCase()
{
    // The stand-in's scripts run ten times faster; the waits below are bounds, not timings.
    qputenv("ROOKSDK_STANDIN_TIME_SCALE", "0.1");
    // The recorder is created from the callback, before sign-in and the call, because the wait for
    // the join reads from it.
    QVERIFY(m_adaptor.start(
        [this](RookSdkAdaptor &adaptor) { m_signals = std::make_unique<SignalRecorder>(&adaptor); }));
    QVERIFY(m_adaptor.signInWithDemoToken());
    // Sharing, boards and strokes below all take place in this meeting, so the suite does not
    // begin until callState 0 reports it as joined.
    m_adaptor->makeCall("100200300", "1234", OvCallMode_Normal, "", "", "", true, true);
    QVERIFY(waitFor("sigConfStateChanged", 0, [](const Delivery &d) {
        return qvariant_cast<OvCallStateInfo>(d.args.value(0)).callState == 0;
    }));
}

void TestRookSdkStandInSharing::cleanupTestCase()
{
    // Stopping comes before the recorder is released, so late signals still find their receiver.
    m_adaptor.stop();
    m_signals.reset();
}

std::optional<Delivery> TestRookSdkStandInSharing::waitFor(const QByteArray &name, int from,
                                                           const std::function<bool(const Delivery &)> &test,
                                                           int timeoutMs)
{
    std::optional<Delivery> found;
    const auto find = [&] {
        const Deliveries &all = m_signals->deliveries;
        for (int i = from; i < all.size(); ++i) {
            if (all[i].name == name && (!test || test(all[i]))) {
                found = all[i];
                return true;
            }
        }
        return false;
    };
    // What is already recorded is searched before any waiting, so a timeout of 0 in effect asks
    // whether the signal has come by now.
    if (!find() && !QTest::qWaitFor(find, timeoutMs))
        return std::nullopt;
    return found;
}

void TestRookSdkStandInSharing::screenShareStartsAndStops()
{
    // Builds a test for one content state: 1 while sharing runs and 0 once it has ended, as the
    // isContentSharing checks beside the waits confirm.
    const auto state = [](int wanted) {
        return [wanted](const Delivery &d) {
            return int(qvariant_cast<OvContentState>(d.args.value(0))) == wanted;
        };
    };
    const int from = m_signals->deliveries.size();
    // Sharing is opened first and the capture started within it; the end goes the other way round,
    // capture before sharing. The last argument allows others to annotate.
    m_adaptor->startContentSharing(OvDualStreamMode(2), false, true);
    OvContentInfo info;
    info.sourceName = ":99.0";
    m_adaptor->startContentCapture(OvContentCaptureType_Screen, info, false);
    QVERIFY(waitFor("sigContentStateChanged", from, state(1)));
    QVERIFY(m_adaptor->isContentSharing());
    QVERIFY(waitFor("sigStreamChanged", from, listsOwnContent(true)));

    // A new position, so that the states and stream lists of the start cannot answer the waits for
    // the stop.
    const int running = m_signals->deliveries.size();
    m_adaptor->stopContentCapture();
    m_adaptor->stopContentSharing();
    QVERIFY(waitFor("sigContentStateChanged", running, state(0)));
    QVERIFY(!m_adaptor->isContentSharing());
    QVERIFY(waitFor("sigStreamChanged", running, listsOwnContent(false)));
}

void TestRookSdkStandInSharing::othersAnnotateAnAnnotatableShare_data()
{
    QTest::addColumn<bool>("annotatable");
    // The two rows differ only in the flag given to startContentSharing: strokes must come in the
    // first and none in the second.
    QTest::newRow("annotatable") << true;
    QTest::newRow("not annotatable") << false;
}

void TestRookSdkStandInSharing::othersAnnotateAnAnnotatableShare()
{
    QFETCH(bool, annotatable);
    const int from = m_signals->deliveries.size();
    m_adaptor->startContentSharing(OvDualStreamMode(2), false, annotatable);
    OvContentInfo info;
    info.sourceName = ":99.0";
    m_adaptor->startContentCapture(OvContentCaptureType_Screen, info, false);
    const std::optional<Delivery> started = waitFor("sigContentStateChanged", from, [](const Delivery &d) {
        return int(qvariant_cast<OvContentState>(d.args.value(0))) == 1;
    });
    QVERIFY(started);
    // Bob's clean comes last, 13 s (scaled) after the share started.
    const std::optional<Delivery> cleaned =
        waitFor("sigAnnotationClean", from, {}, annotatable ? 5000 : 2000);
    QCOMPARE(bool(cleaned), annotatable);
    // Gathered only after the wait: the clean comes last, so by then every stroke of the script is
    // in the record.
    QList<OvUI::UILine> lines;
    for (int i = from; i < m_signals->deliveries.size(); ++i) {
        if (m_signals->deliveries[i].name == "sigAnnotationReceiveLine")
            lines.append(qvariant_cast<OvUI::UILine>(m_signals->deliveries[i].args.value(0)));
    }
    // The share ends before the strokes are examined, so a failed comparison below does not leave
    // it running for the next row.
    m_adaptor->stopContentCapture();
    m_adaptor->stopContentSharing();
    QVERIFY(waitFor("sigContentStateChanged", from, [](const Delivery &d) {
        return int(qvariant_cast<OvContentState>(d.args.value(0))) == 0;
    }));
    if (!annotatable) {
        QVERIFY(lines.isEmpty());
        return;
    }
    // Four pieces of one stroke and one line of another kind. The pieces share the group 1 and
    // only the last, i == 3, is marked finished, which is how a receiver knows that the stroke is
    // complete.
    QCOMPARE(lines.size(), 5);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(lines[i].color, QStringLiteral("#ff6666ff"));
        QCOMPARE(lines[i].width, 3);
        QCOMPARE(lines[i].owner, QStringLiteral("700001@SOFT"));
        // The target is the user's own address, as it is the user's share that is drawn on, while
        // the owner is the one who draws.
        QCOMPARE(lines[i].target, m_adaptor->getLocalCalluri());
        QCOMPARE(lines[i].groupId, 1);
        QCOMPARE(lines[i].finished, i == 3);
        QVERIFY(lines[i].points.first().y() == 500 && lines[i].points.last().y() == 500);
    }
    // Together the pieces form a level line at y 500 that begins at x 100 and ends at x 900.
    QCOMPARE(lines[0].points.first().x(), 100);
    QCOMPARE(lines[3].points.last().x(), 900);
    // The fifth line has its own tool number and is ten times as wide, 30 against 3; its last
    // point must not lie beyond x 366.
    QCOMPARE(lines[4].tool, 3);
    QCOMPARE(lines[4].width, 30);
    QVERIFY(lines[4].points.last().x() <= 366);
}

void TestRookSdkStandInSharing::ownStrokesAreAcknowledgedAndCleansAnswered()
{
    const int from = m_signals->deliveries.size();
    // OvLine takes a pointer and a count, not a container: the array has to outlive the send call
    // and pointCount has to match its length.
    OvPoint points[] = {{100, 200}, {300, 400}};
    OvLine line;
    line.width = 18;
    line.color = "#ffc766ff";
    line.target = "700001@SOFT";
    // The sender picks the id, and the acknowledgement names the stroke by it, so it must come
    // back character for character.
    line.lineId = "0123456789abcdef0123456789abcdef";
    line.points = points;
    line.pointCount = 2;
    line.finished = true;
    m_adaptor->sendAnnotationLine(line);
    const std::optional<Delivery> acknowledged = waitFor("sigAnnotationLineRecvFeedback", from);
    QVERIFY(acknowledged);
    QCOMPARE(acknowledged->args.value(0).value<std::string>(),
             std::string("0123456789abcdef0123456789abcdef"));
    // The user's own clean is answered with a signal too, not only a clean made by another member.
    m_adaptor->cleanAnnotation();
    QVERIFY(waitFor("sigAnnotationClean", from));
    // The log is looked up by name below the log folder, at any depth. It is read just once,
    // because the acknowledgement has already shown that the stroke was handled.
    QDirIterator found(m_adaptor.logDir(), {QStringLiteral("rooksdk-standin.log")}, QDir::Files,
                       QDirIterator::Subdirectories);
    QVERIFY(found.hasNext());
    QFile log(found.next());
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(
        log.readAll().contains("sendAnnotationLine width:18 color:#ffc766ff points:2 target:700001@SOFT"));
}

void TestRookSdkStandInSharing::whiteboardIsOwnedByTheUser()
{
    const int from = m_signals->deliveries.size();
    m_adaptor->startWhiteboard();
    const std::optional<Delivery> started = waitFor("sigWhiteboardStart", from);
    QVERIFY(started);
    // The board names its owner by address, which must be the user's own.
    const OvWhiteBoardInfo board = qvariant_cast<OvWhiteBoardInfo>(started->args.value(0));
    QCOMPARE(QString::fromUtf8(board.ownerUri.c_str()), m_adaptor->getLocalCalluri());

    // A stroke drawn comes back as the user's own, from the board.
    const int drawn = m_signals->deliveries.size();
    OvPoint points[] = {{100, 200}, {300, 400}, {500, 600}};
    OvLine line;
    line.width = 2;
    line.color = "#2081bfff";
    line.lineId = "0123456789abcdef0123456789abcdef";
    line.points = points;
    line.pointCount = 3;
    line.finished = true;
    m_adaptor->sendWhiteboardLine(line);
    const QString me = m_adaptor->getLocalCalluri();
    // Other members also draw on the user's board, so the strokes are told apart by their owner.
    const auto drawnBy = [](const QString &owner) {
        return [owner](const Delivery &d) {
            return qvariant_cast<OvUI::UILine>(d.args.value(0)).owner == owner;
        };
    };
    const std::optional<Delivery> echoed = waitFor("sigWhiteboardReceiveLine", drawn, drawnBy(me));
    QVERIFY(echoed);
    const OvUI::UILine back = qvariant_cast<OvUI::UILine>(echoed->args.value(0));
    QCOMPARE(back.owner, m_adaptor->getLocalCalluri());
    // The echo must carry the very points that were sent, in their order and without scaling.
    QCOMPARE(back.points, QVector<QPoint>({QPoint(100, 200), QPoint(300, 400), QPoint(500, 600)}));
    QCOMPARE(back.width, 2);
    QVERIFY(back.finished);

    // The request for what the board holds answers the stroke again.
    const int asked = m_signals->deliveries.size();
    // An OvLine with whiteboardFlag set and no points is not a stroke but a request: the board
    // answers it by sending the strokes it holds again.
    OvLine history;
    history.whiteboardFlag = true;
    m_adaptor->sendWhiteboardLine(history);
    const std::optional<Delivery> again = waitFor("sigWhiteboardReceiveLine", asked, drawnBy(me));
    QVERIFY(again);
    // Three points again, so the stored stroke is complete and not just its last part.
    QCOMPARE(qvariant_cast<OvUI::UILine>(again->args.value(0)).points.size(), 3);
    QFile log(m_adaptor.logDir() + QStringLiteral("/rooksdk-standin.log"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.readAll().contains("sendWhiteboardLine width:2 color:#2081bfff points:3 finished:1"));

    // A clean empties the board for everybody.
    const int cleaned = m_signals->deliveries.size();
    m_adaptor->cleanWhiteboard();
    QVERIFY(waitFor("sigWhiteboardClean", cleaned));
    // Taken after the clean was reported, so only answers to the second history request are
    // considered.
    const int afterClean = m_signals->deliveries.size();
    m_adaptor->sendWhiteboardLine(history);
    // Absence cannot be waited for, so half a second is given for a wrong answer to turn up. The
    // check after it then uses a timeout of 0. Strokes by others are allowed, since only the
    // user's own are looked for.
    QTest::qWait(500);
    QVERIFY(!waitFor("sigWhiteboardReceiveLine", afterClean, drawnBy(me), 0));

    m_adaptor->stopWhiteboard();
    QVERIFY(waitFor("sigWhiteboardStop", from));
}

void TestRookSdkStandInSharing::othersDrawOnTheUsersWhiteboard()
{
    const int from = m_signals->deliveries.size();
    m_adaptor->startWhiteboard();
    QVERIFY(waitFor("sigWhiteboardStart", from));
    // Alice and Bob draw in different colours, so Bob's black one, the last in the script, can
    // serve as the sign that everything has arrived.
    const auto drawnIn = [](const char *colour) {
        return [colour](const Delivery &d) {
            return qvariant_cast<OvUI::UILine>(d.args.value(0)).color == QLatin1String(colour);
        };
    };
    // Alice's red stroke in three pieces across the middle, then Bob's black one.
    QVERIFY(waitFor("sigWhiteboardReceiveLine", from, drawnIn("#181818ff")));
    // Bob's stroke has been seen, so the pieces drawn before it are in the record and can be
    // counted.
    QVector<OvUI::UILine> received;
    for (int i = from; i < m_signals->deliveries.size(); ++i) {
        if (m_signals->deliveries[i].name == "sigWhiteboardReceiveLine")
            received.append(qvariant_cast<OvUI::UILine>(m_signals->deliveries[i].args.value(0)));
    }
    QCOMPARE(received.size(), 4);
    // The pieces arrive as separate lines with the same owner, colour and width; finished is set
    // on the third alone.
    for (int piece = 0; piece < 3; ++piece) {
        QCOMPARE(received[piece].owner, QStringLiteral("700001@SOFT"));
        QCOMPARE(received[piece].color, QStringLiteral("#ff6666ff"));
        QCOMPARE(received[piece].width, 2);
        QCOMPARE(received[piece].finished, piece == 2);
        QCOMPARE(received[piece].points.first().y(), 500);
    }
    QCOMPARE(received[3].owner, QStringLiteral("700002@SOFT"));

    // Their strokes stay on the board: the history answers them in the order they were drawn.
    const int asked = m_signals->deliveries.size();
    OvLine history;
    history.whiteboardFlag = true;
    m_adaptor->sendWhiteboardLine(history);
    QVERIFY(waitFor("sigWhiteboardReceiveLine", asked, drawnIn("#181818ff")));
    // Only the owners are kept: three times Alice and then Bob shows that a stroke's pieces are
    // neither merged nor reordered.
    QStringList order;
    for (int i = asked; i < m_signals->deliveries.size(); ++i) {
        if (m_signals->deliveries[i].name == "sigWhiteboardReceiveLine")
            order.append(qvariant_cast<OvUI::UILine>(m_signals->deliveries[i].args.value(0)).owner);
    }
    QCOMPARE(order, QStringList({"700001@SOFT", "700001@SOFT", "700001@SOFT", "700002@SOFT"}));

    const int stopping = m_signals->deliveries.size();
    m_adaptor->stopWhiteboard();
    QVERIFY(waitFor("sigWhiteboardStop", stopping));
}

bool TestRookSdkStandInSharing::logShows(const QByteArray &text)
{
    // The file is opened and closed on every poll, because the library may still be writing: each
    // new opening reads from the start up to the present end. A log that does not exist yet just
    // means another try.
    QFile log(m_adaptor.logDir() + QStringLiteral("/rooksdk-standin.log"));
    return QTest::qWaitFor(
        [&log, &text] {
            if (!log.open(QIODevice::ReadOnly))
                return false;
            const bool found = log.readAll().contains(text);
            log.close();
            return found;
        },
        kShareAnswerTimeoutMs);
}

void TestRookSdkStandInSharing::regionsAndCaptureWindowsAreLogged()
{
    const int from = m_signals->deliveries.size();
    m_adaptor->startContentSharing(OvDualStreamMode(2), false, false);
    OvContentInfo info;
    // The region is given as a corner and a size: 556,334 with 808 by 430. sourceName stays unset,
    // which is why the expected log line shows nothing after source.
    info.x = 556;
    info.y = 334;
    info.width = 808;
    info.height = 430;
    m_adaptor->startContentCapture(OvContentCaptureType_Screen, info, false);
    QVERIFY(logShows("startContentCapture type:0 source: separate:0 region:556,334,808,430"));
    // The update takes edges in the order top, bottom, left, right. It is the same rectangle as
    // above: 334 + 430 = 764 for the bottom and 556 + 808 = 1364 for the right.
    m_adaptor->updateContentCaptureRegion(":99.0", 334, 764, 556, 1364);
    QVERIFY(logShows("updateContentCaptureRegion monitor::99.0 top:334 bottom:764 left:556 right:1364"));
    // The window handles are only checked for arriving whole; the log writes them in hexadecimal
    // as they are given here.
    m_adaptor->setNotExcludeWnd(OvWindowHandle(0x3a00007));
    QVERIFY(logShows("setNotExcludeWnd 0x3a00007"));
    m_adaptor->setNotIgnoreCaptureWnd(OvWindowHandle(0x3a00009));
    QVERIFY(logShows("setNotIgnoreCaptureWnd 0x3a00009"));
    m_adaptor->stopContentCapture();
    m_adaptor->stopContentSharing();
    QVERIFY(waitFor("sigContentStateChanged", from, [](const Delivery &d) {
        return int(qvariant_cast<OvContentState>(d.args.value(0))) == 0;
    }));
}

void TestRookSdkStandInSharing::aSecondCameraLeavesTheMainOneInUse()
{
    // Returns a copy of the id of the first camera marked as selected, or an empty array when none
    // is, so a lost selection fails the comparison.
    const auto inUse = [this] {
        for (const OvMediaDevInfo &camera : m_adaptor->getDevList(OvMediaDevType_Camera)) {
            if (camera.isSelected)
                return QByteArray(camera.devId.c_str());
        }
        return QByteArray();
    };
    QCOMPARE(inUse(), QByteArray("standin-cam-builtin"));
    // Choosing a camera as the second device must not move the selection: the built-in one is
    // still in use afterwards.
    m_adaptor->chooseDev(OvMediaDevType_Camera, "standin-cam-usb", "second device", false);
    QVERIFY(logShows("chooseDev 0 second camera standin-cam-usb"));
    QCOMPARE(inUse(), QByteArray("standin-cam-builtin"));
    // An id that is not in the list is refused, and the refusal is seen only in the log.
    m_adaptor->chooseDev(OvMediaDevType_Camera, "no-such-camera", "second device", false);
    QVERIFY(logShows("chooseDev 0 second camera no-such-camera refused: no such camera"));
}

void TestRookSdkStandInSharing::theAudioFormatFollowsTheSpeaker()
{
    QCOMPARE(m_adaptor->getAudioPCMFormat().numChannels, 2);
    // The format is read straight after the choice, without waiting for a signal. The headset
    // gives one channel, and an empty id leads back to the two channels of the beginning.
    m_adaptor->chooseDev(OvMediaDevType_Speaker, "standin-spk-headset", "", false);
    QCOMPARE(m_adaptor->getAudioPCMFormat().numChannels, 1);
    m_adaptor->chooseDev(OvMediaDevType_Speaker, "", "", false);
    QCOMPARE(m_adaptor->getAudioPCMFormat().numChannels, 2);
}

void TestRookSdkStandInSharing::keypadKeysAreLogged()
{
    m_adaptor->dialDtmf(0, "100200300@pc", "5");
    QFile log(m_adaptor.logDir() + QStringLiteral("/rooksdk-standin.log"));
    // No signal answers a key, so the log is polled, with the file opened afresh on each try to
    // pick up what has been written since.
    QVERIFY(QTest::qWaitFor(
        [&log] {
            if (!log.open(QIODevice::ReadOnly))
                return false;
            const bool found = log.readAll().contains("dialDtmf key:5");
            log.close();
            return found;
        },
        kShareAnswerTimeoutMs));
}

void TestRookSdkStandInSharing::mediaFilesAreKnownByTheirExtension_data()
{
    // Type 3 stands for video, 1 for audio and 0 for a file that is neither, as the row names
    // show.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // The extension is in capitals, so the comparison must ignore case. A video whose name gives
    // no size counts as 1280 by 720.
    QTest::newRow("video") << "talk.MP4" << 3 << 1280 << 720;
    QTest::newRow("audio") << "song.mp3" << 1 << 0 << 0;
    QTest::newRow("text") << "notes.txt" << 0 << 0 << 0;
    // The only dot is in the folder's name, so the search for an extension must not go beyond the
    // last path part.
    QTest::newRow("dot in folder only") << "demo.mp4/notes" << 0 << 0 << 0;
    // The size is read from the name: 4K or 2160 stands for 3840 by 2160. The last row shows that
    // an audio file gets no size even with 4k in its name.
    QTest::newRow("4k video") << "4K.mp4" << 3 << 3840 << 2160;
    QTest::newRow("2160 video") << "会议_2160p.mkv" << 3 << 3840 << 2160;
    QTest::newRow("4k audio") << "4k.mp3" << 1 << 0 << 0;
}

void TestRookSdkStandInSharing::mediaFilesAreKnownByTheirExtension()
{
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(int, width);
    QFETCH(int, height);
    QTemporaryDir home;
    const QString path = home.filePath(name);
    // For demo.mp4/notes this creates a real folder called demo.mp4; for the other rows the
    // temporary folder already exists.
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    // The file is created and left empty, so type and size can come only from its name.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // Kept in a local because the call takes a bare pointer; the string has to live until it
    // returns.
    const std::wstring wide = path.toStdWString();
    const OvMediaFileInfo info = m_adaptor->getMediaFileType(wide.c_str());
    QCOMPARE(int(info.mediaType), type);
    QCOMPARE(int(info.width), width);
    QCOMPARE(int(info.height), height);
}

void TestRookSdkStandInSharing::missingMediaFilesAreNotMedia()
{
    QTemporaryDir home;
    // The name would count as video, but nothing exists at that path, so the type must be 0.
    const std::wstring wide = home.filePath(QStringLiteral("gone.mp4")).toStdWString();
    QCOMPARE(int(m_adaptor->getMediaFileType(wide.c_str()).mediaType), 0);
    // A folder named like a video is no file either.
    QVERIFY(QDir(home.path()).mkdir(QStringLiteral("folder.mp4")));
    const std::wstring folder = home.filePath(QStringLiteral("folder.mp4")).toStdWString();
    QCOMPARE(int(m_adaptor->getMediaFileType(folder.c_str()).mediaType), 0);
}

void TestRookSdkStandInSharing::aMediaFilePlaysAndAnswersItsControls()
{
    // Builds a test for one kind of media event, optionally at an exact position; a negative
    // position accepts any. The kinds used below are 0 for opened, 2 for playing, 3 for paused, 4
    // for ended and 5 for progress.
    const auto report = [](int type, int position = -1) {
        return [type, position](const Delivery &d) {
            const OvMediaFileEventArg arg = qvariant_cast<OvMediaFileEventArg>(d.args.value(1));
            return int(qvariant_cast<OvMediaFileEventType>(d.args.value(0))) == type &&
                   (position < 0 || arg.position == position);
        };
    };
    const auto argOf = [](const Delivery &d) { return qvariant_cast<OvMediaFileEventArg>(d.args.value(1)); };
    const int from = m_signals->deliveries.size();
    m_adaptor->startContentSharing(OvDualStreamMode(3), true, false);
    // A non-ASCII name as UTF-8. The array stays in a local while info points into it and the
    // capture is started.
    const QByteArray video = QStringLiteral("/home/demo/会议.mp4").toUtf8();
    OvContentInfo info;
    info.sourceName = video.constData();
    info.withSound = true;
    m_adaptor->startContentCapture(OvContentCaptureType_MediaFile, info, true);
    const std::optional<Delivery> opened = waitFor("sigMediaFileEvent", from, report(0));
    QVERIFY(opened);
    QCOMPARE(int(argOf(*opened).duration), 20000);
    const std::optional<Delivery> started = waitFor("sigMediaFileStart", from);
    QVERIFY(started);
    QCOMPARE(started->args, (QVariantList{true, true}));
    const std::optional<Delivery> playing = waitFor("sigMediaFileEvent", from, report(2));
    QVERIFY(playing);
    QVERIFY(argOf(*playing).playing);
    QVERIFY(waitFor("sigMediaFileEvent", from, report(5, 500)));

    const int paused = m_signals->deliveries.size();
    m_adaptor->pauseContentCapture();
    QVERIFY(waitFor("sigMediaFileEvent", paused, report(3)));
    const int sought = m_signals->deliveries.size();
    // Seeking while paused is answered at once by a progress report at the new position. From
    // 19500 only 500 of the 20000 remain, so the end is soon reached after resuming.
    m_adaptor->seekContentCapture(19500);
    QVERIFY(waitFor("sigMediaFileEvent", sought, report(5, 19500)));
    const int resumed = m_signals->deliveries.size();
    m_adaptor->resumeContentCapture();
    QVERIFY(waitFor("sigMediaFileEvent", resumed, report(2)));
    // The last progress report is at the duration, and the end follows it.
    QVERIFY(waitFor("sigMediaFileEvent", resumed, report(5, 20000)));
    QVERIFY(waitFor("sigMediaFileEvent", resumed, report(4)));
    const std::optional<Delivery> ended = waitFor("sigMediaFileStop", resumed);
    QVERIFY(ended);
    // The second value tells how playback ended: true here, where the file ran to its end, and
    // false below, where it is stopped by hand.
    QCOMPARE(ended->args, (QVariantList{true, true}));
    // Starts below any real position, so the first report always passes. Positions may repeat but
    // never go back, and the last one must be exactly the duration.
    int lastProgress = -1;
    for (int i = resumed; i < m_signals->deliveries.size(); ++i) {
        const Delivery &d = m_signals->deliveries[i];
        if (d.name == "sigMediaFileEvent" && report(5)(d)) {
            QVERIFY(argOf(d).position >= lastProgress);
            lastProgress = argOf(d).position;
        }
    }
    QCOMPARE(lastProgress, 20000);

    // An audio file stopped while it plays.
    const int audio = m_signals->deliveries.size();
    const QByteArray song = QByteArrayLiteral("/home/demo/song.mp3");
    // The second file plays within the same sharing, which the end of the first did not close.
    // info is used again, so withSound is still set.
    info.sourceName = song.constData();
    m_adaptor->startContentCapture(OvContentCaptureType_MediaFile, info, true);
    QVERIFY(waitFor("sigMediaFileEvent", audio, report(2)));
    // Sent while the file plays; the log shows the value with two decimals, so 0.5 is found as
    // 0.50.
    m_adaptor->adjustContentVolume(0.5f);
    m_adaptor->stopContentCapture();
    QVERIFY(waitFor("sigMediaFileEvent", audio, report(4)));
    const std::optional<Delivery> stopped = waitFor("sigMediaFileStop", audio);
    QVERIFY(stopped);
    QCOMPARE(stopped->args, (QVariantList{true, false}));
    QVERIFY(logShows("adjustContentVolume 0.50"));
    m_adaptor->stopContentSharing();
    QVERIFY(waitFor("sigContentStateChanged", audio, [](const Delivery &d) {
        return int(qvariant_cast<OvContentState>(d.args.value(0))) == 0;
    }));
}

void TestRookSdkStandInSharing::aliceSharesThenBobOpensAWhiteboard()
{
    const int from = m_signals->deliveries.size();
    // The second room is called without leaving the first, so the wait also compares the number
    // and not just the state.
    m_adaptor->makeCall("100200302", "", OvCallMode_Normal, "", "", "", true, true);
    const std::optional<Delivery> joined = waitFor("sigConfStateChanged", from, [](const Delivery &d) {
        const OvCallStateInfo state = qvariant_cast<OvCallStateInfo>(d.args.value(0));
        return state.callState == 0 && QByteArray(state.number.c_str()) == "100200302";
    });
    QVERIFY(joined);
    const int inCall = m_signals->deliveries.size();
    // The same search as waitFor with a longer default bound, since the members of this room act
    // by a script. test is called without a check for an empty function, so a caller that accepts
    // anything passes a lambda returning true.
    const auto waitLong = [this](const QByteArray &name, int after,
                                 const std::function<bool(const Delivery &)> &test, int timeoutMs = 20000) {
        std::optional<Delivery> found;
        (void)QTest::qWaitFor(
            [&] {
                const Deliveries &all = m_signals->deliveries;
                for (int i = after; i < all.size(); ++i) {
                    if (all[i].name == name && test(all[i])) {
                        found = all[i];
                        return true;
                    }
                }
                return false;
            },
            timeoutMs);
        return found;
    };
    // The meeting summary reports the share: hasContent is no longer 0 and text4 holds the name of
    // the member who shares.
    const std::optional<Delivery> shared = waitLong("sigConfMemberChanged", inCall, [](const Delivery &d) {
        return qvariant_cast<OvConfInfo>(d.args.value(0)).hasContent != 0;
    });
    QVERIFY(shared);
    const OvConfInfo summary = qvariant_cast<OvConfInfo>(shared->args.value(0));
    QCOMPARE(QString::fromUtf8(summary.text4.c_str()), QStringLiteral("Alice Zhang"));
    const std::optional<Delivery> contentStream = waitLong("sigStreamChanged", inCall, [](const Delivery &d) {
        for (const OvVideoStreamInfo &stream :
             qvariant_cast<std::vector<OvVideoStreamInfo>>(d.args.value(0))) {
            // Only the content bit 0x10 is asked for, not the local bit 0x08 as in
            // listsOwnContent, because this stream is Alice's.
            if (stream.isContent && (stream.flags & 0x10))
                return true;
        }
        return false;
    });
    QVERIFY(contentStream);
    // From here on hasContent 0 means that the share has ended; summaries from before it began
    // also had 0 and would match.
    const int sharing = m_signals->deliveries.size();
    QVERIFY(waitLong("sigConfMemberChanged", sharing, [](const Delivery &d) {
        return qvariant_cast<OvConfInfo>(d.args.value(0)).hasContent == 0;
    }));
    // Bob's board is expected only after Alice's share is over, so the search for it begins here.
    const int stopped = m_signals->deliveries.size();
    const std::optional<Delivery> board =
        waitLong("sigWhiteboardStart", stopped, [](const Delivery &) { return true; });
    QVERIFY(board);
    const OvWhiteBoardInfo bobsBoard = qvariant_cast<OvWhiteBoardInfo>(board->args.value(0));
    QCOMPARE(QString::fromUtf8(bobsBoard.title.c_str()), QStringLiteral("Bob Li"));
    // Bob draws on his board while it is open.
    const int opened = m_signals->deliveries.size();
    const std::optional<Delivery> stroke =
        waitLong("sigWhiteboardReceiveLine", opened, [](const Delivery &) { return true; });
    QVERIFY(stroke);
    const OvUI::UILine bobsLine = qvariant_cast<OvUI::UILine>(stroke->args.value(0));
    // The stroke's owner must be the owner of the board, which ties the drawing to Bob without a
    // fixed address.
    QCOMPARE(bobsLine.owner, QString::fromUtf8(bobsBoard.ownerUri.c_str()));
    QVERIFY(bobsLine.points.size() >= 2);
    // The board closes by itself after a while, so this wait gets 35 s in place of the 20 s used
    // above.
    constexpr int boardOpenMs = 35000;
    QVERIFY(waitLong(
        "sigWhiteboardStop", stopped, [](const Delivery &) { return true; }, boardOpenMs));
}

// The moc output follows the class because Q_OBJECT is used in a source file and the generated
// code needs the full definition.
TAMARO_TEST_MAIN(TestRookSdkStandInSharing)
#include "tst_rooksdkstandinsharing.moc"
