// The older network-test dialog: how it shows the shared progress and grades, its pages and timers, and its
// results.
#include "testenvironment.h"

#include <nettestdialog.h>
#include <ovnettestrules.h>
#include <ovthemeconfig.h>

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

namespace {
// The label must exist, since the result of the lookup is used unchecked.
QString labelText(const QWidget *dialog, const char *name)
{
    return dialog->findChild<QLabel *>(QLatin1String(name))->text();
}

// The timers are reached as named children of the dialog, so renaming one in the dialog breaks
// these tests and not the build.
QTimer *timer(const QWidget *dialog, const char *name)
{
    return dialog->findChild<QTimer *>(QLatin1String(name));
}

// Index 0 is the running test, 1 the result and 2 the error page, which is also where a new dialog
// starts.
int page(const QWidget *dialog)
{
    return dialog->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentIndex();
}

// True as soon as one of the three runs, so its negation states that all of them are stopped.
bool timersRunning(const QWidget *dialog)
{
    return timer(dialog, "progressTimer")->isActive() || timer(dialog, "rotationTimer")->isActive() ||
           timer(dialog, "answerTimer")->isActive();
}

// Does its layout pass even when no folder is set, so a test takes the same path with and without
// pictures.
void saveShot(QWidget *dialog, const QString &name)
{
    // The labels' new widths are laid out on the next pass of the loop.
    QCoreApplication::sendPostedEvents();
    const QString folder = qEnvironmentVariable("TAMARO_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        dialog->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}
} // namespace

// The tests call onTimeout() themselves instead of waiting for the one-second timer, which makes
// the number of ticks exact and keeps the run short.
class TestNetTestDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        useTemporaryHome();
        OvThemeConfig::instance();
    }

    void ticksShowTheSharedProgress();
    void resultShowsBothGrades();
    void startShowsTheRouteAndRestarts();
    void pagesAtTheirSizes();
    void errorStopsTheTimers();
    void unansweredTestFailsAfterItsTimeOut();
    void closingStopsTheTimers();
    void buttonsEndWithTheirResults_data();
    void buttonsEndWithTheirResults();
    void languageChangeResetsTheTexts();
    void everyDialogTurnsWithOneAngle();
};

void TestNetTestDialog::ticksShowTheSharedProgress()
{
    // The percentages and the grades are the current dialog's rules (tst_ovnettestdialog).
    NetTestDialog dialog(nullptr);
    // The event loop does not run between this call and the last check, so the real timer adds no
    // tick to the 21 made by hand.
    dialog.startTest(QStringLiteral("Route"));
    QCOMPARE(labelText(&dialog, "labelProgress"), QStringLiteral("0"));
    for (int i = 0; i < 21; ++i)
        dialog.onTimeout();
    QCOMPARE(labelText(&dialog, "labelProgress"), QStringLiteral("71%"));
}

void TestNetTestDialog::resultShowsBothGrades()
{
    NetTestDialog dialog(nullptr);
    dialog.startTest(QStringLiteral("Route"));
    // The first grade is for the download and the second for the upload. Two different grades are
    // used so that swapped arguments would show.
    dialog.showResult(2, 0);
    QCOMPARE(page(&dialog), 1);
    QCOMPARE(labelText(&dialog, "labelDownResult"), QStringLiteral("一般"));
    QCOMPARE(labelText(&dialog, "labelUpResult"), QStringLiteral("非常好"));
    const auto shown = [&dialog](const char *label) {
        return dialog.findChild<QLabel *>(QLatin1String(label))->pixmap(Qt::ReturnByValue).toImage();
    };
    // QPixmap has no comparison of its own, so both sides are turned into images.
    QCOMPARE(shown("labelImageDown"), QPixmap(OvNetTestRules::gradePicture(2, true)).toImage());
    QCOMPARE(shown("labelImageUp"), QPixmap(OvNetTestRules::gradePicture(0, false)).toImage());
}

void TestNetTestDialog::startShowsTheRouteAndRestarts()
{
    NetTestDialog dialog(nullptr);
    // Before a test is started the dialog shows its last page and runs no timer.
    QCOMPARE(page(&dialog), 2);
    QVERIFY(!timersRunning(&dialog));
    dialog.startTest(QStringLiteral("电信"));
    QCOMPARE(page(&dialog), 0);
    QCOMPARE(labelText(&dialog, "lb_line"), QStringLiteral(": 电信"));
    QCOMPARE(timer(&dialog, "progressTimer")->interval(), 1000);
    QCOMPARE(timer(&dialog, "rotationTimer")->interval(), 15);
    for (int i = 0; i < 5; ++i)
        dialog.onTimeout();
    QCOMPARE(labelText(&dialog, "labelProgress"), QStringLiteral("17%"));
    // Starts again while the first test is still running, without a result or an error in between.
    dialog.startTest(QStringLiteral("联通"));
    QCOMPARE(labelText(&dialog, "labelProgress"), QStringLiteral("0"));
    QCOMPARE(labelText(&dialog, "lb_line"), QStringLiteral(": 联通"));
    QVERIFY(timer(&dialog, "progressTimer")->isActive());
    QVERIFY(timer(&dialog, "rotationTimer")->isActive());
    // One tick after the restart gives 3%, the value of a first tick. Had the old count been kept,
    // the text would have gone on from 17%.
    dialog.onTimeout();
    QCOMPARE(labelText(&dialog, "labelProgress"), QStringLiteral("3%"));
    dialog.showResult(1, 2);
    QVERIFY(!timersRunning(&dialog));
}

void TestNetTestDialog::pagesAtTheirSizes()
{
    QWidget parent;
    parent.resize(800, 600);
    parent.show();
    NetTestDialog dialog(&parent);
    dialog.startTest(QStringLiteral("系统默认"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.size(), QSize(460, 323));
    QCOMPARE(dialog.findChild<QWidget *>(QStringLiteral("title"))->height(), 30);
    auto *spinner = dialog.findChild<QLabel *>(QStringLiteral("lb_net_test"));
    QCOMPARE(spinner->size(), QSize(127, 127));
    // The spinner gets its picture from the rotation timer, so the event loop has to run for a
    // moment before the label holds one.
    QVERIFY(TamaroTest::waitFor([spinner] { return !spinner->pixmap(Qt::ReturnByValue).isNull(); }));
    // Moves the progress on so the saved picture shows a test under way.
    for (int i = 0; i < 12; ++i)
        dialog.onTimeout();
    saveShot(&dialog, QStringLiteral("nettestdialog_progress"));
    dialog.showResult(0, 3);
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("labelImageDown"))->size(), QSize(98, 98));
    for (const char *name : {"generalNetTestButton0", "generalNetTestButton1"})
        QCOMPARE(dialog.findChild<QPushButton *>(QLatin1String(name))->size(), QSize(95, 35));
    saveShot(&dialog, QStringLiteral("nettestdialog_result"));
    dialog.showError();
    QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("btn_ReTest"))->size(), QSize(90, 35));
    QCOMPARE(labelText(&dialog, "lb_error"), QStringLiteral("无法链接到服务器，请联系您的IT管理员"));
    saveShot(&dialog, QStringLiteral("nettestdialog_error"));
}

void TestNetTestDialog::errorStopsTheTimers()
{
    NetTestDialog dialog(nullptr);
    dialog.startTest(QStringLiteral("Route"));
    dialog.showError();
    QCOMPARE(page(&dialog), 2);
    QVERIFY(!timersRunning(&dialog));
}

// Covers a server that never answers: progress stalls short of the end and the single-shot answer
// timer moves the dialog to its error page.
void TestNetTestDialog::unansweredTestFailsAfterItsTimeOut()
{
    NetTestDialog dialog(nullptr);
    dialog.startTest(QStringLiteral("Route"));
    QTimer *answer = timer(&dialog, "answerTimer");
    QVERIFY(answer->isActive());
    QVERIFY(answer->isSingleShot());
    QCOMPARE(answer->interval(), NetTestDialog::answerTimeoutMs);
    // Even 149 ticks leave the text at 99%, so ticking alone never claims a finished test.
    for (int i = 0; i < 149; ++i)
        dialog.onTimeout();
    QCOMPARE(labelText(&dialog, "labelProgress"), QStringLiteral("99%"));
    // A single-shot timer is already inactive when its timeout arrives, so it is stopped first to
    // give the slot the same state. The signal is then invoked by name, which spares the test the
    // real wait.
    answer->stop();
    QMetaObject::invokeMethod(answer, "timeout");
    QCOMPARE(page(&dialog), 2);
    QVERIFY(!timersRunning(&dialog));

    // A result in time leaves nothing to fail later.
    dialog.startTest(QStringLiteral("Route"));
    dialog.showResult(0, 0);
    QVERIFY(!answer->isActive());
}

void TestNetTestDialog::closingStopsTheTimers()
{
    NetTestDialog dialog(nullptr);
    dialog.show();
    dialog.startTest(QStringLiteral("Route"));
    dialog.onTimeout();
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("closeButton")), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QVERIFY(!timersRunning(&dialog));
    // A closed dialog can be shown again and begins from 0, not from the tick made before closing.
    dialog.show();
    dialog.startTest(QStringLiteral("Route"));
    QCOMPARE(labelText(&dialog, "labelProgress"), QStringLiteral("0"));
}

// The caller reads the user's choice from the result of exec(): 2 asks for the details, 1 for
// another test and 0 means closed. The failed column selects the page that holds the button.
void TestNetTestDialog::buttonsEndWithTheirResults_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("failed");
    QTest::addColumn<int>("result");
    QTest::newRow("details") << "generalNetTestButton0" << false << 2;
    QTest::newRow("again") << "generalNetTestButton1" << false << 1;
    QTest::newRow("again after failure") << "btn_ReTest" << true << 1;
    QTest::newRow("closed") << "closeButton" << false << 0;
}

void TestNetTestDialog::buttonsEndWithTheirResults()
{
    QFETCH(QString, button);
    QFETCH(bool, failed);
    NetTestDialog dialog(nullptr);
    dialog.startTest(QStringLiteral("Route"));
    if (failed)
        dialog.showError();
    else
        dialog.showResult(1, 1);
    auto *pressed = dialog.findChild<QPushButton *>(button);
    // exec() blocks until the dialog ends, so the click is queued beforehand and runs inside the
    // dialog's own event loop.
    QTimer::singleShot(0, pressed, [pressed] { QTest::mouseClick(pressed, Qt::LeftButton); });
    QTEST(dialog.exec(), "result");
}

// A language change puts back the form's initial texts, so the progress, the route and both grades
// of a finished test are lost. The route returns to its default without the leading colon that
// startTest() adds.
void TestNetTestDialog::languageChangeResetsTheTexts()
{
    NetTestDialog dialog(nullptr);
    dialog.startTest(QStringLiteral("Route"));
    dialog.onTimeout();
    dialog.showResult(0, 1);
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&dialog, &change);
    QCOMPARE(labelText(&dialog, "labelProgress"), QStringLiteral("0"));
    QCOMPARE(labelText(&dialog, "lb_line"), QStringLiteral("系统默认"));
    QVERIFY(labelText(&dialog, "labelDownResult").isEmpty());
    QVERIFY(labelText(&dialog, "labelUpResult").isEmpty());
    QCOMPARE(labelText(&dialog, "labelHint"), QStringLiteral("正在测试你的网络  "));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("网络测试"));
}

void TestNetTestDialog::everyDialogTurnsWithOneAngle()
{
    NetTestDialog first(nullptr);
    NetTestDialog second(nullptr);
    first.startTest(QStringLiteral("Route"));
    second.startTest(QStringLiteral("Route"));
    QTimer *turnFirst = timer(&first, "rotationTimer");
    QTimer *turnSecond = timer(&second, "rotationTimer");
    // Each call moves the shared angle one step and returns it, so reading it is itself a step.
    // The second reading is therefore three steps after the first: this one aside, two from the
    // dialogs and one from the reading.
    const int before = OvNetTestRules::advanceSpinnerAngle();
    QMetaObject::invokeMethod(turnFirst, "timeout");
    QMetaObject::invokeMethod(turnSecond, "timeout");
    const int after = OvNetTestRules::advanceSpinnerAngle();
    // Two dialogs' turns moved the one angle by two steps: 73 positions, 0 to 360.
    QCOMPARE(after, (before / 5 + 3) % 73 * 5);
}

TAMARO_TEST_MAIN(TestNetTestDialog)
#include "tst_nettestdialog.moc"
