/*
 * Drives a frameless window through a real X server with xdotool and checks that it moves by its
 * title bar, resizes at its right edge and maximises on a double click. Before each test, init
 * puts up a fake window system and then a shown window at (100, 100), 400 by 300; the tests derive
 * their pointer targets and expected results from that geometry. cleanup releases the mouse button
 * before it destroys both. Without the xcb platform or the xdotool program the tests are skipped.
 */
#include "framelesstestwindow.h"

#include <fakewindowsystem.h>

#include <QProcess>
#include <QtTest>

namespace {

// Real pointer events through the X server, as a user's mouse would make them.
bool mouseXdotool(const QStringList &arguments)
{
    const bool ok = QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
    // execute blocks this process's event loop until xdotool ends. The wait runs the loop, so the
    // window under test can handle the pointer event before the next step.
    QTest::qWait(150);
    return ok;
}

QStringList mouseMoveTo(const QPoint &global)
{
    return {QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())};
}

} // namespace

class TestOvFramelessMouse : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void titleDragMovesTheWindow();
    void edgeDragResizesTheWindow();
    void doubleClickOnTheTitleMaximises();

private:
    // Declared before the window, so the window is destroyed first even when cleanup has not run.
    std::unique_ptr<FakeWindowSystem> m_windowSystem;
    std::unique_ptr<FramelessTestWindow> m_window;
};

void TestOvFramelessMouse::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server");
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("needs xdotool");
}

void TestOvFramelessMouse::init()
{
    m_windowSystem = std::make_unique<FakeWindowSystem>();
    m_windowSystem->setCompositing(false);
    m_window = std::make_unique<FramelessTestWindow>();
    m_window->setResizeEnable(true);
    m_window->setDblClickToMax(true);
    m_window->setMinimumSize(200, 150);
    m_window->setTitleBar(m_window->titleBar);
    m_window->setGeometry(100, 100, 400, 300);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // The tests compare absolute positions, so they may start only once the window stands where it
    // was asked to.
    QTRY_COMPARE(m_window->pos(), QPoint(100, 100));
}

void TestOvFramelessMouse::cleanup()
{
    // A test that fails between mousedown and mouseup leaves the button pressed on the server,
    // which would turn the next test's moves into drags.
    mouseXdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    m_window.reset();
    m_windowSystem.reset();
}

void TestOvFramelessMouse::titleDragMovesTheWindow()
{
    const QPoint start = m_window->titleBar->mapToGlobal(QPoint(60, 20));
    QVERIFY(mouseXdotool(mouseMoveTo(start)));
    QVERIFY(mouseXdotool({QStringLiteral("mousedown"), QStringLiteral("1")}));
    // An intermediate step makes this a real drag with motion in between. Only the end point
    // counts: (100, 100) plus (30, 40) is (130, 140).
    QVERIFY(mouseXdotool(mouseMoveTo(start + QPoint(15, 20))));
    QVERIFY(mouseXdotool(mouseMoveTo(start + QPoint(30, 40))));
    QVERIFY(mouseXdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
    QTRY_COMPARE(m_window->pos(), QPoint(130, 140));
    QCOMPARE(m_window->size(), QSize(400, 300));
    QVERIFY(!m_window->isMoving());
}

void TestOvFramelessMouse::edgeDragResizesTheWindow()
{
    // Columns run from 0 to 399, so 398 is just inside the right edge; 150 is half the height, far
    // from the corners.
    const QPoint edge = m_window->mapToGlobal(QPoint(398, 150));
    QVERIFY(mouseXdotool(mouseMoveTo(edge)));
    // The hover alone must arm the resize, so wait for it before pressing the button.
    QTRY_VERIFY(m_window->isTestResizing());
    QCOMPARE(m_window->cursor().shape(), Qt::SizeHorCursor);
    QVERIFY(mouseXdotool({QStringLiteral("mousedown"), QStringLiteral("1")}));
    QVERIFY(mouseXdotool(mouseMoveTo(edge + QPoint(25, 0))));
    QVERIFY(mouseXdotool(mouseMoveTo(edge + QPoint(50, 0))));
    QVERIFY(mouseXdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
    // The right edge follows the cursor.
    QTRY_COMPARE(m_window->geometry().right(), edge.x() + 50);
    QCOMPARE(m_window->pos(), QPoint(100, 100));
}

void TestOvFramelessMouse::doubleClickOnTheTitleMaximises()
{
    const QPoint title = m_window->titleBar->mapToGlobal(QPoint(60, 20));
    QVERIFY(mouseXdotool(mouseMoveTo(title)));
    // One xdotool call makes both clicks 50 ms apart; two calls would put the 150 ms wait of
    // mouseXdotool between them.
    QVERIFY(mouseXdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                          QStringLiteral("--delay"), QStringLiteral("50"), QStringLiteral("1")}));
    QTRY_VERIFY(m_window->isMaximized());
    QCOMPARE(m_window->titleDoubleClicks, QList<bool>({true}));
}

TAMARO_TEST_MAIN(TestOvFramelessMouse)
#include "tst_ovframelessmouse.moc"
