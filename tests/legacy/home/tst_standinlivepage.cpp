// The older live page on the build's stand-in engine library under a real display: the server
// configuration's live list loads, and its invitation-code link ends in the file the user chose.

#include "standinadaptor.h"

#include <filechooser.h>
#include <mylivepage.h>
#include <ovresourcemanager.h>
#include <ovwebview.h>
#include <rooksdkadaptor.h>
#include <rooksdkmetatypes.h>

#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

namespace {
// Set before main runs, because Qt needs the attribute before the application object is built.
const bool standInLiveShareGl = (QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts), true);
} // namespace

class TestStandInLivePage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void invitationCodesEndInTheChosenFile();

private:
    StandInAdaptor m_standIn{StandInAdaptor::ProcessAdaptor};
};

void TestStandInLivePage::initTestCase()
{
    registerRookSdkMetaTypes();
    QVERIFY(m_standIn.start());
    QVERIFY(m_standIn.signInWithDemoToken());
}

void TestStandInLivePage::cleanupTestCase()
{
    m_standIn.stop();
}

// Follows one click from the page's script through the file chooser to the bytes on disk.
void TestStandInLivePage::invitationCodesEndInTheChosenFile()
{
    // The chooser and the temporary folder are declared before the page, so both are destroyed
    // after it.
    FakeFileChooser chooser;
    QTemporaryDir targets;
    chooser.saveFile = targets.filePath(QStringLiteral("codes.txt"));
    // The braces matter: with round brackets around QString() this line would declare a function
    // instead of a page.
    MyLivePage page{QString()};
    page.resize(640, 400);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The spy is made before the reload, so the load cannot finish unseen.
    QSignalSpy finished(page.webView(), &OvWebView::sigLoadFinished);
    page.reload();
    QVERIFY(finished.wait(20000));
    QCOMPARE(finished.first().first().toBool(), true);
    // Only the end of the path is compared, which leaves the server's host and port free.
    QVERIFY(page.webView()->url().path().endsWith(QLatin1String("/rooksdk-web/live/list.html")));
    QCOMPARE(QUrlQuery(page.webView()->url()).queryItemValue(QStringLiteral("lang")),
             QStringLiteral("zh-CN"));
    const QString folder = qEnvironmentVariable("TAMARO_SCREENSHOT_DIR");
    // Pixel (20, 30) stays white until text is painted. The result of the wait is not checked, so
    // a slow paint affects only the screenshot.
    if (!folder.isEmpty()) {
        // The view paints a moment after the load: wait for its first text.
        TamaroTest::waitFor([&] { return page.grab().toImage().pixelColor(20, 30) != QColor(Qt::white); },
                            5000);
        page.grab().save(folder + QStringLiteral("/standin-livelist.png"));
    }

    page.webView()->page()->runJavaScript(QStringLiteral("document.getElementById('codes').click();"));
    // The script runs asynchronously in the web page, so the request has to be waited for.
    QTRY_COMPARE_WITH_TIMEOUT(chooser.requests.size(), 1, 10000);
    // The suggested name differs from the chosen codes.txt, so this checks the suggestion while
    // the read below checks the user's choice.
    QVERIFY(chooser.requests.first().path.endsWith(QStringLiteral("/邀请码.txt")));
    QFile saved(chooser.saveFile);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // Compares the whole file as UTF-8: a heading line, three codes and a final line break.
    QCOMPARE(QString::fromUtf8(saved.readAll()),
             QStringLiteral("演示直播 L1 邀请码\nL1-4821\nL1-7306\nL1-9154\n"));
}

TAMARO_TEST_MAIN(TestStandInLivePage)
#include "tst_standinlivepage.moc"
