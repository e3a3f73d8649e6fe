/*
 * Feeds stream records to one video cell in a real window and checks what it then shows: the video
 * surface, the state text or avatar, and the overlays on top. A record takes effect at once, or
 * waits between beginInfoUpdate() and commitInfoUpdate(). Further tests cover placement,
 * recycling, snapshots, face reports and avatar requests, with fakes for the window system and the
 * file chooser. The annotation toolbar, the toast and the avatar cache are shared by the whole
 * process, so tests that use them clean up or keep to ids of their own.
 */
#include "meetingkitfixture.h"

#include <annotation.h>
#include <annotation_toolbar.h>
#include <annotationhandler.h>
#include <audionameview.h>
#include <cellstate.h>
#include <faceitem.h>
#include <faceview.h>
#include <ovavatarcache.h>
#include <ovbluerectwidget.h>
#include <ovimageview.h>
#include <ovtoast.h>
#include <ovvideocell.h>
#include <ovvideocoverproxywidget.h>
#include <ovvideorenderwidget.h>

#include <fakewindowsystem.h>
#include <filechooser.h>
#include <ovwatermark.h>
#include <uidelay.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// A record that fills the canvas, since width and height are fractions of it. In these tests state
// 1 stands for no video, 2 for video being requested and 5 for video being received.
RookSDK::OvVideoStreamInfo stream(const char *callUri, int videoState, bool content = false)
{
    RookSDK::OvVideoStreamInfo info;
    info.callUri = callUri;
    info.displayName = "Alice Zhang";
    info.videoState = videoState;
    info.isContent = content;
    info.width = 1;
    info.height = 1;
    return info;
}

// A record of the user's own camera. The data source id marks it as the preview; a flags value of
// 0x08 makes its video show without the usual delay.
RookSDK::OvVideoStreamInfo localPreview(int videoState, int flags = 0)
{
    RookSDK::OvVideoStreamInfo info = stream("100@local", videoState);
    info.dataSourceId = "LocalPreviewID";
    info.flags = flags;
    return info;
}

// A shown window holding one cell, as a grid would.
struct ShownCell
{
    ShownCell()
        : cell(new VideoCell(&window, false))
    {
        // The window has to be shown because isVisible() is false for every child of a hidden
        // window, which would defeat the visibility checks.
        window.resize(640, 360);
        cell->setGeometry(0, 0, 640, 360);
        window.show();
    }

    // Must stay declared before the cell, which takes it as parent during construction. The window
    // also deletes the cell, except after setRecycle(true), which removes the parent; those tests
    // delete the cell themselves.
    QWidget window;
    VideoCell *cell;
};

} // namespace

// QtTest runs the slots in the order declared, once for each row of a matching _data function. No
// init() resets anything between them, so what a test leaves in the shared toolbar, toast or
// avatar cache is still there for the next.
class TestVideoCell : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        MeetingKitEngine::prepareProcess();
        setUiDelayScale(0.1); // the request text's time and the delayed shows run ten times faster
    }

    void videoStatesDecideWhatShows_data();
    void videoStatesDecideWhatShows();
    void repeatedRequestKeepsItsTimer();
    void requestTextEndsAfterItsTime();
    void localCameraStartWaitsUnlessOwnStream_data();
    void localCameraStartWaitsUnlessOwnStream();
    void contentAloneChangesIdentity();
    void phoneCallShowsItsIcon();
    void pendingRecordsApplyOnceOnCommit();
    void unchangedRecordIsNotDrawnAgain();
    void allowedAvatarIsDrawnByTheSameRecord();
    void placementRoundsAndInsetsByBorderMask_data();
    void placementRoundsAndInsetsByBorderMask();
    void emptyCanvasPlacesNothing();
    void recycledCellKeepsSurfaceHiddenAfterLateTimer();
    void recycleClearsOverlaysAndParent();
    void layerMovesOntoTheHostProxyWhileVideoShows();
    void layerCoversWhatItsOverlaysShow_data();
    void layerCoversWhatItsOverlaysShow();
    void missingProxyIsLoggedAndLayerStays();
    void snapshotNamesStayInTheFolder_data();
    void snapshotNamesStayInTheFolder();
    void snapshotNamesCountPastExistingFiles();
    void snapshotPaintsVideoAndWatermark();
    void aPictureThatCannotBeTakenIsReported();
    void saveActionWritesTheChosenFile_data();
    void saveActionWritesTheChosenFile();
    void facesReachOnlyTheirCell_data();
    void facesReachOnlyTheirCell();
    void speakerFrameNeedsPermission();
    void avatarIsAskedForOnceOnScreen_data();
    void avatarIsAskedForOnceOnScreen();
};

void TestVideoCell::videoStatesDecideWhatShows_data()
{
    QTest::addColumn<int>("videoState");
    QTest::addColumn<bool>("content");
    QTest::addColumn<bool>("videoShown");
    QTest::addColumn<QString>("text");
    QTest::newRow("no video") << 1 << false << false << QString();
    QTest::newRow("requested") << 2 << false << false << QStringLiteral("视频请求中...");
    QTest::newRow("received") << 5 << false << true << QString();
    // State 7 brings its text for shared content alone; the same state on a person's record looks
    // like no video, as the next row shows.
    QTest::newRow("audio file of content") << 7 << true << false << QStringLiteral("正在共享音频文件");
    QTest::newRow("audio file of a person") << 7 << false << false << QString();
    // A state the cell has no case for must fall back to the look of no video.
    QTest::newRow("unknown") << 3 << false << false << QString();
}

void TestVideoCell::videoStatesDecideWhatShows()
{
    QFETCH(int, videoState);
    QFETCH(bool, content);
    QFETCH(bool, videoShown);
    QFETCH(QString, text);
    ShownCell shown;
    shown.cell->setVideoInfo(stream("200@ne", videoState, content));

    // The video surface and the state view exclude each other: exactly one of them is visible for
    // any of these states.
    QCOMPARE(shown.cell->isVideoShown(), videoShown);
    QCOMPARE(shown.cell->renderWidget()->isVisible(), videoShown);
    QCOMPARE(shown.cell->cellState()->isVisible(), !videoShown);
    QCOMPARE(shown.cell->cellState()->isStateTextShown(), !text.isEmpty());
    // While the text is hidden its content does not matter, so it is compared just in the rows
    // that expect one.
    if (!text.isEmpty())
        QCOMPARE(shown.cell->cellState()->stateText(), text);
}

void TestVideoCell::repeatedRequestKeepsItsTimer()
{
    ShownCell shown;
    shown.cell->setVideoInfo(stream("200@ne", 2));
    QTest::qWait(10);
    // Text put in by hand shows whether the next record writes it again. A cell that took the
    // repeated state 2 for a new request would replace the marker with its own request text.
    shown.cell->cellState()->setStateText(QStringLiteral("marker"), true);
    shown.cell->setVideoInfo(stream("200@ne", 2));
    // The second record leaves the text and its timer as they were.
    QCOMPARE(shown.cell->cellState()->stateText(), QStringLiteral("marker"));
}

void TestVideoCell::requestTextEndsAfterItsTime()
{
    ShownCell shown;
    shown.cell->setVideoInfo(stream("200@ne", 2));
    QVERIFY(shown.cell->cellState()->isStateTextShown());
    // Runs the event loop until the timer has ended the text; the check before it proves that the
    // text was there at first. The end of the text must not bring up the video surface.
    QTRY_VERIFY(!shown.cell->cellState()->isStateTextShown());
    QVERIFY(!shown.cell->isVideoShown());
}

void TestVideoCell::localCameraStartWaitsUnlessOwnStream_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("shownAtOnce");
    QTest::newRow("delayed") << 0 << false;
    // This flag is the one difference between the rows: with it the video appears within
    // setVideoInfo(), without it a timer shows it later.
    QTest::newRow("own stream") << 0x08 << true;
}

void TestVideoCell::localCameraStartWaitsUnlessOwnStream()
{
    QFETCH(int, flags);
    QFETCH(bool, shownAtOnce);
    ShownCell shown;
    // State 1 comes first so that the next record is a real camera start, from no video to video.
    shown.cell->setVideoInfo(localPreview(1, flags));
    shown.cell->setVideoInfo(localPreview(5, flags));
    // Compared before the event loop gets to run, so a delayed show cannot have happened yet. The
    // line below then waits for it.
    QCOMPARE(shown.cell->isVideoShown(), shownAtOnce);
    QTRY_VERIFY(shown.cell->isVideoShown());
    // The local preview hides the name strip unless a layout set it.
    QVERIFY(!shown.cell->nameStrip()->isVisible());
}

void TestVideoCell::contentAloneChangesIdentity()
{
    ShownCell shown;
    RookSDK::OvVideoStreamInfo content = stream("200@ne", 2, true);
    shown.cell->setVideoInfo(content);
    // Going from requested to no video with the content flag unchanged ends the request text.
    content.videoState = 1;
    shown.cell->setVideoInfo(content);
    QVERIFY(!shown.cell->cellState()->isStateTextShown());

    // Same participant, now their camera: a new identity, avatar asked again.
    shown.cell->setVideoInfo(stream("200@ne", 1, false));
    // The participant is the same, but the content flag differs, which is enough to make this
    // another stream.
    QVERIFY(!shown.cell->cellState()->isStateTextShown());
    // Back to content from the camera: the content request text shows with its picture.
    shown.cell->setVideoInfo(stream("200@ne", 1, true));
    // The state is 1, as it was a few lines above where no text showed. What brings the text here
    // is the switch from camera to content.
    QCOMPARE(shown.cell->cellState()->stateText(), QStringLiteral("共享内容请求中..."));
    QCOMPARE(shown.cell->cellState()->avatarView()->imageUrl(),
             QStringLiteral(":/res/meeting/meeting_avatar_request_content.png"));
}

void TestVideoCell::phoneCallShowsItsIcon()
{
    ShownCell shown;
    RookSDK::OvVideoStreamInfo call = stream("200@ne", 1);
    call.stateReason = 5;
    // The phone text needs both the reason 5 and a muted microphone. Unmuting below ends it
    // although the reason stays the same.
    call.audioMuted = true;
    shown.cell->setVideoInfo(call);
    QCOMPARE(shown.cell->cellState()->stateText(), QStringLiteral("正在接听手机电话"));
    QVERIFY(shown.cell->cellState()->isPhoneIconShown());
    call.audioMuted = false;
    shown.cell->setVideoInfo(call);
    QVERIFY(!shown.cell->cellState()->isStateTextShown());
    QVERIFY(!shown.cell->cellState()->isPhoneIconShown());
}

void TestVideoCell::pendingRecordsApplyOnceOnCommit()
{
    ShownCell shown;
    shown.cell->setVideoInfo(stream("200@ne", 1));
    // From here until the commit, records are kept back. A later one replaces the earlier one, so
    // the record for 300@ne is dropped without being drawn.
    shown.cell->beginInfoUpdate();
    RookSDK::OvVideoStreamInfo moved = stream("200@ne", 5);
    moved.x = 0.5f;
    shown.cell->setVideoInfo(stream("300@ne", 2));
    shown.cell->setVideoInfo(moved);
    // Nothing applies yet; the last record waits.
    QVERIFY(!shown.cell->isVideoShown());
    // Between begin and commit these getters already answer from the waiting record, so a grid can
    // ask whether it must lay out again before anything is drawn.
    QVERIFY(shown.cell->positionChanged());
    QCOMPARE(shown.cell->videoInfo().x, 0.5f);
    QVERIFY(!shown.cell->activeSpeakerChanged());

    shown.cell->commitInfoUpdate();
    QVERIFY(shown.cell->isVideoShown());
    QCOMPARE(shown.cell->videoInfo().x, 0.5f);
    QCOMPARE(shown.cell->videoInfo().callUri, RookSDK::OvString("200@ne"));
    // A second commit has nothing left to apply.
    shown.cell->commitInfoUpdate();
    // Had the second commit applied an empty or stale record, the id or the shown video would have
    // changed.
    QCOMPARE(shown.cell->videoInfo().callUri, RookSDK::OvString("200@ne"));
    QVERIFY(shown.cell->isVideoShown());
}

// A grid's stream list repeats every tile's record: a cell draws only the one that changed.
void TestVideoCell::unchangedRecordIsNotDrawnAgain()
{
    ShownCell shown;
    const RookSDK::OvVideoStreamInfo record = stream("200@ne", 1);
    shown.cell->beginInfoUpdate();
    shown.cell->setVideoInfo(record);
    shown.cell->commitInfoUpdate();
    QCOMPARE(shown.cell->nameStrip()->name(), QStringLiteral("Alice Zhang"));
    // A name set by hand reveals a redraw: drawing the record would put "Alice Zhang" back.
    shown.cell->nameStrip()->setName(QStringLiteral("marker"));

    shown.cell->beginInfoUpdate();
    shown.cell->setVideoInfo(record);
    shown.cell->commitInfoUpdate();
    QCOMPARE(shown.cell->nameStrip()->name(), QStringLiteral("marker"));

    RookSDK::OvVideoStreamInfo muted = record;
    // One differing field is enough for the whole record to be drawn again, which also restores
    // the name.
    muted.audioMuted = true;
    shown.cell->beginInfoUpdate();
    shown.cell->setVideoInfo(muted);
    shown.cell->commitInfoUpdate();
    QCOMPARE(shown.cell->nameStrip()->name(), QStringLiteral("Alice Zhang"));
    QVERIFY(shown.cell->nameStrip()->isAudioMuted());
}

void TestVideoCell::allowedAvatarIsDrawnByTheSameRecord()
{
    ShownCell shown;
    const RookSDK::OvVideoStreamInfo record = stream("200@ne", 1);
    shown.cell->setVideoInfo(record);
    QVERIFY(shown.cell->cellState()->avatarView()->isVisible());
    shown.cell->setAvatarAllowed(false);
    QVERIFY(!shown.cell->cellState()->avatarView()->isVisible());

    shown.cell->setAvatarAllowed(true);
    // The record equals the one already applied, and equal records are normally skipped. After
    // avatars are allowed again it must be drawn nevertheless, or the avatar would stay hidden
    // until something else in the stream changed.
    shown.cell->beginInfoUpdate();
    shown.cell->setVideoInfo(record);
    shown.cell->commitInfoUpdate();
    QVERIFY(shown.cell->cellState()->avatarView()->isVisible());
}

void TestVideoCell::placementRoundsAndInsetsByBorderMask_data()
{
    // The mask holds one bit for each side: 1 left, 2 top, 4 right, 8 bottom. Each set bit takes
    // one pixel off that side.
    QTest::addColumn<int>("mask");
    QTest::addColumn<QRect>("expected");
    // On a canvas 1281 wide, 0.5 gives 640.5 for both the left edge and the width, and both round
    // up to 641.
    QTest::newRow("none") << 0 << QRect(641, 0, 641, 720);
    QTest::newRow("left") << 1 << QRect(642, 0, 640, 720);
    QTest::newRow("top") << 2 << QRect(641, 1, 641, 719);
    QTest::newRow("right") << 4 << QRect(641, 0, 640, 720);
    QTest::newRow("bottom") << 8 << QRect(641, 0, 641, 719);
    // With the bits added up, the left and top edges move in by one, to 642 and 1, while the size
    // loses two each way: 641 - 2 = 639 and 720 - 2 = 718.
    QTest::newRow("all") << 15 << QRect(642, 1, 639, 718);
}

void TestVideoCell::placementRoundsAndInsetsByBorderMask()
{
    QFETCH(int, mask);
    QFETCH(QRect, expected);
    ShownCell shown;
    RookSDK::OvVideoStreamInfo info = stream("200@ne", 5);
    info.x = 0.5f;
    info.y = 0;
    info.width = 0.5f;
    info.height = 1;
    info.borderMask = mask;
    shown.cell->setVideoInfo(info);
    shown.cell->placeIn(QRect(0, 0, 1281, 720));
    QCOMPARE(shown.cell->geometry(), expected);
    // The surface covers the inset cell completely. Its rectangle starts at (0, 0) because it is
    // relative to the cell, not to the canvas.
    QCOMPARE(shown.cell->renderWidget()->geometry(), QRect(QPoint(0, 0), expected.size()));
}

void TestVideoCell::emptyCanvasPlacesNothing()
{
    ShownCell shown;
    shown.cell->setVideoInfo(stream("200@ne", 5));
    const QRect before = shown.cell->geometry();
    // One empty side is enough to leave the geometry alone. Otherwise a grid that has no size yet
    // would shrink its cells to nothing.
    shown.cell->placeIn(QRect(0, 0, 0, 720));
    shown.cell->placeIn(QRect(0, 0, 1280, 0));
    QCOMPARE(shown.cell->geometry(), before);
}

void TestVideoCell::recycledCellKeepsSurfaceHiddenAfterLateTimer()
{
    ShownCell shown;
    shown.cell->setVideoInfo(localPreview(5, 0x08));
    // The surface is already showing, so it is hidden first; only then can a late timer be seen to
    // bring it back.
    shown.cell->renderWidget()->hide();
    shown.cell->setLocalPreview(true); // starts the delayed show of the surface
    shown.cell->setRecycle(true);
    // The wait is scaled like the cell's own delays, so it still outlasts them when they run
    // faster.
    QTest::qWait(uiDelayMs(300)); // past the delayed show
    QVERIFY(shown.cell->renderWidget()->isHidden());
    QVERIFY(!shown.cell->parentWidget());
    // Recycling took the cell out of the window, which therefore no longer deletes it.
    delete shown.cell;
}

void TestVideoCell::recycleClearsOverlaysAndParent()
{
    ShownCell shown;
    RookSDK::OvVideoStreamInfo info = stream("200@ne", 5, true);
    info.isActiveSpeaker = true;
    // Permission for the speaker frame comes before the record, and the annotation needs the cell
    // to be showing content. The setup turns on every overlay that the checks after the recycling
    // expect to be gone.
    shown.cell->setFocusActiveSpeaker(true);
    shown.cell->setVideoInfo(info);
    shown.cell->setNameStripVisible(true);
    shown.cell->setWatermark(QStringLiteral("Alice 1234"), false);
    shown.cell->setWatermarkCorner(true);
    // Keeping the watermark out of the corner sets an excluded rectangle, which must not pass to
    // the next stream that uses the cell.
    QVERIFY(shown.cell->watermark()->hasExcludedRect());
    shown.cell->setAnnotationState(&shown.window, true, false);
    QVERIFY(shown.cell->speakerFrame()->isActive());
    QVERIFY(shown.cell->annotationOverlay());
    QVERIFY(shown.cell->watermark()->isVisible());
    shown.cell->setStale(true);

    shown.cell->setRecycle(true);
    QVERIFY(shown.cell->isRecycled());
    QVERIFY(!shown.cell->isStale());
    QVERIFY(!shown.cell->parentWidget());
    QVERIFY(shown.cell->isHidden());
    QVERIFY(!shown.cell->speakerFrame()->isActive());
    QVERIFY(!shown.cell->annotationOverlay());
    QVERIFY(shown.cell->watermark()->isHidden());
    QVERIFY(!shown.cell->watermark()->hasExcludedRect());
    QVERIFY(shown.cell->nameStrip()->isHidden());
    // The record is emptied as well, so the next stream cannot be mistaken for the one the cell
    // showed before.
    QCOMPARE(shown.cell->videoInfo().callUri, RookSDK::OvString(""));
    QCOMPARE(shown.cell->overlayLayer()->parentWidget(), shown.cell);

    // A cell taken back into use loses the recycled mark. It has no parent at this point, so it
    // still has to be deleted here.
    shown.cell->setRecycle(false);
    QVERIFY(!shown.cell->isRecycled());
    delete shown.cell;
}

void TestVideoCell::layerMovesOntoTheHostProxyWhileVideoShows()
{
    ShownCell shown;
    QWidget proxy;
    // The cell finds the proxy through this property of its host window, stored as a QObject
    // pointer.
    shown.window.setProperty("ov.video.proxy.widget", QVariant::fromValue<QObject *>(&proxy));
    shown.cell->setVideoInfo(stream("200@ne", 1));
    QCOMPARE(shown.cell->overlayLayer()->parentWidget(), shown.cell);
    shown.cell->setVideoInfo(stream("200@ne", 5));
    // The layer follows the video: on the proxy while state 5 shows it, back in the cell with
    // state 1.
    QCOMPARE(shown.cell->overlayLayer()->parentWidget(), &proxy);
    shown.cell->setVideoInfo(stream("200@ne", 1));
    QCOMPARE(shown.cell->overlayLayer()->parentWidget(), shown.cell);
    // Attached explicitly, the layer stays on the proxy without video.
    shown.cell->attachProxyAndRaise();
    QCOMPARE(shown.cell->overlayLayer()->parentWidget(), &proxy);
    // Recycling takes the layer back even after an explicit attach. Left on the proxy, it would
    // belong to a widget of the old host.
    shown.cell->setRecycle(true);
    QCOMPARE(shown.cell->overlayLayer()->parentWidget(), shown.cell);
    delete shown.cell;
}

void TestVideoCell::layerCoversWhatItsOverlaysShow_data()
{
    // The strip and the border are switched separately, because the border fills the cell while
    // the strip needs just its own corner.
    QTest::addColumn<bool>("strip");
    QTest::addColumn<bool>("border");
    QTest::newRow("strip alone") << true << false;
    QTest::newRow("strip and border") << true << true;
    QTest::newRow("border alone") << false << true;
    QTest::newRow("nothing") << false << false;
}

// The layer is cut to the name strip while nothing that fills the cell shows, and grows back with it; the
// strip stays in the cell's bottom-left corner through relayouts.
void TestVideoCell::layerCoversWhatItsOverlaysShow()
{
    QFETCH(bool, strip);
    QFETCH(bool, border);
    ShownCell shown;
    shown.cell->setVideoInfo(stream("200@ne", 5));
    QVERIFY(shown.cell->isVideoShown());
    shown.cell->setNameStripVisible(strip);
    shown.cell->setBorderVisible(border);
    // The second size sends the cell through another layout, where a layer that kept its old place
    // would show up.
    for (const QSize size : {QSize(640, 360), QSize(320, 180)}) {
        shown.cell->resize(size);
        const QRect layer = shown.cell->overlayLayer()->geometry();
        // A border needs the whole cell, and with no overlay the layer is empty. With the strip
        // alone the layer has the strip's size and touches the bottom: a strip 20 high in a cell
        // 360 high would put it at y = 340.
        if (border)
            QCOMPARE(layer, shown.cell->rect());
        else if (!strip)
            QVERIFY(layer.isEmpty());
        else
            QCOMPARE(layer,
                     QRect(QPoint(0, size.height() - layer.height()), shown.cell->nameStrip()->size()));
        if (strip) {
            const QWidget *nameStrip = shown.cell->nameStrip();
            // The strip's bottom-left point is mapped into the cell, so the check holds both when
            // the layer fills the cell and when it is cut to the strip.
            QCOMPARE(nameStrip->mapTo(shown.cell, QPoint(0, nameStrip->height())), QPoint(0, size.height()));
        }
    }
    // A filling overlay shown later takes the whole cell again.
    shown.cell->setBorderVisible(true);
    // In the rows without a border the layer was cut or empty until now and has to grow back; in
    // the others it must simply stay full.
    QCOMPARE(shown.cell->overlayLayer()->geometry(), shown.cell->rect());
}

void TestVideoCell::missingProxyIsLoggedAndLayerStays()
{
    MeetingKitEngine kit;
    ShownCell shown;
    // The window has no proxy property here, so showing video makes the cell look for one in vain.
    // It must log that and keep the layer itself.
    shown.cell->setVideoInfo(stream("200@ne", 5));
    QCOMPARE(shown.cell->overlayLayer()->parentWidget(), shown.cell);
    QVERIFY(!MeetingKitEngine::logLines().filter("not find proxy").isEmpty());
}

void TestVideoCell::snapshotNamesStayInTheFolder_data()
{
    QTest::addColumn<QString>("displayName");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("plain") << QStringLiteral("a") << QStringLiteral("a_20240101120000.png");
    // Both slashes become underscores and the leading dots go: "../../x" ends up as "_.._x", which
    // no longer names a parent folder.
    QTest::newRow("parent folder") << QStringLiteral("../../x") << QStringLiteral("_.._x_20240101120000.png");
    QTest::newRow("separators") << QStringLiteral("a/b\\c") << QStringLiteral("a_b_c_20240101120000.png");
    // Each of the seven reserved characters becomes an underscore; the eighth underscore joins the
    // name to the time.
    QTest::newRow("reserved") << QStringLiteral("C:*?<>|\"") << QStringLiteral("C________20240101120000.png");
    // An empty display name is replaced by a fixed word, so that the file name does not begin with
    // the separator.
    QTest::newRow("empty") << QString() << QStringLiteral("snapshot_20240101120000.png");
    // The name part is cut to 64 characters before the time is added, so the time and the suffix
    // survive.
    QTest::newRow("long") << QString(300, QLatin1Char('n'))
                          << QString(64, QLatin1Char('n')) + QStringLiteral("_20240101120000.png");
}

void TestVideoCell::snapshotNamesStayInTheFolder()
{
    QFETCH(QString, displayName);
    QFETCH(QString, fileName);
    QTemporaryDir folder;
    const QDateTime time(QDate(2024, 1, 1), QTime(12, 0, 0));
    const QString path = VideoCell::snapshotFilePath(folder.path(), displayName, time);
    // Comparing the folder apart from the file name catches a display name that leads out of the
    // folder, even if the last part looks right.
    QCOMPARE(QFileInfo(path).absolutePath(), QDir(folder.path()).absolutePath());
    QCOMPARE(QFileInfo(path).fileName(), fileName);
}

void TestVideoCell::snapshotNamesCountPastExistingFiles()
{
    QTemporaryDir folder;
    const QDir dir(folder.path());
    // The plain name and the one with (1) are both taken, so the count has to go on to (2) and
    // must not overwrite either.
    for (const char *existing : {"a_20240101120000.png", "a_20240101120000(1).png"}) {
        QFile file(dir.filePath(QString::fromLatin1(existing)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QDateTime time(QDate(2024, 1, 1), QTime(12, 0, 0));
    QCOMPARE(VideoCell::snapshotFilePath(folder.path(), QStringLiteral("a"), time),
             dir.filePath(QStringLiteral("a_20240101120000(2).png")));
}

namespace {
// A content cell with annotation on, whose native window shows a red picture to the fake window system.
struct AnnotatedCell
{
    AnnotatedCell()
    {
        // Annotation is switched on after the content record is in place. Both are needed for the
        // overlay and the snapshots these tests use.
        shown.cell->setVideoInfo(stream("200@ne", 5, true));
        shown.cell->setAnnotationState(&shown.window, true, false);
        FakeWindowSystem::NativeWindow video;
        // The handle is the id of the cell's own render surface. A grab of that surface therefore
        // finds the red picture instead of real screen content.
        video.info.handle = WId(shown.cell->renderId());
        video.picture = QPixmap(64, 36);
        video.picture.fill(Qt::red);
        windows.addWindow(video);
    }

    // The fakes are declared before the cell, so they are in place when it is built and are
    // destroyed after it.
    FakeWindowSystem windows;
    FakeFileChooser chooser;
    ShownCell shown;
};
} // namespace

void TestVideoCell::snapshotPaintsVideoAndWatermark()
{
    AnnotatedCell annotated;
    VideoCell *cell = annotated.shown.cell;
    QTemporaryDir folder;
    const QString path = cell->saveSnapshot(folder.path());
    QVERIFY(!path.isEmpty());
    QCOMPARE(QFileInfo(path).absolutePath(), QDir(folder.path()).absolutePath());
    const QImage picture(path);
    // The file has the size of the grabbed window picture, 64 by 36, not that of the cell, which
    // is 640 by 360.
    QCOMPARE(picture.size(), QSize(64, 36));
    QCOMPARE(picture.pixelColor(10, 10), QColor(Qt::red));

    // Switched off by the dual-screen window, or without annotation, nothing is written.
    cell->setSnapshotOff(true);
    QVERIFY(cell->saveSnapshot(folder.path()).isEmpty());
    // The one file is the snapshot taken above; the refused one added nothing.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 1);
}

void TestVideoCell::aPictureThatCannotBeTakenIsReported()
{
    AnnotatedCell annotated;
    // Registered under the handle that already had the red picture, this window has none, so the
    // grab of the video comes back empty.
    FakeWindowSystem::NativeWindow blank;
    blank.info.handle = WId(annotated.shown.cell->renderId());
    annotated.windows.addWindow(blank);
    QTemporaryDir folder;
    const QString target = QDir(folder.path()).filePath(QStringLiteral("picture.png"));
    annotated.chooser.saveFile = target;
    // Stands for a press of Save on the toolbar. The slots run inside the emit, so the result can
    // be checked right after it.
    emit annotated.shown.cell->annotationOverlay()->sigAnnotationRecvContentAction(Save);
    QVERIFY(!QFileInfo::exists(target));
    QVERIFY(OvToast::instance()->currentToast());
    QCOMPARE(OvToast::instance()->currentToast()->label()->text(), QStringLiteral("图片保存失败"));
    // The folder road says so as well.
    OvToast::instance()->hideToast();
    // The earlier toast was hidden just before, so the one found below must come from this second
    // failure.
    QVERIFY(annotated.shown.cell->saveSnapshot(folder.path()).isEmpty());
    QVERIFY(OvToast::instance()->currentToast());
    QCOMPARE(OvToast::instance()->currentToast()->label()->text(), QStringLiteral("图片保存失败"));
    // The toolbar belongs to a handler shared by the process and would otherwise stay up for the
    // tests that follow.
    AnnotationHandler::instance()->hideToolBar();
}

void TestVideoCell::saveActionWritesTheChosenFile_data()
{
    QTest::addColumn<bool>("cancelled");
    QTest::newRow("chosen") << false;
    QTest::newRow("cancelled") << true;
}

void TestVideoCell::saveActionWritesTheChosenFile()
{
    QFETCH(bool, cancelled);
    AnnotatedCell annotated;
    QTemporaryDir folder;
    const QString target = QDir(folder.path()).filePath(QStringLiteral("picture.png"));
    // An empty file name is how the chooser reports that the user cancelled.
    annotated.chooser.saveFile = cancelled ? QString() : target;
    QSignalSpy actions(annotated.shown.cell, &VideoCell::sigAnnotationCellAction);
    emit annotated.shown.cell->annotationOverlay()->sigAnnotationRecvContentAction(Save);

    // The action is passed on once in both rows, cancelled or not, and its second argument is
    // false each time.
    QCOMPARE(actions.size(), 1);
    QCOMPARE(actions.at(0).at(1).toBool(), false);
    QCOMPARE(annotated.chooser.requests.size(), 1);
    QCOMPARE(annotated.chooser.requests.at(0).title, QStringLiteral("另存为"));
    QCOMPARE(annotated.chooser.requests.at(0).filter, QStringLiteral("*.png"));
    // Cancelling must leave no file behind, while a chosen name must be used exactly as given.
    QCOMPARE(QFileInfo::exists(target), !cancelled);
    // The toolbar hidden for the picture is back.
    QVERIFY(AnnotationHandler::instance()->toolBar()->isVisible());
    AnnotationHandler::instance()->hideToolBar();
}

void TestVideoCell::facesReachOnlyTheirCell_data()
{
    QTest::addColumn<bool>("localCell");
    QTest::addColumn<int>("videoState");
    QTest::addColumn<bool>("content");
    QTest::addColumn<bool>("localFaces");
    QTest::addColumn<QString>("sourceId");
    QTest::addColumn<bool>("delivered");
    QTest::newRow("remote faces of this cell") << false << 5 << false << false << "200@ne" << true;
    QTest::newRow("remote faces of another cell") << false << 5 << false << false << "300@ne" << false;
    // Local faces carry no source id here; the local flag alone ties them to the preview cell.
    QTest::newRow("local faces on the preview") << true << 5 << false << true << "" << true;
    // The id matches the cell, but faces marked as local belong to the preview, so a remote cell
    // must refuse them.
    QTest::newRow("local faces on a remote cell") << false << 5 << false << true << "200@ne" << false;
    // A matching id is not enough: without video, or on shared content as in the next row, there
    // is no face to frame.
    QTest::newRow("no video") << false << 1 << false << false << "200@ne" << false;
    QTest::newRow("content") << false << 5 << true << false << "200@ne" << false;
}

void TestVideoCell::facesReachOnlyTheirCell()
{
    QFETCH(bool, localCell);
    QFETCH(int, videoState);
    QFETCH(bool, content);
    QFETCH(bool, localFaces);
    QFETCH(QString, sourceId);
    QFETCH(bool, delivered);
    ShownCell shown;
    RookSDK::OvVideoStreamInfo info =
        localCell ? localPreview(videoState) : stream("200@ne", videoState, content);
    shown.cell->setVideoInfo(info);
    RookSDK::OvFace face;
    face.isLocal = localFaces;
    // Kept in a variable of its own so that the bytes behind the pointer stay valid while the
    // reports are delivered.
    const QByteArray source = sourceId.toUtf8();
    face.sourceId = source.constData();
    face.details = RookSDK::OvArray<RookSDK::OvFaceDetailInfo>(2);
    // The first number is the face id, which the overlay's items are compared by below; the other
    // four give the position.
    face.details[0].position = {7, 1000, 1000, 3000, 4000};
    face.details[1].position = {8, 6000, 1000, 8000, 4000};
    // Every cell of the layout gets the report; each takes only its own faces. The overlay's first two
    // reports only settle its mode and report type; the third draws.
    face.type = 1;
    for (int report = 0; report < 3; ++report)
        shown.cell->updateFaces(face, 1);
    FaceView *overlay = shown.cell->faceOverlay();
    QList<int> ids;
    // A cell that takes no faces may have no overlay at all. The list of ids then stays empty,
    // which is what those rows expect.
    if (overlay) {
        for (FaceItem *item : overlay->items()) {
            QCOMPARE(item->itemKind(), 1);
            ids << item->faceId();
        }
    }
    QCOMPARE(ids, delivered ? (QList<int>{7, 8}) : QList<int>{});
    if (delivered) {
        QVERIFY(overlay->isVisible());
        // The overlay must span the cell and know the video size from the record, since it places
        // the frames by both.
        QCOMPARE(overlay->size(), shown.cell->size());
        QCOMPARE(overlay->sourceWidth(), int(info.videoWidth));
        QCOMPARE(overlay->sourceHeight(), int(info.videoHeight));
    }
}

void TestVideoCell::speakerFrameNeedsPermission()
{
    ShownCell shown;
    RookSDK::OvVideoStreamInfo info = stream("200@ne", 5);
    info.isActiveSpeaker = true;
    shown.cell->setVideoInfo(info);
    // The record already names the active speaker, but without permission the frame stays off.
    QVERIFY(!shown.cell->speakerFrame()->isActive());
    // Permission given later works at once on the record the cell already has; no new record is
    // needed.
    shown.cell->setFocusActiveSpeaker(true);
    QVERIFY(shown.cell->speakerFrame()->isActive());
    QVERIFY(shown.cell->speakerFrame()->isVisible());
    info.isActiveSpeaker = false;
    shown.cell->setVideoInfo(info);
    QVERIFY(!shown.cell->speakerFrame()->isActive());
}

void TestVideoCell::avatarIsAskedForOnceOnScreen_data()
{
    QTest::addColumn<QByteArray>("callUri");
    QTest::addColumn<int>("videoState");
    QTest::addColumn<bool>("content");
    QTest::addColumn<bool>("asked");
    // Every row has an id of its own because the cache lives as long as the process. With a shared
    // id, the request of an earlier row would make later ones look as if they had asked.
    QTest::newRow("no video") << QByteArray("301@ne") << 1 << false << true;
    QTest::newRow("video requested") << QByteArray("302@ne") << 2 << false << true;
    // Neither a person whose video is already showing nor shared content, in the next row, needs
    // an avatar.
    QTest::newRow("video shown") << QByteArray("303@ne") << 5 << false << false;
    QTest::newRow("content") << QByteArray("304@ne") << 2 << true << false;
}

// A picture is asked for only once its cell comes on screen, never for a cell that is not shown.
void TestVideoCell::avatarIsAskedForOnceOnScreen()
{
    QFETCH(QByteArray, callUri);
    QFETCH(int, videoState);
    QFETCH(bool, content);
    QFETCH(bool, asked);
    // A placeholder in the cache is the trace of a request: it is empty for an id that nobody has
    // asked for.
    const auto requested = [&callUri] {
        return !OvAvatarCache::instance()->placeholderForCallUri(QString::fromLatin1(callUri)).isEmpty();
    };
    // The window is built by hand because ShownCell shows its window at once, and this test needs
    // the time before that.
    QWidget window;
    window.resize(640, 360);
    auto *cell = new VideoCell(&window, false);
    cell->setGeometry(0, 0, 640, 360);
    cell->setVideoInfo(stream(callUri.constData(), videoState, content));
    // The record is complete, yet nothing may be asked while the window is hidden.
    QVERIFY(!requested());

    window.show();
    // The request depends on the cell coming on screen, so the test waits until the window is
    // really exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(requested(), asked);
}

// The class is declared in this source file, so the moc output for its Q_OBJECT has to be included
// after it, at the end.
TAMARO_TEST_MAIN(TestVideoCell)
#include "tst_videocell.moc"
