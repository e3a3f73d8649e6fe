// The call-centre view as its page drives it: spinners, showing and hiding, and its log lines; the
// spinner's turning.

#include "callcenterwebview.h"

#include <avatorrotataanimationwidget.h>

#include <QtTest>

class TestCallCenterWebView : public QObject
{
    Q_OBJECT
private slots:
    void hideLoadingWithoutSpinnerShowsThePage();
    void onlyTheNewerSpinnerIsStopped();
    void hideThenShowEndsHidden();
    void pageLogTextIsNotWritten();
    void spinnerTurnsTenDegreesATick();

private:
    // Receives what the views pass to their log callback. The tests that read it clear it first,
    // as it outlives a single test.
    QStringList lines;
};

void TestCallCenterWebView::hideLoadingWithoutSpinnerShowsThePage()
{
    lines.clear();
    QWidget page;
    CallCenterWebView view(&page, [this](const QString &line) { lines.append(line); });
    // No spinner was started, and the page widget is still hidden, as a new QWidget is. The call
    // must show it all the same.
    view.hideLoading();
    QVERIFY(page.isVisible());
    QCOMPARE(lines, QStringList{QStringLiteral("MEthod is CallCenterWebView::hideLoading")});
}

void TestCallCenterWebView::onlyTheNewerSpinnerIsStopped()
{
    QWidget page;
    CallCenterWebView view(&page, {});
    view.resize(200, 100);
    view.showLoading();
    // A QPointer becomes null when its widget is deleted, so the deletion can be checked without
    // touching a dead object.
    QPointer<AvatorRotataAnimationWidget> first = view.spinner();
    view.showLoading();
    QPointer<AvatorRotataAnimationWidget> second = view.spinner();
    QVERIFY(first && second && first != second);
    // The 50 by 50 spinner is centred in the view: (200 - 50) / 2 = 75 and (100 - 50) / 2 = 25.
    QCOMPARE(second->geometry(), QRect(75, 25, 50, 50));
    view.hideLoading();
    // hideLoading reaches only the newer spinner. The older one turns on, while the newer is
    // deleted, possibly not before the event loop runs.
    QVERIFY(first->isRunning());
    QTRY_VERIFY(!second);
}

void TestCallCenterWebView::hideThenShowEndsHidden()
{
    CallCenterWebView view(nullptr, {});
    view.show();
    view.hideWebview();
    view.showWebview();
    // The hide asked for by hideWebview comes later and showWebview does not cancel it, so the
    // view is visible now and hidden in the end.
    QVERIFY(view.isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!view.isVisible(), 3000);
}

void TestCallCenterWebView::pageLogTextIsNotWritten()
{
    lines.clear();
    CallCenterWebView view(nullptr, [this](const QString &line) { lines.append(line); });
    view.webLog(QStringLiteral("secret page text"));
    QCOMPARE(lines, QStringList{QStringLiteral("MEthod is CallCenterWebView::webLog")});
}

void TestCallCenterWebView::spinnerTurnsTenDegreesATick()
{
    AvatorRotataAnimationWidget spinner;
    spinner.startAnimation();
    QVERIFY(spinner.isRunning());
    // Ticks are called directly; without a running event loop the spinner's own timer cannot add
    // any. 36 ticks of 10 degrees reach 360, and the next one gives 10, not 370.
    for (int i = 0; i < 36; ++i)
        spinner.onTimeout();
    QCOMPARE(spinner.currentAngle(), 360);
    spinner.onTimeout();
    QCOMPARE(spinner.currentAngle(), 10);
    spinner.resize(50, 50);
    // grab paints the widget at once, so the drawing code runs with the turned angle.
    QVERIFY(!spinner.grab().isNull());
    spinner.stopAnimation();
    QVERIFY(!spinner.isRunning());
}

TAMARO_TEST_MAIN(TestCallCenterWebView)
#include "tst_callcenterwebview.moc"
