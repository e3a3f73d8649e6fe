/*
 * Checks the side bar window's fixed answers (module type, entry page, empty query, style sheet)
 * and its reaction to page load results. The load test emits the web view's signal itself, so no
 * page has to load, and reads the outcome from captured log lines.
 */
#include "testenvironment.h"

#include <logging.h>
#include <ovwebview.h>
#include <sidebarwindow.h>

#include <QSignalSpy>
#include <QtTest>

namespace {
// A function-local static, because the sink is a plain function with no context argument to carry
// a list.
QStringList &sideBarLog()
{
    static QStringList lines;
    return lines;
}
void captureSideBarLine(const QByteArray &line)
{
    sideBarLog().append(QString::fromUtf8(line));
}
} // namespace

class TestSideBarWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useTemporaryHome(); }

    void answersAsTheLiveManagementModule();
    void aFailedPageIsOnlyLogged();
};

void TestSideBarWindow::answersAsTheLiveManagementModule()
{
    SideBarWindow panel;
    QCOMPARE(int(panel.moduleType()), 6);
    QCOMPARE(panel.entry({{QStringLiteral("liveManage"), QStringLiteral("live/index.html")}}),
             QStringLiteral("live/index.html"));
    QVERIFY(panel.extraQuery().isEmpty());
    QCOMPARE(panel.styleSheet(), QStringLiteral("background-color: rgb(36, 41, 54);"));
}

void TestSideBarWindow::aFailedPageIsOnlyLogged()
{
    setLogSink(&captureSideBarLine);
    SideBarWindow panel;
    emit panel.webView()->sigLoadFinished(false);
    // A successful load must add no line, so the count below stays at 1.
    emit panel.webView()->sigLoadFinished(true);
    setLogSink(nullptr);
    QCOMPARE(sideBarLog().filter(QStringLiteral("SideBarWindow loadUrl failed")).size(), 1);
}

TAMARO_TEST_MAIN(TestSideBarWindow)
#include "tst_sidebarwindow.moc"
