#include "loginfixture.h"
#include "ovlogin.h"
#include "ovloginimpl.h"
#include "ovtarnloginwindow.h"
#include "testenvironment.h"

#include <QWindow>
#include <QtTest>

// The start-up window on a real display: a raster window, so that its showing waits for no GL driver, while
// the windows after it still take GL content.
class TestOvLoginStartupWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startupWindowIsARasterWindow();

private:
    RecordingHandOver m_handOver;
};

void TestOvLoginStartupWindow::initTestCase()
{
    useTemporaryHome();
    processFakeEngine();
    OvLoginHandOver::install(&m_handOver);
}

void TestOvLoginStartupWindow::startupWindowIsARasterWindow()
{
    OvLogin login;
    login.setAutoDelete(false);
    login.show();
    OvTarnLoginWindow *window = login.impl()->window();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->windowHandle()->surfaceType(), QSurface::RasterSurface);

    QVERIFY(!QCoreApplication::testAttribute(Qt::AA_ForceRasterWidgets));
    QWidget later;
    later.winId();
    QCOMPARE(later.windowHandle()->surfaceType(), QSurface::RasterGLSurface);
    delete window;
}

TAMARO_TEST_MAIN(TestOvLoginStartupWindow)
#include "tst_ovloginstartupwindow.moc"
