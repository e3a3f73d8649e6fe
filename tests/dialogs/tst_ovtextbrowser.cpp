// The licence viewer: plain text with its line breaks, a fixed size, a failed load leaving the text, and
// closing that only hides.
#include "testenvironment.h"

#include <ovtextbrowser.h>

#include <QLabel>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

// Drives the licence viewer through its public calls and its named child widgets; every slot
// builds its own viewer, so no state passes between them. Content is checked by pairing the result
// of loadTextFile with what text() holds afterwards. Window behaviour is checked by sending clicks
// and events and reading back size, visibility and scroll bar policy. initTestCase switches to a
// temporary home before the first viewer exists.
class TestOvTextBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useTemporaryHome(); }
    void showsTheFileAsPlainText();
    void unreadableFileLeavesTheTextAndSaysSo();
    void sizeIsFixed();
    void closingHidesAndKeepsTheText();
    void scrollBarShowsOnlyUnderThePointer();
    void licenceLineShowsOnALeftPress();
};

void TestOvTextBrowser::showsTheFileAsPlainText()
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("notice.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The tags must come back literally and the CR LF pair as a single line feed, so the expected
    // text below is not byte for byte what is written here.
    file.write("<b>not bold</b>\r\nsecond line\n许可\n");
    file.close();
    OvTextBrowser viewer;
    QVERIFY(viewer.loadTextFile(file.fileName()));
    QCOMPARE(viewer.text(), QStringLiteral("<b>not bold</b>\nsecond line\n许可\n"));

    QVERIFY(viewer.loadTextFile(QStringLiteral(":/res/LICENSE.LGPLv3.txt")));
    QVERIFY(viewer.text().contains(QStringLiteral("Version 3, 29 June 2007")));
    QVERIFY(viewer.text().contains(QLatin1Char('\n')));
}

void TestOvTextBrowser::unreadableFileLeavesTheTextAndSaysSo()
{
    OvTextBrowser viewer;
    QVERIFY(viewer.loadTextFile(QStringLiteral(":/res/LICENSE.LGPLv3.txt")));
    const QString before = viewer.text();
    QVERIFY(!viewer.loadTextFile(QStringLiteral("/nonexistent/licence.txt")));
    QCOMPARE(viewer.text(), before);
    // A viewer that never loaded anything must stay empty, so no error message may land in the
    // text itself.
    OvTextBrowser empty;
    QVERIFY(!empty.loadTextFile(QStringLiteral("/nonexistent/licence.txt")));
    QVERIFY(empty.text().isEmpty());
}

void TestOvTextBrowser::sizeIsFixed()
{
    OvTextBrowser viewer;
    viewer.show();
    QCOMPARE(viewer.size(), QSize(500, 560));
    // This asks for more width and less height at once, so both the upper and the lower limit are
    // tried.
    viewer.resize(800, 300);
    QCOMPARE(viewer.size(), QSize(500, 560));
    QCOMPARE(viewer.windowTitle(), QStringLiteral("license"));
}

void TestOvTextBrowser::closingHidesAndKeepsTheText()
{
    // QPointer turns null when the viewer is destroyed, so the later check on it shows that
    // closing did not delete it.
    QPointer<OvTextBrowser> viewer(new OvTextBrowser);
    QVERIFY(viewer->loadTextFile(QStringLiteral(":/res/LICENSE.LGPLv3.txt")));
    viewer->show();
    QTest::mouseClick(viewer->findChild<QPushButton *>(QStringLiteral("bt_close")), Qt::LeftButton);
    QVERIFY(!viewer->isVisible());
    QCoreApplication::processEvents();
    QVERIFY(viewer);
    viewer->show();
    QVERIFY(viewer->text().contains(QStringLiteral("GNU LESSER GENERAL PUBLIC LICENSE")));
    delete viewer;
}

void TestOvTextBrowser::scrollBarShowsOnlyUnderThePointer()
{
    OvTextBrowser viewer;
    auto *browser = viewer.findChild<QTextBrowser *>(QStringLiteral("textBrowser"));
    QCOMPARE(browser->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Sending the event by hand keeps the result independent of where the real pointer is.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&viewer, &enter);
    QCOMPARE(browser->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&viewer, &leave);
    QCOMPARE(browser->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(browser->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

void TestOvTextBrowser::licenceLineShowsOnALeftPress()
{
    QLabel line(QStringLiteral("licence"));
    int shown = 0;
    OvTextBrowser::showLicenceOnPress(&line, [&shown] { ++shown; });
    QTest::mousePress(&line, Qt::RightButton);
    QCOMPARE(shown, 0);
    QTest::mousePress(&line, Qt::LeftButton);
    QCOMPARE(shown, 1);
}

TAMARO_TEST_MAIN(TestOvTextBrowser)
#include "tst_ovtextbrowser.moc"
