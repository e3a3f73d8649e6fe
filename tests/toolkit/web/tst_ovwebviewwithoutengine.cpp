/*
 * Drives two web views through their usual calls while the engine module cannot be found. The log
 * sink and the bad module path are set before any view exists, and the captured log lines, signal
 * spies and getters then show that nothing loaded, ran or attached.
 */
#include "ovwebenginepage.h"
#include "ovwebview.h"

#include <logging.h>
#include <ovwebenginemodule.h>

#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// The log sink is a plain function without captures, so the lines it collects live in a static
// list.
QStringList &loggedLines()
{
    static QStringList lines;
    return lines;
}

void captureLine(const QByteArray &line)
{
    loggedLines().append(QString::fromUtf8(line));
}

// Counts lines, not occurrences: a line holding the text twice counts once.
int linesHolding(const QString &text)
{
    return int(std::count_if(loggedLines().cbegin(), loggedLines().cend(),
                             [&text](const QString &line) { return line.contains(text); }));
}

} // namespace

// A client whose web engine module is missing says so once and shows empty web views; nothing crashes.
class TestOvWebViewWithoutEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void viewsStayEmpty();

private:
    QTemporaryDir dir;
};

void TestOvWebViewWithoutEngine::initTestCase()
{
    setLogSink(&captureLine);
    // The temporary folder is new and empty, so nothing can exist at this path.
    OvWebEngineModule::setModulePath(dir.filePath(QStringLiteral("missing/OvWebEngine")));
}

void TestOvWebViewWithoutEngine::cleanupTestCase()
{
    setLogSink(nullptr);
}

void TestOvWebViewWithoutEngine::viewsStayEmpty()
{
    QWidget window;
    auto *first = new OvWebView(&window);
    auto *second = new OvWebView(&window);
    QVERIFY(!OvWebEngineModule::factory());
    // Two views and a direct factory() call have asked for the module by now, yet only one line is
    // logged.
    QCOMPARE(linesHolding(QStringLiteral("no web engine module")), 1);
    window.show();

    QSignalSpy started(first, &OvWebView::sigLoadStarted);
    QSignalSpy finished(first, &OvWebView::loadFinished);
    first->load(QUrl(QStringLiteral("https://example.com/page.html")));
    QCOMPARE(linesHolding(QStringLiteral("OvWebView::load refused without the web engine")), 1);
    bool answered = false;
    // page() has to return a usable object even without an engine; the script's callback is simply
    // not called.
    first->page()->runJavaScript(QStringLiteral("1"), [&answered](const QVariant &) { answered = true; });
    QObject replacement;
    second->registerWebChannelObject(QStringLiteral("bridge"), &replacement);
    second->setPage(new OvWebEnginePage(second));
    second->reload();
    // Lets queued signals arrive before their absence is checked.
    QCoreApplication::processEvents();
    QVERIFY(started.isEmpty());
    QVERIFY(finished.isEmpty());
    QVERIFY(!answered);
    QVERIFY(first->url().isEmpty());
    // Registering an object leaves no bridge behind when there is no engine.
    QVERIFY(!second->bridgeObject());
    QVERIFY(!second->isBridgeAttached());
    QVERIFY(!first->isOnConfiguredPage());
    first->close();
    second->close();
}

TAMARO_TEST_MAIN(TestOvWebViewWithoutEngine)
#include "tst_ovwebviewwithoutengine.moc"
