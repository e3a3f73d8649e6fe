// The bubble, the self-hiding notice and the hover watcher.

#include <buttonhoverwatcher.h>
#include <joinmeetingnotice.h>
#include <ovbubblewidget.h>

#include <utils.h>

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QWheelEvent>
#include <QtTest>

// QtTest keeps test data in QVariant, so a QMargins column needs the type declared.
Q_DECLARE_METATYPE(QMargins)

namespace {
// The local position is derived from the global one, so the two agree for the target. The angle
// delta of 120 is one notch of the wheel.
void sendBubbleWheel(QWidget *target, const QPoint &globalPoint)
{
    QWheelEvent wheel(target->mapFromGlobal(globalPoint), globalPoint, QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target, &wheel);
}

// Adds words until the text is wider than the limit. Trimming then drops the last space, so the
// result can fall a little short of the measured width; the caller asks for 300 against a label of
// 254, which leaves room for that.
QString bubbleTextWider(const QFontMetrics &metrics, int width)
{
    QString text;
    while (textWidth(metrics, text) <= width)
        text += QStringLiteral("tip ");
    return text.trimmed();
}

void sendWatcherEvent(QWidget &widget, QEvent::Type type)
{
    QEvent event(type);
    QCoreApplication::sendEvent(&widget, &event);
}
} // namespace

class TestOvBubbleWidget : public QObject
{
    Q_OBJECT
private slots:
    void longTextIsBrokenUnlessWordWrapIsSet_data();
    void longTextIsBrokenUnlessWordWrapIsSet();
    void bubbleMarginsFollowTheType_data();
    void bubbleMarginsFollowTheType();
    void wheelOutsideHidesTheBubble();
    void noticePicturesAndColours_data();
    void noticePicturesAndColours();
    void noticeShownAgainHidesThreeSecondsAfterTheLatestShow();
    void watcherIgnoresReentryAndRunsLeaveLater();
};

void TestOvBubbleWidget::longTextIsBrokenUnlessWordWrapIsSet_data()
{
    QTest::addColumn<bool>("wordWrapFlag");
    QTest::newRow("broken") << false;
    QTest::newRow("word-wrap flag keeps it whole") << true;
}

void TestOvBubbleWidget::longTextIsBrokenUnlessWordWrapIsSet()
{
    QFETCH(bool, wordWrapFlag);
    QWidget parent;
    OvBubbleWidget bubble(QString(), &parent, 1, false);
    if (wordWrapFlag)
        bubble.setWordWrap(true);
    QFont font = bubble.textLabel()->font();
    font.setPixelSize(12);
    const QString text = bubbleTextWider(QFontMetrics(font), 300);
    bubble.setText(text, false);
    QCOMPARE(bubble.textLabel()->width(), 254);
    // By default the bubble breaks the text with newlines; the flag makes it leave the text whole.
    // The label's own word wrap stays off both ways.
    QCOMPARE(bubble.textLabel()->text().contains(QLatin1Char('\n')), !wordWrapFlag);
    QVERIFY(!bubble.textLabel()->wordWrap());
}

void TestOvBubbleWidget::bubbleMarginsFollowTheType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QMargins>("margins");
    QTest::newRow("0") << 0 << QMargins(4, 8, 4, 4);
    QTest::newRow("1") << 1 << QMargins(4, 8, 4, 4);
    QTest::newRow("2") << 2 << QMargins(4, 4, 4, 15);
    QTest::newRow("3") << 3 << QMargins(8, 4, 4, 4);
    // Type 9 is unknown, so the margins stay those of type 3, with which the bubble was
    // constructed.
    QTest::newRow("other keeps the last") << 9 << QMargins(8, 4, 4, 4);
}

void TestOvBubbleWidget::bubbleMarginsFollowTheType()
{
    QFETCH(int, type);
    QFETCH(QMargins, margins);
    OvBubbleWidget bubble(QString(), nullptr, 3, true);
    bubble.setBubbleType(type);
    QCOMPARE(bubble.layout()->contentsMargins(), margins);
    QCOMPARE(bubble.windowFlags(), Qt::Tool | Qt::FramelessWindowHint);
    bubble.setArrowOffset(10);
    // Runs the painting of each type with an arrow offset; the picture is checked for existence,
    // not for its content.
    QVERIFY(!bubble.grab().isNull());
}

void TestOvBubbleWidget::wheelOutsideHidesTheBubble()
{
    QWidget other;
    other.setGeometry(600, 600, 100, 100);
    other.show();
    OvBubbleWidget bubble(QString(), nullptr, 0, true);
    bubble.setGeometry(100, 100, 200, 100);
    bubble.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bubble));
    sendBubbleWheel(&bubble, bubble.mapToGlobal(QPoint(50, 50)));
    QVERIFY(bubble.isVisible());
    // This wheel event goes to the other widget, away from the bubble's 200 by 100 area, so the
    // bubble has to notice events not sent to itself.
    sendBubbleWheel(&other, other.mapToGlobal(QPoint(10, 10)));
    QVERIFY(!bubble.isVisible());
}

void TestOvBubbleWidget::noticePicturesAndColours_data()
{
    QTest::addColumn<int>("iconKind");
    QTest::addColumn<int>("colorKind");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("style");
    QTest::newRow("warning") << 0 << 0 << ":/res/home/info_warning.png"
                             << "color:#4a4a4a;";
    QTest::newRow("success red") << 1 << 1 << ":/res/dialog/dialog-succes.png"
                                 << "color:red;";
    QTest::newRow("disabled, no colour") << 2 << 5 << ":/res/meeting/diableFunction.png"
                                         << "";
    // Icon kind 7 has no picture, and colour kind 5 in the row above gives an empty sheet.
    QTest::newRow("no picture") << 7 << 0 << ""
                                << "color:#4a4a4a;";
}

void TestOvBubbleWidget::noticePicturesAndColours()
{
    QFETCH(int, iconKind);
    QFETCH(int, colorKind);
    QFETCH(QString, picture);
    QFETCH(QString, style);
    JoinMeetingNotice notice(nullptr);
    notice.setNotice(QStringLiteral("Copied"), iconKind, colorKind);
    QCOMPARE(notice.titleLabel()->text(), QStringLiteral("Copied"));
    QCOMPARE(notice.titleLabel()->styleSheet(), style);
    const QPixmap shown = notice.iconLabel()->pixmap(Qt::ReturnByValue);
    if (picture.isEmpty()) {
        QVERIFY(shown.isNull());
    } else {
        // A resource that fails to load gives a null image on both sides, and two null images are
        // equal, so this check has to come before the comparison.
        QVERIFY(!shown.isNull());
        QCOMPARE(shown.toImage(), QPixmap(picture).toImage());
    }
}

void TestOvBubbleWidget::noticeShownAgainHidesThreeSecondsAfterTheLatestShow()
{
    JoinMeetingNotice notice(nullptr);
    notice.show();
    notice.hide();
    notice.show();
    // One restartable timer per notice: the second show starts it again instead of adding a shot.
    const QList<QTimer *> timers = notice.findChildren<QTimer *>();
    QCOMPARE(timers.size(), 1);
    QVERIFY(timers.first()->isActive() && timers.first()->isSingleShot());
    QCOMPARE(timers.first()->interval(), 3000);
    QVERIFY(notice.isVisible());
    // The interval is 3000 ms, so a limit of 5000 leaves two seconds for a slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(!notice.isVisible(), 5000);
}

void TestOvBubbleWidget::watcherIgnoresReentryAndRunsLeaveLater()
{
    QPushButton button;
    int enters = 0;
    int leaves = 0;
    // Both lambdas hold references to the counters, so these are declared before the watcher and
    // outlive it.
    ButtonHoverWatcher watcher(
        &button, [&] { ++enters; }, [&] { ++leaves; });
    button.installEventFilter(&watcher);
    sendWatcherEvent(button, QEvent::Enter);
    QCOMPARE(enters, 1);
    sendWatcherEvent(button, QEvent::Leave);
    // Leave is put off: right after the event nothing has run, and while it is pending a second
    // Enter is ignored, so enters stays at 1.
    QCOMPARE(leaves, 0);
    sendWatcherEvent(button, QEvent::Enter);
    QCOMPARE(enters, 1);
    QTRY_COMPARE(leaves, 1);
    // The macro evaluates its expression again at each poll, so this sends one Enter after another
    // until the watcher accepts one and the count goes from 1 to 2.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            sendWatcherEvent(button, QEvent::Enter);
            return enters >= 2;
        }(),
        2000);
}

TAMARO_TEST_MAIN(TestOvBubbleWidget)
#include "tst_ovbubblewidget.moc"
