#include "testenvironment.h"

#include <ovtoolbar.h>
#include <ovtoolbarcontroller.h>
#include <ovtoolbarcontrollerdelegate.h>
#include <uidelay.h>

#include <QCursor>
#include <QGuiApplication>
#include <QtTest>

#include <memory>

namespace {

class VisibilityLog : public OvToolBarControllerDelegate
{
public:
    void onToolBarButtonClicked(int) override {}
    void onToolBarVisibilityChanged(bool visible) override { reports.append(visible); }
    QList<bool> reports;
};

} // namespace

// The bar's auto-hide follows the real pointer: the poll reads QCursor::pos, which these tests move on the
// X server. Its delays run ten times faster here.
class TestOvToolBarAutoHide : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void restingPointerHidesTheBarAfterThreeSeconds();
    void movingPointerShowsItAgain();
    void leavingTheWindowHidesAtTheNextPoll();
    void heldBarStaysShown();
    void alwaysShownModeIgnoresThePointer();

private:
    QPoint inWindow(int x, int y) const { return m_window->mapToGlobal(QPoint(x, y)); }
    void restInWindow()
    {
        QCursor::setPos(inWindow(300, 200));
        QTRY_COMPARE(QCursor::pos(), inWindow(300, 200));
    }

    std::unique_ptr<QWidget> m_window;
    OvToolBarController *m_controller = nullptr;
    VisibilityLog m_log;
};

void TestOvToolBarAutoHide::initTestCase()
{
    useTemporaryHome();
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display and its pointer");
}

void TestOvToolBarAutoHide::init()
{
    setUiDelayScale(0.1);
    m_log.reports.clear();
    // The pointer rests in the window before the bar's first poll: the poll is quick enough to see it
    // anywhere else first.
    const QPoint resting(400, 300);
    QCursor::setPos(resting);
    QTRY_COMPARE(QCursor::pos(), resting);
    m_window = std::make_unique<QWidget>();
    m_window->setGeometry(100, 100, 800, 600);
    m_controller = new OvToolBarController(m_window.get(), m_window.get());
    m_controller->setDelegate(&m_log);
    m_controller->bar()->setGeometry(0, 508, 800, 92);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_controller->bar()->setDisplayMode(0);
}

void TestOvToolBarAutoHide::cleanup()
{
    m_window.reset();
}

void TestOvToolBarAutoHide::restingPointerHidesTheBarAfterThreeSeconds()
{
    restInWindow();
    QTest::qWait(uiDelayMs(2000));
    QVERIFY(m_controller->bar()->isVisible());
    QTRY_VERIFY(m_controller->bar()->isHidden());
    QCOMPARE(m_log.reports, QList<bool>{false});
}

void TestOvToolBarAutoHide::movingPointerShowsItAgain()
{
    restInWindow();
    QTRY_VERIFY(m_controller->bar()->isHidden());
    QCursor::setPos(inWindow(320, 220));
    QTRY_VERIFY(m_controller->bar()->isVisible());
    QCOMPARE(m_log.reports, QList<bool>({false, true}));
}

void TestOvToolBarAutoHide::leavingTheWindowHidesAtTheNextPoll()
{
    setUiDelayScale(1); // the rest would hide the bar only after 3 s; the poll runs fast from before
    restInWindow();
    QCursor::setPos(inWindow(900, 200)); // right of the window
    QTRY_VERIFY_WITH_TIMEOUT(m_controller->bar()->isHidden(), 1000);
    QCOMPARE(m_log.reports, QList<bool>{false});
}

void TestOvToolBarAutoHide::heldBarStaysShown()
{
    m_controller->bar()->setAutoHideHeld(true);
    restInWindow();
    QTest::qWait(uiDelayMs(3800)); // longer than the rest that hides the bar
    QVERIFY(m_controller->bar()->isVisible());
    QVERIFY(m_log.reports.isEmpty());
    // Held only stops the rest timer: leaving the window still hides the bar.
    QCursor::setPos(inWindow(900, 200));
    QTRY_VERIFY(m_controller->bar()->isHidden());
}

void TestOvToolBarAutoHide::alwaysShownModeIgnoresThePointer()
{
    m_controller->bar()->setDisplayMode(1);
    QCursor::setPos(inWindow(900, 200));
    QTest::qWait(uiDelayMs(700)); // two polls
    QVERIFY(m_controller->bar()->isVisible());
    QVERIFY(m_log.reports.isEmpty());
}

TAMARO_TEST_MAIN(TestOvToolBarAutoHide)
#include "tst_ovtoolbarautohide.moc"
