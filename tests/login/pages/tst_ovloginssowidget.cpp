/*
 * Tests the company sign-in page, where a typed domain either opens an already known sign-in
 * address or asks for a search. Addresses meant for the system browser are caught by m_opened,
 * which initTestCase() installs as handler, while shownWebWindows() finds windows of the page's
 * own. The way back is a link sent through H5Manager, which the page turns into a login signal.
 * init() makes and shows a new page for each test or table row.
 */
#include "loginpagetesthelpers.h"
#include "ovloginfindcompanydialog.h"
#include "ovloginssowidget.h"
#include "ovlogintitleinput.h"

#include <h5loadwidget.h>
#include <h5manager.h>
#include <ovlineedit.h>
#include <svgcheckbox.h>
#include <testenvironment.h>

#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using namespace OvLoginDef;

namespace {

// The page's own sign-in window is a web view, which needs the shared context before the application.
const bool ssoTestSharesGl = (QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts), true);

// Describes a domain whose sign-in address is already known. In these tests openMode 0 hands the
// address to the system browser and 1 shows it in a window of the page's own.
RookSDK::OvSSOInfo foundSSO(const char *domain, const char *loginUrl, int openMode)
{
    RookSDK::OvSSOInfo info;
    info.domain = domain;
    info.loginUrl = loginUrl;
    info.openMode = openMode;
    return info;
}

// Searches the application's top-level widgets, so the result does not depend on which object owns
// a window. Hidden windows are left out, because a closed one may exist until the event loop
// deletes it.
QList<H5LoadWidget *> shownWebWindows()
{
    QList<H5LoadWidget *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<H5LoadWidget *>(widget); window && window->isVisible())
            windows << window;
    return windows;
}

} // namespace

// Stands in for the system browser.
class SSOUrlOpener : public QObject
{
    Q_OBJECT
public:
    // Addresses received, in order. This object lives through all the tests, so init() clears the
    // list.
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls this by name, so it must stay a slot called "open" that takes one
    // QUrl.
    void open(const QUrl &url) { urls << url; }
};

class TestOvLoginSSOWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void formOpensAtItsSizeWithItsTexts();
    void continueFollowsTheDomain();
    void continueRemembersBeforeItSearches();
    void rememberBoxReportsTheDomainAtOnce();
    void errorsShowUnderTheDomain_data();
    void errorsShowUnderTheDomain();
    void openFindDialogShowsTheSearchError();
    void knownDomainOpensItsSignIn_data();
    void knownDomainOpensItsSignIn();
    void ownWebWindowShowsTheSignInAndGoesWithTheLink();
    void linkStartsTheLoginOnlyWhenShownAndWithACode_data();
    void linkStartsTheLoginOnlyWhenShownAndWithACode();

private:
    // Also matches subclasses of T, which is why child<QWidget>() can find a field of a more
    // special type. The result is null if nothing has that name.
    template <typename T> T *child(const char *name) const
    {
        return m_page->findChild<T *>(QLatin1String(name));
    }
    void typeDomain(const QString &domain);

    // Lives as long as the fixture, since the handlers point to it from initTestCase() to
    // cleanupTestCase().
    SSOUrlOpener m_opened;
    std::unique_ptr<OvLoginSSOWidget> m_page;
};

void TestOvLoginSSOWidget::initTestCase()
{
    useTemporaryHome();
    qRegisterMetaType<OvLoginType>();
    // "file" is caught as well, so that a local path opened by mistake would appear in m_opened
    // and fail the test instead of starting a program.
    for (const char *scheme : {"http", "https", "file"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &m_opened, "open");
}

void TestOvLoginSSOWidget::cleanupTestCase()
{
    // The handlers refer to a member of this fixture and must be gone before it is destroyed.
    for (const char *scheme : {"http", "https", "file"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

void TestOvLoginSSOWidget::init()
{
    m_opened.urls.clear();
    m_page = std::make_unique<OvLoginSSOWidget>(nullptr);
    m_page->show();
    // The page has to be on screen, as key and mouse events are sent to it and a hidden page
    // ignores the sign-in link.
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
}

void TestOvLoginSSOWidget::cleanup()
{
    m_page.reset();
}

void TestOvLoginSSOWidget::typeDomain(const QString &domain)
{
    // The title input wraps a QLineEdit, and the keys go to that inner editor, as with real
    // typing. An empty domain sends no keys and just leaves the field cleared.
    QLineEdit *edit = child<QWidget>("titleInput")->findChild<QLineEdit *>();
    edit->clear();
    QTest::keyClicks(edit, domain);
}

void TestOvLoginSSOWidget::formOpensAtItsSizeWithItsTexts()
{
    QCOMPARE(m_page->size(), QSize(440, 528));
    QCOMPARE(child<QPushButton>("btnContinue")->text(), QStringLiteral("继续"));
    QVERIFY(!child<QPushButton>("btnContinue")->isEnabled());
    QCOMPARE(child<SvgCheckBox>("cbRember")->text(), QStringLiteral("记住企业域名"));
    QCOMPARE(child<QPushButton>("btnFind")->text(), QStringLiteral("查找我的企业域名"));
    QCOMPARE(child<QPushButton>("btnFind")->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(child<QWidget>("titleInput")->findChild<QLineEdit *>()->placeholderText(),
             QStringLiteral("请输入企业域名"));
    QVERIFY(m_page->rect().contains(child<QWidget>("cbWidget")->geometry()));
    // Setting the domain from code must enable Continue just as typing does.
    m_page->setDomain(QStringLiteral("velmora.invalid"));
    m_page->setRememberChecked(true);
    QVERIFY(child<QPushButton>("btnContinue")->isEnabled());
    QVERIFY(child<SvgCheckBox>("cbRember")->isChecked());
    saveLoginPageShot(*m_page, QStringLiteral("sso.png"));
    m_page->showError(QString(), ErrorType_SSOError);
    saveLoginPageShot(*m_page, QStringLiteral("sso-error.png"));
}

void TestOvLoginSSOWidget::continueFollowsTheDomain()
{
    auto *button = child<QPushButton>("btnContinue");
    typeDomain(QStringLiteral("velmora.invalid"));
    QVERIFY(button->isEnabled());
    // Puts up an error first, so the check after clearing the domain proves that editing removes
    // it.
    m_page->showError(QStringLiteral("企业域名不存在"), Error_None);
    typeDomain(QString());
    QVERIFY(!button->isEnabled());
    QVERIFY(child<OvLoginTitleInput>("titleInput")->errorText().isEmpty());
    // Even reached without the button, an empty domain asks for nothing.
    QSignalSpy remembers(m_page.get(), &OvLoginSSOWidget::sigRememberSSODomain);
    QSignalSpy finds(m_page.get(), &OvLoginSSOWidget::sigFindSSODomain);
    // Calls the handler by name, past the disabled button. invokeMethod() returns false if no such
    // method exists, so renaming it fails here too.
    QVERIFY(QMetaObject::invokeMethod(m_page.get(), "_handleContinueClick"));
    QCOMPARE(remembers.count() + finds.count(), 0);
    QVERIFY(!button->isEnabled());
}

void TestOvLoginSSOWidget::continueRemembersBeforeItSearches()
{
    // Both signals write to one list, because two separate spies could not show which came first.
    QStringList order;
    connect(m_page.get(), &OvLoginSSOWidget::sigRememberSSODomain, this,
            [&order](bool remember, const QString &domain) {
                order << QStringLiteral("remember %1 %2").arg(remember).arg(domain);
            });
    connect(m_page.get(), &OvLoginSSOWidget::sigFindSSODomain, this,
            [&order](const QString &domain, bool byEmail) {
                order << QStringLiteral("find %1 %2").arg(domain).arg(byEmail);
            });
    typeDomain(QStringLiteral("velmora.invalid"));
    child<SvgCheckBox>("cbRember")->setChecked(true);
    child<QPushButton>("btnContinue")->click();
    // The bools are written as numbers: "remember 1" is a ticked box, and the final 0 says that
    // the search is not by e-mail.
    QCOMPARE(order, QStringList({"remember 1 velmora.invalid", "find velmora.invalid 0"}));
    QVERIFY(child<QPushButton>("btnContinue")->isEnabled());
}

// Ticking the box sends the signal at once, without waiting for Continue, even while the domain is
// empty.
void TestOvLoginSSOWidget::rememberBoxReportsTheDomainAtOnce()
{
    QSignalSpy remembers(m_page.get(), &OvLoginSSOWidget::sigRememberSSODomain);
    auto *box = child<SvgCheckBox>("cbRember");
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    QCOMPARE(remembers.count(), 1);
    QCOMPARE(remembers.first().at(0).toBool(), true);
    QVERIFY(remembers.first().at(1).toString().isEmpty());
}

void TestOvLoginSSOWidget::errorsShowUnderTheDomain_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<OvNavigatorErrorType>("type");
    QTest::addColumn<QString>("shown");
    // An SSO error without a message gets a default text, while an empty message of another type
    // shows nothing, as the next row expects.
    QTest::newRow("empty SSO error") << "" << ErrorType_SSOError << "企业域名不存在，请重新输入";
    QTest::newRow("empty other") << "" << Error_None << "";
    QTest::newRow("message") << "登录失败" << ErrorType_SSOError << "登录失败";
}

void TestOvLoginSSOWidget::errorsShowUnderTheDomain()
{
    QFETCH(QString, message);
    QFETCH(OvNavigatorErrorType, type);
    QFETCH(QString, shown);
    m_page->showError(message, type);
    const QString error = child<OvLoginTitleInput>("titleInput")->errorText();
    // The error text may hold markup, so the words are searched for inside it. Any string contains
    // the empty string, so the case without an error needs its own test.
    QVERIFY2(shown.isEmpty() ? error.isEmpty() : error.contains(shown), qPrintable(error));
    // No domain was typed and a new page starts with Continue off, so it is showError() that
    // enables the button.
    QVERIFY(child<QPushButton>("btnContinue")->isEnabled());
}

// While the find-company dialog is open a failed search shows in the dialog, not under the domain.
void TestOvLoginSSOWidget::openFindDialogShowsTheSearchError()
{
    QSignalSpy finds(m_page.get(), &OvLoginSSOWidget::sigFindSSODomain);
    QString dialogError;
    // The click further down returns after the dialog has closed. These steps are therefore queued
    // first and run in the dialog's own event loop; placed after the click they would come too
    // late.
    QTimer::singleShot(0, this, [&] {
        auto *dialog = m_page->window()->findChild<OvLoginFindCompanyDialog *>();
        QVERIFY(TamaroTest::waitFor([dialog] { return dialog && dialog->isVisible(); }));
        // Sends the dialog's signal directly in place of filling in its form. The page should pass
        // it on as a search by e-mail.
        emit dialog->sigFindCompany(QStringLiteral("someone@elsewhere.example"));
        m_page->showError(QString(), ErrorType_SSOError);
        // The text is copied while the dialog is still open, since the dialog may no longer exist
        // after the click returns.
        dialogError = dialog->findChild<QLabel *>(QStringLiteral("labelError"))->text();
        dialog->reject();
    });
    child<QPushButton>("btnFind")->click();
    QCOMPARE(finds.count(), 1);
    QCOMPARE(finds.first().at(0).toString(), QStringLiteral("someone@elsewhere.example"));
    QCOMPARE(finds.first().at(1).toBool(), true);
    QVERIFY(dialogError.contains(QStringLiteral("未找到匹配域名")));
    QVERIFY(child<OvLoginTitleInput>("titleInput")->errorText().isEmpty());
}

void TestOvLoginSSOWidget::knownDomainOpensItsSignIn_data()
{
    QTest::addColumn<QString>("loginUrl");
    QTest::addColumn<int>("openMode");
    QTest::addColumn<bool>("opened");
    QTest::newRow("web address") << "https://sso.velmora.invalid/login?x=1" << 0 << true;
    QTest::newRow("file refused") << "file:///etc/passwd" << 0 << false;
    QTest::newRow("file refused in the own window") << "file:///etc/passwd" << 1 << false;
}

void TestOvLoginSSOWidget::knownDomainOpensItsSignIn()
{
    QFETCH(QString, loginUrl);
    QFETCH(int, openMode);
    QFETCH(bool, opened);
    // Named so that the bytes outlive the call below; a pointer into a temporary would be valid
    // for one statement only.
    const QByteArray url = loginUrl.toUtf8();
    m_page->setSSOInfo(foundSSO("velmora.invalid", url.constData(), openMode));
    QSignalSpy finds(m_page.get(), &OvLoginSSOWidget::sigFindSSODomain);
    typeDomain(QStringLiteral("velmora.invalid"));
    child<QPushButton>("btnContinue")->click();
    // The typed domain equals the one set above, so no search is sent, not even when the address
    // is then refused.
    QCOMPARE(finds.count(), 0);
    QCOMPARE(m_opened.urls.size(), opened ? 1 : 0);
    if (opened)
        QCOMPARE(m_opened.urls.first(), QUrl(loginUrl));
    // No row may show a web window: the one with openMode 1 has a file address, which is refused
    // there as well.
    QCOMPARE(shownWebWindows().size(), 0);
    // Another domain searches again.
    typeDomain(QStringLiteral("other.example"));
    child<QPushButton>("btnContinue")->click();
    QCOMPARE(finds.count(), 1);
}

void TestOvLoginSSOWidget::ownWebWindowShowsTheSignInAndGoesWithTheLink()
{
    m_page->setSSOInfo(foundSSO("velmora.invalid", "https://sso.velmora.invalid/login", 1));
    typeDomain(QStringLiteral("velmora.invalid"));
    child<QPushButton>("btnContinue")->click();
    // The second click must not open another window; the count below stays at one.
    child<QPushButton>("btnContinue")->click();
    QVERIFY(m_opened.urls.isEmpty());
    const QList<H5LoadWidget *> windows = shownWebWindows();
    QCOMPARE(windows.size(), 1);
    // QPointer becomes null when the window is deleted, so it can be tested after the page has let
    // the window go.
    QPointer<H5LoadWidget> window = windows.first();
    QSignalSpy logins(m_page.get(), &OvLoginSSOWidget::sigStartThirdLogin);
    emit H5Manager::instance()->sigThirdLogin(QStringLiteral("tamaro://thridauth?code=demo-sso&type=1"));
    QCOMPARE(logins.count(), 1);
    // Right after the link the window may be hidden or already deleted, and both are accepted. The
    // polled check after it then waits for the actual deletion.
    QVERIFY(!window || !window->isVisible());
    QTRY_VERIFY(!window);
}

void TestOvLoginSSOWidget::linkStartsTheLoginOnlyWhenShownAndWithACode_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("started");
    QTest::newRow("shown with code") << "tamaro://thridauth?code=demo-sso&type=1" << true << true;
    // The same link as above but with the page hidden: a page that is not shown must leave the
    // login alone.
    QTest::newRow("hidden") << "tamaro://thridauth?code=demo-sso&type=1" << false << false;
    QTest::newRow("empty code") << "tamaro://thridauth?code=&type=1" << true << false;
}

void TestOvLoginSSOWidget::linkStartsTheLoginOnlyWhenShownAndWithACode()
{
    QFETCH(QString, link);
    QFETCH(bool, shown);
    QFETCH(bool, started);
    // init() has already shown the page, so this matters for the hidden row. It comes before the
    // link is sent, because visibility counts at that moment.
    m_page->setVisible(shown);
    QSignalSpy logins(m_page.get(), &OvLoginSSOWidget::sigStartThirdLogin);
    emit H5Manager::instance()->sigThirdLogin(link);
    QCOMPARE(logins.count(), started ? 1 : 0);
    if (started) {
        QCOMPARE(logins.first().at(0).value<OvLoginType>(), LoginType_ThirdSSO);
        // The whole link is passed on, not just the code taken from it.
        QCOMPARE(logins.first().at(1).toString(), link);
    }
}

TAMARO_TEST_MAIN(TestOvLoginSSOWidget)
#include "tst_ovloginssowidget.moc"
