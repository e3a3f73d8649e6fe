// The older management-platform page: its texts, and the console opened at every click without account data.
#include "testenvironment.h"
#include "urlcatcher.h"

#include <managersettingpage.h>

#include <QLabel>
#include <QPushButton>
#include <ovthemeconfig.h>

#include <QtTest>

// Clicks the page's button and compares the opened addresses with the one the page class itself
// reports, then checks the fixed size and that the labels have text. No adaptor or sign-in is set
// up, as the page is built without either.
class TestManagerSettingPage : public QObject
{
    Q_OBJECT

private slots:
    // The application registers the meeting-kit bundle before any page is built.
    void initTestCase()
    {
        useTemporaryHome();
        OvThemeConfig::instance();
    }
    void everyClickOpensTheConsole();
    void formAtItsSize();
};

void TestManagerSettingPage::everyClickOpensTheConsole()
{
    ManagerSettingPage page;
    page.show();
    // Has to exist before the first click, since the addresses opened are read from its list.
    UrlCatcher catcher;
    auto *enter = page.findChild<QPushButton *>(QStringLiteral("enter_button"));
    QCOMPARE(enter->text(), QStringLiteral("立即进入"));
    QTest::mouseClick(enter, Qt::LeftButton);
    QTest::mouseClick(enter, Qt::LeftButton);
    const QUrl console(ManagerSettingPage::consoleAddress());
    QCOMPARE(console.scheme(), QStringLiteral("https"));
    QCOMPARE(console.path(), QStringLiteral("/console"));
    QVERIFY(console.query().isEmpty());
    // Two clicks must give two equal entries, so the page neither blocks a repeated click nor adds
    // anything that varies between them.
    QCOMPARE(catcher.opened, (QList<QUrl>{console, console}));
}

void TestManagerSettingPage::formAtItsSize()
{
    ManagerSettingPage page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(page.size(), QSize(496, 354));
    QCOMPARE(page.findChild<QWidget *>(QStringLiteral("backgroundWidget"))->height(), 62);
    for (const char *name : {"new_title_label", "title_label", "desc_label"})
        QVERIFY2(!page.findChild<QLabel *>(QLatin1String(name))->text().isEmpty(), name);
    // The picture is saved only when the variable names a folder; the checks above do not depend
    // on it.
    const QString folder = qEnvironmentVariable("TAMARO_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        page.grab().save(folder + QStringLiteral("/managersettingpage.png"));
}

TAMARO_TEST_MAIN(TestManagerSettingPage)
#include "tst_managersettingpage.moc"
