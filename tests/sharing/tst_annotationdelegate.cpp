/*
 * Checks on a real display what annotationdelegate writes to disk and when its overlay catches the
 * pointer. The first three tests set up a controller without showing anything to a user, call
 * saveAnnotatedScreen and read the PNG back, or check that no file appeared. The last one switches
 * annotation on, sends actions to the overlay and reads the window's input shape after each step.
 * Its steps build on one another, so their order matters.
 */
#include "servershape.h"
#include "testenvironment.h"

#include <annotationdelegate.h>
#include <annotationpresenter.h>
#include <filechooser.h>

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

// The own share's picture is grabbed from the display: a real X screen.
class TestAnnotationDelegate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void savesTheOverlayAreaAsPng();
    void savesTheWholeSharedScreen();
    void savesNothingWithoutPathOrScreen_data();
    void savesNothingWithoutPathOrScreen();
    void theOverlayTakesThePointerOnlyWhileItDraws();

private:
    QTemporaryDir m_dir;
};

void TestAnnotationDelegate::initTestCase()
{
    useTemporaryHome();
    QVERIFY(m_dir.isValid());
    QVERIFY(QGuiApplication::primaryScreen());
}

void TestAnnotationDelegate::savesTheOverlayAreaAsPng()
{
    annotationdelegate controller(nullptr, 12, 48, false, new AnnotationPresenter(nullptr));
    const QPoint origin = QGuiApplication::primaryScreen()->geometry().topLeft();
    // The offset from the screen's own corner keeps the area on the primary screen even when that
    // screen does not start at 0,0.
    controller.setOverlayGeometry(origin.x() + 10, origin.y() + 20, 120, 80);
    const QString file = m_dir.filePath(QStringLiteral("area.png"));
    QVERIFY(controller.saveAnnotatedScreen(file));
    const QImage picture(file);
    QVERIFY(!picture.isNull());
    // The picture is measured in device pixels: at a ratio of 2 the file is 240 x 160, and
    // dividing gives 120 x 80 again.
    QCOMPARE(picture.size() / QGuiApplication::primaryScreen()->devicePixelRatio(), QSize(120, 80));
}

void TestAnnotationDelegate::savesTheWholeSharedScreen()
{
    annotationdelegate controller(nullptr, 12, 48, false, new AnnotationPresenter(nullptr));
    QScreen *screen = QGuiApplication::primaryScreen();
    controller.setScreenName(screen->name());
    // No overlay geometry is set here, so the size expected below can only come from the named
    // screen.
    controller.setTarget(nullptr, true, false, false);
    const QString file = m_dir.filePath(QStringLiteral("screen.png"));
    QVERIFY(controller.saveAnnotatedScreen(file));
    QCOMPARE(QImage(file).size() / screen->devicePixelRatio(), screen->geometry().size());
}

void TestAnnotationDelegate::savesNothingWithoutPathOrScreen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("screen");
    QTest::newRow("cancelled") << ""
                               << "";
    QTest::newRow("no such screen") << "nowhere.png"
                                    << "NO-SUCH-SCREEN";
}

void TestAnnotationDelegate::savesNothingWithoutPathOrScreen()
{
    QFETCH(QString, name);
    QFETCH(QString, screen);
    annotationdelegate controller(nullptr, 12, 48, false, new AnnotationPresenter(nullptr));
    controller.setScreenName(screen);
    controller.setTarget(nullptr, true, false, false);
    // An empty name must stay an empty path, because joining it to the folder would give a path
    // that is not empty.
    const QString file = name.isEmpty() ? QString() : m_dir.filePath(name);
    QVERIFY(!controller.saveAnnotatedScreen(file));
    if (!file.isEmpty())
        QVERIFY(!QFile::exists(file));
}

void TestAnnotationDelegate::theOverlayTakesThePointerOnlyWhileItDraws()
{
    FakeFileChooser chooser;
    annotationdelegate controller(nullptr, 12, 48, false, new AnnotationPresenter(nullptr));
    controller.setOverlayGeometry(40, 30, 300, 200);
    controller.setTarget(nullptr, false, false, false);
    Annotation *overlay = controller.overlay();
    QVERIFY(QTest::qWaitForWindowExposed(overlay));
    // The input shape is compared in device pixels, so 300 x 200 at a ratio of 2 is expected as
    // 600 x 400.
    const QList<QRect> whole{QRect(QPoint(0, 0), overlay->size() * overlay->devicePixelRatioF())};
    // Switched off, the pointer reaches the shared screen below.
    QVERIFY(inputShape(overlay->winId()).isEmpty());
    controller.onAnnotationSwitch(true);
    QCOMPARE(inputShape(overlay->winId()), whole);
    // Mouse gives the pointer back although annotation is still switched on; picking a drawing
    // tool such as Eraser takes it again.
    overlay->recvAction(Mouse);
    QVERIFY(inputShape(overlay->winId()).isEmpty());
    overlay->recvAction(Eraser);
    QCOMPARE(inputShape(overlay->winId()), whole);
    overlay->recvAction(Save);
    QVERIFY(inputShape(overlay->winId()).isEmpty());
    // After Save the shape stays empty until this call. The test makes the call itself instead of
    // waiting for it.
    controller.timedelayShowToolBar();
    QCOMPARE(inputShape(overlay->winId()), whole);
}

TAMARO_TEST_MAIN(TestAnnotationDelegate)
#include "tst_annotationdelegate.moc"
