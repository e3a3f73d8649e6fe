/*
 * Tests the safety reminder without waiting for real time: tick() fires the reminder's own timer
 * by hand, and the tests then read the button, the countdown and the confirm signal.
 */
#include "testenvironment.h"

#include <shareconfidentialitytipswidget.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

// The safety reminder before a share, its countdown driven by hand.
class TestShareConfidentialityTips : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useTemporaryHome(); }
    void theReminderStandsBelowTheTopOfThePicker();
    void theButtonCountsDownFiveSeconds();
    void aClickBeforeTheEndDoesNothing();
};

namespace {

// Lets the countdown's timer fire once.
void tick(ShareConfidentialityTipsWidget &reminder)
{
    QTimer *timer = reminder.findChild<QTimer *>();
    // A failed check here leaves only tick(), not the calling test, which goes on with its next
    // line.
    QVERIFY(timer && timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    // QTimer::timeout is a private signal that cannot be emitted from outside, so it is invoked by
    // name.
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection));
}

} // namespace

void TestShareConfidentialityTips::theReminderStandsBelowTheTopOfThePicker()
{
    QWidget picker;
    picker.setGeometry(100, 200, 916, 656);
    ShareConfidentialityTipsWidget reminder(nullptr, &picker);
    QCOMPARE(reminder.size(), QSize(560, 244));
    // The picker's inclusive edges 100 and 1015 have their centre at 557, and 557 - 560 / 2 = 277.
    // The top is 200 + 30.
    QCOMPARE(reminder.pos(), QPoint(277, 230));
    QVERIFY(reminder.isModal());
    QCOMPARE(reminder.findChild<QLabel *>(QStringLiteral("titleLabel"))->text(), QStringLiteral("安全提醒"));
    const QString content = reminder.contentLabel()->text();
    QVERIFY(content.contains(QStringLiteral("请不要在“共享屏幕”的情况下，进行涉及财务转账的操作。")));
    QVERIFY(content.contains(QStringLiteral("<font color = #ff6666 >警惕不法分子")));
}

void TestShareConfidentialityTips::theButtonCountsDownFiveSeconds()
{
    ShareConfidentialityTipsWidget reminder(nullptr, nullptr);
    QSignalSpy confirmed(&reminder, &ShareConfidentialityTipsWidget::confirm);
    QPushButton *button = reminder.confirmButton();
    const QStringList texts = {QStringLiteral("知道了(5s)"), QStringLiteral("知道了(4s)"),
                               QStringLiteral("知道了(3s)"), QStringLiteral("知道了(2s)"),
                               QStringLiteral("知道了(1s)")};
    for (const QString &text : texts) {
        QCOMPARE(button->text(), text);
        QVERIFY(!button->isEnabled());
        tick(reminder);
    }
    QCOMPARE(button->text(), QStringLiteral("知道了"));
    QVERIFY(button->isEnabled());
    QCOMPARE(reminder.countdown(), 0);
    // The timer may be deleted only when the event loop runs, so this waits.
    QTRY_VERIFY(!reminder.findChild<QTimer *>());
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(confirmed.size(), 1);
}

void TestShareConfidentialityTips::aClickBeforeTheEndDoesNothing()
{
    ShareConfidentialityTipsWidget reminder(nullptr, nullptr);
    QSignalSpy confirmed(&reminder, &ShareConfidentialityTipsWidget::confirm);
    tick(reminder);
    // A disabled button ignores mouse clicks, so the slot is called directly to reach its own
    // check.
    reminder.on_confirmBtn_clicked();
    QCOMPARE(confirmed.size(), 0);
    QCOMPARE(reminder.countdown(), 4);
}

TAMARO_TEST_MAIN(TestShareConfidentialityTips)
#include "tst_shareconfidentialitytips.moc"
