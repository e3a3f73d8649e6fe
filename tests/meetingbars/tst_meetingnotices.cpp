/*
 * Exercises the small notices of a meeting: the list of people who come and go, two bubbles with
 * buttons, and the notice about a saved recording. Each test builds its own widget, feeds it
 * through its public calls, and then reaches inner labels, buttons and timers by object name, so
 * renaming one of those objects breaks the tests. Time-outs are checked by calling the slot or
 * reading the timer instead of waiting. The resource pack is registered once, before the first
 * test; no widget is shared between tests.
 */
#include "testenvironment.h"

#include <inoutreminderview.h>
#include <ovmeetingbubbleview.h>
#include <recordfinishnotice.h>
#include <waitingroombubbleview.h>

#include <QLabel>
#include <QPushButton>
#include <QResource>
#include <QScreen>
#include <QtTest>

#include <memory>

class TestMeetingNotices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The home directory is switched before any widget is built. The resource path below needs
        // TAMARO_BIN_DIR in the environment.
        useTemporaryHome();
        QResource::registerResource(qEnvironmentVariable("TAMARO_BIN_DIR") +
                                    QStringLiteral("/OvMeetingkit.rcc"));
    }

    void reminderRingKeepsTheLastFour();
    void longNamesAreElidedAndEscaped();
    void foldingReportsAndRestartsTheExpiry();
    void expiryHidesAndForgets();
    void doubleClickGoesToTheWindowBeneath();
    void bubbleTipMeetsTheTarget();
    void richBubbleColoursTheCount_data();
    void richBubbleColoursTheCount();
    void bubbleTimeoutsAndNeverPrompt();
    void bubbleButtonsShowTheirWholeTexts_data();
    void bubbleButtonsShowTheirWholeTexts();
    void recordingNoticeIsCentredBelowTheAnchor();
};

void TestMeetingNotices::reminderRingKeepsTheLastFour()
{
    QWidget parent;
    InoutReminderView view(&parent);
    // Five reminders go into a list that holds four, so P1 drops out and rows 0 to 3 hold P2 to
    // P5. Only P5 leaves, which lets the two endings be told apart.
    for (int i = 1; i <= 5; ++i)
        view.addReminder(QStringLiteral("P%1").arg(i), i == 5 ? QStringLiteral("out") : QStringLiteral("in"));
    QCOMPARE(view.lines().size(), 4);
    QVERIFY(view.rowLabel(0)->text().contains(QStringLiteral("P2")));
    QVERIFY(view.rowLabel(3)->text().contains(QStringLiteral("P5")));
    QVERIFY(view.rowLabel(3)->text().endsWith(QStringLiteral(" 离开了会议")));
    QVERIFY(view.rowLabel(2)->text().endsWith(QStringLiteral(" 加入了会议")));
    // The parent is never shown, so isVisible() would be false here whatever the view does.
    // isHidden() reads the widget's own state.
    QVERIFY(!view.findChild<QWidget *>(QStringLiteral("widget_4"))->isHidden());
    QCOMPARE(view.findChild<QPushButton *>(QStringLiteral("bt_showHide"))->text(), QStringLiteral("隐藏"));
}

void TestMeetingNotices::longNamesAreElidedAndEscaped()
{
    QWidget parent;
    InoutReminderView view(&parent);
    // Sixty wide letters exceed the 294 px limit and force an ellipsis, while the leading tag
    // shows that the name is escaped before it enters the label's markup.
    view.addReminder(QStringLiteral("<b>") + QString(60, QLatin1Char('W')), QStringLiteral("in"));
    const QPair<int, QString> line = view.lines().first();
    QVERIFY(line.first <= 294);
    QVERIFY(line.second.contains(QStringLiteral("&lt;b&gt;")));
    QVERIFY(line.second.contains(QChar(0x2026)));
    // The stored pair is the width and the finished text, and the row's label must be given
    // exactly that width.
    QCOMPARE(view.rowLabel(0)->width(), line.first);
    // An empty name still yields a line, which then consists of little more than the ending.
    view.addReminder(QString(), QStringLiteral("in"));
    QVERIFY(view.lines().last().second.endsWith(QStringLiteral(" 加入了会议")));
}

void TestMeetingNotices::foldingReportsAndRestartsTheExpiry()
{
    QWidget parent;
    InoutReminderView view(&parent);
    view.addReminder(QStringLiteral("Ann"), QStringLiteral("in"));
    auto *expiry = view.findChild<QTimer *>(QStringLiteral("inoutExpiry"));
    QVERIFY(expiry->isActive());
    QSignalSpy folds(&view, &InoutReminderView::sigShowHideAction);
    auto *button = view.findChild<QPushButton *>(QStringLiteral("bt_showHide"));
    // The timer is stopped by hand, so finding it active after the click proves that the click
    // restarted it. Without this the check would pass on the timer started by addReminder().
    expiry->stop();
    button->click();
    QCOMPARE(folds.last().value(0).toBool(), false);
    QVERIFY(expiry->isActive());
    QCOMPARE(expiry->interval(), 10000);
    // Folded, the button shrinks to 26 px and loses its text; unfolding brings back the 66 px
    // width. The signal carries the new state, false for folded.
    QCOMPARE(button->size(), QSize(26, 32));
    QVERIFY(button->text().isEmpty());
    QVERIFY(view.findChild<QWidget *>(QStringLiteral("widget_inout"))->isHidden());
    button->click();
    QCOMPARE(folds.last().value(0).toBool(), true);
    QCOMPARE(button->size(), QSize(66, 32));
}

void TestMeetingNotices::expiryHidesAndForgets()
{
    QWidget parent;
    // A child is visible only while its parent is. With a hidden parent the check after the expiry
    // would pass without the view having hidden itself.
    parent.show();
    InoutReminderView view(&parent);
    view.addReminder(QStringLiteral("Ann"), QStringLiteral("in"));
    view.show();
    // Calls the expiry slot directly, which saves the ten seconds of the real timer.
    view.onInoutTimerEvent();
    QVERIFY(!view.isVisible());
    QVERIFY(view.lines().isEmpty());
    // The user's fold choice survives; the next reminder starts at the first row again.
    view.addReminder(QStringLiteral("Bob"), QStringLiteral("in"));
    QVERIFY(view.rowLabel(0)->text().contains(QStringLiteral("Bob")));
    QVERIFY(view.isExpanded());
}

void TestMeetingNotices::doubleClickGoesToTheWindowBeneath()
{
    // Local classes cannot carry Q_OBJECT, but overriding a virtual handler needs no meta-object.
    class ClickRecorder : public QWidget
    {
    public:
        QList<QPoint> clicks;

    protected:
        void mouseDoubleClickEvent(QMouseEvent *event) override { clicks.append(event->pos()); }
    };
    ClickRecorder parent;
    parent.resize(600, 400);
    InoutReminderView view(&parent);
    view.move(100, 50);
    // The point is relative to the view, which stands at (100, 50), so the parent must see the
    // click at (110, 60).
    QTest::mouseDClick(&view, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // Runs pending events, so that a click passed on through the event queue is counted too.
    QCoreApplication::processEvents();
    QCOMPARE(parent.clicks, QList<QPoint>{QPoint(110, 60)});
    // If this attribute stayed set after the click was passed on, the view would get no further
    // mouse events.
    QVERIFY(!view.testAttribute(Qt::WA_TransparentForMouseEvents));
}

void TestMeetingNotices::bubbleTipMeetsTheTarget()
{
    WaitingRoomBubbleView bubble;
    // The result is 22.5 less than the argument, so the calculation has to keep half pixels and
    // must not round to an int.
    QCOMPARE(bubble.translateX(100), 77.5f);
    QCOMPARE(bubble.size(), QSize(160, 76));
    bubble.setWaitingInfo(3, QStringLiteral("人正在等候室"));
    QCOMPARE(bubble.findChild<QLabel *>(QStringLiteral("lb_num"))->text(), QStringLiteral("3"));
    QSignalSpy never(&bubble, &WaitingRoomBubbleView::sigNeverPromptBtnClicked);
    bubble.show();
    bubble.findChild<QPushButton *>(QStringLiteral("btn_never_prompt"))->click();
    QCOMPARE(never.size(), 1);
    QVERIFY(!bubble.isVisible());
}

void TestMeetingNotices::richBubbleColoursTheCount_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("coloured");
    // The count is 3 in both rows, but only a text with the %1 placeholder gives it a place to
    // appear. The second row must stay free of colour markup.
    QTest::newRow("with count") << QStringLiteral("%1 人正在等候室") << true;
    QTest::newRow("without count") << QStringLiteral("有人共享了内容") << false;
}

void TestMeetingNotices::richBubbleColoursTheCount()
{
    QFETCH(QString, text);
    QFETCH(bool, coloured);
    OvMeetingBubbleView bubble;
    bubble.setBubbleData(3, text, QStringLiteral("查看"));
    QCOMPARE(bubble.tipsText().contains(QStringLiteral("<font color=#3876FF>3</font>")), coloured);
    QCOMPARE(bubble.findChild<QPushButton *>(QStringLiteral("btn_view"))->text(), QStringLiteral("查看"));
    // The colour is a font tag inside the text, which a plain-text label would show literally.
    QCOMPARE(bubble.findChild<QLabel *>(QStringLiteral("lb_tips"))->textFormat(), Qt::RichText);
}

void TestMeetingNotices::bubbleButtonsShowTheirWholeTexts_data()
{
    QTest::addColumn<bool>("rich");
    QTest::newRow("waiting-room bubble") << false;
    QTest::newRow("meeting bubble") << true;
}

void TestMeetingNotices::bubbleButtonsShowTheirWholeTexts()
{
    QFETCH(bool, rich);
    std::unique_ptr<QWidget> bubble;
    // The two bubble classes are handled through QWidget from here on, so they need to share
    // nothing but the object names of their two buttons.
    if (rich) {
        auto *meeting = new OvMeetingBubbleView;
        meeting->setBubbleData(1, QStringLiteral("%1人正在等候室"), QStringLiteral("查看等候室"));
        bubble.reset(meeting);
    } else {
        bubble.reset(new WaitingRoomBubbleView);
    }
    bubble->show();
    // Sizes are read only after the window is exposed, when style and layout have been applied.
    QVERIFY(QTest::qWaitForWindowExposed(bubble.get()));
    for (const char *name : {"btn_never_prompt", "btn_view"}) {
        auto *button = bubble->findChild<QPushButton *>(QLatin1String(name));
        QVERIFY2(button, name);
        const int advance = button->fontMetrics().horizontalAdvance(button->text());
        QVERIFY2(
            advance <= button->contentsRect().width(),
            qPrintable(QStringLiteral("%1: %2 > %3").arg(button->text()).arg(advance).arg(button->width())));
        // geometry() is relative to the button's parent, and adding the parent's position lifts it
        // one level. That gives bubble coordinates as long as the parent is a direct child of the
        // bubble; deeper nesting would need mapTo().
        QVERIFY(bubble->rect().contains(button->geometry().translated(button->parentWidget()->pos())));
    }
}

void TestMeetingNotices::bubbleTimeoutsAndNeverPrompt()
{
    OvMeetingBubbleView bubble;
    auto *timer = bubble.findChild<QTimer *>(QStringLiteral("bubbleTimer"));
    // No time-out has been set yet, so popping up must leave the timer idle and the bubble open
    // indefinitely.
    bubble.popUp();
    QVERIFY(!timer->isActive());
    bubble.setTimeout(10000);
    bubble.popUp();
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 10000);
    bubble.stopTimer();
    QVERIFY(!timer->isActive());
    // The earlier time-out of 10000 ms still applies after stopTimer(), which ends only the
    // current run.
    bubble.popUp();
    bubble.onTimeout();
    QVERIFY(!bubble.isVisible());
    bubble.popUp();
    bubble.hideBubble();
    QVERIFY(!timer->isActive());
    bubble.show();
    bubble.findChild<QPushButton *>(QStringLiteral("btn_never_prompt"))->click();
    QVERIFY(bubble.neverPrompt());
}

void TestMeetingNotices::recordingNoticeIsCentredBelowTheAnchor()
{
    QWidget anchor;
    anchor.setGeometry(200, 40, 800, 600);
    anchor.show();
    recordFinishNotice notice;
    notice.setText(QStringLiteral("本地录制视频已保存指定文件夹"));
    // The 30 is a height inside the anchor. With the anchor's contents starting at y 40 on the
    // screen, the notice starts at 70.
    notice.showBelow(&anchor, 30);
    const QRect available = notice.screen()->availableGeometry();
    // Horizontally the notice follows the screen, not the anchor: 400 px wide on an area of 1920
    // starting at 0, it would stand at 760.
    QCOMPARE(notice.x(), available.x() + (available.width() - notice.width()) / 2);
    // The anchor's point is global: no screen top is added to it.
    QCOMPARE(notice.y(), anchor.mapToGlobal(QPoint(0, 30)).y());
}

// The test class is declared in a .cpp file, so its moc output has to be included after the class
// definition.
TAMARO_TEST_MAIN(TestMeetingNotices)
#include "tst_meetingnotices.moc"
