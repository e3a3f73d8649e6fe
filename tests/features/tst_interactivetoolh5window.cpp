// The interactive tool web window on a local page: the page's close links, the end time told to the page,
// the answer-submitted view and the page's own origin.
#include "testenvironment.h"

#include <answerfinishedwidget.h>
#include <h5manager.h>
#include <imagebutton.h>
#include <interactivetoolh5window.h>
#include <logging.h>
#include <ovwebenginepage.h>
#include <ovwebview.h>

#include <QFile>
#include <QResource>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The page reports what it does as console lines starting with "tool-page:", which the tests look
// for in the captured log. The ready line carries the query, so a wait can tell one load from
// another, and timeIsEnd both logs its argument and returns a text, so the call and its result can
// be checked apart. One link leads to another host, the other is relative and resolves to the file
// beside the page.
const char toolPage[] =
    "<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body>\n"
    "<a id=\"out\" href=\"https://elsewhere.invalid/page\">out</a>\n"
    "<a id=\"next\" href=\"next.html\">next</a>\n"
    "<script>\n"
    "window.timeIsEnd = function (t) { console.log('tool-page: timeIsEnd ' + t); return 'ended ' + t; };\n"
    "console.log('tool-page: ready ' + location.search);\n"
    "</script></body></html>\n";

const char nextPage[] =
    "<!DOCTYPE html><html><body><script>console.log('tool-page: next');</script></body></html>\n";

// A function-local static is built on first use, so the list exists whenever the log sink first
// runs. It is shared by the whole process, which is why init empties it.
QStringList &pageLog()
{
    static QStringList lines;
    return lines;
}
void keepPageLine(const QByteArray &line)
{
    pageLog().append(QString::fromUtf8(line));
}
// Matches part of a line, so whatever the logger puts around a message does not matter. A short
// text also matches inside a longer one: "Q-1" would be found in "Q-10".
bool loggedLine(const QString &text)
{
    for (const QString &line : pageLog()) {
        if (line.contains(text))
            return true;
    }
    return false;
}

} // namespace

// Each test gets a fresh window from init, loads the local page with openPage and then acts from
// the page's side through navigate or a script. Results come back by two roads: signals caught by
// spies, and log lines gathered in pageLog. Both arrive later than the script call that causes
// them, so the tests wait for them before they compare exact state.
class TestInteractiveToolH5Window : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void formAndSize();
    void closeLinksRaiseTheirSignals_data();
    void closeLinksRaiseTheirSignals();
    void closeButtonHidesAndTells();
    void endTimeReachesThePage();
    void answerSubmittedEarlyIsConfirmedAtOnce();
    void mainFrameStaysOnThePagesOrigin();

private:
    void openPage(const QString &query = QStringLiteral("?questionnaireId=Q-1"));
    void navigate(const QString &address);

    // Declared before the window, so it is destroyed after it: the temporary directory and the
    // page files outlast the window that loads them.
    QTemporaryDir dir;
    QString page;
    std::unique_ptr<InteractiveToolH5Window> window;
};

void TestInteractiveToolH5Window::initTestCase()
{
    useTemporaryHome();
    QVERIFY(dir.isValid());
    // Both pairs decay to two character pointers, which gives the list a single element type. Each
    // file is flushed and closed when its QFile leaves the loop body, so the pages are complete on
    // disk before a window loads them.
    for (const auto &file : {std::make_pair("tool.html", toolPage), std::make_pair("next.html", nextPage)}) {
        QFile out(dir.filePath(QLatin1String(file.first)));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file.second);
    }
    // Kept as URL text, not as a path, so that openPage can add a query by plain joining.
    page = QUrl::fromLocalFile(dir.filePath(QStringLiteral("tool.html"))).toString();
    setLogSink(&keepPageLine);
    // The client's link handler: the engine then knows the in-page link words as links, not as addresses
    // of another program.
    H5Manager::instance()->init();
    // The window's sheet and pictures come from the kit's bundle, as in the client.
    QVERIFY(QResource::registerResource(qEnvironmentVariable("TAMARO_BIN_DIR") +
                                        QStringLiteral("/OvMeetingkit.rcc")));
}

void TestInteractiveToolH5Window::init()
{
    // Lines left by the previous test's page would satisfy this test's waits at once.
    pageLog().clear();
    window = std::make_unique<InteractiveToolH5Window>();
    // The child widgets' isVisible is true only while the window itself is shown, and several
    // tests rely on that.
    window->show();
}

void TestInteractiveToolH5Window::cleanup()
{
    window.reset();
    // Objects released with deleteLater would otherwise wait for an event loop. Delivering the
    // deletions here keeps one test's leftovers out of the next.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestInteractiveToolH5Window::openPage(const QString &query)
{
    window->loadUrl(page + query);
    // The query is part of the awaited text, so a ready line from a page opened earlier with
    // another query does not end the wait.
    QTRY_VERIFY_WITH_TIMEOUT(loggedLine(QStringLiteral("tool-page: ready ") + query), 20000);
}

void TestInteractiveToolH5Window::navigate(const QString &address)
{
    // The script starts the navigation from inside the page, as a link there would, and returns
    // before it has happened. The address goes into a single-quoted string, so it must not contain
    // a single quote.
    window->webView()->page()->runJavaScript(QStringLiteral("location.href = '%1';").arg(address));
}

void TestInteractiveToolH5Window::formAndSize()
{
    QCOMPARE(window->size(), QSize(700, 460));
    QCOMPARE(window->objectName(), QStringLiteral("InteractiveToolH5Window"));
    QVERIFY(window->testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(window->windowFlags().testFlag(Qt::SubWindow));
    QCOMPARE(window->closeButton()->size(), QSize(20, 20));
    QCOMPARE(window->closeButton()->accessibleName(), QStringLiteral("关闭"));
    window->setTitle(QStringLiteral("答题"));
    QCOMPARE(window->windowTitle(), QStringLiteral("答题"));
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("lb_title"))->text(), QStringLiteral("答题"));
    QVERIFY(!window->answerFinishedWidget()->isVisible());
}

void TestInteractiveToolH5Window::closeLinksRaiseTheirSignals_data()
{
    // The two counts say how often each signal is expected. quizReports lists the argument of
    // every sigQuizDidSubmitted in order: 1 for an answer before the end, 0 for an ordinary one, 2
    // for none.
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("hides");
    QTest::addColumn<int>("evaluations");
    QTest::addColumn<QList<int>>("quizReports");
    QTest::newRow("result closed") << "ameral-close://closepublishanswer" << 1 << 0 << QList<int>();
    QTest::newRow("evaluation") << "ameral-close://submitevaluation" << 0 << 1 << QList<int>();
    QTest::newRow("answer before the end")
        << "ameral-close://submitanswer/time=before" << 0 << 0 << QList<int>{1};
    QTest::newRow("answer") << "ameral-close://submitanswer" << 0 << 0 << QList<int>{0};
    QTest::newRow("no answer") << "ameral-close://nosubmitanswer" << 0 << 0 << QList<int>{2};
    // Upper case must give the same report, 1, as the lower-case row: the link words are compared
    // without regard to case.
    QTest::newRow("capitals") << "AMERAL-CLOSE://SUBMITANSWER/TIME=BEFORE" << 0 << 0 << QList<int>{1};
    // The second link sits in the query of the first, and both count: one hide and one evaluation
    // from a single navigation.
    QTest::newRow("two links") << "ameral-close://closepublishanswer?next=ameral-close://submitevaluation"
                               << 1 << 1 << QList<int>();
}

void TestInteractiveToolH5Window::closeLinksRaiseTheirSignals()
{
    QFETCH(QString, link);
    QFETCH(int, hides);
    QFETCH(int, evaluations);
    QFETCH(QList<int>, quizReports);
    openPage();
    QSignalSpy hidden(window.get(), &InteractiveToolH5Window::sigHideQuizWindow);
    QSignalSpy evaluated(window.get(), &InteractiveToolH5Window::sigEvaluationDidSubmitted);
    QSignalSpy answered(window.get(), &InteractiveToolH5Window::sigQuizDidSubmitted);
    navigate(link);
    // Waits for at least the expected total, for example 1 + 1 + 0 = 2 for "two links". The
    // separate exact counts follow below.
    QTRY_VERIFY_WITH_TIMEOUT(hidden.size() + evaluated.size() + answered.size() >=
                                 hides + evaluations + quizReports.size(),
                             10000);
    // The page was not left: it still answers.
    window->webView()->page()->runJavaScript(
        QStringLiteral("console.log('tool-page: still ' + location.search)"));
    // This further round trip to the page also gives surplus signals time to arrive before the
    // counts are compared.
    QTRY_VERIFY(loggedLine(QStringLiteral("tool-page: still ?questionnaireId=Q-1")));
    QCOMPARE(hidden.size(), hides);
    QCOMPARE(evaluated.size(), evaluations);
    QList<int> reports;
    for (const QList<QVariant> &arguments : answered)
        reports.append(arguments.first().toInt());
    QCOMPARE(reports, quizReports);
    // Only the page's close link hides the window.
    QCOMPARE(window->isVisible(), hides == 0);
}

void TestInteractiveToolH5Window::closeButtonHidesAndTells()
{
    QSignalSpy hidden(window.get(), &InteractiveToolH5Window::sigHideQuizWindow);
    QTest::mouseClick(window->closeButton(), Qt::LeftButton);
    QCOMPARE(hidden.size(), 1);
    QVERIFY(!window->isVisible());
}

void TestInteractiveToolH5Window::endTimeReachesThePage()
{
    openPage();
    window->setEndTime(QStringLiteral("1767225600000"));
    QTRY_VERIFY(loggedLine(QStringLiteral("tool-page: timeIsEnd 1767225600000")));
    // The first line shows that the page's function ran, this one that its return value came back
    // to the window.
    QTRY_VERIFY(
        loggedLine(QStringLiteral("InteractiveToolH5Window::setEndTime, js result: ended 1767225600000")));
}

void TestInteractiveToolH5Window::answerSubmittedEarlyIsConfirmedAtOnce()
{
    openPage();
    QSignalSpy answered(window.get(), &InteractiveToolH5Window::sigQuizDidSubmitted);
    navigate(QStringLiteral("ameral-close://submitanswer/time=before"));
    QTRY_COMPARE(answered.size(), 1);
    // The answer is confirmed at once, and again at the next showing.
    QVERIFY(window->answerFinishedWidget()->isVisible());
    // The confirmation takes the place of the web view, so one is visible exactly when the other
    // is not.
    QVERIFY(!window->webView()->isVisible());
    window->hide();
    window->show();
    QVERIFY(window->answerFinishedWidget()->isVisible());
    QVERIFY(!window->webView()->isVisible());
    const QStringList labels{
        window->answerFinishedWidget()->findChild<QLabel *>(QStringLiteral("labelFinished"))->text(),
        window->answerFinishedWidget()->findChild<QLabel *>(QStringLiteral("labelResult"))->text()};
    QCOMPARE(labels,
             (QStringList{QStringLiteral("答案提交成功"), QStringLiteral("请等待主持人公布答题结果")}));
    // The same address again keeps the view; it is not reloaded.
    pageLog().clear();
    // The log was emptied just before, so a load line found afterwards could come only from this
    // call or the showing that follows.
    window->loadUrl(page + QStringLiteral("?questionnaireId=Q-1"));
    window->hide();
    window->show();
    QVERIFY(window->answerFinishedWidget()->isVisible());
    QVERIFY(!loggedLine(QStringLiteral("OvWebView::load")));
    // Another address clears it.
    openPage(QStringLiteral("?questionnaireId=Q-2"));
    QVERIFY(!window->answerFinishedWidget()->isVisible());
    QTRY_VERIFY(window->webView()->isVisible());
}

void TestInteractiveToolH5Window::mainFrameStaysOnThePagesOrigin()
{
    openPage();
    window->webView()->page()->runJavaScript(QStringLiteral("document.getElementById('out').click();"));
    QTRY_VERIFY(
        loggedLine(QStringLiteral("InteractiveToolH5WebEnginePage::acceptNavigationRequest refused")));
    // Checked after the refusal has been logged. Earlier it would pass simply because the click
    // had not been handled yet.
    QVERIFY(window->webView()->url().toString().startsWith(page));
    window->webView()->page()->runJavaScript(QStringLiteral("document.getElementById('next').click();"));
    // The neighbouring file is still reachable, so the refusal above concerns the other host and
    // not links as such.
    QTRY_VERIFY_WITH_TIMEOUT(loggedLine(QStringLiteral("tool-page: next")), 10000);
}

TAMARO_TEST_MAIN(TestInteractiveToolH5Window)
#include "tst_interactivetoolh5window.moc"
