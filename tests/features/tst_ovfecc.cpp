/*
 * Drives the camera-control buttons, the direction pad and the dialog with synthetic mouse events
 * and checks the operations that come out as plain numbers. A button emits an operation, the pad
 * relays it while remembering whether a movement is running, and the dialog turns it into a
 * command for the call URI it serves at that moment. Buttons and pad are watched through signal
 * spies, the dialog through a sender that records strings. Capabilities reach the dialog by a
 * direct slot call or as a queued event; after the queued form the event loop has to run before a
 * result can be compared.
 */
#include "testenvironment.h"

#include <ovfeccbutton.h>
#include <ovfecccommandsender.h>
#include <ovfeccdialog.h>
#include <ovfeccoperationwidget.h>
#include <quickapplication.h>

#include <QSignalSpy>
#include <QtTest>

namespace {

using Op = OvFECCButton::UIFeccOperation;

// Records target and operation as one string, such as "alice@SOFT 4", so a single comparison
// covers the receiver, the number and the order. Tests declare it before the dialog that holds its
// pointer, so it is destroyed after the dialog.
class RecordingSender : public OvFECCCommandSender
{
public:
    void sendFECCCommand(const QString &callUri, int command) override
    {
        sent << QStringLiteral("%1 %2").arg(callUri).arg(command);
    }
    QStringList sent;
};

// Takes the first argument of each recorded emission as an int, in emission order, so expected
// sequences can be written as plain numbers.
QList<int> operations(const QSignalSpy &spy)
{
    QList<int> ops;
    for (const QList<QVariant> &arguments : spy)
        ops << arguments.at(0).toInt();
    return ops;
}

// Leaves the button down: each test decides for itself when and how the press ends, and the event
// loop must run for the hold to fire.
void press(QWidget *button)
{
    QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

void release(QWidget *button, bool inside)
{
    // For a 36 by 36 button the bottom right corner is (35, 35), so the outside point is (75, 75),
    // well clear of the button.
    QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier,
                        inside ? button->rect().center() : button->rect().bottomRight() + QPoint(40, 40));
}

void leave(QWidget *button)
{
    // The event is sent synchronously to the button itself, so the result does not depend on where
    // the real cursor is.
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(button, &event);
}

void announce(int capability, int participantId, const QString &callUri)
{
    // The queued connection means the receiver has seen nothing yet when this returns. Callers
    // therefore wait with a QTRY macro or process events before they compare.
    QuickApplication::publishEvent("sigFeccSetCapability", Qt::QueuedConnection, capability, participantId,
                                   callUri);
}

} // namespace

// QtTest runs the private slots in declaration order. A slot ending in _data fills the table for
// the slot of the same name, which then runs once for each row.
class TestOvFECC : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        useTemporaryHome();
        // The signal spies store the operation in a QVariant, which needs the enum to be known to
        // the meta type system.
        qRegisterMetaType<OvFECCButton::UIFeccOperation>();
    }

    void operationTables_data();
    void operationTables();
    void buttonTiming_data();
    void buttonTiming();
    void padRelaysAndRemembersMovement();
    void padStopsOnHide();
    void padFollowsCapabilityBits_data();
    void padFollowsCapabilityBits();
    void padHighlightsThePressedDirection();
    void stopOfAChangedParticipantGoesToThePreviousOne();
    void dialogFollowsCapability_data();
    void dialogFollowsCapability();
    void dialogSendsZoomAndDropsUnknown();
    void closeButtonReportsAndHides();
};

// Left and right share the stop 4, up and down share 9, and both zooms share 14. The last two rows
// lie just outside the valid directions 0 to 5 and must give 24, the unknown operation, from all
// three tables.
void TestOvFECC::operationTables_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("hold");
    QTest::addColumn<int>("click");
    QTest::addColumn<int>("release");
    QTest::newRow("left") << 0 << 0 << 1 << 4;
    QTest::newRow("right") << 1 << 2 << 3 << 4;
    QTest::newRow("up") << 2 << 5 << 6 << 9;
    QTest::newRow("down") << 3 << 7 << 8 << 9;
    QTest::newRow("zoom in") << 4 << 10 << 12 << 14;
    QTest::newRow("zoom out") << 5 << 11 << 13 << 14;
    QTest::newRow("none") << -1 << 24 << 24 << 24;
    QTest::newRow("past the last") << 6 << 24 << 24 << 24;
}

void TestOvFECC::operationTables()
{
    QFETCH(int, direction);
    QFETCH(int, hold);
    QFETCH(int, click);
    QFETCH(int, release);
    QCOMPARE(int(OvFECCButton::holdOperation(direction)), hold);
    QCOMPARE(int(OvFECCButton::clickOperation(direction)), click);
    QCOMPARE(int(OvFECCButton::releaseOperation(direction)), release);
    // Whatever a button starts, the stop it is given ends.
    if (direction >= 0 && direction <= 5) {
        QCOMPARE(int(OvFECCButton::stopFor(hold)), release);
        QCOMPARE(int(OvFECCButton::stopFor(click)), release);
    }
    // A stop has no stop of its own: 4, 9 and 14 all map to 24, and so does 24 itself.
    QCOMPARE(int(OvFECCButton::stopFor(release)), 24);
}

// For a left button 0 is the hold, 1 the click and 4 the stop. A click sends 1 and 4 together on
// release, while a hold sends 0 when its timer fires and 4 however the press ends.
void TestOvFECC::buttonTiming_data()
{
    QTest::addColumn<bool>("holdFirst");
    QTest::addColumn<QString>("end"); // release inside, release outside or leave
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("click") << false << "inside" << QList<int>{1, 4};
    QTest::newRow("hold, release inside") << true << "inside" << QList<int>{0, 4};
    QTest::newRow("hold, release outside") << true << "outside" << QList<int>{0, 4};
    QTest::newRow("hold, leave") << true << "leave" << QList<int>{0, 4};
    // A short press that ends elsewhere has started nothing, so not even a stop may be sent.
    QTest::newRow("short press released outside") << false << "outside" << QList<int>{};
    QTest::newRow("short press that leaves") << false << "leave" << QList<int>{};
}

void TestOvFECC::buttonTiming()
{
    QFETCH(bool, holdFirst);
    QFETCH(QString, end);
    QFETCH(QList<int>, expected);

    OvFECCButton button;
    button.resize(36, 36);
    button.setDirection(OvFECCButton::Left);
    QSignalSpy spy(&button, &OvFECCButton::sigFECCOperationOccurred);
    press(&button);
    // The press by itself only arms the hold.
    QVERIFY(button.isHoldPending());
    // Waiting for the 0 is what makes this a hold. Without the wait the press ends before the
    // timer gets a chance to fire.
    if (holdFirst)
        QTRY_COMPARE(operations(spy), QList<int>{0});
    if (end == QLatin1String("leave"))
        leave(&button);
    else
        release(&button, end == QLatin1String("inside"));
    QCOMPARE(operations(spy), expected);
    // Nothing is left to fire: a press that ended cannot turn into a hold afterwards.
    QVERIFY(!button.isHoldPending());
    // A later release of the forgotten press sends nothing more.
    release(&button, true);
    QCOMPARE(operations(spy), expected);
}

void TestOvFECC::padRelaysAndRemembersMovement()
{
    OvFECCOperationWidget pad;
    QVERIFY(!pad.isMoving());
    QSignalSpy spy(&pad, &OvFECCOperationWidget::sigFECCOperationOccurred);
    // The slot is fed directly, so no button timer is involved and the relayed order can be
    // compared at once.
    pad.onFECCOperationOccurred(OvFECCButton::StepUp);
    QVERIFY(pad.isMoving());
    pad.onFECCOperationOccurred(OvFECCButton::StopTilt);
    pad.onFECCOperationOccurred(OvFECCButton::TurnRight);
    pad.onFECCOperationOccurred(OvFECCButton::UnknownOperation);
    // The unknown operation travels on and leaves the turn running.
    QVERIFY(pad.isMoving());
    // Step up, stop tilt, turn right and unknown arrive in the order they went in. The extra
    // parentheses keep the commas inside the braces from splitting the macro's arguments.
    QCOMPARE(operations(spy), (QList<int>{6, 9, 2, 24}));
}

void TestOvFECC::padStopsOnHide()
{
    OvFECCOperationWidget pad;
    pad.show();
    // The lookup goes by object name and gives a null pointer if the pad has no child of that
    // name.
    auto *down = pad.findChild<OvFECCButton *>(QStringLiteral("btn_down"));
    QSignalSpy spy(&pad, &OvFECCOperationWidget::sigFECCOperationOccurred);
    press(down);
    QTRY_COMPARE(operations(spy), QList<int>{7});
    pad.hide();
    // There is no wait here: the stop 9 that belongs to the hold 7 has to be emitted before hide()
    // returns, otherwise the camera would keep tilting.
    QCOMPARE(operations(spy), (QList<int>{7, 9}));
    QVERIFY(!pad.isMoving());
    // Hiding again with no movement running must not send a second stop, so the count stays at 2.
    pad.show();
    pad.hide();
    QCOMPARE(spy.size(), 2);
}

// The capability is a bit mask: 2 is pan, 4 is tilt and 16 is zoom. Thus 6 is 2 + 4 and 22 is 2 +
// 4 + 16.
void TestOvFECC::padFollowsCapabilityBits_data()
{
    QTest::addColumn<int>("capability");
    QTest::addColumn<bool>("pan");
    QTest::addColumn<bool>("tilt");
    QTest::newRow("pan") << 2 << true << false;
    QTest::newRow("tilt") << 4 << false << true;
    QTest::newRow("pan and tilt") << 6 << true << true;
    QTest::newRow("zoom only") << 16 << false << false;
    QTest::newRow("all") << 22 << true << true;
}

void TestOvFECC::padFollowsCapabilityBits()
{
    QFETCH(int, capability);
    QFETCH(bool, pan);
    QFETCH(bool, tilt);
    OvFECCOperationWidget pad;
    pad.show();
    auto *left = pad.findChild<OvFECCButton *>(QStringLiteral("btn_left"));
    auto *up = pad.findChild<OvFECCButton *>(QStringLiteral("btn_up"));
    // Both buttons are pressed before the capability arrives, so both holds are pending and the
    // change has to cancel those that are no longer allowed.
    press(left);
    press(up);
    pad.on_sigFeccSetCapability(capability, 5, QStringLiteral("room@SOFT"));
    // A direction that is not available is disabled but stays visible, so the pad keeps its shape.
    for (const char *name : {"btn_up", "btn_down", "btn_left", "btn_right"})
        QVERIFY(pad.findChild<OvFECCButton *>(QLatin1String(name))->isVisible());
    QCOMPARE(left->isEnabled(), pan);
    QCOMPARE(pad.findChild<OvFECCButton *>(QStringLiteral("btn_right"))->isEnabled(), pan);
    QCOMPARE(up->isEnabled(), tilt);
    QCOMPARE(pad.findChild<OvFECCButton *>(QStringLiteral("btn_down"))->isEnabled(), tilt);
    // A press on a direction that became impossible never turns into a hold.
    QCOMPARE(left->isHoldPending(), pan);
    QCOMPARE(up->isHoldPending(), tilt);
    QCOMPARE(pad.participantId(), 5);
    QCOMPARE(pad.callUri(), QStringLiteral("room@SOFT"));
}

// The highlight is the path of the picture behind the pressed direction, and an empty string when
// nothing is pressed.
void TestOvFECC::padHighlightsThePressedDirection()
{
    OvFECCOperationWidget pad;
    pad.show();
    const struct
    {
        const char *button;
        const char *picture;
    } rows[] = {{"btn_up", ":/icons/fecc_up_bg_ellipse.png"},
                {"btn_down", ":/icons/fecc_down_bg_ellipse.png"},
                {"btn_left", ":/icons/fecc_left_bg_ellipse.png"},
                {"btn_right", ":/icons/fecc_right_bg_ellipse.png"}};
    for (const auto &row : rows) {
        auto *button = pad.findChild<OvFECCButton *>(QLatin1String(row.button));
        press(button);
        QCOMPARE(pad.highlight(), QLatin1String(row.picture));
        release(button, true);
        QCOMPARE(pad.highlight(), QString());
    }
    // A press dragged out of its button is no click; its highlight goes all the same.
    auto *up = pad.findChild<OvFECCButton *>(QStringLiteral("btn_up"));
    press(up);
    // A move event names no causing button; the left button appears among the held ones instead,
    // which is what makes it a drag.
    QMouseEvent drag(QEvent::MouseMove, QPointF(80, 80), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(up, &drag);
    QCOMPARE(pad.highlight(), QString());
    release(up, false);
}

// Changes the participant while left is held. The stop 4 has to reach alice, whose camera is
// turning, and not bob, whose camera never started.
void TestOvFECC::stopOfAChangedParticipantGoesToThePreviousOne()
{
    RecordingSender sender;
    OvFECCDialog dialog(nullptr, &sender);
    announce(22, 1, QStringLiteral("alice@SOFT"));
    QTRY_COMPARE(dialog.callUri(), QStringLiteral("alice@SOFT"));
    auto *left = dialog.operationWidget()->findChild<OvFECCButton *>(QStringLiteral("btn_left"));
    press(left);
    QTRY_COMPARE(sender.sent, QStringList{"alice@SOFT 0"});
    announce(22, 2, QStringLiteral("bob@SOFT"));
    QTRY_COMPARE(dialog.callUri(), QStringLiteral("bob@SOFT"));
    // Compared without waiting: once the new URI is visible, the stop must already have gone out
    // under the old one.
    QCOMPARE(sender.sent, (QStringList{"alice@SOFT 0", "alice@SOFT 4"}));
    QVERIFY(!dialog.operationWidget()->isMoving());
    // The same participant announced again stops nothing.
    QTest::mouseRelease(left, Qt::LeftButton, Qt::NoModifier, left->rect().center());
    // Whatever the release above sent is dropped, so the second half starts from an empty list.
    sender.sent.clear();
    press(left);
    QTRY_COMPARE(sender.sent, QStringList{"bob@SOFT 0"});
    announce(22, 2, QStringLiteral("bob@SOFT"));
    QTRY_VERIFY(dialog.isVisible());
    // The dialog may have been visible all along, so the wait above does not prove that the
    // repeated announcement arrived. Processing the pending events delivers it before the list is
    // compared.
    QCoreApplication::processEvents();
    QCOMPARE(sender.sent, QStringList{"bob@SOFT 0"});
}

// Any of the listed bits shows the dialog and 0 hides it, while the zoom buttons follow bit 16
// alone.
void TestOvFECC::dialogFollowsCapability_data()
{
    QTest::addColumn<int>("capability");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("zoom");
    QTest::newRow("nothing") << 0 << false << false;
    QTest::newRow("pan") << 2 << true << false;
    QTest::newRow("pan and tilt") << 6 << true << false;
    QTest::newRow("pan, tilt and zoom") << 22 << true << true;
    QTest::newRow("zoom") << 16 << true << true;
}

void TestOvFECC::dialogFollowsCapability()
{
    QFETCH(int, capability);
    QFETCH(bool, shown);
    QFETCH(bool, zoom);
    RecordingSender sender;
    OvFECCDialog dialog(nullptr, &sender);
    // Showing the dialog first means that capability 0 has to hide it actively.
    dialog.show();
    dialog.on_sigFeccSetCapability(capability, 3, QStringLiteral("room@TERM"));
    QCOMPARE(dialog.isVisible(), shown);
    QCOMPARE(dialog.callUri(), QStringLiteral("room@TERM"));
    QCOMPARE(dialog.findChild<QWidget *>(QStringLiteral("btn_zoomIn"))->isVisible(), zoom);
    QCOMPARE(dialog.findChild<QWidget *>(QStringLiteral("btn_zoomOut"))->isVisible(), zoom);
    // The size is the same in every row, with the zoom buttons or without them.
    QCOMPARE(dialog.size(), QSize(280, 240));
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    // Qt::Tool shares bits with other window types, so the type is masked out and compared as a
    // whole instead of testing a single flag.
    QCOMPARE(dialog.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(sender.sent.isEmpty());
}

void TestOvFECC::dialogSendsZoomAndDropsUnknown()
{
    RecordingSender sender;
    OvFECCDialog dialog(nullptr, &sender);
    dialog.on_sigFeccSetCapability(16, 3, QStringLiteral("room@TERM"));
    auto *zoomIn = dialog.findChild<OvFECCButton *>(QStringLiteral("btn_zoomIn"));
    auto *zoomOut = dialog.findChild<OvFECCButton *>(QStringLiteral("btn_zoomOut"));
    // A quick press and release gives the click 12 and its stop 14. The zoom out button stays down
    // until its hold 11 arrives as the third command, and its release then adds the last 14.
    press(zoomIn);
    release(zoomIn, true);
    press(zoomOut);
    QTRY_COMPARE(sender.sent.size(), 3);
    release(zoomOut, true);
    QCOMPARE(sender.sent, (QStringList{"room@TERM 12", "room@TERM 14", "room@TERM 11", "room@TERM 14"}));
    sender.sent.clear();
    // The pad relays the unknown operation, but the dialog is where it ends: 24 never reaches the
    // sender.
    dialog.onFECCOperationOccurred(OvFECCButton::UnknownOperation);
    QVERIFY(sender.sent.isEmpty());
}

void TestOvFECC::closeButtonReportsAndHides()
{
    OvFECCDialog dialog;
    dialog.on_sigFeccSetCapability(2, 3, QStringLiteral("room@TERM"));
    QVERIFY(dialog.isVisible());
    QSignalSpy closed(&dialog, &OvFECCDialog::closeRemoteCamera);
    auto *close = dialog.findChild<QPushButton *>(QStringLiteral("bt_close"));
    QCOMPARE(close->accessibleName(), close->toolTip());
    QTest::mouseClick(close, Qt::LeftButton);
    QCOMPARE(closed.size(), 1);
    QVERIFY(dialog.isHidden());
    // Without a sender, operations go nowhere and nothing breaks.
    dialog.onFECCOperationOccurred(OvFECCButton::StepLeft);
}

TAMARO_TEST_MAIN(TestOvFECC)
#include "tst_ovfecc.moc"
