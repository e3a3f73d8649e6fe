// The older About page on a fake engine under X: the update button by the cloud switches and the customer
// code, its state line following the upgrade controller, the copyright and agreement lines, the customer
// logo and the licence viewer.
#include "cloudvalues.h"
#include "fakeaboutengine.h"
#include "testenvironment.h"
#include "urlcatcher.h"

#include <aboutsettingspage.h>
#include <applanguage.h>
#include <cachekeys.h>
#include <dialogcontext.h>
#include <ovcache.h>
#include <ovimageview.h>
#include <ovtextbrowser.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <ovthemeconfig.h>

#include <QtTest>

// Qt Test runs init() and cleanup() around each data row as well as around plain tests, so each
// check starts from a new page on a new fake engine with the same cloud values. What outlives a
// page, such as the cache, the application language and the dialog context, is shared between the
// tests and has to be put back by hand.
class TestAboutSettingsPage : public QObject
{
    Q_OBJECT

private slots:
    // The application registers the meeting-kit bundle before any page is built.
    void initTestCase()
    {
        // The home is switched before the singleton is created, so that nothing is set up against
        // the real one.
        useTemporaryHome();
        OvThemeConfig::instance();
    }
    void init();
    void cleanup();

    void updateButtonBySwitchesAndCustomerCode_data();
    void updateButtonBySwitchesAndCustomerCode();
    void stateLineFollowsTheController();
    void copyrightAndLinks_data();
    void copyrightAndLinks();
    void customLogoShowsOnceAtTheNextShowing();
    void licenceViewerIsReusedAndCentred();
    void formAtItsSize();

private:
    // The lookup goes by object name and type, and findChild gives null when either differs from
    // the form. The tests use the result without a null check, so the names passed here must match
    // the form.
    QPushButton *button(const char *name) const { return m_page->findChild<QPushButton *>(name); }
    QLabel *label(const char *name) const { return m_page->findChild<QLabel *>(name); }

    // Handed to the page's constructor and not deleted by cleanup(). Each init() puts a new one
    // here together with its page.
    FakeAboutEngine *m_engine = nullptr;
    AboutSettingsPage *m_page = nullptr;
};

void TestAboutSettingsPage::init()
{
    // Set before the page is built, so the constructor already finds them.
    setCloudValues({{"showAppUpgrade", "true"},
                    {"WindowsUpgrade", "true"},
                    {"ck", ""},
                    {"WindowsAddress", "https://download.example/client"},
                    {"copyRightContentType", "customCopyRight"},
                    {"copyRightContent", "Copyright Example"},
                    {"showLicenseInfo", "true"},
                    {"showCopyRightInfo", "true"},
                    {"serviceLicenseUrl", "https://s.example/zh"},
                    {"privacyLicenseUrl", "https://p.example/zh"},
                    {"serviceLicenseEnUrl", "https://s.example/en"},
                    {"privacyLicenseEnUrl", "https://p.example/en"}});
    // The cache outlives the page, and customLogoShowsOnceAtTheNextShowing() leaves a logo address
    // in it. Without this reset a later page could start from that address.
    OvCache::instance()->set(QString(), cacheKeyLogoUrl());
    m_engine = new FakeAboutEngine;
    m_page = new AboutSettingsPage(nullptr, m_engine);
}

void TestAboutSettingsPage::cleanup()
{
    delete m_page;
    m_page = nullptr;
    setCurrentAppLanguage(QStringLiteral("zh_CN"));
}

void TestAboutSettingsPage::updateButtonBySwitchesAndCustomerCode_data()
{
    QTest::addColumn<QString>("windowsUpgrade");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("shown");
    // True when a press has to end in sigUpButtonClicked, false when the page opens an address
    // itself.
    QTest::addColumn<bool>("asksTheController");
    // How many addresses the press hands to the URL catcher.
    QTest::addColumn<int>("opened");

    // The switches and the customer codes are the About rules' (tst_aboutdialog); these rows check that the
    // page shows the button by them and takes each road of the press.
    QTest::newRow("this edition") << "true"
                                  << "" << true << false << 1;
    QTest::newRow("tamaro") << "true"
                            << "tamaro" << true << true << 0;
    // The same code as the row above with the switch off: the switch alone hides the button. The
    // last two columns are not read, as the test returns before the press.
    QTest::newRow("windows off") << "false"
                                 << "tamaro" << false << false << 0;
}

void TestAboutSettingsPage::updateButtonBySwitchesAndCustomerCode()
{
    QFETCH(QString, windowsUpgrade);
    QFETCH(QString, code);
    QFETCH(bool, shown);
    QFETCH(bool, asksTheController);
    QFETCH(int, opened);

    // The page was built in init() with other values, so this also checks that it takes up new
    // ones by the time it is shown.
    setCloudValues({{"WindowsUpgrade", windowsUpgrade}, {"ck", code}});
    m_page->show();
    QCOMPARE(button("bt_up")->isVisible(), shown);
    if (!shown)
        return;
    // Both the catcher and the spy have to exist before the press, or they would miss what it sets
    // off.
    UrlCatcher catcher;
    QSignalSpy asked(m_page, &AboutSettingsPage::sigUpButtonClicked);
    QTest::mouseClick(button("bt_up"), Qt::LeftButton);
    QCOMPARE(asked.count(), asksTheController ? 1 : 0);
    if (asksTheController)
        QCOMPARE(asked.at(0).at(0).toInt(), 3);
    // Once the controller is asked, the button is locked and the state line takes over, while a
    // press that only opens an address leaves the button ready for another.
    QCOMPARE(button("bt_up")->isEnabled(), !asksTheController);
    QCOMPARE(label("lb_up")->isVisible(), asksTheController);
    QCOMPARE(catcher.opened.size(), opened);
}

void TestAboutSettingsPage::stateLineFollowsTheController()
{
    m_page->show();
    QVERIFY(button("bt_up")->isEnabled());
    QVERIFY(!label("lb_up")->isVisible());
    // The page listens to the shared dialog context, so the test plays the controller by emitting
    // its signals. State 1 locks the button and shows the line, and state 0 undoes both.
    emit DialogContext::instance()->sigUpgradeState(1);
    QVERIFY(!button("bt_up")->isEnabled());
    QVERIFY(label("lb_up")->isVisible());
    QCOMPARE(label("lb_up")->text(), QStringLiteral("检查升级中"));
    emit DialogContext::instance()->sigUpgradeState(0);
    QVERIFY(button("bt_up")->isEnabled());
    QVERIFY(!label("lb_up")->isVisible());
    // Goes back to the checking state first. Otherwise the button would already be enabled and the
    // last two checks would pass without sigLoadUpgradeState doing anything.
    emit DialogContext::instance()->sigUpgradeState(1);
    emit DialogContext::instance()->sigLoadUpgradeState(true);
    QVERIFY(button("bt_up")->isEnabled());
    QVERIFY(!label("lb_up")->isVisible());
}

void TestAboutSettingsPage::copyrightAndLinks_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("service");

    const QString builtIn = QStringLiteral("Copyright © 2024 Velmora. All rights reserved.");
    // Empty content is kept as an empty line for the custom type, while the next row's type falls
    // back to the built-in line.
    QTest::newRow("custom, empty") << "zh_CN"
                                   << "customCopyRight"
                                   << ""
                                   << ""
                                   << "https://s.example/zh";
    QTest::newRow("other type, empty") << "zh_CN"
                                       << "tamaroCopyRight"
                                       << "" << builtIn << "https://s.example/zh";
    // Traditional Chinese shares the zh address; only the English row expects the en one.
    QTest::newRow("traditional") << "zh_TW"
                                 << "tamaroCopyRight"
                                 << "Line"
                                 << "Line"
                                 << "https://s.example/zh";
    QTest::newRow("english") << "en_US"
                             << "customCopyRight"
                             << "Line"
                             << "Line"
                             << "https://s.example/en";
}

void TestAboutSettingsPage::copyrightAndLinks()
{
    QFETCH(QString, language);
    QFETCH(QString, type);
    QFETCH(QString, content);
    QFETCH(QString, company);
    QFETCH(QString, service);

    setCurrentAppLanguage(language);
    setCloudValues({{"copyRightContentType", type}, {"copyRightContent", content}});
    // sendEvent() delivers at once, so the labels can be read on the next line. The language and
    // the cloud values must be set before it, because the page refreshes from them here.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(m_page, &change);
    QCOMPARE(label("label_company")->text(), company);
    const QString link = label("link_server_2")->text();
    // Only the address and the style are compared. The visible text is checked for Traditional
    // Chinese alone, on the privacy link.
    QVERIFY2(link.startsWith(
                 QStringLiteral("<a href=\"%1\"><span style=\"text-decoration:none; color: #3876FF\" >")
                     .arg(service)),
             qPrintable(link));
    if (language == QLatin1String("zh_TW"))
        QVERIFY(label("link_private_2")->text().endsWith(QStringLiteral("《隱私政策》")));
}

void TestAboutSettingsPage::customLogoShowsOnceAtTheNextShowing()
{
    auto *logo = m_page->findChild<OvImageView *>(QStringLiteral("logo_view"));
    emit m_engine->clientConfigResult(0, QStringLiteral("https://logo.example/own.png?v=2"));
    // The address is cached whole, with its query. The view keeps the built-in picture until the
    // page is next shown, and then gets the address without "?v=2".
    QCOMPARE(OvCache::instance()->getString(cacheKeyLogoUrl()),
             QStringLiteral("https://logo.example/own.png?v=2"));
    QCOMPARE(logo->imageUrl(), QStringLiteral(":/res/SettingsPage/ic_about_page_logo.png"));
    m_page->show();
    QCOMPARE(logo->imageUrl(), QStringLiteral("https://logo.example/own.png"));
    QCOMPARE(logo->size(), QSize(90, 28));
    // A second showing must leave the logo at the size the first one gave it.
    m_page->hide();
    m_page->show();
    QCOMPARE(logo->size(), QSize(90, 28));
    // A refused result changes nothing.
    emit m_engine->clientConfigResult(5, QStringLiteral("https://logo.example/other.png"));
    QCOMPARE(logo->imageUrl(), QStringLiteral("https://logo.example/own.png"));
    // The page has been shown twice by now, yet it asked for the client config only once.
    QCOMPARE(m_engine->clientConfigRequests, 1);
}

void TestAboutSettingsPage::licenceViewerIsReusedAndCentred()
{
    m_page->resize(688, 518);
    m_page->show();
    // The position is compared in global coordinates, so the window has to be on the screen first.
    QVERIFY(QTest::qWaitForWindowExposed(m_page));
    QTest::mouseClick(button("bt_rightArrow"), Qt::LeftButton);
    OvTextBrowser *viewer = m_page->licenceViewer();
    QVERIFY(viewer && viewer->isVisible());
    QVERIFY(viewer->text().contains(QStringLiteral("GNU LESSER GENERAL PUBLIC LICENSE")));
    const QPoint topLeft = m_page->mapToGlobal(QPoint(0, 0));
    // The offset is (94, -21): the viewer is 42 pixels taller than the page, so centring starts it
    // 21 pixels above the page's top.
    QCOMPARE(viewer->pos(), topLeft + QPoint((688 - 500) / 2, (518 - 560) / 2));
    // Closing must only hide the viewer, since the press on the label has to bring back the same
    // object.
    viewer->close();
    QTest::mousePress(label("label_about"), Qt::LeftButton);
    QCOMPARE(m_page->licenceViewer(), viewer);
    QVERIFY(viewer->isVisible());
}

void TestAboutSettingsPage::formAtItsSize()
{
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page));
    QCOMPARE(m_page->size(), QSize(688, 518));
    QVERIFY(label("label_ver")->text().startsWith(QStringLiteral("版本号: ")));
    for (const char *name :
         {"logo_view", "label_ver", "bt_up", "label_about", "link_server_2", "label_company"}) {
        auto *widget = m_page->findChild<QWidget *>(QLatin1String(name));
        QVERIFY2(widget->isVisible(), name);
        // mapTo() turns the widget's own origin into page coordinates, so widgets nested in inner
        // containers are measured correctly too.
        QVERIFY2(m_page->rect().contains(QRect(widget->mapTo(m_page, QPoint(0, 0)), widget->size())), name);
    }
    // The picture is saved only when the variable names a folder; an ordinary run writes nothing.
    const QString folder = qEnvironmentVariable("TAMARO_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        m_page->grab().save(folder + QStringLiteral("/aboutsettingspage.png"));
}

// The moc include below is needed because the class with Q_OBJECT is declared in this source file
// and not in a header.
TAMARO_TEST_MAIN(TestAboutSettingsPage)
#include "tst_aboutsettingspage.moc"
