// The settings window: it closes by its button and by Escape, and each page request opens the page named or,
// for a page not built yet, nothing.

#include <imagebutton.h>
#include <ovsettingspage.h>

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

class TestOvSettingsPage : public QObject
{
    Q_OBJECT
private slots:
    void closes_data();
    void closes();
    void pagesOpenWhatTheyName_data();
    void pagesOpenWhatTheyName();
    void signOutIsReported();
};

void TestOvSettingsPage::closes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("home, close button") << 1 << false;
    QTest::newRow("home, escape") << 1 << true;
    QTest::newRow("meeting, close button") << 2 << false;
    QTest::newRow("meeting, escape") << 2 << true;
}

void TestOvSettingsPage::closes()
{
    QFETCH(int, mode);
    QFETCH(bool, byEscape);
    OvSettingsPage window(mode);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *close = window.findChild<ImageButton *>(QStringLiteral("bt_close"));
    QVERIFY(close);
    QCOMPARE(close->accessibleName(), QStringLiteral("关闭"));
    if (byEscape)
        QTest::keyClick(&window, Qt::Key_Escape);
    else
        QTest::mouseClick(close, Qt::LeftButton);
    QTRY_VERIFY(!window.isVisible());
    // Closing only hides it: it opens again.
    window.show();
    QVERIFY(window.isVisible());
}

void TestOvSettingsPage::pagesOpenWhatTheyName_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("account");
    QTest::newRow("meeting room") << 0 << false;
    QTest::newRow("ai video") << 1 << false;
    QTest::newRow("account") << 2 << true;
    QTest::newRow("video") << 3 << false;
}

void TestOvSettingsPage::pagesOpenWhatTheyName()
{
    QFETCH(int, type);
    QFETCH(bool, account);
    OvSettingsPage window(1);
    window.showPageByType(type);
    QCOMPARE(window.currentPageType(), type);
    QWidget *page = window.findChild<QStackedWidget *>(QStringLiteral("setStackedWidget"))->currentWidget();
    if (account) {
        QCOMPARE(page, window.accountPage());
        return;
    }
    // A page not built yet shows nothing in its place, no stand-in text.
    QVERIFY(page->findChildren<QWidget *>().isEmpty());
}

void TestOvSettingsPage::signOutIsReported()
{
    OvSettingsPage window(1);
    QSignalSpy logout(&window, &OvSettingsPage::sigLogout);
    window.showPageByType(2);
    window.show();
    QTest::mouseClick(window.accountPage()->findChild<QPushButton *>(QStringLiteral("bt_logout")),
                      Qt::LeftButton);
    QCOMPARE(logout.size(), 1);
}

TAMARO_TEST_MAIN(TestOvSettingsPage)
#include "tst_ovsettingspage.moc"
