// The pre-login About dialog, offscreen: the update button by the cloud switches and the customer code,
// its state and progress lines, the agreement links per language, the licence viewer and the logo; and the
// About rules every About view takes (what the cloud keys change, the update press by customer code).
#include "cloudvalues.h"
#include "testenvironment.h"
#include "urlcatcher.h"

#include <aboutdialog.h>
#include <applanguage.h>
#include <cachekeys.h>
#include <ovaboutrules.h>
#include <ovcache.h>
#include <ovimageview.h>
#include <ovtextbrowser.h>

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

// Qt Test runs init() before and cleanup() after each data row, so each row gets a new dialog on
// the same starting values. The cloud configuration, the cache and the language outlive the
// dialog: the tests send only the keys they change and rely on init() for the rest.
class TestAboutDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useTemporaryHome(); }
    void init();
    void cleanup();

    // A _data slot is called once, before init() runs for its first row, so m_dialog is null
    // there.
    void updateButtonFollowsBothSwitches_data();
    void updateButtonFollowsBothSwitches();
    void updateButtonByCustomerCode_data();
    void updateButtonByCustomerCode();
    void cloudKeysByMeaning_data();
    void cloudKeysByMeaning();
    void stateAndProgressLines_data();
    void stateAndProgressLines();
    void agreementLinksPerLanguage_data();
    void agreementLinksPerLanguage();
    void sectionsFollowTheirSwitches();
    void licenceViewerIsReused();
    void logoFromTheStoredAddress();
    void everyLineFitsTheWindow();

private:
    QPushButton *button(const char *name) const { return m_dialog->findChild<QPushButton *>(name); }
    QLabel *label(const char *name) const { return m_dialog->findChild<QLabel *>(name); }

    AboutDialog *m_dialog = nullptr;
};

void TestAboutDialog::init()
{
    // Sent before the dialog is built, so that it starts with the button and both sections
    // switched on. The Chinese and English addresses differ, which lets
    // agreementLinksPerLanguage() tell which one was taken.
    setCloudValues({{"showAppUpgrade", "true"},
                    {"WindowsUpgrade", "true"},
                    {"ck", ""},
                    {"WindowsAddress", "https://download.example/client"},
                    {"showLicenseInfo", "true"},
                    {"showCopyRightInfo", "true"},
                    {"serviceLicenseUrl", "https://s.example/zh"},
                    {"privacyLicenseUrl", "https://p.example/zh"},
                    {"serviceLicenseEnUrl", "https://s.example/en"},
                    {"privacyLicenseEnUrl", "https://p.example/en"}});
    // logoFromTheStoredAddress() leaves its address in the cache; without this reset a later
    // dialog would start with that logo.
    OvCache::instance()->set(QString(), cacheKeyLogoUrl());
    m_dialog = new AboutDialog;
}

void TestAboutDialog::cleanup()
{
    // Qt Test calls cleanup() even after a failed compare has left the test early, so the dialog
    // is freed here and not in the tests.
    delete m_dialog;
    m_dialog = nullptr;
    // agreementLinksPerLanguage() leaves the language of its row set, while other tests compare
    // Chinese text.
    setCurrentAppLanguage(QStringLiteral("zh_CN"));
}

void TestAboutDialog::updateButtonFollowsBothSwitches_data()
{
    QTest::addColumn<QString>("showAppUpgrade");
    QTest::addColumn<QString>("windowsUpgrade");
    QTest::addColumn<bool>("shown");

    QTest::newRow("both") << "true"
                          << "true" << true;
    QTest::newRow("windows off") << "true"
                                 << "false" << false;
    QTest::newRow("app off") << "false"
                             << "true" << false;
    QTest::newRow("unset") << ""
                           << "true" << false;
}

void TestAboutDialog::updateButtonFollowsBothSwitches()
{
    QFETCH(QString, showAppUpgrade);
    QFETCH(QString, windowsUpgrade);
    QFETCH(bool, shown);

    // init() built the dialog with both switches on, so the rows with "false" show that a later
    // answer reaches a dialog that already exists.
    setCloudValues({{"showAppUpgrade", showAppUpgrade}, {"WindowsUpgrade", windowsUpgrade}});
    m_dialog->show();
    QCOMPARE(button("bt_up")->isVisible(), shown);
    QCOMPARE(m_dialog->size(), QSize(501, 299));
}

// A press either emits sigUpButtonClicked or deals with the address itself; an empty opened column
// means that no address may be opened. The tamaro rows carry the same https address as the first
// row, yet it must stay unopened because the signal takes its place.
void TestAboutDialog::updateButtonByCustomerCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("asksTheController");
    QTest::addColumn<QString>("opened");

    QTest::newRow("this edition") << ""
                                  << "https://download.example/client" << false
                                  << "https://download.example/client";
    QTest::newRow("tarn, plain http refused") << "tarn"
                                              << "http://download.example/client" << false << "";
    QTest::newRow("tamaro") << "tamaro"
                            << "https://download.example/client" << true << "";
    QTest::newRow("tamaro-private") << "tamaro-private"
                                    << "https://download.example/client" << true << "";
}

void TestAboutDialog::updateButtonByCustomerCode()
{
    QFETCH(QString, code);
    QFETCH(QString, address);
    QFETCH(bool, asksTheController);
    QFETCH(QString, opened);

    setCloudValues({{"ck", code}, {"WindowsAddress", address}});
    m_dialog->show();
    UrlCatcher catcher;
    QSignalSpy asked(m_dialog, &AboutDialog::sigUpButtonClicked);
    QTest::mouseClick(button("bt_up"), Qt::LeftButton);
    QCOMPARE(asked.count(), asksTheController ? 1 : 0);
    if (asksTheController)
        QCOMPARE(asked.at(0).at(0).toInt(), 1);
    // After asking, the button stays off and the line shows until a state change;
    // stateAndProgressLines() covers the way back.
    QCOMPARE(button("bt_up")->isEnabled(), !asksTheController);
    QCOMPARE(label("lb_up")->isVisible(), asksTheController);
    QCOMPARE(catcher.opened, opened.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(opened)});
}

// The effect column is the one entry expected in the test's list, and is empty where the key
// neither calls back nor hides anything. The upgrade callback is expected for "false" as well as
// for "true": it reports a change, not that the button is to be shown.
void TestAboutDialog::cloudKeysByMeaning_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("effect");
    QTest::newRow("app upgrade") << "showAppUpgrade"
                                 << "false"
                                 << "upgrade";
    QTest::newRow("windows upgrade") << "WindowsUpgrade"
                                     << "true"
                                     << "upgrade";
    QTest::newRow("copyright content") << "copyRightContent"
                                       << "Example"
                                       << "copyright";
    QTest::newRow("copyright type") << "copyRightContentType"
                                    << "customCopyRight"
                                    << "";
    QTest::newRow("service address") << "serviceLicenseUrl"
                                     << "https://s.example"
                                     << "links";
    QTest::newRow("english privacy address") << "privacyLicenseEnUrl"
                                             << "https://p.example"
                                             << "links";
    QTest::newRow("copyright hidden") << "showCopyRightInfo"
                                      << "false"
                                      << "copyright hidden";
    QTest::newRow("licence hidden") << "showLicenseInfo"
                                    << "false"
                                    << "licence hidden";
    // The compare is case-sensitive: "TRUE" hides the section just as "false" does.
    QTest::newRow("licence not true") << "showLicenseInfo"
                                      << "TRUE"
                                      << "licence hidden";
    QTest::newRow("upgrade address") << "WindowsAddress"
                                     << "https://d.example"
                                     << "";
}

void TestAboutDialog::cloudKeysByMeaning()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, effect);
    QWidget view;
    auto *copyright = new QWidget(&view);
    auto *service = new QWidget(&view);
    auto *privacy = new QWidget(&view);
    QStringList seen;
    // The callbacks write into a local list that is read right after the call, so they must run
    // before it returns. The whole list is compared, so an extra callback fails the row as much as
    // a missing one.
    applyAboutCloudConfig({{key, value}}, {[&seen] { seen << QStringLiteral("upgrade"); },
                                           [&seen] { seen << QStringLiteral("copyright"); },
                                           [&seen] { seen << QStringLiteral("links"); },
                                           copyright,
                                           {service, privacy}});
    // The parent is never shown, so isVisible() would be false for all its children; isHidden() is
    // true only for a child that was told to hide.
    if (copyright->isHidden())
        seen << QStringLiteral("copyright hidden");
    if (service->isHidden() && privacy->isHidden())
        seen << QStringLiteral("licence hidden");
    QCOMPARE(seen, effect.isEmpty() ? QStringList() : QStringList{effect});
}

void TestAboutDialog::stateAndProgressLines_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("line");

    // 100 is still in range, while a value outside falls to 0 and not to the nearest end: 101
    // gives 0%, not 100%, and -3 gives 0% too.
    QTest::newRow("half") << 50 << "下载中: 50%";
    QTest::newRow("done") << 100 << "下载中: 100%";
    QTest::newRow("over") << 101 << "下载中: 0%";
    QTest::newRow("negative") << -3 << "下载中: 0%";
}

void TestAboutDialog::stateAndProgressLines()
{
    QFETCH(int, percent);
    QFETCH(QString, line);

    // With this code the press asks the controller, which turns the button off and shows the line;
    // the slots called below then play the controller's answers.
    setCloudValues({{"ck", "tamaro"}});
    m_dialog->show();
    m_dialog->onUpButtonClicked();
    m_dialog->onUpgradeStateChange(1);
    QCOMPARE(label("lb_up")->text(), QStringLiteral("检测升级中"));
    QVERIFY(!button("bt_up")->isEnabled());
    m_dialog->onDownloadPercent(percent);
    QCOMPARE(label("lb_up")->text(), line);
    m_dialog->onUpgradeStateChange(3);
    QVERIFY(button("bt_up")->isEnabled());
    QVERIFY(!label("lb_up")->isVisible());
}

void TestAboutDialog::agreementLinksPerLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("privacy");

    // The two-argument arg() fills both markers in one pass, so a percent sign in an address would
    // not be taken for a marker.
    const QString fragment =
        QStringLiteral("<a href=\"%1\"><span style=\"text-decoration:none; color: #3876FF\" >%2");
    QTest::newRow("zh_CN") << "zh_CN" << fragment.arg("https://s.example/zh", "《服务协议》")
                           << fragment.arg("https://p.example/zh", "《隐私政策》");
    QTest::newRow("zh_TW") << "zh_TW" << fragment.arg("https://s.example/zh", "《服務協議》")
                           << fragment.arg("https://p.example/zh", "《隱私政策》");
    QTest::newRow("en_US") << "en_US" << fragment.arg("https://s.example/en", "Service Agreement")
                           << fragment.arg("https://p.example/en", "Privacy Policy");
    // A language without texts of its own gets plain words and no link, although the addresses are
    // set. The second text also differs from the zh_CN one.
    QTest::newRow("other") << "ja_JP"
                           << "《服务协议》"
                           << "《隐私协议》";
}

void TestAboutDialog::agreementLinksPerLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, service);
    QFETCH(QString, privacy);

    setCurrentAppLanguage(language);
    // sendEvent() delivers at once, so the labels must be rewritten by the time it returns. It
    // does not take ownership, so the event can live on the stack.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(m_dialog, &change);
    QCOMPARE(label("link_server")->text(), service);
    QCOMPARE(label("link_private")->text(), privacy);
}

void TestAboutDialog::sectionsFollowTheirSwitches()
{
    m_dialog->show();
    QVERIFY(label("link_server")->isVisible());
    QVERIFY(label("label_company")->isVisible());
    // The dialog stays open across the change, so the sections must go without another show().
    setCloudValues({{"showLicenseInfo", "false"}, {"showCopyRightInfo", "false"}});
    QVERIFY(!label("link_server")->isVisible());
    QVERIFY(!label("label_6")->isVisible());
    QVERIFY(!label("link_private")->isVisible());
    QVERIFY(!label("label_company")->isVisible());
    QVERIFY(label("label_ver")->text().startsWith(QStringLiteral("版本号")));
}

void TestAboutDialog::licenceViewerIsReused()
{
    m_dialog->show();
    QTest::mouseClick(button("bt_rightArrow"), Qt::LeftButton);
    OvTextBrowser *viewer = m_dialog->licenceViewer();
    QVERIFY(viewer && viewer->isVisible());
    // Closing may only hide the viewer: the same object is expected back below, and deleting it on
    // close would leave this pointer dangling.
    viewer->close();
    QTest::mousePress(label("label_about"), Qt::LeftButton);
    QCOMPARE(m_dialog->licenceViewer(), viewer);
    QVERIFY(viewer->isVisible());
}

void TestAboutDialog::logoFromTheStoredAddress()
{
    auto *logo = m_dialog->findChild<OvImageView *>(QStringLiteral("label_pic"));
    m_dialog->show();
    QCOMPARE(logo->imageUrl(), QStringLiteral(":/res/login/login_logo_3x.png"));
    QCOMPARE(logo->size(), QSize(140, 29));
    // The stored address is expected to take effect at the next show(), hence the hide before it.
    m_dialog->hide();
    OvCache::instance()->set(QStringLiteral("https://logo.example/own.png"), cacheKeyLogoUrl());
    m_dialog->show();
    QCOMPARE(logo->imageUrl(), QStringLiteral("https://logo.example/own.png"));
    QCOMPARE(logo->size(), QSize(90, 28));
}

void TestAboutDialog::everyLineFitsTheWindow()
{
    // The progress line shows only while the controller is being asked, so this code and the press
    // are needed before every listed widget is visible.
    setCloudValues({{"ck", "tamaro"}});
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
    m_dialog->onUpButtonClicked();
    m_dialog->onDownloadPercent(42);
    const QRect inside = m_dialog->rect();
    for (const char *name : {"label_ver", "bt_up", "lb_up", "label_powerdBy", "label_about", "bt_rightArrow",
                             "link_server", "link_private", "label_company", "bt_close"}) {
        auto *widget = m_dialog->findChild<QWidget *>(QLatin1String(name));
        QVERIFY2(widget->isVisible(), name);
        const QRect place(widget->mapTo(m_dialog, QPoint(0, 0)), widget->size());
        QVERIFY2(inside.contains(place), name);
        // One fitting direction is enough, since text that wraps can have a hint wider than its
        // box: a hint of 200 by 16 passes in a box of 120 by 32 by its height. A hint of 200 by 40
        // fails there, being too big both ways.
        QVERIFY2(widget->sizeHint().width() <= widget->width() ||
                     widget->sizeHint().height() <= widget->height(),
                 name);
    }
    // The picture is taken after the checks, so a failed run saves none. The folder must already
    // exist, as save() does not create it.
    const QString folder = qEnvironmentVariable("TAMARO_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        m_dialog->grab().save(folder + QStringLiteral("/aboutdialog.png"));
}

TAMARO_TEST_MAIN(TestAboutDialog)
#include "tst_aboutdialog.moc"
