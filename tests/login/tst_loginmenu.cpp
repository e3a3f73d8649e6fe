// The older pre-login windows' menu: its entries under the cloud switches at start and after updates, its
// place under the anchor, and its look with and without desktop composition.

#include "../dialogs/cloudvalues.h"
#include "fakewindowsystem.h"
#include "loginfixture.h"
#include "loginmenu.h"
#include "pages/loginpagetesthelpers.h"
#include "testenvironment.h"

#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QWidgetAction>
#include <QtTest>

namespace {
// Keeps the menu's order, so comparing the result checks the position of the entries as well as
// their presence.
QStringList entryTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts << action->text();
    return texts;
}
} // namespace

// Each test builds its own menu, but the cloud values live outside it and carry over from one test
// to the next. For that reason they are set before a menu is built, and the tests rely on init
// having switched both optional entries off.
class TestLoginMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void entriesFollowTheSwitchesAtStart_data();
    void entriesFollowTheSwitchesAtStart();
    void laterUpdatesInsertAndRemoveEntries_data();
    void laterUpdatesInsertAndRemoveEntries();
    void entriesReportTheirChoice();
    void opensCentredUnderItsAnchor();
    void shadowOnlyWithComposition_data();
    void shadowOnlyWithComposition();

private:
    // Outlives the menus, which are locals of the tests. It also serves as the anchor wherever the
    // position does not matter.
    QWidget m_owner;
};

void TestLoginMenu::initTestCase()
{
    useTemporaryHome();
}

void TestLoginMenu::init()
{
    setCloudValues({{"showMineAbout", "false"}, {"showServerConfig", "false"}});
}

void TestLoginMenu::entriesFollowTheSwitchesAtStart_data()
{
    QTest::addColumn<QString>("about");
    QTest::addColumn<QString>("server");
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("both") << "true"
                          << "true" << QStringList{"关于", "设置服务器", "设置代理"};
    QTest::newRow("neither") << "false"
                             << "false" << QStringList{"设置代理"};
    QTest::newRow("about only") << "true"
                                << "false" << QStringList{"关于", "设置代理"};
    // Only the exact text "true" switches an entry on; "TRUE" and "1" both count as off, which
    // leaves the proxy entry alone.
    QTest::newRow("exact text only") << "TRUE"
                                     << "1" << QStringList{"设置代理"};
}

void TestLoginMenu::entriesFollowTheSwitchesAtStart()
{
    QFETCH(QString, about);
    QFETCH(QString, server);
    QFETCH(QStringList, entries);
    // Must come before the menu is built, since this test covers what the constructor reads and
    // not later updates.
    setCloudValues({{"showMineAbout", about}, {"showServerConfig", server}});
    LoginMenu menu(&m_owner, &m_owner);
    QCOMPARE(entryTexts(menu.menu()), entries);
    QCOMPARE(menu.menu()->parentWidget(), &m_owner);
}

void TestLoginMenu::laterUpdatesInsertAndRemoveEntries_data()
{
    QTest::addColumn<QStringList>("updates"); // key=value, in order
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("about above the proxy")
        << QStringList{"showMineAbout=true"} << QStringList{"关于", "设置代理"};
    // The about entry arrives last yet must land on top, so entries are placed by kind and not by
    // time of arrival.
    QTest::newRow("about above the server") << QStringList{"showServerConfig=true", "showMineAbout=true"}
                                            << QStringList{"关于", "设置服务器", "设置代理"};
    QTest::newRow("server twice is one entry")
        << QStringList{"showServerConfig=true", "showServerConfig=true"}
        << QStringList{"设置服务器", "设置代理"};
    QTest::newRow("server hidden again")
        << QStringList{"showServerConfig=true", "showServerConfig=false"} << QStringList{"设置代理"};
    // Any text other than "true" removes the entry, so the change from "true" to "TRUE" counts as
    // switching off.
    QTest::newRow("about hidden by another text")
        << QStringList{"showMineAbout=true", "showMineAbout=TRUE"} << QStringList{"设置代理"};
}

void TestLoginMenu::laterUpdatesInsertAndRemoveEntries()
{
    QFETCH(QStringList, updates);
    QFETCH(QStringList, entries);
    // Starts with the proxy entry alone, because init has set both switches to false.
    LoginMenu menu(&m_owner, &m_owner);
    for (const QString &update : updates) {
        const QStringList pair = update.split(QLatin1Char('='));
        // One key is sent per call so that the updates reach the existing menu in the listed
        // order. For "showMineAbout=true" the pair is showMineAbout and true. No events are
        // processed before the comparison, so the menu has to change within the call.
        setCloudValues({{pair.first(), pair.last()}});
    }
    QCOMPARE(entryTexts(menu.menu()), entries);
}

void TestLoginMenu::entriesReportTheirChoice()
{
    setCloudValues({{"showMineAbout", "true"}, {"showServerConfig", "true"}});
    LoginMenu menu(&m_owner, &m_owner);
    QSignalSpy about(&menu, &LoginMenu::sigAboutActionTriggered);
    QSignalSpy server(&menu, &LoginMenu::sigSetServerActionTriggered);
    QSignalSpy proxy(&menu, &LoginMenu::sigSetProxyActionTriggered);
    // With both switches on, the order is about, server, proxy, which is what the indexes 0, 1 and
    // 2 below rely on.
    const QList<QAction *> actions = menu.menu()->actions();
    actions.at(0)->trigger();
    actions.at(1)->trigger();
    actions.at(2)->trigger();
    // The second trigger shows that every choice is reported, not just the first.
    actions.at(2)->trigger();
    QCOMPARE(about.count(), 1);
    QCOMPARE(server.count(), 1);
    QCOMPARE(proxy.count(), 2);
}

void TestLoginMenu::opensCentredUnderItsAnchor()
{
    QWidget anchor;
    // Without a frame the geometry set below is also the position of the contents, so no title bar
    // height enters the expected point.
    anchor.setWindowFlags(Qt::FramelessWindowHint);
    anchor.setGeometry(500, 300, 100, 30);
    anchor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&anchor));
    // A window system may move the window some time after it is shown, and the menu's place is
    // worked out from this point, so the test waits for it.
    QTRY_COMPARE(anchor.mapToGlobal(QPoint(0, 0)), QPoint(500, 300));
    LoginMenu menu(&m_owner, &anchor);
    // The size has to be fixed before the show event, since centring depends on the width.
    menu.menu()->resize(160, 100);
    QShowEvent show;
    // Sending the event directly runs the placement without opening the popup, which would bring
    // in the window system's own positioning.
    QCoreApplication::sendEvent(menu.menu(), &show);
    // The anchor's centre is at 500 + 50 = 550, and half the menu's width is 80, which gives x =
    // 470. Its lower edge is at 300 + 30 = 330, so y = 328 puts the menu 2 pixels over that edge.
    QCOMPARE(menu.menu()->pos(), QPoint(470, 328));
}

void TestLoginMenu::shadowOnlyWithComposition_data()
{
    QTest::addColumn<bool>("compositing");
    QTest::newRow("composition") << true;
    QTest::newRow("none") << false;
}

void TestLoginMenu::shadowOnlyWithComposition()
{
    QFETCH(bool, compositing);
    FakeWindowSystem windows;
    // Set before the menu is built, because the look is checked straight after construction.
    windows.setCompositing(compositing);
    setCloudValues({{"showMineAbout", "true"}});
    LoginMenu menu(&m_owner, &m_owner);
    QMenu *popup = menu.menu();
    QCOMPARE(popup->testAttribute(Qt::WA_TranslucentBackground), compositing);
    // Translucency, effect, rounded corners and margin go together: all are present with
    // composition, and without it the radius and margin drop to 0.
    QCOMPARE(popup->graphicsEffect() != nullptr, compositing);
    QVERIFY(popup->styleSheet().contains(compositing ? "border-radius:3px" : "border-radius:0px"));
    QVERIFY(popup->styleSheet().contains(compositing ? "margin:5px" : "margin:0px"));
    QVERIFY(popup->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(popup->windowFlags() & Qt::NoDropShadowWindowHint);

    // Opened from its button, as the owners install it.
    QPushButton button(QStringLiteral("更多"));
    button.setMenu(popup);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    bool shown = false;
    // showMenu() runs the popup's own event loop and returns only once the popup closes. The
    // checks are therefore queued beforehand and run inside that loop, while the local variables
    // they refer to still exist.
    QTimer::singleShot(0, popup, [popup, &shown, compositing] {
        shown = popup->isVisible();
        saveLoginPageShot(*popup, compositing ? QStringLiteral("loginmenu_composition.png")
                                              : QStringLiteral("loginmenu.png"));
        // Ends the popup's loop; without it showMenu() would not return and the test would hang.
        popup->close();
    });
    button.showMenu();
    QVERIFY(shown);
}

TAMARO_TEST_MAIN(TestLoginMenu)
#include "tst_loginmenu.moc"
