/*
 * Checks the tool bar shown while sharing the screen, first through its single buttons and then as
 * a whole. A button turns a press and release into a click signal with its kind and state; the bar
 * turns that signal into one event number and sends it out through eventReport. The tests drive
 * real mouse events and compare the numbers, or call the bar's setters and read back buttons,
 * geometry and timers. A fake window system exists before any bar is built, and the property that
 * overrides compositing is cleared after each test.
 */
#include "testenvironment.h"

#include <fakewindowsystem.h>
#include <imagebutton.h>
#include <sharetoolbar.h>
#include <sharetoolbarbutton.h>
#include <sharetoolbarmeetinginfoprovider.h>
#include <sharetoolbarpanels.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QResource>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The two arguments of one click signal, kept together so that a list of them preserves the order
// of emission.
struct ButtonSignal
{
    int type;
    int state;
};

// Presses and releases the button and reports what it emitted on the way.
QList<ButtonSignal> pressAndRelease(ShareToolbarButton &button)
{
    QList<ButtonSignal> emitted;
    QObject::connect(&button, &ShareToolbarButton::click, &button, [&emitted](int type, int state) {
        emitted.append({type, state});
    });
    QTest::mousePress(&button, Qt::LeftButton);
    QTest::mouseRelease(&button, Qt::LeftButton);
    // The lambda writes to a local list by reference, so the connection has to be gone before the
    // function returns; a later click on the same button would otherwise write to a dead list.
    QObject::disconnect(&button, &ShareToolbarButton::click, &button, nullptr);
    return emitted;
}

// Gives fixed texts; only the minimised flag is meant to change during a test.
class InfoProvider : public ShareToolbarMeetingInfoProvider
{
public:
    QString lockTips() override { return QStringLiteral("已经使用 AES 加密"); }
    QString networkTips() override { return QStringLiteral("网络连接正常"); }
    QString meetingNumber() override { return QStringLiteral("100200300"); }
    bool isMeetingWindowMinimized() override { return minimized; }
    bool minimized = false;
};

} // namespace

class TestShareToolbar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        useTemporaryHome();
        QResource::registerResource(qEnvironmentVariable("TAMARO_BIN_DIR") +
                                    QStringLiteral("/OvMeetingkit.rcc"));
    }
    void init() { m_windows = std::make_unique<FakeWindowSystem>(); }
    void cleanup()
    {
        // An invalid QVariant removes the property, so a test that forced compositing on or off
        // does not decide it for the next one.
        qApp->setProperty("__tamaro_wm_compose", QVariant());
        m_windows.reset();
    }

    void buttonPressAndRelease_data();
    void buttonPressAndRelease();
    void disabledLookIgnoresTheMouse();
    void kindsKeepEntriesTheyDoNotSet();
    void badges_data();
    void badges();
    void levelIconOnlyForAnOpenMicrophone();

    void kindsResolveThroughTheirBitNumber();
    void clicksReportShareEvents_data();
    void clicksReportShareEvents();
    void chatButtonFollowsPermissionAndUnreadCount();
    void restrictedBarHidesMeetingButtons();
    void withoutCompositionThereIsNoAnnotateButton();
    void shareKindDecidesPauseAndAnnotate_data();
    void shareKindDecidesPauseAndAnnotate();
    void collapseAndExpand();
    void pauseMovesTheInfoContainer();
    void placementOnANamedAndAnUnknownScreen();
    void moreMenuReportsItsChoices();
    void minimisedMeetingWindowForbidsOperations();

private:
    // Translucent windows need a compositing manager: the fake has one.
    std::unique_ptr<FakeWindowSystem> m_windows;
};

// Most buttons emit the state they had before the press. Record is the exception: it emits the
// state it moves to, so 0 gives the pair 16, 1. Camera and pause keep their state, and the hand
// goes from 0 to 2 and from 2 or 3 back to 0. The record title still belongs to the old state
// after the release.
void TestShareToolbar::buttonPressAndRelease_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("state");
    QTest::addColumn<QList<int>>("emitted"); // type, state pairs in order
    QTest::addColumn<int>("newState");
    QTest::addColumn<QString>("title");
    QTest::newRow("more") << 1 << 0 << QList<int>{1, 0} << 1 << "更多";
    QTest::newRow("camera on") << 32 << 0 << QList<int>{32, 0} << 0 << "关闭摄像头";
    QTest::newRow("camera off") << 32 << 1 << QList<int>{32, 1} << 1 << "开启摄像头";
    QTest::newRow("microphone open") << 64 << 0 << QList<int>{64, 0} << 1 << "取消静音";
    QTest::newRow("hand up 0") << 128 << 0 << QList<int>{128, 0} << 2 << "取消举手";
    QTest::newRow("hand up 2") << 128 << 2 << QList<int>{128, 2} << 0 << "举手发言";
    QTest::newRow("hand up 3") << 128 << 3 << QList<int>{128, 3} << 0 << "举手发言";
    QTest::newRow("pause keeps its state") << 256 << 0 << QList<int>{256, 0} << 0 << "暂停共享";
    QTest::newRow("record starts") << 16 << 0 << QList<int>{16, 1} << 1 << "开始录制";
    QTest::newRow("record stops") << 16 << 1 << QList<int>{16, 0} << 0 << "停止录制";
    QTest::newRow("end share") << 512 << 0 << QList<int>{512, 0} << 1 << "结束共享";
}

void TestShareToolbar::buttonPressAndRelease()
{
    QFETCH(int, kind);
    QFETCH(int, state);
    QFETCH(QList<int>, emitted);
    QFETCH(int, newState);
    QFETCH(QString, title);
    ShareToolbarButton button;
    button.setKind(kind, state);
    // Starting from look 0 makes sure that the look checked at the end was set by the mouse
    // events.
    button.setVisualState(0);
    QList<int> got;
    for (const ButtonSignal &signal : pressAndRelease(button))
        got << signal.type << signal.state;
    // The pairs were flattened to type, state, type, state, so a second emission would make the
    // list too long and be noticed.
    QCOMPARE(got, emitted);
    QCOMPARE(button.state(), newState);
    QCOMPARE(button.titleLabel()->text(), title);
    // The record button keeps its pressed look until the toolbar re-applies it.
    QCOMPARE(button.visualState(), kind == 16 ? 2 : 1);
}

// Look 3 alone blocks the button: press and release emit nothing and leave the look as it is, so
// only the code that set it can end it.
void TestShareToolbar::disabledLookIgnoresTheMouse()
{
    ShareToolbarButton button;
    button.setKind(2, 0);
    button.setVisualState(3);
    QVERIFY(pressAndRelease(button).isEmpty());
    QCOMPARE(button.visualState(), 3);
    QCOMPARE(button.iconFor(3), QStringLiteral(":/res/bar/ShareBar/ic_meeting_share_annotation_disable.svg"));
}

// The order of the calls matters here, because setKind writes only the entries a kind defines and
// leaves the rest from the kind before. A button that changes its kind may therefore carry an
// older icon.
void TestShareToolbar::kindsKeepEntriesTheyDoNotSet()
{
    ShareToolbarButton button;
    button.setKind(2, 0);
    button.setKind(8, 0);
    // New share sets no disabled icon: the annotate one stays.
    QCOMPARE(button.iconFor(3), QStringLiteral(":/res/bar/ShareBar/ic_meeting_share_annotation_disable.svg"));
    QCOMPARE(button.colorFor(0), QStringLiteral("#CC50D97E"));
    // The microphone clears the icons first.
    button.setKind(64, 0);
    QCOMPARE(button.iconFor(3), QString());
    // A kind outside the table clears everything.
    button.setKind(4096, 0);
    QCOMPARE(button.titleFor(0), QString());
}

// The width is a minimum that steps up with the text: 18 for one digit, 22 from two digits on.
// Zero hides the badge, and 100 is already shortened to "...".
void TestShareToolbar::badges_data()
{
    QTest::addColumn<unsigned>("number");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::newRow("none") << 0u << false << "" << 18;
    QTest::newRow("one digit") << 7u << true << "7" << 18;
    QTest::newRow("two digits") << 42u << true << "42" << 22;
    QTest::newRow("above 99") << 100u << true << "..." << 22;
}

void TestShareToolbar::badges()
{
    QFETCH(unsigned, number);
    QFETCH(bool, shown);
    QFETCH(QString, text);
    QFETCH(int, width);
    ShareToolbarButton button;
    // isVisible is true only when the parents are shown as well, so the button must be shown
    // before the badge is read.
    button.show();
    button.setBadgeNumber(number);
    QCOMPARE(button.badge()->isVisible(), shown);
    if (shown) {
        QCOMPARE(button.badge()->text(), text);
        QVERIFY(button.badge()->width() >= width);
        QCOMPARE(button.badge()->height(), 18);
    }
}

// A level changes the icon only while the state is 0 and the look is 0. Level 47 gives icon 4, the
// whole tens; in state 1 the mute icon stays, and in look 1 the level 0 icon stays even at level
// 80.
void TestShareToolbar::levelIconOnlyForAnOpenMicrophone()
{
    ShareToolbarButton button;
    button.setKind(64, 0);
    button.setVisualState(0);
    button.setMicLevel(47);
    QCOMPARE(button.shownIcon(), QStringLiteral(":/res/bar/Common/ic_meeting_audio_4.svg"));
    button.setKind(64, 1);
    button.setVisualState(0);
    button.setMicLevel(80);
    QCOMPARE(button.shownIcon(), QStringLiteral(":/res/bar/Common/ic_meeting_audio_mute.svg"));
    button.setKind(64, 0);
    button.setVisualState(1);
    button.setMicLevel(80);
    QCOMPARE(button.shownIcon(), QStringLiteral(":/res/bar/Common/ic_meeting_audio_0.svg"));
}

// The number in the object name is the highest bit set in the kind: 5 is 4 + 1 and gives 2, and
// 257 is 256 + 1 and gives 8. Kind 128 is the exception: raising a hand shares the microphone's
// button, number 6, instead of having a number 7.
void TestShareToolbar::kindsResolveThroughTheirBitNumber()
{
    ShareToolbar bar(nullptr, QString(), false, 0, false);
    QCOMPARE(bar.buttonForKind(5)->objectName(), QStringLiteral("toolbarButton_2"));
    QCOMPARE(bar.buttonForKind(257)->objectName(), QStringLiteral("toolbarButton_8"));
    QCOMPARE(bar.buttonForKind(128)->objectName(), QStringLiteral("toolbarButton_6"));
    // Kinds without a button give null, so callers have to check the result before using it.
    QVERIFY(!bar.buttonForKind(0));
    QVERIFY(!bar.buttonForKind(1 << 13));
    // Setters for absent buttons do nothing.
    bar.setButtonEnabled(1 << 13, false);
}

// For most kinds the event equals the kind, and a few add the state. The hand reports 128 + state,
// so 2 gives 130 and 3 gives 131. Camera and microphone report kind + 1 in state 0 and the plain
// kind in state 1. Record reports 16 for a start and 17 for a stop.
void TestShareToolbar::clicksReportShareEvents_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("state");
    QTest::addColumn<QList<int>>("reports");
    QTest::newRow("annotate") << 2 << 0 << QList<int>{2};
    QTest::newRow("participants") << 4 << 0 << QList<int>{4};
    QTest::newRow("host") << 5 << 0 << QList<int>{5};
    QTest::newRow("new share") << 8 << 0 << QList<int>{8};
    QTest::newRow("camera off") << 32 << 1 << QList<int>{32};
    QTest::newRow("camera on") << 32 << 0 << QList<int>{33};
    QTest::newRow("microphone muted") << 64 << 1 << QList<int>{64};
    QTest::newRow("microphone open") << 64 << 0 << QList<int>{65};
    QTest::newRow("raise hand") << 128 << 0 << QList<int>{128};
    QTest::newRow("cancel hand") << 128 << 2 << QList<int>{130};
    QTest::newRow("end speaking") << 128 << 3 << QList<int>{131};
    QTest::newRow("pause") << 256 << 0 << QList<int>{256};
    QTest::newRow("end share") << 512 << 0 << QList<int>{512};
    QTest::newRow("chat") << 2048 << 0 << QList<int>{2048};
    QTest::newRow("record start") << 16 << 0 << QList<int>{16};
    QTest::newRow("record stop") << 16 << 1 << QList<int>{17};
}

void TestShareToolbar::clicksReportShareEvents()
{
    QFETCH(int, kind);
    QFETCH(int, state);
    QFETCH(QList<int>, reports);
    ShareToolbar bar(nullptr, QString(), false, 0, false);
    ShareToolbarButton *button = bar.buttonForKind(kind);
    QVERIFY(button);
    // The button found may serve several kinds, 4 and 5 or 64 and 128, so it is set to the kind
    // under test first. Look 0 follows because a button with the disabled look would swallow the
    // press.
    button->setKind(kind, state);
    button->setVisualState(0);
    QList<int> got;
    connect(&bar, &ShareToolbar::eventReport, this, [&got](int event) {
        // 1026 and 1027 are sent when the pointer enters or leaves the bar, which can happen
        // around a simulated click, so they are left out of the comparison.
        if (event != 1026 && event != 1027)
            got.append(event);
    });
    QTest::mousePress(button, Qt::LeftButton);
    QTest::mouseRelease(button, Qt::LeftButton);
    QCOMPARE(got, reports);
}

// The permission acts through the button's look: without it the disabled icon is shown and clicks
// are swallowed, and giving it back makes the same button report again. The unread count only
// drives the badge, and 0 hides it.
void TestShareToolbar::chatButtonFollowsPermissionAndUnreadCount()
{
    ShareToolbar bar(nullptr, QString(), true, 0, false);
    bar.show();
    ShareToolbarButton *chat = bar.buttonForKind(2048);
    QCOMPARE(chat->objectName(), QStringLiteral("toolbarButton_11"));
    QCOMPARE(chat->titleLabel()->text(), QStringLiteral("聊天"));
    QList<int> reports;
    connect(&bar, &ShareToolbar::eventReport, this, [&reports](int event) {
        if (event != 1026 && event != 1027)
            reports.append(event);
    });
    bar.setChatButtonEnabled(false);
    QCOMPARE(chat->shownIcon(), QStringLiteral(":/res/bar/BottomBar/ic_meeting_im_disable.svg"));
    QTest::mousePress(chat, Qt::LeftButton);
    QTest::mouseRelease(chat, Qt::LeftButton);
    QVERIFY(reports.isEmpty());
    bar.setChatButtonEnabled(true);
    QTest::mousePress(chat, Qt::LeftButton);
    QTest::mouseRelease(chat, Qt::LeftButton);
    QCOMPARE(reports, QList<int>{2048});
    // A second press reports the same event: the chat button has no state of its own to report.
    QTest::mousePress(chat, Qt::LeftButton);
    QTest::mouseRelease(chat, Qt::LeftButton);
    QCOMPARE(reports, (QList<int>{2048, 2048}));
    bar.setChatUnreadCount(3);
    QVERIFY(chat->badge()->isVisible());
    QCOMPARE(chat->badge()->text(), QStringLiteral("3"));
    bar.setChatUnreadCount(0);
    QVERIFY(!chat->badge()->isVisible());
}

// The third constructor argument, true here, takes away microphone, camera and record, while the
// sharing buttons and chat stay.
void TestShareToolbar::restrictedBarHidesMeetingButtons()
{
    ShareToolbar bar(nullptr, QString(), true, 0, false);
    bar.show();
    for (int kind : {64, 32, 16})
        QVERIFY2(bar.buttonForKind(kind)->isHidden(), qPrintable(QString::number(kind)));
    for (int kind : {1, 2, 4, 8, 256, 512, 2048})
        QVERIFY2(!bar.buttonForKind(kind)->isHidden(), qPrintable(QString::number(kind)));
    // A kind change never changes visibility.
    bar.setMicMuted(true);
    // Both setters give their button a new kind or state, which must not bring a hidden button
    // back into the bar.
    bar.setRecording(true);
    QVERIFY(bar.buttonForKind(64)->isHidden());
    QVERIFY(bar.buttonForKind(16)->isHidden());
}

void TestShareToolbar::withoutCompositionThereIsNoAnnotateButton()
{
    qApp->setProperty("__tamaro_wm_compose", false);
    // The property is set before the bar is built, so that the constructor already lays the bar
    // out without compositing. The information strip then cannot be part of the translucent bar.
    ShareToolbar bar(nullptr, QString(), false, 3, false);
    QVERIFY(!bar.hasComposition());
    QVERIFY(bar.buttonForKind(2)->isHidden());
    QVERIFY(bar.infoContainer()->isHidden());
    // The strip is a window of its own under the bar.
    QVERIFY(bar.infoWidget()->isWindow());
    QCOMPARE(bar.height(), 62);
}

// The mode works like two bits: the lower one takes away pause and the upper one takes away
// annotate, so 3 takes away both and 0 neither.
void TestShareToolbar::shareKindDecidesPauseAndAnnotate_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("pause");
    QTest::addColumn<bool>("annotate");
    QTest::newRow("0") << 0 << true << true;
    QTest::newRow("1") << 1 << false << true;
    QTest::newRow("2") << 2 << true << false;
    QTest::newRow("3") << 3 << false << false;
}

void TestShareToolbar::shareKindDecidesPauseAndAnnotate()
{
    QFETCH(int, mode);
    QFETCH(bool, pause);
    QFETCH(bool, annotate);
    // Without compositing the annotate button is hidden whatever the mode, so compositing is
    // forced on to let the mode decide.
    qApp->setProperty("__tamaro_wm_compose", true);
    ShareToolbar bar(nullptr, QString(), false, 3, false);
    bar.setShareKind(mode);
    QCOMPARE(!bar.buttonForKind(256)->isHidden(), pause);
    QCOMPARE(!bar.buttonForKind(2)->isHidden(), annotate);
}

// The hide timer runs while the bar is expanded and the pointer is away. Entering stops it and
// leaving starts it again, and each of the two sends its own report.
void TestShareToolbar::collapseAndExpand()
{
    ShareToolbar bar(nullptr, QString(), false, 0, false);
    bar.show();
    QVERIFY(bar.isExpanded());
    QVERIFY(bar.isHideTimerRunning());
    QSignalSpy reports(&bar, &ShareToolbar::eventReport);

    QEvent enter(QEvent::Enter);
    // The events are sent directly to the bar, so the result does not depend on where the real
    // pointer is.
    QApplication::sendEvent(&bar, &enter);
    QVERIFY(!bar.isHideTimerRunning());
    // takeFirst also removes the report, so the check after the leave event reads the next one and
    // not this one again.
    QCOMPARE(reports.takeFirst().value(0).toInt(), 1026);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&bar, &leave);
    QVERIFY(bar.isHideTimerRunning());
    QCOMPARE(reports.takeFirst().value(0).toInt(), 1027);

    bar.findChild<ImageButton *>(QStringLiteral("collapseBtn"))->click();
    QVERIFY(!bar.isExpanded());
    // Only the bottom 7 pixels of the container stay inside the bar.
    QCOMPARE(bar.container()->geometry().bottom() + 1, 7);
    // Those pixels show the information container, so the strip can be seen and touched.
    const QRect strip(0, bar.container()->height() - 7, bar.container()->width(), 7);
    // The strip is given in the container's own coordinates. A collapsed container sits at y = 7 -
    // height, so its rows from height - 7 on are the ones left inside the bar.
    QVERIFY(strip.intersects(bar.infoContainer()->geometry()));
    bar.expand();
    QVERIFY(bar.isExpanded());
    QCOMPARE(bar.container()->y(), 0);

    // Despite the name, keeping the bar visible does not expand it: the expanded bar collapses to
    // its strip and the timer is stopped, so that state is no longer changed by time.
    bar.setKeepVisible(true);
    QVERIFY(!bar.isExpanded());
    QVERIFY(bar.keepsVisible());
    QVERIFY(!bar.isHideTimerRunning());
}

void TestShareToolbar::pauseMovesTheInfoContainer()
{
    ShareToolbar bar(nullptr, QString(), false, 0, false);
    bar.show();
    QSignalSpy reports(&bar, &ShareToolbar::eventReport);
    // Pausing moves the information container one pixel down, so the paused position is worked out
    // from the resting one before anything changes.
    const int layoutY = bar.infoContainer()->y() + 1;
    // The argument decides whether the change is also reported: true sends 256 here, while the
    // resume further down passes false and must send nothing.
    bar.showSharePaused(true);
    QCOMPARE(reports.takeFirst().value(0).toInt(), 256);
    QVERIFY(bar.isPaused());
    QCOMPARE(bar.infoContainer()->y(), layoutY);
    QCOMPARE(bar.infoWidget()->meetingNumberLabel()->text(), QStringLiteral("您的屏幕共享已暂停"));
    QCOMPARE(bar.buttonForKind(256)->titleLabel()->text(), QStringLiteral("继续共享"));
    // Any other move is undone.
    bar.infoContainer()->move(bar.infoContainer()->x(), 40);
    QCOMPARE(bar.infoContainer()->y(), layoutY);
    bar.showShareResumed(false);
    QVERIFY(reports.isEmpty());
    // Resuming gives back the position from before the pause, one pixel higher.
    QCOMPARE(bar.infoContainer()->y(), layoutY - 1);
    // The bar collapses a second after the change.
    QTRY_VERIFY_WITH_TIMEOUT(!bar.isExpanded(), 3000);
}

void TestShareToolbar::placementOnANamedAndAnUnknownScreen()
{
    QScreen *primary = QGuiApplication::primaryScreen();
    ShareToolbar bar(nullptr, primary->name(), false, 0, false);
    const QRect area = primary->availableGeometry();
    QCOMPARE(bar.y(), area.top());
    // The bar is centred in the usable area of its screen, not at the origin: in an area 1920 wide
    // starting at 0, a bar 600 wide would stand at x = 660.
    QCOMPARE(bar.x(), area.left() + (area.width() - bar.width()) / 2);
    // This call sets the name of the screen the bar belongs to. An unknown name is kept as given,
    // but the placement falls back to the primary screen.
    bar.setMeetingTitle(QStringLiteral("no such screen"));
    QCOMPARE(bar.screenName(), QStringLiteral("no such screen"));
    QCOMPARE(bar.y(), area.top());
    QCOMPARE(bar.x(), area.left() + (area.width() - bar.width()) / 2);
}

void TestShareToolbar::moreMenuReportsItsChoices()
{
    ShareToolbar bar(nullptr, QString(), false, 0, false);
    bar.show();
    ShareToolbarButton *more = bar.buttonForKind(1);
    // The menu opens on the press already, so no release is sent.
    QTest::mousePress(more, Qt::LeftButton);
    QVERIFY(bar.morePanel());
    QVERIFY(bar.morePanel()->isShown());
    // Centred under the button, with the panel's own size (not a fresh window's default one).
    const int buttonCentre = more->mapToGlobal(QPoint(more->width() / 2, 0)).x();
    // One pixel of difference is allowed because centres are whole numbers, and an even width has
    // no exact middle pixel.
    QVERIFY(qAbs(bar.morePanel()->geometry().center().x() - buttonCentre) <= 1);
    // The spy starts after the panel is open, so the report of the press that opened it is not
    // counted as the first one.
    QSignalSpy reports(&bar, &ShareToolbar::eventReport);
    // The number in the entry's object name is the event it reports, here 10, and choosing an
    // entry also closes the panel.
    bar.morePanel()->findChild<QPushButton *>(QStringLiteral("button_10"))->click();
    QCOMPARE(reports.takeFirst().value(0).toInt(), 10);
    QVERIFY(!bar.morePanel()->isShown());
}

void TestShareToolbar::minimisedMeetingWindowForbidsOperations()
{
    ShareToolbar bar(nullptr, QString(), false, 0, false);
    InfoProvider provider;
    // A bar without a provider allows operations, so setting one is optional.
    QVERIFY(bar.isOperationAllowed());
    bar.setMeetingInfoProvider(&provider);
    QVERIFY(bar.isOperationAllowed());
    // The flag changes without any call to the bar, so the bar has to ask the provider each time
    // instead of keeping an earlier answer.
    provider.minimized = true;
    QVERIFY(!bar.isOperationAllowed());
    // The record menu opens under the record button.
    const RecordingContext context = bar.recordingContext();
    QCOMPARE(context.anchorWidget, static_cast<QWidget *>(bar.buttonForKind(16)));
    QVERIFY(context.canvas.isEmpty());
}

TAMARO_TEST_MAIN(TestShareToolbar)
#include "tst_sharetoolbar.moc"
