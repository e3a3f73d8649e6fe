/*
 * Tests the two overlays of a video cell: the state overlay with its avatar, and the strip with
 * microphone icon and name. Each test puts an overlay on a plain parent widget, changes one input
 * and reads back geometry, texts, icon paths or a grabbed picture. Several tests are driven by
 * tables of rows that sit on both sides of a limit. The meeting-kit resource bundle is registered
 * once, before the first test.
 */
#include "meetingkitfixture.h"

#include <audionameview.h>
#include <cellstate.h>
#include <ovimageview.h>

#include <QFontMetrics>
#include <QLabel>
#include <QResource>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Counts the style changes of the widget it watches.
struct StyleChanges : QObject
{
    // Returning false lets the event go on to the widget, so counting does not change how it
    // behaves.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::StyleChange)
            ++count;
        return false;
    }
    int count = 0;
};
} // namespace

class TestCellOverlays : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        MeetingKitEngine::prepareProcess();
        // The strip's microphone icons live in the meeting-kit bundle.
        QVERIFY(QResource::registerResource(qEnvironmentVariable("TAMARO_BIN_DIR") + "/OvMeetingkit.rcc"));
    }

    void avatarSizeFollowsTheCell_data();
    void avatarSizeFollowsTheCell();
    void repeatedPictureLoadsOnce();
    void stateRowSitsBelowTheAvatar();
    void backgroundStyles();
    void levelIconsAndMute_data();
    void levelIconsAndMute();
    void longNamesAreElidedAndKept();
    void stripPictureFollowsItsParts_data();
    void stripPictureFollowsItsParts();
    void formCarriesItsObjectNames();
};

void TestCellOverlays::avatarSizeFollowsTheCell_data()
{
    QTest::addColumn<QSize>("cell");
    QTest::addColumn<int>("edge");
    QTest::newRow("large") << QSize(960, 540) << 88;
    // Both sides of the cell count. One row less than 540 drops the edge from 88 to 72, and in the
    // narrow row a width of 479 gives 56 although the height of 600 is ample.
    QTest::newRow("one short of large") << QSize(960, 539) << 72;
    QTest::newRow("medium") << QSize(480, 270) << 72;
    QTest::newRow("narrow") << QSize(479, 600) << 56;
    QTest::newRow("small") << QSize(200, 100) << 56;
}

void TestCellOverlays::avatarSizeFollowsTheCell()
{
    QFETCH(QSize, cell);
    QFETCH(int, edge);
    QWidget parent;
    parent.resize(cell);
    CellState state(&parent);
    state.setFixedSize(cell);
    state.updateLayout(cell);
    QCOMPARE(state.avatarView()->size(), QSize(edge, edge));
    // The avatar is centred: in a 960 by 540 cell with edge 88 it sits at 480 - 44 = 436 and 270 -
    // 44 = 226.
    QCOMPARE(state.avatarView()->pos(), QPoint(cell.width() / 2 - edge / 2, cell.height() / 2 - edge / 2));
}

void TestCellOverlays::repeatedPictureLoadsOnce()
{
    QWidget parent;
    CellState state(&parent);
    QSignalSpy loads(&state, &CellState::sigImageLoadFinished);
    const QString picture = QStringLiteral(":/res/meeting/meeting_avatar_share_audio.png");
    const QString fallback = QStringLiteral(":/res/meeting/meeting_avatar_ne.svg");
    state.setStateTexts(picture, fallback);
    state.setStateTexts(picture, fallback);
    // The count is read without running an event loop, so the signal has to be emitted before
    // setStateTexts() returns.
    QCOMPARE(loads.size(), 1);
    QCOMPARE(state.avatarView()->imageUrl(), picture);
    state.setStateTexts(picture, QString());
    QCOMPARE(loads.size(), 1); // only the fallback changed: the same picture is not read again
}

void TestCellOverlays::stateRowSitsBelowTheAvatar()
{
    QWidget parent;
    parent.resize(640, 360);
    CellState state(&parent);
    state.setFixedSize(640, 360);
    state.updateLayout(QSize(640, 360));
    state.setStateText(QStringLiteral("x"), true);
    state.showStateText(true, true);
    auto *row = state.findChild<QWidget *>(QStringLiteral("wgt_video_state"));
    QVERIFY(row);
    // QRect::bottom() is the last row inside the rectangle, so + 1 reaches the first row below it
    // and + 2 is the gap. An avatar of 72 centred in 360 rows covers 144 to 215, which puts the
    // state row at 218.
    QCOMPARE(row->y(), state.avatarView()->geometry().bottom() + 1 + 2);
    QCOMPARE(row->width(), 640);
    QVERIFY(state.isPhoneIconShown());
}

void TestCellOverlays::backgroundStyles()
{
    QWidget parent;
    CellState state(&parent);
    QCOMPARE(state.styleSheet(), QStringLiteral("background-color:#2D2F32;"));
    state.setBackgroundStyle(false);
    // The sheets are compared as text, so the space after the colon counts here and its absence
    // counts in the other one.
    QCOMPARE(state.styleSheet(), QStringLiteral("background-color: #101114;"));

    // The sheet it has already is not set again: that would polish the whole overlay anew.
    state.ensurePolished();
    StyleChanges changes;
    // Attached only after polishing, so the count starts from a settled widget.
    state.installEventFilter(&changes);
    state.setBackgroundStyle(false);
    QCOMPARE(changes.count, 0);
    state.setBackgroundStyle(true);
    QCOMPARE(state.styleSheet(), QStringLiteral("background-color:#2D2F32;"));
    // Shows that the filter does see a real change; without this the count of 0 above would prove
    // little.
    QVERIFY(changes.count > 0);
}

void TestCellOverlays::levelIconsAndMute_data()
{
    QTest::addColumn<bool>("muted");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("icon");
    QTest::newRow("silent") << false << 0 << QStringLiteral(":/res/cell/ic_meeting_audio_0.svg");
    // The icon number is the level's tenth, rounded down and capped at 10: 99 gives 9, 100 gives
    // 10 and 250 still gives 10.
    QTest::newRow("ninety-nine") << false << 99 << QStringLiteral(":/res/cell/ic_meeting_audio_9.svg");
    QTest::newRow("full") << false << 100 << QStringLiteral(":/res/cell/ic_meeting_audio_10.svg");
    QTest::newRow("above range") << false << 250 << QStringLiteral(":/res/cell/ic_meeting_audio_10.svg");
    QTest::newRow("muted ignores levels")
        << true << 80 << QStringLiteral(":/res/cell/ic_meeting_audio_mute.svg");
}

void TestCellOverlays::levelIconsAndMute()
{
    QFETCH(bool, muted);
    QFETCH(int, level);
    QFETCH(QString, icon);
    QWidget parent;
    AudioNameView strip(&parent);
    strip.setAudioMuted(muted);
    // The level arrives after the mute state, so the muted row shows that a later level does not
    // bring a level icon back.
    strip.setAudioLevel(level);
    QCOMPARE(strip.audioIcon(), icon);
}

void TestCellOverlays::longNamesAreElidedAndKept()
{
    QWidget parent;
    parent.resize(200, 100);
    AudioNameView strip(&parent);
    const QString name = QStringLiteral("A participant with a very long display name indeed");
    strip.setName(name);
    auto *label = strip.findChild<QLabel *>(QStringLiteral("lb_name"));
    QVERIFY(label);
    // Computed from the strip's own font and room, so the test does not depend on the fonts
    // installed.
    const QString expected = QFontMetrics(label->font()).elidedText(name, Qt::ElideRight, strip.nameRoom());
    QCOMPARE(strip.shownName(), expected);
    // U+2026 is the ellipsis. It proves the name was really cut, since the comparison above would
    // also hold for a name that fits.
    QVERIFY(strip.shownName().endsWith(QChar(0x2026)));
    QCOMPARE(strip.name(), name);

    // No layout links the two widgets, so widening the parent leaves the strip's size alone; the
    // resize event is sent by hand with equal old and new sizes.
    parent.resize(2000, 100);
    QResizeEvent resize(strip.size(), strip.size()); // a resize elides again for the new room
    QCoreApplication::sendEvent(&strip, &resize);
    QCOMPARE(strip.shownName(), name);
}

void TestCellOverlays::stripPictureFollowsItsParts_data()
{
    QTest::addColumn<int>("change");
    QTest::newRow("name") << 0;
    QTest::newRow("muted") << 1;
    QTest::newRow("level") << 2;
    // The number selects the branch of the switch in the test; 3 is handled by default.
    QTest::newRow("room too small for the name") << 3;
}

// The strip paints a kept picture of its parts; each change of a part must show.
void TestCellOverlays::stripPictureFollowsItsParts()
{
    QFETCH(int, change);
    QWidget parent;
    parent.resize(640, 360);
    AudioNameView strip(&parent);
    // Starts unmuted, because a muted strip ignores levels and the level row would then change
    // nothing.
    strip.setAudioMuted(false);
    strip.setName(QStringLiteral("Alice Zhang"));
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    const QImage before = strip.grab().toImage();
    bool textShows = false;
    for (int y = 0; y < before.height() && !textShows; ++y) {
        // Looks for one bright, nearly opaque pixel and stops at the first. Without it, a picture
        // that lacks the name could still pass the final comparison.
        for (int x = 0; x < before.width() && !textShows; ++x)
            textShows = qGray(before.pixel(x, y)) > 200 && qAlpha(before.pixel(x, y)) > 200;
    }
    QVERIFY2(textShows, "the name's white text is in the picture");

    switch (change) {
    case 0:
        strip.setName(QStringLiteral("Bob Li"));
        break;
    case 1:
        strip.setAudioMuted(true);
        break;
    case 2:
        strip.setAudioLevel(90);
        break;
    default:
        // The same name is set again after the room shrinks, so a difference in the picture has to
        // come from the width and not from the text.
        strip.setAvailableWidth(60);
        strip.setName(strip.name());
        break;
    }
    QVERIFY(strip.grab().toImage() != before);
}

void TestCellOverlays::formCarriesItsObjectNames()
{
    QWidget parent;
    CellState state(&parent);
    AudioNameView strip(&parent);
    QCOMPARE(state.objectName(), QStringLiteral("CellState"));
    QCOMPARE(strip.objectName(), QStringLiteral("AudioNameView"));
    // Looked up as plain QWidget, so only the name and not the exact class is pinned; on failure
    // the missing name is printed.
    for (const char *name : {"wgt_video_state", "lb_video_state_icon", "lb_video_state"})
        QVERIFY2(state.findChild<QWidget *>(QString::fromLatin1(name)), name);
    for (const char *name : {"wgt_container", "lb_audio", "lb_name"})
        QVERIFY2(strip.findChild<QWidget *>(QString::fromLatin1(name)), name);
    QCOMPARE(strip.maximumSize(), QSize(320, 25));
}

TAMARO_TEST_MAIN(TestCellOverlays)
#include "tst_celloverlays.moc"
