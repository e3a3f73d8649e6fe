// The older consent window: agreement stores the consent and tells the owner, refusal closes and quits, the
// agreement links open only web addresses in the language's version, and the height follows the language.

#include "../dialogs/cloudvalues.h"
#include "loginfixture.h"
#include "pages/loginpagetesthelpers.h"
#include "privacynotice.h"
#include "testenvironment.h"

#include <applanguage.h>
#include <cachekeys.h>
#include <ovcache.h>

#include <QDesktopServices>
#include <QPushButton>
#include <QTextBrowser>
#include <QtTest>

class TestPrivacyNotice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void formHasItsTexts();
    void agreementStoresTheConsentEachTime();
    void refusalClosesTellsAndQuits_data();
    void refusalClosesTellsAndQuits();
    void linksOpenTheLanguagesPage_data();
    void linksOpenTheLanguagesPage();
    void contentHeightFollowsTheLanguage_data();
    void contentHeightFollowsTheLanguage();

private:
    // Stands in for the desktop: it records the addresses that would have been opened.
    OpenedLoginUrls m_opened;
};

void TestPrivacyNotice::initTestCase()
{
    useTemporaryHome();
    // The handlers apply to the whole process. "file" is caught as well, so a file link that is
    // wrongly opened shows up in the record instead of reaching the desktop.
    for (const char *scheme : {"http", "https", "file"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &m_opened, "open");
}

void TestPrivacyNotice::init()
{
    m_opened.urls.clear();
    // Starts each run without consent, so a stored true can only come from that run.
    OvCache::instance()->set(false, cacheKeyPrivacyDisplayed());
}

void TestPrivacyNotice::cleanup()
{
    // The link and height tests change the language of the whole process; the text test expects
    // Chinese.
    setCurrentAppLanguage(QStringLiteral("zh_CN"));
}

void TestPrivacyNotice::formHasItsTexts()
{
    privacyNotice notice;
    notice.show();
    QVERIFY(QTest::qWaitForWindowExposed(&notice));
    QCOMPARE(notice.findChild<QLabel *>(QStringLiteral("label"))->text(),
             QStringLiteral("服务协议和隐私政策"));
    // The trailing space belongs to the button's text and is compared with it.
    QCOMPARE(notice.findChild<QPushButton *>(QStringLiteral("bt_agree"))->text(), QStringLiteral("同意 "));
    QCOMPARE(notice.findChild<QPushButton *>(QStringLiteral("bt_no"))->text(), QStringLiteral("暂不使用"));
    // The plain text drops the markup, so the two linked titles are compared as ordinary words
    // within the sentence.
    const QString text = notice.findChild<QTextBrowser *>(QStringLiteral("textBrowser"))->toPlainText();
    QVERIFY(text.contains(QStringLiteral("《服务协议》和《隐私政策》了解详细信息。")));
    QVERIFY(text.startsWith(QStringLiteral("感谢您信任并使用青禾云会！")));
    QCOMPARE(notice.windowTitle(), QStringLiteral("Form"));
    saveLoginPageShot(notice, QStringLiteral("privacynotice.png"));
}

void TestPrivacyNotice::agreementStoresTheConsentEachTime()
{
    privacyNotice notice;
    QList<bool> answers;
    notice.consentCallback = [&answers](bool agreed) { answers << agreed; };
    notice.show();
    auto *agree = notice.findChild<QPushButton *>(QStringLiteral("bt_agree"));
    agree->click();
    // The default is false, so an entry that was never written fails as well.
    QVERIFY(OvCache::instance()->getBool(cacheKeyPrivacyDisplayed(), false));
    // The window stays open after agreement, so a second click is possible and must be reported
    // again, not ignored.
    agree->click();
    QCOMPARE(answers, (QList<bool>{true, true}));
    // The owner closes it.
    QVERIFY(notice.isVisible());
}

void TestPrivacyNotice::refusalClosesTellsAndQuits_data()
{
    QTest::addColumn<bool>("withCallback");
    QTest::newRow("told") << true;
    // With no callback set, refusal must still close the window and quit.
    QTest::newRow("no callback") << false;
}

void TestPrivacyNotice::refusalClosesTellsAndQuits()
{
    QFETCH(bool, withCallback);
    privacyNotice notice;
    QList<bool> answers;
    if (withCallback)
        notice.consentCallback = [&answers](bool agreed) { answers << agreed; };
    notice.show();
    // Delayed until an event loop runs, which is the one inside waitForQuit(). The quit then
    // arrives while it is being waited for; a direct click would come too early.
    QTimer::singleShot(0, &notice,
                       [&notice] { notice.findChild<QPushButton *>(QStringLiteral("bt_no"))->click(); });
    MessageBoxAnswerer loop;
    QVERIFY2(loop.waitForQuit(), "refusal ends the application");
    QVERIFY(!notice.isVisible());
    QCOMPARE(answers, withCallback ? QList<bool>{false} : QList<bool>{});
    // Refusal leaves the stored value as init() set it.
    QVERIFY(!OvCache::instance()->getBool(cacheKeyPrivacyDisplayed(), false));
}

void TestPrivacyNotice::linksOpenTheLanguagesPage_data()
{
    // An anchor is either one of the two marks "#service" and "#privacy", which stand for a
    // configured address, or a full link. An empty "opened" means that nothing may be opened.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("anchor");
    QTest::addColumn<QString>("opened");

    QTest::newRow("service") << "zh_CN"
                             << "#service"
                             << "https://docs.velmora.invalid/service";
    QTest::newRow("privacy") << "zh_CN"
                             << "#privacy"
                             << "https://docs.velmora.invalid/privacy";
    QTest::newRow("english service") << "en_US"
                                     << "#service"
                                     << "https://docs.velmora.invalid/en/service";
    // Only "en_US" leads to the English page here; plain "en" gets the Chinese one, although the
    // height test below treats both as English.
    QTest::newRow("en keeps the chinese page") << "en"
                                               << "#privacy"
                                               << "https://docs.velmora.invalid/privacy";
    // A web address that is not one of the marks is opened unchanged.
    QTest::newRow("other web link") << "zh_CN"
                                    << "https://velmora.invalid/x"
                                    << "https://velmora.invalid/x";
    QTest::newRow("file link refused") << "zh_CN"
                                       << "file:///etc/passwd"
                                       << "";
}

void TestPrivacyNotice::linksOpenTheLanguagesPage()
{
    QFETCH(QString, language);
    QFETCH(QString, anchor);
    QFETCH(QString, opened);
    // Four different addresses, so the one that is opened tells which value was picked.
    setCloudValues({{"serviceLicenseUrl", "https://docs.velmora.invalid/service"},
                    {"serviceLicenseEnUrl", "https://docs.velmora.invalid/en/service"},
                    {"privacyLicenseUrl", "https://docs.velmora.invalid/privacy"},
                    {"privacyLicenseEnUrl", "https://docs.velmora.invalid/en/privacy"}});
    setCurrentAppLanguage(language);
    privacyNotice notice;
    // Emits the browser's signal directly, so the test needs no click position and can use links
    // that the text does not contain.
    emit notice.findChild<QTextBrowser *>(QStringLiteral("textBrowser"))->anchorClicked(QUrl(anchor));
    // Compares the whole record, so a link opened twice fails as well.
    QCOMPARE(m_opened.urls, opened.isEmpty() ? QList<QUrl>{} : QList<QUrl>{QUrl(opened)});
}

void TestPrivacyNotice::contentHeightFollowsTheLanguage_data()
{
    // Both Chinese variants share one height; both English codes need 30 pixels more.
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("height");
    QTest::newRow("chinese") << "zh_CN" << 324;
    QTest::newRow("traditional") << "zh_TW" << 324;
    QTest::newRow("english") << "en_US" << 354;
    QTest::newRow("en") << "en" << 354;
}

void TestPrivacyNotice::contentHeightFollowsTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, height);
    privacyNotice notice;
    // The language changes after the window is built and onLanguageChanged() is called by hand, so
    // the test covers the update of an existing window and not only its construction.
    setCurrentAppLanguage(language);
    notice.onLanguageChanged();
    QCOMPARE(notice.findChild<QWidget *>(QStringLiteral("truewidget"))->height(), height);
}

TAMARO_TEST_MAIN(TestPrivacyNotice)
#include "tst_privacynotice.moc"
