/*
 * Checks that the Qt WebEngine libraries stay out of the process until the first web view is
 * created, and that this view can then load a page and run script. Whether a library is loaded is
 * read from the process's own memory map, so the test needs Linux. The checks before the view only
 * mean something while nothing earlier in the process has loaded the engine.
 */
#include "ovwebenginepage.h"
#include "ovwebview.h"

#include <ovwebenginemodule.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// Qt wants this attribute set before the application object exists. A namespace-level initialiser
// runs before main, and the comma expression turns the void call into a value for it.
const bool engineModuleTestSharesGl = (QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts), true);

// Also returns false when the map cannot be read; the positive check after the view is created
// would then fail.
bool processHasLoaded(const char *library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

} // namespace

// The web engine's libraries come with the first web view, through the module, and its pages work.
class TestOvWebEngineModule : public QObject
{
    Q_OBJECT

private slots:
    void engineLoadsAtTheFirstView();
};

void TestOvWebEngineModule::engineLoadsAtTheFirstView()
{
    QVERIFY(!processHasLoaded("libQt5WebEngineCore"));
    QVERIFY(!processHasLoaded("libQt5WebEngineWidgets"));

    QWidget window;
    window.resize(400, 300);
    auto *view = new OvWebView(&window);
    QVERIFY(processHasLoaded("libQt5WebEngineCore"));
    QVERIFY(OvWebEngineModule::factory());

    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("page.html")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<html><head><title>module</title></head><body>module</body></html>");
    file.close();
    window.show();
    QSignalSpy finished(view, &OvWebView::loadFinished);
    view->load(QUrl::fromLocalFile(file.fileName()));
    QVERIFY(finished.wait(20000));
    QCOMPARE(finished.first().first().toBool(), true);
    QVariant title;
    // The script's result arrives through a later callback, so the title is polled below instead
    // of being compared at once.
    view->page()->runJavaScript(QStringLiteral("document.title"),
                                [&title](const QVariant &value) { title = value; });
    QTRY_COMPARE_WITH_TIMEOUT(title.toString(), QStringLiteral("module"), 10000);
}

TAMARO_TEST_MAIN(TestOvWebEngineModule)
#include "tst_ovwebenginemodule.moc"
