/*
 * Tests the page where a user picks an authentication provider and continues in the browser. A
 * list of providers goes in through setThirdPlatformList(), a click on the continue button leads
 * to an address, and a link coming back through H5Manager starts the login. Addresses are caught
 * by AuthorityUrlOpener, which is registered with QDesktopServices for the whole run, while the
 * page is rebuilt for each row. Whether an address was opened is therefore read from the opener's
 * list, and whether a login began from a signal spy.
 */
#include "loginpagetesthelpers.h"
#include "ovloginauthoritywidget.h"

#include <h5manager.h>
#include <ovlineeditdropbox.h>
#include <testenvironment.h>

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace OvLoginDef;

namespace {

// Uses one text for both id and name, so two entries made with the same name also share their id.
RookSDK::OvThirdPlatformInfo authorityInfo(const char *name, const char *loginUrl)
{
    RookSDK::OvThirdPlatformInfo info;
    info.id = name;
    info.name = name;
    info.loginUrl = loginUrl;
    return info;
}

} // namespace

// Stands in for the system browser.
class AuthorityUrlOpener : public QObject
{
    Q_OBJECT
public:
    // Addresses in the order they were opened; init() empties the list before each row.
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls this by the name "open" given at registration, so it has to stay a
    // slot taking one QUrl.
    void open(const QUrl &url) { urls << url; }
};

class TestOvLoginAuthorityWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void formOpensAtItsSizeWithItsTexts();
    void listFillsTheBoxAndEnablesContinue();
    void continueOpensTheChosenWebAddress_data();
    void continueOpensTheChosenWebAddress();
    void linkStartsTheLoginOnlyWhenShownAndWithACode_data();
    void linkStartsTheLoginOnlyWhenShownAndWithACode();
    void errorsShowUnderTheBox_data();
    void errorsShowUnderTheBox();

private:
    // Returns null unless both the object name and the type match; the callers use the result
    // without asking.
    template <typename T> T *child(const char *name) const
    {
        return m_page->findChild<T *>(QLatin1String(name));
    }

    // Outlives the single pages, because the URL handlers registered in initTestCase() point to it
    // until cleanupTestCase().
    AuthorityUrlOpener m_opened;
    std::unique_ptr<OvLoginAuthorityWidget> m_page;
};

void TestOvLoginAuthorityWidget::initTestCase()
{
    useTemporaryHome();
    qRegisterMetaType<OvLoginType>();
    // "file" and "mailto" are caught as well, although the page must refuse them. If one got
    // through, it would show up in the opener's list instead of starting a program on the desktop.
    for (const char *scheme : {"http", "https", "file", "mailto"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &m_opened, "open");
}

void TestOvLoginAuthorityWidget::cleanupTestCase()
{
    // The schemes must match those in initTestCase(), so that none keeps pointing at the opener.
    for (const char *scheme : {"http", "https", "file", "mailto"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

void TestOvLoginAuthorityWidget::init()
{
    m_opened.urls.clear();
    m_page = std::make_unique<OvLoginAuthorityWidget>(nullptr);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
}

void TestOvLoginAuthorityWidget::cleanup()
{
    m_page.reset();
}

void TestOvLoginAuthorityWidget::formOpensAtItsSizeWithItsTexts()
{
    QCOMPARE(m_page->size(), QSize(440, 528));
    QCOMPARE(child<QLabel>("label")->text(), QStringLiteral("选择认证机构"));
    QCOMPARE(child<QPushButton>("btnContinue")->text(), QStringLiteral("继续"));
    QVERIFY(!child<QPushButton>("btnContinue")->isEnabled());
    QVERIFY(child<OvLineEditDropBox>("inputDropBox")->text().isEmpty());
    m_page->setThirdPlatformList({authorityInfo("统一身份认证中心", "https://idp.example/login")});
    QVERIFY(m_page->rect().contains(child<QWidget>("btnContinue")->geometry()));
    saveLoginPageShot(*m_page, QStringLiteral("authority.png"));
    // An empty message with this error type still shows a text, so the picture contains an error
    // line.
    m_page->showError(QString(), ErrorType_SSOError);
    saveLoginPageShot(*m_page, QStringLiteral("authority-error.png"));
}

// Follows the selection through list changes: the first entry is chosen by default, "B" stays
// chosen when the same list arrives again, and an empty list empties the choices and disables the
// button.
void TestOvLoginAuthorityWidget::listFillsTheBoxAndEnablesContinue()
{
    const QList<RookSDK::OvThirdPlatformInfo> list{authorityInfo("A", "https://a.example"),
                                                   authorityInfo("B", "https://b.example")};
    m_page->setThirdPlatformList(list);
    auto *box = child<OvLineEditDropBox>("inputDropBox");
    QCOMPARE(box->dropListData().size(), 2);
    QCOMPARE(box->dropListData().at(1).text, QStringLiteral("B"));
    QCOMPARE(box->text(), QStringLiteral("A"));
    QVERIFY(child<QPushButton>("btnContinue")->isEnabled());
    box->setText(QStringLiteral("B"));
    m_page->setThirdPlatformList(list);
    QCOMPARE(box->text(), QStringLiteral("B"));
    m_page->setThirdPlatformList({});
    QVERIFY(!child<QPushButton>("btnContinue")->isEnabled());
    QVERIFY(box->dropListData().isEmpty());
}

// An empty opened column means that nothing may be opened.
void TestOvLoginAuthorityWidget::continueOpensTheChosenWebAddress_data()
{
    QTest::addColumn<QString>("firstUrl");
    QTest::addColumn<QString>("opened");
    QTest::newRow("https, the first of two alike") << "https://first.example/login"
                                                   << "https://first.example/login";
    QTest::newRow("http") << "http://first.example/login"
                          << "http://first.example/login";
    QTest::newRow("file refused") << "file:///usr/bin/xterm"
                                  << "";
    QTest::newRow("other scheme refused") << "mailto:someone@example.com"
                                          << "";
    QTest::newRow("no address") << ""
                                << "";
}

void TestOvLoginAuthorityWidget::continueOpensTheChosenWebAddress()
{
    QFETCH(QString, firstUrl);
    QFETCH(QString, opened);
    // Kept in a named variable because constData() points into it and must stay valid through the
    // call below.
    const QByteArray first = firstUrl.toUtf8();
    // Both entries are called "Same", so the address cannot be settled by the name alone, and the
    // first must win. In the refused rows the second entry holds a good https address, so a count
    // of zero also shows that the page does not fall back to it.
    m_page->setThirdPlatformList(
        {authorityInfo("Same", first.constData()), authorityInfo("Same", "https://second.example")});
    child<QPushButton>("btnContinue")->click();
    QCOMPARE(m_opened.urls.size(), opened.isEmpty() ? 0 : 1);
    if (!opened.isEmpty())
        QCOMPARE(m_opened.urls.first(), QUrl(opened));
}

void TestOvLoginAuthorityWidget::linkStartsTheLoginOnlyWhenShownAndWithACode_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("started");
    QTest::newRow("shown with code") << "tamaro://thridauth?code=abc==&type=2" << true << true;
    // The link has a code, so being hidden is the one reason why no login starts.
    QTest::newRow("hidden") << "tamaro://thridauth?code=abc&type=2" << false << false;
    QTest::newRow("empty code") << "tamaro://thridauth?code=&type=2" << true << false;
    QTest::newRow("no code") << "tamaro://thridauth?type=2" << true << false;
}

void TestOvLoginAuthorityWidget::linkStartsTheLoginOnlyWhenShownAndWithACode()
{
    QFETCH(QString, link);
    QFETCH(bool, shown);
    QFETCH(bool, started);
    m_page->setVisible(shown);
    QSignalSpy logins(m_page.get(), &OvLoginAuthorityWidget::sigStartThirdLogin);
    // The count is read right after the emit, so the page has to react within it and not from a
    // later event.
    emit H5Manager::instance()->sigThirdLogin(link);
    QCOMPARE(logins.count(), started ? 1 : 0);
    if (started) {
        QCOMPARE(logins.first().at(0).value<OvLoginType>(), LoginType_ThirdAuthority);
        // The link is handed on whole, including the "==" at the end of the code.
        QCOMPARE(logins.first().at(1).toString(), link);
    }
}

void TestOvLoginAuthorityWidget::errorsShowUnderTheBox_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<OvNavigatorErrorType>("type");
    QTest::addColumn<QString>("shown");
    // Only an empty message is replaced here: the SSO type brings its own text, while Error_None
    // with no message hides the label.
    QTest::newRow("empty SSO error") << "" << ErrorType_SSOError << "企业域名不存在，请重新输入";
    QTest::newRow("empty other error") << "" << Error_None << "";
    QTest::newRow("message") << "认证失败" << Error_None << "认证失败";
}

void TestOvLoginAuthorityWidget::errorsShowUnderTheBox()
{
    QFETCH(QString, message);
    QFETCH(OvNavigatorErrorType, type);
    QFETCH(QString, shown);
    m_page->showError(message, type);
    auto *tips = child<QLabel>("errorTips");
    QCOMPARE(tips->isVisible(), !shown.isEmpty());
    QCOMPARE(tips->text(), shown);
}

TAMARO_TEST_MAIN(TestOvLoginAuthorityWidget)
#include "tst_ovloginauthoritywidget.moc"
