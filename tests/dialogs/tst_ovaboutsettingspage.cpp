// The settings window's About page on a fake engine, offscreen: which buttons each mode, account and cloud
// switch shows, the update button following the upgrade controller, the copyright rule, the customer logo,
// the licence viewer and the hand-off to the management platform with its throttle.
#include "cloudvalues.h"
#include "fakeaboutengine.h"
#include "testenvironment.h"
#include "urlcatcher.h"

#include <applanguage.h>
#include <cachekeys.h>
#include <dialogcontext.h>
#include <ovaboutsettingspage.h>
#include <ovcache.h>
#include <ovimageview.h>
#include <ovtextbrowser.h>

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {
// The time the page sees. Tests move it by hand, so the interval between hand-offs is checked to a
// single unit without waiting.
qint64 g_now = 0;
// Given to the page once for the whole run; it reads g_now at each call, so a change made in a
// test counts from the next click.
qint64 testClock()
{
    return g_now;
}

} // namespace

// init() makes only the engine. Each test builds the page itself with makePage(), after setting
// the cloud values, cache and engine fields that the page should find when it is built. Engine
// answers are played by emitting the fake's signals directly, so their effect can be checked on
// the next line.
class TestOvAboutSettingsPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void buttonsByModeAccountAndSwitches_data();
    void buttonsByModeAccountAndSwitches();
    void updateButtonFollowsTheController();
    void copyrightLine_data();
    void copyrightLine();
    void versionLineAndNewVersionTag();
    void customLogoWhileHiddenShowsAtTheNextShowing();
    void failedOrEmptyLogoResultChangesNothing();
    void licenceViewerIsReusedAndCentred();
    void agreementLinksEscapeTheirAddresses();
    void handOffOpensTheEncodedAddress();
    void handOffIsThrottled();
    void handOffAnswers_data();
    void handOffAnswers();
    void refusedEncryptionOpensNothing();
    void randomStringsAreLettersAndDigits();
    void urlEncodeKeepsOnlyUnreservedBytes_data();
    void urlEncodeKeepsOnlyUnreservedBytes();
    void columnFitsThePageInEachMode_data();
    void columnFitsThePageInEachMode();

private:
    // Mode 0 is before sign-in, 1 signed in and 2 in a meeting. Call it at most once in a test,
    // because the page takes over m_engine and a second page would be given the same one.
    OvAboutSettingsPage *makePage(int mode = 1);
    // Finds the child by its object name, so makePage() must have run; a name the page does not
    // have gives null.
    QPushButton *button(const char *name) const { return m_page->findChild<QPushButton *>(name); }
    QLabel *label(const char *name) const { return m_page->findChild<QLabel *>(name); }

    // Belongs to the test until makePage() hands it to the page.
    FakeAboutEngine *m_engine = nullptr;
    // Deleted by cleanup(). A test that deletes the page itself must set this and m_engine to
    // null, since cleanup() chooses what to delete by this pointer.
    OvAboutSettingsPage *m_page = nullptr;
};

void TestOvAboutSettingsPage::initTestCase()
{
    useTemporaryHome();
    OvAboutSettingsPage::setMonotonicClock(testClock);
}

void TestOvAboutSettingsPage::init()
{
    // Every test starts from the same time, so the steps one test adds do not reach the next.
    g_now = 100000;
    // The cache is shared by all tests. An address left by an earlier one would take the place of
    // the built-in logo on the next page.
    OvCache::instance()->set(QString(), cacheKeyLogoUrl());
    // Both upgrade switches are on here because the update button needs both; with either one off
    // it is hidden.
    setCloudValues({{"showAppUpgrade", "true"},
                    {"WindowsUpgrade", "true"},
                    {"copyRightContentType", "customCopyRight"},
                    {"copyRightContent", "Copyright Example"},
                    {"showCopyRightInfo", "true"},
                    {"showLicenseInfo", "true"}});
    m_engine = new FakeAboutEngine;
}

void TestOvAboutSettingsPage::cleanup()
{
    // The page owns its engine.
    if (m_page)
        delete m_page;
    else
        delete m_engine;
    m_page = nullptr;
    m_engine = nullptr;
    // agreementLinksEscapeTheirAddresses switches to en_US, and other tests compare Chinese texts.
    setCurrentAppLanguage(QStringLiteral("zh_CN"));
}

OvAboutSettingsPage *TestOvAboutSettingsPage::makePage(int mode)
{
    m_page = new OvAboutSettingsPage(mode, nullptr, m_engine);
    m_page->resize(498, 640);
    return m_page;
}

// The rows separate the conditions: the update button needs both switches and no meeting, the
// feedback button needs a mode other than 0, and the platform button needs such a mode and the
// account's flag. Each list is in the order in which the test walks the buttons, because the lists
// are compared whole.
void TestOvAboutSettingsPage::buttonsByModeAccountAndSwitches_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("management");
    QTest::addColumn<QString>("showAppUpgrade");
    QTest::addColumn<QString>("windowsUpgrade");
    QTest::addColumn<QStringList>("shown");

    const QStringList all{"bt_up", "bt_feedback", "bt_openmanager"};
    // The account's flag is true here, yet the platform button is missing: mode 0 hides it
    // whatever the account says.
    QTest::newRow("before sign-in") << 0 << true << "true"
                                    << "true" << QStringList{"bt_up"};
    QTest::newRow("signed in") << 1 << true << "true"
                               << "true" << all;
    QTest::newRow("signed in, no platform") << 1 << false << "true"
                                            << "true" << QStringList{"bt_up", "bt_feedback"};
    QTest::newRow("in a meeting") << 2 << true << "true"
                                  << "true" << QStringList{"bt_feedback", "bt_openmanager"};
    QTest::newRow("in a meeting, no platform") << 2 << false << "true"
                                               << "true" << QStringList{"bt_feedback"};
    QTest::newRow("upgrade shown, windows off") << 1 << true << "true"
                                                << "false" << QStringList{"bt_feedback", "bt_openmanager"};
    QTest::newRow("upgrade off") << 1 << true << "false"
                                 << "true" << QStringList{"bt_feedback", "bt_openmanager"};
    // An empty value counts as off. Mode 0 has no other button to show, so the list is empty.
    QTest::newRow("both unset") << 0 << true << ""
                                << "" << QStringList();
}

void TestOvAboutSettingsPage::buttonsByModeAccountAndSwitches()
{
    QFETCH(int, mode);
    QFETCH(bool, management);
    QFETCH(QString, showAppUpgrade);
    QFETCH(QString, windowsUpgrade);
    QFETCH(QStringList, shown);

    setCloudValues({{"showAppUpgrade", showAppUpgrade}, {"WindowsUpgrade", windowsUpgrade}});
    m_engine->management = management;
    // isVisible() is true only when the parents are shown as well, so the page has to be shown
    // before the buttons are read.
    makePage(mode)->show();
    QStringList visible;
    for (const char *name : {"bt_up", "bt_feedback", "bt_openmanager"})
        if (button(name)->isVisible())
            visible.append(QLatin1String(name));
    QCOMPARE(visible, shown);
    // Building and showing the page asks for the client configuration exactly once.
    QCOMPARE(m_engine->clientConfigRequests, 1);
}

void TestOvAboutSettingsPage::updateButtonFollowsTheController()
{
    makePage()->show();
    QList<UpgradeCheckFromType> asked;
    connect(m_page, &OvAboutSettingsPage::sigUpButtonClicked, this,
            [&asked](UpgradeCheckFromType source) { asked.append(source); });
    QPushButton *up = button("bt_up");
    QVERIFY(up->isEnabled());
    QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(asked, QList<UpgradeCheckFromType>{UpgradeCheckFromManual});
    // The click itself disables the button, before the controller has answered, so a second click
    // cannot ask again.
    QVERIFY(!up->isEnabled());

    // The button is disabled when this starts, so each signal must visibly change it: state 0
    // enables it, state 1 disables it, and the end of loading enables it again.
    emit DialogContext::instance()->sigUpgradeState(0);
    QVERIFY(up->isEnabled());
    emit DialogContext::instance()->sigUpgradeState(1);
    QVERIFY(!up->isEnabled());
    emit DialogContext::instance()->sigLoadUpgradeState(false);
    QVERIFY(up->isEnabled());

    QSignalSpy feedback(m_page, &OvAboutSettingsPage::sigFeedBackBtnClicked);
    QTest::mouseClick(button("bt_feedback"), Qt::LeftButton);
    QCOMPARE(feedback.count(), 1);
}

// Empty content has two meanings. With customCopyRight the line stays empty; with another type the
// built-in text takes its place. Content that is not empty is shown as it is for both types.
void TestOvAboutSettingsPage::copyrightLine_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("shown");

    const QString builtIn = QStringLiteral("Copyright © 2024 Velmora. All rights reserved.");
    QTest::newRow("custom") << "customCopyRight"
                            << "Own line"
                            << "Own line";
    QTest::newRow("custom, empty") << "customCopyRight"
                                   << ""
                                   << "";
    QTest::newRow("other type") << "tamaroCopyRight"
                                << "Server line"
                                << "Server line";
    QTest::newRow("other type, empty") << "tamaroCopyRight"
                                       << "" << builtIn;
}

void TestOvAboutSettingsPage::copyrightLine()
{
    QFETCH(QString, type);
    QFETCH(QString, content);
    QFETCH(QString, shown);

    // Set before the page is built, to check the values it starts with. The second setting below
    // reaches a page that already exists.
    setCloudValues({{"copyRightContentType", type}, {"copyRightContent", content}});
    makePage();
    QCOMPARE(label("label_company")->text(), shown);

    // A change arrives through the content key, the type read with it.
    setCloudValues({{"copyRightContentType", "customCopyRight"}, {"copyRightContent", "Later"}});
    QCOMPARE(label("label_company")->text(), QStringLiteral("Later"));
}

void TestOvAboutSettingsPage::versionLineAndNewVersionTag()
{
    makePage()->show();
    QVERIFY(label("label_ver")->text().startsWith(QStringLiteral("版本号: ")));
    QWidget *tag = m_page->findChild<QWidget *>(QStringLiteral("widget_4"));
    QVERIFY(!tag->isVisible());
    // The tag gets its room from the spacers: the upper one is 24 high without it and may be at
    // most 4 with it.
    QCOMPARE(label("lb_top_spacer")->height(), 24);
    m_page->showNewVersionTag(true);
    QVERIFY(tag->isVisible());
    QCOMPARE(label("label_version")->text(), QStringLiteral("发现新版本"));
    QCOMPARE(label("lb_top_spacer")->maximumHeight(), 4);
    QCOMPARE(label("lb_bottom_spacer")->maximumHeight(), 16);
    m_page->showNewVersionTag(false);
    // Once shown, the tag stays; a later false does not take it away.
    QVERIFY(tag->isVisible());
}

void TestOvAboutSettingsPage::customLogoWhileHiddenShowsAtTheNextShowing()
{
    auto *logo = makePage()->findChild<OvImageView *>(QStringLiteral("logo_view"));
    QCOMPARE(logo->imageUrl(), QStringLiteral(":/res/SettingsPage/ic_about_page_logo.png"));
    const QString custom = QStringLiteral("https://logo.example/own.png");
    // The page is still hidden, so the address goes to the cache and the view keeps the built-in
    // logo until show().
    emit m_engine->clientConfigResult(0, custom);
    QCOMPARE(OvCache::instance()->getString(cacheKeyLogoUrl()), custom);
    QCOMPARE(logo->imageUrl(), QStringLiteral(":/res/SettingsPage/ic_about_page_logo.png"));
    m_page->show();
    QCOMPARE(logo->imageUrl(), custom);

    QEvent change(QEvent::LanguageChange);
    // sendEvent() runs the handler before it returns and does not take the event over, so an event
    // on the stack will do.
    QCoreApplication::sendEvent(m_page, &change);
    QCOMPARE(logo->imageUrl(), QStringLiteral(":/res/SettingsPage/ic_about_page_logo.png"));
    // Showing again does not bring the custom logo back; a result while shown does.
    m_page->hide();
    m_page->show();
    QCOMPARE(logo->imageUrl(), QStringLiteral(":/res/SettingsPage/ic_about_page_logo.png"));
    // This is the address the page has already had once. A page that skipped a repeated address
    // would keep the built-in logo here.
    emit m_engine->clientConfigResult(0, custom);
    QCOMPARE(logo->imageUrl(), custom);
}

void TestOvAboutSettingsPage::failedOrEmptyLogoResultChangesNothing()
{
    // Cached before the page is built, this address shows that the logo comes from the cache
    // without any answer from the engine.
    OvCache::instance()->set(QStringLiteral("https://logo.example/kept.png"), cacheKeyLogoUrl());
    makePage()->show();
    auto *logo = m_page->findChild<OvImageView *>(QStringLiteral("logo_view"));
    QCOMPARE(logo->imageUrl(), QStringLiteral("https://logo.example/kept.png"));
    // The first result has an address but a code other than 0, the second has code 0 but no
    // address. Neither may touch the view or the cached address.
    emit m_engine->clientConfigResult(7, QStringLiteral("https://logo.example/refused.png"));
    emit m_engine->clientConfigResult(0, QString());
    QCOMPARE(logo->imageUrl(), QStringLiteral("https://logo.example/kept.png"));
    QCOMPARE(OvCache::instance()->getString(cacheKeyLogoUrl()),
             QStringLiteral("https://logo.example/kept.png"));
}

void TestOvAboutSettingsPage::licenceViewerIsReusedAndCentred()
{
    makePage()->move(200, 100);
    m_page->show();
    QTest::mouseClick(button("bt_rightArrow"), Qt::LeftButton);
    OvTextBrowser *viewer = m_page->licenceViewer();
    QVERIFY(viewer && viewer->isVisible());
    QVERIFY(viewer->text().contains(QStringLiteral("GNU LESSER GENERAL PUBLIC LICENSE")));
    QCOMPARE(viewer->size(), QSize(500, 560));
    const QPoint topLeft = m_page->mapToGlobal(QPoint(0, 0));
    // For a page of 498 by 640 the offset is ((498 - 500) / 2, (640 - 560) / 2) = (-1, 40): the
    // viewer is slightly wider than the page and starts one pixel to its left.
    QCOMPARE(viewer->pos(), topLeft + QPoint((m_page->width() - 500) / 2, (m_page->height() - 560) / 2));

    viewer->close();
    // The page moves while the viewer is closed, so the position has to be worked out again at
    // each opening and not kept from the first.
    m_page->move(260, 140);
    // The label opens the viewer on the press alone; no release follows. The pointer must be the
    // same as before, as one viewer serves both ways in.
    QTest::mousePress(label("label_about"), Qt::LeftButton);
    QCOMPARE(m_page->licenceViewer(), viewer);
    QVERIFY(viewer->isVisible());
    const QPoint moved = m_page->mapToGlobal(QPoint(0, 0));
    QCOMPARE(viewer->pos(), moved + QPoint((m_page->width() - 500) / 2, (m_page->height() - 560) / 2));

    // The viewer has to go with its page. QPointer turns null when the viewer is destroyed, and
    // QTRY_VERIFY runs the event loop meanwhile, so a deferred deletion passes too.
    QPointer<OvTextBrowser> watched(viewer);
    delete m_page;
    // The page has deleted the engine with it; without these two lines cleanup() would delete one
    // of them again.
    m_page = nullptr;
    m_engine = nullptr;
    QTRY_VERIFY(!watched);
}

void TestOvAboutSettingsPage::agreementLinksEscapeTheirAddresses()
{
    // The address holds two double quotes. Unescaped, the first would end the href and the rest
    // would be read as a further attribute of the link.
    setCloudValues({{"serviceLicenseUrl", "https://s.example/\" onclick=\"x()"},
                    {"privacyLicenseUrl", "https://p.example/?a=1&b=2"},
                    {"serviceLicenseEnUrl", "https://s.example/en"},
                    {"privacyLicenseEnUrl", "https://p.example/en"}});
    makePage();
    // postEvent() takes the event over, hence the new, and nothing happens until processEvents()
    // delivers it.
    QCoreApplication::postEvent(m_page, new QEvent(QEvent::LanguageChange));
    QCoreApplication::processEvents();
    const QString service = label("link_server_2")->text();
    QVERIFY2(service.contains(QStringLiteral("href=\"https://s.example/&quot; onclick=&quot;x()\"")),
             qPrintable(service));
    QVERIFY(service.endsWith(QStringLiteral("《服务协议》")));
    // The ampersand between the two parameters becomes &amp; in the label's markup.
    QVERIFY(label("link_private_2")->text().contains(QStringLiteral("https://p.example/?a=1&amp;b=2")));

    setCurrentAppLanguage(QStringLiteral("en_US"));
    QCoreApplication::postEvent(m_page, new QEvent(QEvent::LanguageChange));
    QCoreApplication::processEvents();
    // In English both the address and the text change: the En keys supply the links.
    QVERIFY(label("link_server_2")->text().contains(QStringLiteral("href=\"https://s.example/en\"")));
    QVERIFY(label("link_private_2")->text().endsWith(QStringLiteral("Privacy Policy")));

    UrlCatcher catcher;
    // The link is activated by hand with a scheme that must not be opened; only the https address
    // after it may reach the catcher.
    emit label("link_server_2")->linkActivated(QStringLiteral("javascript:alert(1)"));
    emit label("link_server_2")->linkActivated(QStringLiteral("https://s.example/en"));
    QCOMPARE(catcher.opened, QList<QUrl>{QUrl(QStringLiteral("https://s.example/en"))});
}

void TestOvAboutSettingsPage::handOffOpensTheEncodedAddress()
{
    // Bytes whose Base64 has "+", "/" and "=".
    m_engine->cipher = QByteArray::fromHex("fbffbf01");
    QCOMPARE(m_engine->cipher.toBase64(), QByteArray("+/+/AQ=="));
    makePage()->show();
    UrlCatcher catcher;
    g_now += OvAboutSettingsPage::openManagerInterval;
    QTest::mouseClick(button("bt_openmanager"), Qt::LeftButton);
    QCOMPARE(m_engine->plaintexts.size(), 1);
    const QByteArray plaintext = m_engine->plaintexts.first();
    // The account's key is followed by 20 random characters, so two hand-offs for the same account
    // do not encrypt the same text.
    QVERIFY2(QRegularExpression(QStringLiteral("^sk=account-key&r=[A-Za-z0-9]{20}$"))
                 .match(QString::fromUtf8(plaintext))
                 .hasMatch(),
             plaintext.constData());
    QCOMPARE(m_engine->aesKeys.first().size(), 16);
    // The key sent for RSA encryption must be the very one that encrypted the plaintext, or the
    // token could not be read with it.
    QCOMPARE(m_engine->rsaRequests, QByteArrayList{m_engine->aesKeys.first()});

    // The browser opens only on this answer. The part before the separator becomes k and the part
    // after it pk, each encoded on its own: "k+1/=" gives "k%2B1%2F%3D" and "pk 2" gives "pk%202".
    emit m_engine->rsaEncryptResult(QStringLiteral("k+1/=segmentationpk 2"));
    QCOMPARE(catcher.opened.size(), 1);
    // Compared fully encoded because the default form of QUrl::toString() may decode escapes and
    // hide a missing one.
    QCOMPARE(catcher.opened.first().toString(QUrl::FullyEncoded),
             QStringLiteral("https://manage.example/"
                            "console?loginType=PC&token=%2B%2F%2B%2FAQ%3D%3D&k=k%2B1%2F%3D&pk=pk%202"));
}

void TestOvAboutSettingsPage::handOffIsThrottled()
{
    makePage()->show();
    UrlCatcher catcher;
    // The first click is taken at once, however soon after the page was built.
    g_now += 1;
    m_page->onOpenManager();
    QCOMPARE(m_engine->rsaRequests.size(), 1);
    emit m_engine->rsaEncryptResult(QStringLiteral("asegmentationb"));
    QCOMPARE(catcher.opened.size(), 1);
    // Within the interval after the accepted click.
    g_now += OvAboutSettingsPage::openManagerInterval - 1;
    // The limit is exact: one unit short of the interval the click is dropped, and with the one
    // added below it is taken.
    m_page->onOpenManager();
    QCOMPARE(m_engine->rsaRequests.size(), 1);
    g_now += 1;
    m_page->onOpenManager();
    QCOMPARE(m_engine->rsaRequests.size(), 2);
    // While the engine has not answered, later clicks are ignored.
    g_now += 4000;
    m_page->onOpenManager();
    QCOMPARE(m_engine->rsaRequests.size(), 2);
    emit m_engine->rsaEncryptResult(QStringLiteral("asegmentationb"));
    QCOMPARE(catcher.opened.size(), 2);
    // The interval counts from the accepted click.
    m_page->onOpenManager();
    // The clock still stands at the ignored click, 4000 after the second accepted one. Had the
    // ignored click restarted the interval, this one would be refused.
    QCOMPARE(m_engine->rsaRequests.size(), 3);
    // Entries 1 and 2 are the second and third requests. Each must draw a new key and a new random
    // part.
    QVERIFY(m_engine->aesKeys.at(1) != m_engine->aesKeys.at(2));
    QVERIFY(m_engine->plaintexts.at(1) != m_engine->plaintexts.at(2));
}

// An empty query means that no address may be opened at all.
void TestOvAboutSettingsPage::handOffAnswers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("query");

    QTest::newRow("two parts") << "AsegmentationB"
                               << "&k=A&pk=B";
    // Parts after the second are dropped.
    QTest::newRow("three parts") << "AsegmentationBsegmentationC"
                                 << "&k=A&pk=B";
    // The separator alone still yields two parts, both empty, and the address is opened with empty
    // values.
    QTest::newRow("empty parts kept") << "segmentation"
                                      << "&k=&pk=";
    // Without a separator there is no second part for pk, so nothing opens.
    QTest::newRow("no separator") << "AB"
                                  << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestOvAboutSettingsPage::handOffAnswers()
{
    QFETCH(QString, answer);
    QFETCH(QString, query);

    // The single byte "T" is "VA==" in Base64, so the token is "VA%3D%3D" in every row and only k
    // and pk differ.
    m_engine->cipher = QByteArray("T");
    makePage()->show();
    UrlCatcher catcher;
    // An answer nobody asked for opens nothing.
    emit m_engine->rsaEncryptResult(QStringLiteral("XsegmentationY"));
    QVERIFY(catcher.opened.isEmpty());

    g_now += OvAboutSettingsPage::openManagerInterval;
    m_page->onOpenManager();
    emit m_engine->rsaEncryptResult(answer);
    if (query.isEmpty()) {
        QVERIFY(catcher.opened.isEmpty());
    } else {
        QCOMPARE(catcher.opened.size(), 1);
        QCOMPARE(catcher.opened.first().toString(QUrl::FullyEncoded),
                 QStringLiteral("https://manage.example/console?loginType=PC&token=VA%3D%3D") + query);
    }
    // Whatever the answer, the request is over: a click after the interval asks again.
    g_now += OvAboutSettingsPage::openManagerInterval;
    m_page->onOpenManager();
    QCOMPARE(m_engine->rsaRequests.size(), 2);
}

void TestOvAboutSettingsPage::refusedEncryptionOpensNothing()
{
    m_engine->encrypts = false;
    makePage()->show();
    g_now += OvAboutSettingsPage::openManagerInterval;
    m_page->onOpenManager();
    // Without a ciphertext there is no token to send, so the key is not sent for encryption
    // either.
    QVERIFY(m_engine->rsaRequests.isEmpty());
    // Not left waiting for an answer that never comes.
    m_engine->encrypts = true;
    g_now += OvAboutSettingsPage::openManagerInterval;
    m_page->onOpenManager();
    QCOMPARE(m_engine->rsaRequests.size(), 1);
}

void TestOvAboutSettingsPage::randomStringsAreLettersAndDigits()
{
    const QRegularExpression alphabet(QStringLiteral("^[A-Za-z0-9]*$"));
    QSet<QChar> seen;
    for (int i = 0; i < 200; ++i) {
        const QString text = OvAboutSettingsPage::randomString(20);
        QCOMPARE(text.size(), 20);
        QVERIFY(alphabet.match(text).hasMatch());
        for (QChar c : text)
            seen.insert(c);
    }
    // 26 capitals, 26 small letters and 10 digits make 62. The 200 strings hold 4000 characters,
    // about 64 for each if drawn evenly, so an even draw practically never misses one.
    QCOMPARE(seen.size(), 62);
    QCOMPARE(OvAboutSettingsPage::randomString(0), QString());
}

void TestOvAboutSettingsPage::urlEncodeKeepsOnlyUnreservedBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("encoded");

    QTest::newRow("unreserved") << "Az09-._~"
                                << "Az09-._~";
    QTest::newRow("base64") << "a+b/c=="
                            << "a%2Bb%2Fc%3D%3D";
    // A space becomes %20 and not "+".
    QTest::newRow("reserved") << "?&# :"
                              << "%3F%26%23%20%3A";
    // The text is encoded byte by byte in UTF-8: this one character has three bytes and so three
    // escapes.
    QTest::newRow("utf-8") << "会"
                           << "%E4%BC%9A";
}

void TestOvAboutSettingsPage::urlEncodeKeepsOnlyUnreservedBytes()
{
    QFETCH(QString, text);
    QFETCH(QString, encoded);
    QCOMPARE(OvAboutSettingsPage::urlEncode(text), encoded);
}

void TestOvAboutSettingsPage::columnFitsThePageInEachMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("before sign-in") << 0;
    QTest::newRow("signed in") << 1;
    QTest::newRow("in a meeting") << 2;
}

void TestOvAboutSettingsPage::columnFitsThePageInEachMode()
{
    QFETCH(int, mode);
    makePage(mode)->resize(498, 640);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page));
    // With the tag shown the column has one more item to fit, which makes this the tighter case.
    m_page->showNewVersionTag(true);
    QCoreApplication::processEvents();
    QVector<QRect> taken;
    for (const char *name : {"logo_view", "label_ver", "label_version", "bt_up", "bt_feedback",
                             "bt_openmanager", "widget_2", "widget_8", "label_company"}) {
        auto *widget = m_page->findChild<QWidget *>(QLatin1String(name));
        // Modes hide different widgets, and a hidden one may keep an old place, so only visible
        // ones count.
        if (!widget->isVisible())
            continue;
        // The widgets may have different parents; mapped to the page, their places can be
        // compared.
        const QRect place(widget->mapTo(m_page, QPoint(0, 0)), widget->size());
        QVERIFY2(m_page->rect().contains(place), name);
        // Each place is checked against all those accepted before it, which covers every pair
        // once.
        for (const QRect &other : taken)
            QVERIFY2(!other.intersects(place), name);
        taken.append(place);
    }
    // Pictures are written only when the variable names a folder; otherwise the test leaves no
    // files.
    const QString folder = qEnvironmentVariable("TAMARO_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        m_page->grab().save(folder + QStringLiteral("/aboutpage-mode%1.png").arg(mode));
}

TAMARO_TEST_MAIN(TestOvAboutSettingsPage)
#include "tst_ovaboutsettingspage.moc"
