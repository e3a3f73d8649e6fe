/*
 * Exercises the media player window against a fake engine. The fixture supplies the player, the
 * record of calls sent to the engine and the actions the player announces; report() plays the
 * engine's part with a type, a position, a duration and a flag. Control runs in a circle: a file
 * made current sends a capture request, the engine's reports move the play state, and that state
 * decides what the next click requests. Share requests and the step to the next file come after a
 * delay, so openAndSettle() lets the first request pass before a test counts calls.
 */
#include "mediaplayerfixture.h"
#include "testenvironment.h"

#include <mediaplayerformat.h>
#include <ovmenuitem.h>
#include <ovplayeraudiobackground.h>
#include <ovplayermediaitem.h>
#include <ovplayermenu.h>
#include <ovvideocell.h>
#include <uidelay.h>

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

// The media player on the fake engine: its reaction to the engine's reports, the requests a file made
// current sends, the time, the volume, the fold tab, the rows and the play-mode menu.
class TestShareMediaPlayer : public QObject, private MediaPlayerFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void eachReportMovesThePlayer_data();
    void eachReportMovesThePlayer();
    void theFileEndAdvancesToTheNextOne();
    void aProgressBeforeTheDurationLeavesTheHandle();
    void aFileMadeCurrentAsksOnceForItsShare_data();
    void aFileMadeCurrentAsksOnceForItsShare();
    void theFirstFileIsCapturedInUtf8();
    void anUnplayableFirstFileRequestsNothing();
    void timeText_data();
    void timeText();
    void theVolumeBarSetsTheLevel_data();
    void theVolumeBarSetsTheLevel();
    void unmutingRestoresTheLastAudibleVolume();
    void theFoldTabFoldsAndUnfoldsThePlaylist();
    void rowStatesUnderTheMouse_data();
    void rowStatesUnderTheMouse();
    void clearingARowFollowsThePlaylistsRule_data();
    void clearingARowFollowsThePlaylistsRule();
    void takingNewFilesLeavesOnlyThem();
    void aSecondSelectionOfAPlayerOpenedDuringAShareRestartsIt();
    void theMenuTicksTheModeAndReportsTheChoice();
    void theRecordStopsAndTurnsWithThePlayer();
    void closingStopsTheCaptureAndSaysSo();
    void theTimeBarSeeks_data();
    void theTimeBarSeeks();
    void thePlayButtonFollowsTheState_data();
    void thePlayButtonFollowsTheState();
    void aDoubleClickedRowPlaysOnlyWhenFree_data();
    void aDoubleClickedRowPlaysOnlyWhenFree();
    void theDeleteButtonEmptiesTheList();

private:
    // The object name must match the one set in the player: findChild() returns null for an
    // unknown name, and the callers use the result directly.
    QPushButton *button(const char *name) const
    {
        return m_player->findChild<QPushButton *>(QLatin1String(name));
    }
    QWidget *widget(const char *name) const { return m_player->findChild<QWidget *>(QLatin1String(name)); }
    QTimer *sharingTimer() const { return m_player->findChild<QTimer *>(QStringLiteral("sharingTimer")); }
    // Opens the files and waits for the first file's share request, then forgets what was asked.
    void openAndSettle(const QStringList &files);
};

void TestShareMediaPlayer::initTestCase()
{
    useTemporaryHome();
    // The share request's half second and the next file's start run ten times faster.
    setUiDelayScale(0.1);
    preparePlayerProcess();
}

void TestShareMediaPlayer::init()
{
    startPlayer();
    // The number is the media type the engine gives for the path, 1 for audio and 3 for video. A
    // path that is not listed here, such as /m/gone.mkv further down, counts as not playable.
    knowFile(QStringLiteral("/m/a.mp3"), 1);
    knowFile(QStringLiteral("/m/b.mp3"), 1);
    knowFile(QStringLiteral("/m/v.mp4"), 3);
    knowFile(QStringLiteral("/m/w.mp4"), 3);
    knowFile(QStringLiteral("/m/x.mp4"), 3);
}

void TestShareMediaPlayer::cleanup()
{
    stopPlayer();
}

void TestShareMediaPlayer::openAndSettle(const QStringList &files)
{
    m_player->openMediaFiles(files);
    // The request is sent after a delay. Clearing the records before it has gone out would let it
    // turn up later among the calls a test counts.
    QTRY_COMPARE(requests("startContentSharing"), 1);
    m_engine->clearCalls();
    m_actions->clear();
}

void TestShareMediaPlayer::eachReportMovesThePlayer_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("turning");
    QTest::addColumn<int>("volumeRequests");
    // Report types and play states are numbered differently: types 0 to 4 give the states 0, 4, 1,
    // 2 and 3. A "before" of -1 sends no earlier report. The button is named after what a click
    // would do, so it reads 暂停 (pause) in state 1 and 播放 (play) otherwise.
    QTest::newRow("opened") << -1 << 0 << false << 0 << "播放" << true << 0;
    QTest::newRow("engine state") << -1 << 1 << false << 4 << "播放" << true << 0;
    QTest::newRow("playing") << 3 << 2 << false << 1 << "暂停" << true << 0;
    QTest::newRow("playing with its flag sets the volume") << 3 << 2 << true << 1 << "暂停" << true << 1;
    QTest::newRow("paused") << 2 << 3 << false << 2 << "播放" << false << 0;
    QTest::newRow("stopped") << 2 << 4 << false << 3 << "播放" << false << 0;
    // Progress and an unknown type leave the state as it was; the 1 comes from the playing report
    // sent before.
    QTest::newRow("progress") << 2 << 5 << false << 1 << "暂停" << true << 0;
    QTest::newRow("unknown") << 2 << 9 << false << 1 << "暂停" << true << 0;
}

void TestShareMediaPlayer::eachReportMovesThePlayer()
{
    QFETCH(int, before);
    QFETCH(int, type);
    QFETCH(bool, flag);
    QFETCH(int, state);
    QFETCH(QString, button);
    QFETCH(bool, turning);
    QFETCH(int, volumeRequests);
    openAndSettle({QStringLiteral("/m/a.mp3")});
    if (before >= 0)
        report(before, 0, 20000);
    // Forgets what the earlier report caused, so that the volume requests counted below belong to
    // the tested one.
    m_engine->clearCalls();
    report(type, 1000, 20000, flag);
    QCOMPARE(m_player->playState(), state);
    // The fetched column hides the method of the same name, hence this->.
    QCOMPARE(this->button("playBtn")->accessibleName(), button);
    QCOMPARE(m_player->findChild<OvPlayerAudioBackground *>()->isPlaying(), turning);
    QCOMPARE(requests("adjustContentVolume"), volumeRequests);
    // 0.5 is the volume the player starts with: the handle stands at 30 of its 60 pixels of
    // travel.
    if (volumeRequests)
        QCOMPARE(m_engine->callsNamed(QStringLiteral("adjustContentVolume")).first().args.value(0).toDouble(),
                 0.5);
    // Reports change what the player shows, but they are not announced to the outside as actions.
    QVERIFY(actions().isEmpty());
}

void TestShareMediaPlayer::theFileEndAdvancesToTheNextOne()
{
    m_player->show();
    openAndSettle({QStringLiteral("/m/v.mp4"), QStringLiteral("/m/w.mp4")});
    report(0, 0, 20000);
    report(5, 19500, 20000);
    // A position equal to the duration marks the end of the file. The next one follows after a
    // delay, so the old entry is still current right after this report.
    report(5, 20000, 20000);
    QCOMPARE(m_player->mediaPack()->currentMedia(), QStringLiteral("/m/v.mp4"));
    QTRY_COMPARE(m_player->mediaPack()->currentMedia(), QStringLiteral("/m/w.mp4"));
    // One capture in all: the report at 19500 must not start the next file as well.
    QCOMPARE(capturedPaths(), QStringList{QStringLiteral("/m/w.mp4")});
    // The next file's time starts again, not at the last one's end.
    QCOMPARE(widget("timeKnob")->x(), 0);
    // The second half stays empty until the engine reports the new file's duration.
    QCOMPARE(m_player->findChild<QLabel *>(QStringLiteral("timeLabel"))->text(),
             QStringLiteral("<font color = #e5ffffff >00:00/</font><font color = #99ffffff ></font>"));
}

void TestShareMediaPlayer::aProgressBeforeTheDurationLeavesTheHandle()
{
    m_player->show();
    openAndSettle({QStringLiteral("/m/v.mp4")});
    QWidget *knob = widget("timeKnob");
    // With a duration of 0 the position cannot be turned into a place on the bar, so the text
    // moves on to 00:04 while the handle stays at 0.
    report(5, 4000, 0);
    QCOMPARE(knob->x(), 0);
    QCOMPARE(m_player->findChild<QLabel *>(QStringLiteral("timeLabel"))->text(),
             QStringLiteral("<font color = #e5ffffff >00:04/</font><font color = #99ffffff ></font>"));
    // Now 4000 of 8000 puts the handle halfway along its travel, which is the bar's width less the
    // handle's own.
    report(0, 0, 8000);
    report(5, 4000, 8000);
    const int track = widget("timeAxis")->width() - knob->width();
    QCOMPARE(knob->x(), track / 2);
}

void TestShareMediaPlayer::aFileMadeCurrentAsksOnceForItsShare_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QList<int>>("actions");
    QTest::addColumn<QStringList>("captured");
    QTest::addColumn<int>("sharedAs");
    QTest::addColumn<int>("entriesLeft");
    const QString audio = QStringLiteral("/m/a.mp3");
    const QString video = QStringLiteral("/m/v.mp4");
    const QString gone = QStringLiteral("/m/gone.mkv");
    // Going from audio to video or back is announced, because the kind of share changes. Two files
    // of the same kind follow each other without an action.
    QTest::newRow("audio, then video")
        << audio << video << QList<int>{ShareMediaPlayer::ChangeMediaType} << QStringList{video} << 3 << 2;
    QTest::newRow("video, then audio")
        << video << audio << QList<int>{ShareMediaPlayer::ChangeMediaType} << QStringList{audio} << 1 << 2;
    QTest::newRow("audio, then audio") << audio << QStringLiteral("/m/b.mp3") << QList<int>{}
                                       << QStringList{QStringLiteral("/m/b.mp3")} << 1 << 2;
    QTest::newRow("video, then video") << video << QStringLiteral("/m/w.mp4") << QList<int>{}
                                       << QStringList{QStringLiteral("/m/w.mp4")} << 3 << 2;
    // A file the engine cannot play is never handed to it.
    QTest::newRow("video, then not media") << video << gone << QList<int>{} << QStringList{} << 0 << 0;
    // After audio both entries stay and a restart is announced, whereas after a video the list is
    // emptied and nothing is announced. The type falls back to 0 in both cases.
    QTest::newRow("audio, then not media")
        << audio << gone << QList<int>{ShareMediaPlayer::RestartShare} << QStringList{} << 0 << 2;
}

void TestShareMediaPlayer::aFileMadeCurrentAsksOnceForItsShare()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QList<int>, actions);
    QFETCH(QStringList, captured);
    QFETCH(int, sharedAs);
    QFETCH(int, entriesLeft);
    openAndSettle({first, second});
    // Stepping the pack is enough: the player listens to it and does the stopping, capturing and
    // sharing by itself.
    m_player->mediaPack()->next();
    QCOMPARE(this->actions(), actions);
    QCOMPARE(capturedPaths(), captured);
    // Changing the file stops the running capture once. The row that also empties the list counts
    // a second stop.
    QCOMPARE(requests("stopContentCapture"), entriesLeft == 0 ? 2 : 1);
    QCOMPARE(m_player->mediaPack()->count(), entriesLeft);
    QCOMPARE(m_player->currentType(), sharedAs);
    if (sharedAs == 0) {
        // With the timer idle no delayed request can follow, so the count can be checked at once.
        QVERIFY(!sharingTimer()->isActive());
        QCOMPARE(requests("startContentSharing"), 0);
        return;
    }
    QTRY_COMPARE(requests("startContentSharing"), 1);
    // The first argument is the media type, 1 or 3, so the engine learns what kind of content it
    // shares.
    QCOMPARE(m_engine->callsNamed(QStringLiteral("startContentSharing")).first().args,
             (QVariantList{qlonglong(sharedAs), true, false}));
    // The timer has to be at rest after the request, or the share would be asked for again.
    QVERIFY(!sharingTimer()->isActive());
    // A video cell exists while a video is current; after a change to audio it must be gone.
    QCOMPARE(m_player->videoCell() != nullptr, sharedAs == 3);
}

void TestShareMediaPlayer::theFirstFileIsCapturedInUtf8()
{
    const QString path = QStringLiteral("/m/会议 录音.mp3");
    knowFile(path, 1);
    m_player->openMediaFiles({path});
    // The first argument is 3 although the file is audio, so it is not the media type that goes
    // with the share request.
    QCOMPARE(m_engine->callsNamed(QStringLiteral("startContentCapture")).value(0).args.value(0).toInt(), 3);
    QCOMPARE(capturedPaths(), QStringList{path});
    QCOMPARE(m_player->findChild<QLabel *>(QStringLiteral("titleLabel"))->text(),
             QStringLiteral("会议 录音.mp3"));
    QCOMPARE(m_player->findChild<QLabel *>(QStringLiteral("playListInfoLabel"))->text(),
             QStringLiteral("1个本地文件"));
    // The same file, replayed from the stopped state, goes by the same road.
    report(4);
    m_engine->clearCalls();
    m_player->play();
    QCOMPARE(capturedPaths(), QStringList{path});
}

void TestShareMediaPlayer::anUnplayableFirstFileRequestsNothing()
{
    // A path the engine's buffer cannot hold is not even asked about.
    const QString longPath = QStringLiteral("/m/") + QString(1030, QLatin1Char('a')) + QStringLiteral(".mp4");
    // Registered as a playable video, so the refusal can come from the length alone: 3 + 1030 + 4
    // = 1037 characters.
    knowFile(longPath, 3);
    m_player->openMediaFiles({longPath});
    QCOMPARE(requests("getMediaFileType"), 0);
    QCOMPARE(capturedPaths(), QStringList());
    // An idle timer also rules out a share request that would arrive after the test has looked.
    QVERIFY(!sharingTimer()->isActive());
    QCOMPARE(m_player->currentType(), 0);
}

void TestShareMediaPlayer::timeText_data()
{
    QTest::addColumn<qint64>("milliseconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing") << qint64(0) << "00:00";
    // Milliseconds are cut off, not rounded: 999 stays at 00:00, and 3599999 further down stays at
    // 59:59 instead of becoming an hour.
    QTest::newRow("below a second") << qint64(999) << "00:00";
    QTest::newRow("59 s") << qint64(59000) << "00:59";
    QTest::newRow("minutes") << qint64(754000) << "12:34";
    QTest::newRow("the last second of an hour") << qint64(3599999) << "59:59";
    QTest::newRow("an hour") << qint64(3600000) << "01:00:00";
    // 360000 s are 100 hours and the other 61 s a minute and a second. The hours grow to three
    // digits and do not wrap.
    QTest::newRow("above 99 hours") << qint64(360000000) + 61000 << "100:01:01";
    QTest::newRow("negative") << qint64(-5000) << "00:00";
}

void TestShareMediaPlayer::timeText()
{
    QFETCH(qint64, milliseconds);
    QFETCH(QString, text);
    QCOMPARE(MediaPlayerFormat::timeText(milliseconds), text);
}

void TestShareMediaPlayer::theVolumeBarSetsTheLevel_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<double>("volume");
    QTest::addColumn<int>("level");
    // The bar is 72 wide with a 12-wide handle, first at 30: a press beside it centres it on the cursor.
    QTest::newRow("the start mutes the icon") << 0 << 0.0 << 3;
    // The handle's left edge is x - 6, held between 0 and 60, and the volume is that edge over 60:
    // 10 gives 4 / 60, while 71 gives 65, cut to 60. The level counts down as the volume rises,
    // from 3 at zero to 0 when loud.
    QTest::newRow("low") << 10 << 4.0 / 60 << 2;
    QTest::newRow("middle") << 45 << 39.0 / 60 << 1;
    QTest::newRow("high") << 50 << 44.0 / 60 << 0;
    QTest::newRow("the end") << 71 << 1.0 << 0;
}

void TestShareMediaPlayer::theVolumeBarSetsTheLevel()
{
    QFETCH(int, x);
    QFETCH(double, volume);
    QFETCH(int, level);
    m_player->show();
    QTest::mousePress(widget("volumeAxisContainer"), Qt::LeftButton, {}, QPoint(x, 12));
    QTest::mouseRelease(widget("volumeAxisContainer"), Qt::LeftButton, {}, QPoint(x, 12));
    QCOMPARE(m_player->volumeLevel(), level);
    // volume() is a float and a value such as 39 / 60 has no exact binary form, so a small
    // difference is allowed.
    QVERIFY(qAbs(m_player->volume() - volume) < 1e-6);
    // A volume of zero shows the muted icon, but being muted is a separate state that the button
    // sets.
    QVERIFY(!m_player->isMuted());
    // Press and release together send a single request.
    QCOMPARE(requests("adjustContentVolume"), 1);
    QVERIFY(
        qAbs(m_engine->callsNamed(QStringLiteral("adjustContentVolume")).first().args.value(0).toDouble() -
             volume) < 1e-6);
}

void TestShareMediaPlayer::unmutingRestoresTheLastAudibleVolume()
{
    m_player->show();
    QWidget *bar = widget("volumeAxisContainer");
    // The press gives 50 - 6 = 44, a volume of 44 / 60, and the drag then takes it to zero.
    // Reaching zero must not replace the remembered 44 / 60, which is what unmuting returns to
    // below.
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(50, 12));
    QMouseEvent drag(QEvent::MouseMove, QPoint(0, 12), bar->mapToGlobal(QPoint(0, 12)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &drag);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(0, 12));
    QCOMPARE(m_player->volume(), 0.0f);
    m_engine->clearCalls();
    // The volume is already 0, yet this click mutes and sends 0 once more. The second click sends
    // the remembered volume and moves the handle back to 44.
    button("micBtn")->click();
    QVERIFY(m_player->isMuted());
    QCOMPARE(widget("volumeSlider")->x(), 0);
    button("micBtn")->click();
    QVERIFY(!m_player->isMuted());
    const QVector<FakeCall> sent = m_engine->callsNamed(QStringLiteral("adjustContentVolume"));
    QCOMPARE(sent.size(), 2);
    QCOMPARE(sent.at(0).args.value(0).toDouble(), 0.0);
    QVERIFY(qAbs(sent.at(1).args.value(0).toDouble() - 44.0 / 60) < 1e-6);
    QCOMPARE(m_player->volumeLevel(), 0);
    QCOMPARE(widget("volumeSlider")->x(), 44);
}

void TestShareMediaPlayer::theFoldTabFoldsAndUnfoldsThePlaylist()
{
    m_player->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_player.get()));
    QWidget *list = widget("playListContainer");
    QPushButton *tab = m_player->findChild<QPushButton *>(QStringLiteral("foldButton"));
    QCOMPARE(list->width(), 220);
    QCOMPARE(tab->x(), 220);
    QCOMPARE(tab->size(), QSize(20, 96));
    QTest::mousePress(tab, Qt::LeftButton);
    QTest::mouseRelease(tab, Qt::LeftButton);
    // The flag flips with the click, while the width follows over time and has to be polled.
    QVERIFY(m_player->isPlaylistFolded());
    // The test waits for the width limits: the maximum reaches 0 when the list is folded, the
    // minimum 220 when it is open again. The tab sits at the list's right edge, so its x equals
    // the list's width.
    QTRY_COMPARE(list->maximumWidth(), 0);
    QCOMPARE(list->width(), 0);
    QCOMPARE(tab->x(), 0);
    // Like the play button, the tab is named after what the next click does: 展开列表 unfolds the
    // list, 收起列表 folds it.
    QCOMPARE(tab->accessibleName(), QStringLiteral("展开列表"));
    QTest::mousePress(tab, Qt::LeftButton);
    QTest::mouseRelease(tab, Qt::LeftButton);
    QVERIFY(!m_player->isPlaylistFolded());
    QTRY_COMPARE(list->minimumWidth(), 220);
    QTRY_COMPARE(list->width(), 220);
    QCOMPARE(tab->x(), 220);
    QCOMPARE(tab->accessibleName(), QStringLiteral("收起列表"));
}

void TestShareMediaPlayer::rowStatesUnderTheMouse_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("text");
    // State 0 is a plain row, 1 a row under the mouse and 2 the current one. Being current wins
    // over the mouse, and the current row's name gets a dot in front.
    QTest::newRow("another row under the mouse") << 1 << true << 1 << "v.mp4";
    QTest::newRow("another row left") << 1 << false << 0 << "v.mp4";
    QTest::newRow("the current row under the mouse") << 0 << true << 2 << "· a.mp3";
    QTest::newRow("the current row left") << 0 << false << 2 << "· a.mp3";
}

void TestShareMediaPlayer::rowStatesUnderTheMouse()
{
    QFETCH(int, row);
    QFETCH(bool, inside);
    QFETCH(int, state);
    QFETCH(QString, text);
    // A child of a hidden window does not count as visible, so the check of the clear button below
    // needs the player on screen.
    m_player->show();
    m_player->openMediaFiles({QStringLiteral("/m/a.mp3"), QStringLiteral("/m/v.mp4")});
    OvPlayerMediaItem *item = m_player->items().at(row);
    // Sent straight to the row, so the outcome does not depend on where the real cursor is.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(item, &enter);
    if (!inside) {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(item, &leave);
    }
    QCOMPARE(item->state(), state);
    QCOMPARE(item->findChild<QLabel *>(QStringLiteral("titleLabel"))->text(), text);
    QCOMPARE(item->findChild<QPushButton *>(QStringLiteral("clearBtn"))->isVisible(), inside);
    QCOMPARE(item->size(), QSize(220, 36));
}

void TestShareMediaPlayer::clearingARowFollowsThePlaylistsRule_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("current");
    QTest::newRow("another row: the file plays on") << 2 << "/m/v.mp4";
    QTest::newRow("the current row: the next file plays") << 0 << "/m/w.mp4";
}

void TestShareMediaPlayer::clearingARowFollowsThePlaylistsRule()
{
    QFETCH(int, row);
    QFETCH(QString, current);
    m_player->show();
    openAndSettle({QStringLiteral("/m/v.mp4"), QStringLiteral("/m/w.mp4"), QStringLiteral("/m/x.mp4")});
    OvPlayerMediaItem *item = m_player->items().at(row);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(item, &enter);
    // The press alone removes the row, so no release follows, and the test does not touch item
    // again.
    QTest::mousePress(item->findChild<QPushButton *>(QStringLiteral("clearBtn")), Qt::LeftButton);
    QCOMPARE(m_player->mediaPack()->currentMedia(), current);
    QCOMPARE(m_player->mediaPack()->count(), 2);
    QCOMPARE(m_player->items().size(), 2);
    QCOMPARE(m_player->findChild<QTableWidget *>()->rowCount(), 2);
    // Row 0 is the current one in both cases: either v is still there or w has moved up into its
    // place.
    QCOMPARE(m_player->items().at(0)->state(), 2);
    // Clearing another row must not capture the running file again; clearing the current row
    // captures w once.
    QCOMPARE(capturedPaths(), current == QLatin1String("/m/v.mp4") ? QStringList() : QStringList{current});
}

void TestShareMediaPlayer::takingNewFilesLeavesOnlyThem()
{
    openAndSettle({QStringLiteral("/m/v.mp4"), QStringLiteral("/m/w.mp4")});
    // This call replaces the list: v and w go, and the first new file becomes current and is
    // captured. openMediaFiles(), in contrast, adds to the entries that are there, as the next
    // test shows.
    m_player->appendMediaFiles({QStringLiteral("/m/x.mp4"), QStringLiteral("/m/a.mp3")});
    const ShareMediaPack *pack = m_player->mediaPack();
    QCOMPARE(pack->count(), 2);
    QCOMPARE(pack->mediaAt(0), QStringLiteral("/m/x.mp4"));
    QCOMPARE(pack->mediaAt(1), QStringLiteral("/m/a.mp3"));
    QCOMPARE(pack->currentMedia(), QStringLiteral("/m/x.mp4"));
    QCOMPARE(m_player->items().size(), 2);
    QCOMPARE(m_player->items().at(0)->name(), QStringLiteral("x.mp4"));
    QCOMPARE(m_player->items().at(0)->state(), 2);
    QCOMPARE(m_player->findChild<QTableWidget *>()->rowCount(), 2);
    QCOMPARE(capturedPaths(), QStringList{QStringLiteral("/m/x.mp4")});
}

void TestShareMediaPlayer::aSecondSelectionOfAPlayerOpenedDuringAShareRestartsIt()
{
    // init() has already started a player without the flag. That one is stopped first, and the
    // files are made known again for the new one.
    stopPlayer();
    startPlayer(true);
    knowFile(QStringLiteral("/m/v.mp4"), 3);
    knowFile(QStringLiteral("/m/w.mp4"), 3);
    m_player->openMediaFiles({QStringLiteral("/m/v.mp4")});
    QVERIFY(actions().isEmpty());
    // The first selection announced nothing. This second one asks for a restart, and the third
    // must not ask again, which leaves one action in the list.
    m_player->openMediaFiles({QStringLiteral("/m/w.mp4")});
    m_player->openMediaFiles({QStringLiteral("/m/w.mp4")});
    QCOMPARE(actions(), QList<int>{ShareMediaPlayer::RestartShare});
    QCOMPARE(m_actions->first().value(1).toInt(), 0);
    // The same path twice: the first occurrence is the one marked.
    QCOMPARE(m_player->mediaPack()->count(), 3);
    m_player->mediaPack()->setCurrentMedia(QStringLiteral("/m/w.mp4"));
    // The list is now v, w, w, and the look-up by path finds index 1, so the copy at index 2 stays
    // a plain row.
    QCOMPARE(m_player->items().at(1)->state(), 2);
    QCOMPARE(m_player->items().at(2)->state(), 0);
}

void TestShareMediaPlayer::theMenuTicksTheModeAndReportsTheChoice()
{
    // The menu deletes itself once a choice is made. The test therefore leaves it undeleted and
    // watches it through a QPointer, which turns null when the object goes.
    auto *menu = new OvPlayerMenu(4, m_player.get());
    QPointer<OvPlayerMenu> guard(menu);
    QSignalSpy chosen(menu, &OvPlayerMenu::playModeChanged);
    menu->popup(QPoint(100, 100));
    // The 4 given to the constructor is the mode to tick; a ticked item has state 2 and an
    // unticked one state 0.
    QCOMPARE(menu->item(4)->currentState(), 2);
    for (int mode : {1, 2, 3})
        QCOMPARE(menu->item(mode)->currentState(), 0);
    emit menu->item(1)->pressed(1);
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.first().first().value<MediaPlaylist::PlaybackMode>(), MediaPlaylist::CurrentItemInLoop);
    QVERIFY(!menu->isVisible());
    QTRY_VERIFY(guard.isNull());
}

void TestShareMediaPlayer::theRecordStopsAndTurnsWithThePlayer()
{
    // A hidden widget ignores repaint(), and the animation moves on by painting, so the player has
    // to be shown.
    m_player->show();
    openAndSettle({QStringLiteral("/m/a.mp3")});
    auto *picture = m_player->findChild<OvPlayerAudioBackground *>();
    QVERIFY(picture->isVisible());
    report(3);
    // repaint() paints at once, without the event loop, so the loop runs the animation by hand.
    // Thirty frames are enough to swing the arm out to -30, and further down to bring it back to
    // 0.
    for (int frame = 0; frame < 30; ++frame)
        picture->repaint();
    QCOMPARE(picture->armAngle(), -30);
    // With the arm swung out, one more frame must leave the record at the same angle.
    const int standing = picture->recordAngle();
    picture->repaint();
    QCOMPARE(picture->recordAngle(), standing);
    report(2);
    for (int frame = 0; frame < 30; ++frame)
        picture->repaint();
    QCOMPARE(picture->armAngle(), 0);
    const int turning = picture->recordAngle();
    QVERIFY(turning != standing);
    picture->repaint();
    // While playing, one frame turns the record by one degree, and after 359 the angle starts
    // again at 0.
    QCOMPARE(picture->recordAngle(), (turning + 1) % 360);
}

void TestShareMediaPlayer::closingStopsTheCaptureAndSaysSo()
{
    m_player->show();
    openAndSettle({QStringLiteral("/m/v.mp4")});
    QVERIFY(m_player->videoCell());
    // One click has to do the whole clean-up: announce Close, stop the capture once, empty the
    // playlist and give the video cell back to the pool.
    button("closeBtn")->click();
    QCOMPARE(actions(), QList<int>{ShareMediaPlayer::Close});
    QCOMPARE(requests("stopContentCapture"), 1);
    QCOMPARE(m_player->mediaPack()->count(), 0);
    QVERIFY(!m_player->videoCell());
    QVERIFY(m_pool->localContentCell()->isRecycled());
}

void TestShareMediaPlayer::theTimeBarSeeks_data()
{
    QTest::addColumn<int>("duration");
    QTest::addColumn<bool>("onTheHandle");
    QTest::addColumn<int>("releaseAt");
    QTest::addColumn<int>("knobAt");
    // The handle is 14 wide: a press on the bar centres it on the cursor, a drag puts its left edge there.
    QTest::newRow("a press on the bar jumps there") << 20000 << false << 307 << 300;
    // The drag gives 500 itself, where the press at 307 gives 307 - 7 = 300. A -1 stands for the
    // end of the travel, which depends on the width of the bar and is worked out in the test.
    QTest::newRow("a drag of the handle") << 20000 << true << 500 << 500;
    QTest::newRow("a drag past the end") << 20000 << true << 5000 << -1;
    QTest::newRow("before the duration is known") << 0 << false << 307 << 300;
}

void TestShareMediaPlayer::theTimeBarSeeks()
{
    QFETCH(int, duration);
    QFETCH(bool, onTheHandle);
    QFETCH(int, releaseAt);
    QFETCH(int, knobAt);
    m_player->show();
    openAndSettle({QStringLiteral("/m/v.mp4")});
    if (duration)
        report(0, 0, duration);
    QWidget *bar = widget("timeAxisContainer");
    QWidget *knob = widget("timeKnob");
    const int track = widget("timeAxis")->width() - knob->width();
    // (7, 7) lies on the handle, which still stands at 0 and covers 0 to 13. The other presses hit
    // the bar beside it.
    QTest::mousePress(bar, Qt::LeftButton, {}, onTheHandle ? QPoint(7, 7) : QPoint(releaseAt, 7));
    if (onTheHandle) {
        QMouseEvent drag(QEvent::MouseMove, QPoint(releaseAt, 7), bar->mapToGlobal(QPoint(releaseAt, 7)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &drag);
    }
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(releaseAt, 7));
    QCOMPARE(knob->x(), knobAt < 0 ? track : knobAt);
    const QVector<FakeCall> sought = m_engine->callsNamed(QStringLiteral("seekContentCapture"));
    if (!duration) {
        // The handle has moved all the same, but without a duration its place cannot be turned
        // into a time, so no seek is sent.
        QCOMPARE(sought.size(), 0);
        return;
    }
    // Press, drag and release make one seek between them, not one per event.
    QCOMPARE(sought.size(), 1);
    // The comparison is exact, so the expected time is worked out in float and then cut to whole
    // milliseconds. Working in double could come out one millisecond away.
    QCOMPARE(sought.first().args.value(0).toLongLong(),
             qint64(float(knob->x()) / float(track) * float(duration)));
}

void TestShareMediaPlayer::thePlayButtonFollowsTheState_data()
{
    QTest::addColumn<int>("reported");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QList<int>>("actions");
    QTest::newRow("playing: pause") << 2 << "pauseContentCapture" << QList<int>{ShareMediaPlayer::Pause};
    QTest::newRow("paused: resume") << 3 << "resumeContentCapture" << QList<int>{ShareMediaPlayer::Play};
    QTest::newRow("opened: capture") << 0 << "startContentCapture" << QList<int>{ShareMediaPlayer::Play};
    QTest::newRow("engine state: capture")
        << 1 << "startContentCapture" << QList<int>{ShareMediaPlayer::Play};
    // From the stopped state the file is captured again without a Play action, unlike the opened
    // and engine-state rows above.
    QTest::newRow("stopped: the file again") << 4 << "startContentCapture" << QList<int>{};
}

void TestShareMediaPlayer::thePlayButtonFollowsTheState()
{
    QFETCH(int, reported);
    QFETCH(QString, request);
    QFETCH(QList<int>, actions);
    openAndSettle({QStringLiteral("/m/v.mp4"), QStringLiteral("/m/w.mp4")});
    report(reported, 0, 20000);
    button("playBtn")->click();
    QCOMPARE(this->actions(), actions);
    QCOMPARE(m_engine->callsNamed(request).size(), 1);
    // The click captures the current file; it must not step on to w.
    if (request == QLatin1String("startContentCapture"))
        QCOMPARE(capturedPaths(), QStringList{QStringLiteral("/m/v.mp4")});
    // Only the engine's reports move the state.
    QCOMPARE(m_player->playState(), reported == 1   ? 4
                                    : reported == 2 ? 1
                                    : reported == 3 ? 2
                                    : reported == 4 ? 3
                                                    : 0);
}

void TestShareMediaPlayer::aDoubleClickedRowPlaysOnlyWhenFree_data()
{
    QTest::addColumn<int>("reported");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("current");
    // Another row is taken while the player is playing or stopped, and ignored while it is paused
    // or just opened. A double click on the current row does not capture the file again.
    QTest::newRow("playing, another row") << 2 << 1 << "/m/w.mp4";
    QTest::newRow("playing, the current row") << 2 << 0 << "/m/v.mp4";
    QTest::newRow("paused, another row") << 3 << 1 << "/m/v.mp4";
    QTest::newRow("opened, another row") << 0 << 1 << "/m/v.mp4";
    QTest::newRow("stopped, another row") << 4 << 1 << "/m/w.mp4";
}

void TestShareMediaPlayer::aDoubleClickedRowPlaysOnlyWhenFree()
{
    QFETCH(int, reported);
    QFETCH(int, row);
    QFETCH(QString, current);
    openAndSettle({QStringLiteral("/m/v.mp4"), QStringLiteral("/m/w.mp4")});
    report(reported, 0, 20000);
    // Emitting the table's own signal reaches the player without having to find the cell's place
    // on screen.
    emit m_player->findChild<QTableWidget *>()->cellDoubleClicked(row, 0);
    QCOMPARE(m_player->mediaPack()->currentMedia(), current);
    QCOMPARE(capturedPaths().size(), current == QLatin1String("/m/w.mp4") ? 1 : 0);
    QCOMPARE(m_player->items().at(m_player->mediaPack()->currentIndex())->state(), 2);
}

void TestShareMediaPlayer::theDeleteButtonEmptiesTheList()
{
    openAndSettle({QStringLiteral("/m/v.mp4"), QStringLiteral("/m/w.mp4")});
    // Puts 00:03 on the time label, so that the reset checked at the end is a visible change.
    report(5, 3000, 0);
    button("deleteBtn")->click();
    QCOMPARE(requests("stopContentCapture"), 1);
    QCOMPARE(m_player->mediaPack()->count(), 0);
    QVERIFY(m_player->items().isEmpty());
    QCOMPARE(m_player->findChild<QTableWidget *>()->rowCount(), 0);
    QCOMPARE(m_player->findChild<QLabel *>(QStringLiteral("playListInfoLabel"))->text(),
             QStringLiteral("0个本地文件"));
    // Both halves read 00:00 once the list is empty, whereas after a change of file the second
    // half is blank.
    QCOMPARE(m_player->findChild<QLabel *>(QStringLiteral("timeLabel"))->text(),
             QStringLiteral("<font color = #e5ffffff >00:00/</font><font color = #99ffffff >00:00</font>"));
    // With no entry left a click could not start anything, so the button is disabled.
    QVERIFY(!button("playBtn")->isEnabled());
}

TAMARO_TEST_MAIN(TestShareMediaPlayer)
#include "tst_sharemediaplayer.moc"
