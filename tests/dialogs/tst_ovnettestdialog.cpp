// The network test: the dialog's ticks, levels and details, and the page's run of it on the fake engine.

#include "netpagefixture.h"

#include <ovnettestdialog.h>
#include <ovnettestdtdialog.h>

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

using namespace RookSDK;

namespace {
// Makes a timer run out now, so a test need not sit through the real interval. It is stopped first
// so that it cannot fire again by itself, and the signal goes through the meta-object because
// QTimer's timeout is private to the class. Connected slots in the same thread have run when this
// returns.
void fireTestTimer(QTimer *timer)
{
    timer->stop();
    QMetaObject::invokeMethod(timer, "timeout");
}

// The label must exist under the parent, as its text is read without a check.
QString labelText(const QWidget *parent, const char *name)
{
    return parent->findChild<QLabel *>(QLatin1String(name))->text();
}

// A successful result, since the code keeps its default. The fractions tell cutting from rounding:
// a loss of 1.9 must show as 1%, where rounding would give 2%.
OvNetTestResult measured(int receiveLevel, int sendLevel)
{
    OvNetTestResult result;
    result.receiveLevel = receiveLevel;
    result.sendLevel = sendLevel;
    result.receivePacketLoss = 1.9;
    result.sendPacketLoss = 0.2;
    result.receiveJitter = 4.7;
    result.sendJitter = 9.99;
    result.receiveRoundTrip = 30.5;
    result.sendRoundTrip = 0.4;
    result.receiveOutOfOrder = 12.5;
    result.sendOutOfOrder = 0;
    return result;
}
} // namespace

class TestOvNetTestDialog : public QObject, public NetPageFixture
{
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around each test function and each data row, so the exact
    // netTest counts below belong to a single test.
    void init() { startPageWorld(); }
    void cleanup() { stopPageWorld(); }

    void ticksShowTheProgress_data();
    void ticksShowTheProgress();
    void levelsHaveTextAndPicture_data();
    void levelsHaveTextAndPicture();
    void detailsAreTruncatedWithUnits();
    void testRunsToItsResultAndDetails();
    void secondClickWhileRunningAsksNoSecondTest();
    void resultAfterClosingGoesToTheDetailsOnly();
    void failureAndSilenceShowTheFailurePage();

private:
    // Looked up on each call, as the page has no dialog to find until a test was started. It stays
    // there after closing, and some checks read it then.
    OvNetTestDialog *testDialog() const { return page->findChild<OvNetTestDialog *>(); }
    // Page 0 is the running test, 1 the result and 2 the failure.
    int pageIndex() const { return testDialog()->findChild<QStackedWidget *>()->currentIndex(); }
};

void TestOvNetTestDialog::ticksShowTheProgress_data()
{
    QTest::addColumn<int>("tick");
    QTest::addColumn<int>("percent");
    // The rows sit on both sides of the ticks where the pace changes. Up to 20 it is 3.5 a tick,
    // cut to a whole number (1 gives 3, 2 gives 7); up to 30 it is 1 a tick, and up to 50 it is 1
    // for two ticks, so 31 still shows 80 and 32 shows 81. From 90 on it stays at 99, as only a
    // result ends the test.
    const int rows[][2] = {{1, 3},   {2, 7},   {20, 70}, {21, 71}, {30, 80}, {31, 80}, {32, 81},
                           {50, 90}, {51, 90}, {53, 90}, {55, 91}, {90, 99}, {91, 99}, {200, 99}};
    for (const auto &row : rows)
        QTest::addRow("tick %d", row[0]) << row[0] << row[1];
}

void TestOvNetTestDialog::ticksShowTheProgress()
{
    QFETCH(int, tick);
    QFETCH(int, percent);
    QCOMPARE(OvNetTestDialog::progressPercent(tick), percent);
    OvNetTestDialog dialog(nullptr);
    dialog.startTest(QStringLiteral("线路选择: 系统默认"));
    // A fresh start shows a bare 0; the percent sign comes with the first tick.
    QCOMPARE(labelText(&dialog, "labelProgress"), QStringLiteral("0"));
    QCOMPARE(labelText(&dialog, "lb_line"), QStringLiteral(": 线路选择: 系统默认"));
    // Ticks are called by hand. No event loop runs in this test, so the dialog's own timer cannot
    // add any.
    for (int i = 0; i < tick; ++i)
        dialog.onTimeout();
    QCOMPARE(labelText(&dialog, "labelProgress"), QString::number(percent) + QLatin1Char('%'));
    QCOMPARE(OvNetTestDialog::progressPercent(-3), 0);
}

void TestOvNetTestDialog::levelsHaveTextAndPicture_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("picture");
    QTest::newRow("0") << 0 << "非常好"
                       << "nice";
    QTest::newRow("1") << 1 << "较好"
                       << "good";
    QTest::newRow("2") << 2 << "一般"
                       << "commonly";
    QTest::newRow("3") << 3 << "较弱"
                       << "poor";
    QTest::newRow("4") << 4 << "很弱"
                       << "veak";
    // Levels outside 0 to 4, above or below, show the same text and picture as level 4.
    QTest::newRow("17") << 17 << "很弱"
                        << "veak";
    QTest::newRow("-1") << -1 << "很弱"
                        << "veak";
}

void TestOvNetTestDialog::levelsHaveTextAndPicture()
{
    QFETCH(int, level);
    QFETCH(QString, picture);
    QTEST(OvNetTestDialog::levelText(level), "text");
    const QString receive = OvNetTestDialog::levelPicture(level, true);
    QCOMPARE(receive, QStringLiteral(":/res/net_test/net_test_recv_%1.png").arg(picture));
    QCOMPARE(OvNetTestDialog::levelPicture(level, false),
             QStringLiteral(":/res/net_test/net_test_send_%1.png").arg(picture));
    // Comparing paths says nothing about the resource itself; loading it does, as a missing
    // picture gives a null pixmap.
    QVERIFY2(!QPixmap(receive).isNull(), qPrintable(receive));
}

void TestOvNetTestDialog::detailsAreTruncatedWithUnits()
{
    OvNetTestDTDialog dialog(nullptr);
    // The values come in pairs, receiving then sending: jitter, loss, out of order, round trip. So
    // 4.7 and 9.99 end up as 4ms and 9ms in lb_Dih and lb_Dih_2.
    dialog.setDetails(4.7, 9.99, 1.9, 0.2, 12.5, 0, 30.5, 0.4);
    const QStringList names{"lb_Net",   "lb_Dih",   "lb_Time",   "lb_out",
                            "lb_Net_2", "lb_Dih_2", "lb_Time_2", "lb_out_2"};
    QStringList texts;
    for (const QString &name : names)
        texts.append(labelText(&dialog, name.toLatin1().constData()));
    QCOMPARE(texts, QStringList({"1%", "4ms", "30ms", "12‰", "0%", "9ms", "0ms", "0‰"}));
    // No bandwidth is measured, so none is shown.
    QVERIFY(!dialog.findChild<QLabel *>(QStringLiteral("lb_bw")));
    // Values that fit no int, such as NaN and 1e300, show as 0. A negative one is cut towards
    // zero: -2.7 gives -2, where rounding down would give -3.
    dialog.setDetails(std::nan(""), 0, 1e300, 0, 0, 0, -2.7, 0);
    QCOMPARE(labelText(&dialog, "lb_Dih"), QStringLiteral("0ms"));
    QCOMPARE(labelText(&dialog, "lb_Net"), QStringLiteral("0%"));
    QCOMPARE(labelText(&dialog, "lb_Time"), QStringLiteral("-2ms"));
}

void TestOvNetTestDialog::testRunsToItsResultAndDetails()
{
    buildPage();
    bool reached = false;
    // Queued first, because onNetTestClicked() returns only when the dialog is done.
    QTimer::singleShot(0, this, [&] {
        QVERIFY(testDialog()->isVisible());
        QCOMPARE(pageIndex(), 0);
        QCOMPARE(labelText(testDialog(), "lb_line"), QStringLiteral(": 线路选择: 系统默认"));
        QCOMPARE(m_engine->callsNamed(QStringLiteral("netTest")).size(), 1);
        // The engine's answer is given by hand; the page has handled it when the call returns, so
        // the next line needs no wait.
        m_engine->callbacks()->onNetTestResult(measured(0, 4));
        QCOMPARE(pageIndex(), 1);
        QCOMPARE(labelText(testDialog(), "labelDownResult"), QStringLiteral("非常好"));
        QCOMPARE(labelText(testDialog(), "labelUpResult"), QStringLiteral("很弱"));
        QVERIFY(!testDialog()->findChild<QTimer *>(QStringLiteral("progressTimer"))->isActive());
        QTest::mouseClick(testDialog()->findChild<QPushButton *>(QStringLiteral("generalNetTestButton0")),
                          Qt::LeftButton);
        reached = true;
    });
    page->onNetTestClicked();
    QVERIFY(reached);
    auto *details = page->findChild<OvNetTestDTDialog *>();
    QVERIFY(details && details->isVisible());
    QCOMPARE(labelText(details, "lb_Net"), QStringLiteral("1%"));
    QCOMPARE(labelText(details, "lb_out"), QStringLiteral("12‰"));
    QCOMPARE(labelText(details, "lb_Time_2"), QStringLiteral("0ms"));
}

// Closing the dialog does not end the engine's test. A second click opens the dialog again, but
// the engine is still asked only once.
void TestOvNetTestDialog::secondClickWhileRunningAsksNoSecondTest()
{
    buildPage();
    int runs = 0;
    auto closeSoon = [&] {
        QTimer::singleShot(0, this, [&] {
            ++runs;
            QCOMPARE(pageIndex(), 0);
            QCOMPARE(labelText(testDialog(), "labelProgress"), QStringLiteral("0"));
            // Moves the progress off 0, so that the 0 seen in the second run shows it was reset.
            testDialog()->onTimeout();
            testDialog()->close();
        });
    };
    closeSoon();
    page->onNetTestClicked();
    closeSoon();
    page->onNetTestClicked();
    QCOMPARE(runs, 2);
    QCOMPARE(m_engine->callsNamed(QStringLiteral("netTest")).size(), 1);
    QVERIFY(!testDialog()->findChild<QTimer *>(QStringLiteral("spinnerTimer"))->isActive());
}

void TestOvNetTestDialog::resultAfterClosingGoesToTheDetailsOnly()
{
    buildPage();
    QTimer::singleShot(0, this, [this] { testDialog()->close(); });
    page->onNetTestClicked();
    // The answer comes after the dialog was closed: its page stays at 0, but the numbers are kept
    // for the details opened next.
    m_engine->callbacks()->onNetTestResult(measured(2, 2));
    QCOMPARE(pageIndex(), 0);
    page->onNetTestDTClcked();
    QCOMPARE(labelText(page->findChild<OvNetTestDTDialog *>(), "lb_Net"), QStringLiteral("1%"));
}

void TestOvNetTestDialog::failureAndSilenceShowTheFailurePage()
{
    buildPage();
    QTimer::singleShot(0, this, [this] {
        OvNetTestResult failed;
        failed.code = 9;
        m_engine->callbacks()->onNetTestResult(failed);
        QCOMPARE(pageIndex(), 2);
        QCOMPARE(labelText(testDialog(), "lb_error"), QStringLiteral("无法链接到服务器，请联系您的IT管理员"));
        // "重新测试" asks again; this time the engine stays silent until the time-out.
        QTimer::singleShot(0, this, [this] {
            QCOMPARE(pageIndex(), 0);
            QCOMPARE(m_engine->callsNamed(QStringLiteral("netTest")).size(), 2);
            auto *timeout = page->findChild<QTimer *>(QStringLiteral("netTestTimer"));
            QCOMPARE(timeout->interval(), 20000);
            fireTestTimer(timeout);
            QCOMPARE(pageIndex(), 2);
            testDialog()->close();
        });
        QTest::mouseClick(testDialog()->findChild<QPushButton *>(QStringLiteral("btn_ReTest")),
                          Qt::LeftButton);
    });
    page->onNetTestClicked();
    // After the time-out a new click asks the engine again.
    QTimer::singleShot(0, this, [this] { testDialog()->close(); });
    page->onNetTestClicked();
    // The first click, the retest and the click after the time-out make three. Unlike closing the
    // dialog, the time-out does end the running test.
    QCOMPARE(m_engine->callsNamed(QStringLiteral("netTest")).size(), 3);
}

TAMARO_TEST_MAIN(TestOvNetTestDialog)
#include "tst_ovnettestdialog.moc"
