// The older enterprise login window on a recording engine: the authority list and its rows, the two SSO
// modes, the remembered domain, the addresses it opens, the sign-in link it accepts and its menu.

#include "loginfixture.h"
#include "loginmenu.h"
#include "pages/loginpagetesthelpers.h"
#include "testenvironment.h"
#include "thirdlogincompanyitem.h"
#include "thirdloginengine.h"
#include "thirdloginwindow.h"

#include <baselineedit.h>
#include <cachekeys.h>
#include <h5loadwidget.h>
#include <h5manager.h>
#include <ovcache.h>

#include <QCheckBox>
#include <QDesktopServices>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

namespace {
// Stands in for the real engine by turning three requests into log strings, such as "companies" or
// "login:abc:5". No override sends an answer, so a test plays the reply itself through
// getThirdCompanyInfoResult or getSSOInfoResult and decides when it arrives.
class RecordingThirdLoginEngine : public ThirdLoginEngine
{
public:
    void getThirdLoginCompanyInfo() override { calls << QStringLiteral("companies"); }
    void getSSOInfoWithEmail(const QString &text) override { calls << QStringLiteral("sso:") + text; }
    void SSOLogin(const QString &code, int type) override
    {
        calls << QStringLiteral("login:%1:%2").arg(code).arg(type);
    }
    QStringList calls;
};

RookSDK::OvThirdPlatformInfo authority(const char *name, const char *url)
{
    RookSDK::OvThirdPlatformInfo info;
    info.name = name;
    info.loginUrl = url;
    return info;
}

// Finds the window's own web page by scanning the top-level widgets and returns the first visible
// H5LoadWidget, or null. One that is hidden does not count, so null means that no page is on show,
// not that none was made.
H5LoadWidget *shownWebWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<H5LoadWidget *>(widget); window && window->isVisible())
            return window;
    }
    return nullptr;
}

// Builds an SSO answer. The tests expect openMode 0 to send the address to the desktop and
// openMode 1 to show it in an H5LoadWidget.
RookSDK::OvSSOInfo ssoInfo(const char *domain, const char *url, int openMode)
{
    RookSDK::OvSSOInfo info;
    info.domain = domain;
    info.loginUrl = url;
    info.openMode = openMode;
    return info;
}
} // namespace

class TestThirdLoginWindow : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs initTestCase once, but init and cleanup around every test function and every
    // data row, so each row starts with a fresh window.
    void initTestCase();
    void init();
    void cleanup();

    void opensOnTheChoiceOfWays();
    void emptyAuthorityListLeavesContinueOff();
    void authorityListFillsTheDropDown();
    void companyRowsAreDrawnInTheirTextBox();
    void authorityAddressOpensOnlyOnTheWeb_data();
    void authorityAddressOpensOnlyOnTheWeb();
    void domainModeRequestsOrRefuses_data();
    void domainModeRequestsOrRefuses();
    void searchModeFindsTheDomain();
    void ssoAnswerOpensTheSignInOnTheWeb_data();
    void ssoAnswerOpensTheSignInOnTheWeb();
    void ownWebWindowShowsTheSignInUntilTheLink();
    void signInLinkStartsTheLoginOnlyWhileTheSSOPageShows_data();
    void signInLinkStartsTheLoginOnlyWhileTheSSOPageShows();
    void uncheckingForgetsTheDomain();
    void menuEntriesRunTheirDialogs();

private:
    // Looks a widget up by its object name at any depth below the window. The result is null when
    // no widget has both this name and the type T, so the names used here must follow the window's
    // form.
    template <typename T> T *child(const char *name) const
    {
        return m_window->findChild<T *>(QLatin1String(name));
    }
    void showWindow();

    // Declared before m_window, which holds a pointer to it: members are destroyed in reverse
    // order, so the engine outlives the window even if cleanup has not run.
    RecordingThirdLoginEngine m_engine;
    std::unique_ptr<ThirdLoginWindow> m_window;
    OpenedLoginUrls m_opened;
    RecordingHandOver m_handOver;
};

void TestThirdLoginWindow::initTestCase()
{
    // The URL handlers catch what QDesktopServices::openUrl is given, so a test can compare
    // addresses without starting a browser. "file" is caught too: a file address that the window
    // let through would show up in m_opened.urls and fail the refusal rows instead of opening
    // something.
    useTemporaryHome();
    for (const char *scheme : {"http", "https", "file"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &m_opened, "open");
    OvLoginHandOver::install(&m_handOver);
}

void TestThirdLoginWindow::init()
{
    // The engine, the URL record and the cache outlive a single test, so they are emptied here.
    // This comes before the window is built, because its constructor reads the remembered domain
    // and because a request made while it opens must stay in the log.
    m_engine.calls.clear();
    m_opened.urls.clear();
    OvCache::instance()->set(false, cacheKeyLoginSsoRememberDomain());
    OvCache::instance()->set(QString(), cacheKeyLoginSsoDomain());
    m_window = std::make_unique<ThirdLoginWindow>(nullptr, QPoint(), &m_engine);
}

void TestThirdLoginWindow::cleanup()
{
    // The sign-in link is a signal of the one H5Manager that windows share. A window left over
    // from an earlier test would answer it as well and log a second login.
    m_window.reset();
}

void TestThirdLoginWindow::showWindow()
{
    m_window->show();
    // A failed QVERIFY returns from this helper alone: the test is marked as failed, yet the
    // calling test function carries on with its next line.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestThirdLoginWindow::opensOnTheChoiceOfWays()
{
    showWindow();
    // The window is 8 pixels wider and higher than its content frame, 328 by 428 around 320 by
    // 420.
    QCOMPARE(m_window->size(), QSize(328, 428));
    QCOMPARE(child<QWidget>("content_frame")->size(), QSize(320, 420));
    // The authority list is asked for as soon as the window opens, exactly once, and before the
    // user has picked a way to sign in.
    QCOMPARE(m_engine.calls, QStringList{"companies"});
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentIndex(), 0);
    QCOMPARE(child<QPushButton>("third_login_btn")->text(), QStringLiteral("使用认证机构登录"));
    QCOMPARE(child<QPushButton>("sso_login_btn")->text(), QStringLiteral("使用SSO登录"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("其他账号登录"));
    QVERIFY(child<QLabel>("error_label")->isHidden());
    for (const char *name : {"more_btn", "min_btn", "close_btn"})
        QVERIFY2(!child<QPushButton>(name)->accessibleName().isEmpty(), name);
    saveLoginPageShot(*m_window, QStringLiteral("thirdloginwindow_ways.png"));

    QSignalSpy closes(m_window.get(), &ThirdLoginWindow::sigThirdLoginWindowClose);
    child<QPushButton>("close_btn")->click();
    QCOMPARE(closes.count(), 1);
    // The first argument tells the two ways of closing apart: false for the close button here,
    // true when a sign-in link has started a login.
    QCOMPARE(closes.first().first().toBool(), false);
}

void TestThirdLoginWindow::emptyAuthorityListLeavesContinueOff()
{
    showWindow();
    // The answer arrives before the authority page is opened, so the page has to show a result
    // that was delivered while it was out of sight.
    m_window->getThirdCompanyInfoResult({});
    child<QPushButton>("third_login_btn")->click();
    QVERIFY(!child<QPushButton>("continue_btn")->isEnabled());
    child<QPushButton>("arrow_btn")->click();
    QCOMPARE(child<QListView>("company_list")->model()->rowCount(), 0);
}

void TestThirdLoginWindow::authorityListFillsTheDropDown()
{
    showWindow();
    child<QPushButton>("third_login_btn")->click();
    QCOMPARE(m_window->windowTitle(), QStringLiteral("第三方登录"));
    QCOMPARE(child<QLabel>("subtitle")->text(), QStringLiteral("请选择认证机构"));
    // Here the answer arrives with the page already open. The first authority is taken without a
    // click, which fills the name field and turns the continue button on.
    m_window->getThirdCompanyInfoResult({authority("青禾认证", "https://a.velmora.invalid/login"),
                                         authority("示例机构", "https://b.velmora.invalid/login")});
    QCOMPARE(child<QLineEdit>("company_name_lineedit")->text(), QStringLiteral("青禾认证"));
    QVERIFY(child<QPushButton>("continue_btn")->isEnabled());

    child<QPushButton>("arrow_btn")->click();
    auto *list = child<QListView>("company_list");
    QVERIFY(list && list->isVisible());
    auto *frame = child<QWidget>("third_frame");
    // The list must hang directly below the frame: its top left corner is the frame's bottom left
    // corner in window coordinates. It is as wide as the frame and stays 120 high, although two
    // rows of 32 need just 64.
    QCOMPARE(list->geometry(),
             QRect(frame->mapTo(m_window.get(), QPoint(0, frame->height())), QSize(frame->width(), 120)));
    // Runs the event loop for a moment so that the opened list is painted before the picture is
    // taken.
    QTest::qWait(50);
    saveLoginPageShot(*m_window, QStringLiteral("thirdloginwindow_authority.png"));
    // visualRect answers in viewport coordinates, so the click below has to go to the viewport and
    // not to the list itself.
    const QRect second = list->visualRect(list->model()->index(1, 0));
    QCOMPARE(second.height(), 32);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
    QCOMPARE(child<QLineEdit>("company_name_lineedit")->text(), QStringLiteral("示例机构"));
    QVERIFY(!list->isVisible());

    // Opening twice closes it.
    child<QPushButton>("arrow_btn")->click();
    QVERIFY(list->isVisible());
    child<QPushButton>("arrow_btn")->click();
    QVERIFY(!list->isVisible());
}

void TestThirdLoginWindow::companyRowsAreDrawnInTheirTextBox()
{
    // In a row 300 wide the text starts at 12 and is 281 wide, so it ends at 293 and leaves 7
    // pixels free on the right.
    QCOMPARE(ThirdLoginCompanyItem::textRect(QRect(0, 0, 300, 32)), QRect(12, 0, 281, 32));
    ThirdLoginCompanyItem item(nullptr);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 300, 32);
    QCOMPARE(item.sizeHint(option, QModelIndex()).height(), 32);
    // A selected empty row shows only its background.
    QStandardItemModel model;
    // An item without text leaves nothing but the background to draw. The image starts out white,
    // so the colour read at its centre, 150 by 16, can only come from paint().
    model.appendRow(new QStandardItem);
    QImage image(300, 32, QImage::Format_ARGB32);
    image.fill(Qt::white);
    option.state |= QStyle::State_Selected;
    QPainter painter(&image);
    item.paint(&painter, option, model.index(0, 0));
    painter.end();
    QCOMPARE(QColor(image.pixel(150, 16)), QColor(242, 244, 248));
}

void TestThirdLoginWindow::authorityAddressOpensOnlyOnTheWeb_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("opened");
    QTest::newRow("web") << "https://a.velmora.invalid/login?x=1" << true;
    QTest::newRow("file refused") << "file:///usr/bin/xterm" << false;
    QTest::newRow("empty") << "" << false;
}

void TestThirdLoginWindow::authorityAddressOpensOnlyOnTheWeb()
{
    QFETCH(QString, url);
    QFETCH(bool, opened);
    showWindow();
    const QByteArray address = url.toUtf8();
    m_window->getThirdCompanyInfoResult({authority("青禾认证", address.constData())});
    child<QPushButton>("third_login_btn")->click();
    child<QPushButton>("continue_btn")->click();
    // The whole address is compared, query included, so "?x=1" must survive. For a refused address
    // the record stays empty.
    QCOMPARE(m_opened.urls, opened ? QList<QUrl>{QUrl(url)} : QList<QUrl>{});
}

// An empty request means that the engine must not be called, and an empty error that the label
// stays hidden. Text with an "@" is turned down in this mode before it reaches the engine, but
// with the box ticked it is still remembered.
void TestThirdLoginWindow::domainModeRequestsOrRefuses_data()
{
    QTest::addColumn<bool>("remember");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("error");

    QTest::newRow("domain") << false << "velmora"
                            << "sso:velmora"
                            << "";
    QTest::newRow("address refused") << false << "a@velmora.invalid"
                                     << ""
                                     << "企业域名不存在，请重新输入";
    QTest::newRow("address refused yet remembered") << true << "a@velmora.invalid"
                                                    << ""
                                                    << "企业域名不存在，请重新输入";
    QTest::newRow("domain remembered") << true << "velmora"
                                       << "sso:velmora"
                                       << "";
}

void TestThirdLoginWindow::domainModeRequestsOrRefuses()
{
    QFETCH(bool, remember);
    QFETCH(QString, text);
    QFETCH(QString, request);
    QFETCH(QString, error);
    showWindow();
    child<QPushButton>("sso_login_btn")->click();
    // The box is ticked while the field is still empty, so the domain found in the cache at the
    // end must have been stored by a later step.
    if (remember)
        child<QCheckBox>("checkBox")->click();
    QVERIFY(!child<QPushButton>("continue_btn")->isEnabled());
    child<QLineEdit>("sso_lineedit")->setText(text);
    QVERIFY(child<QPushButton>("continue_btn")->isEnabled());
    // Drops the "companies" request made on opening, so that the comparison below sees what the
    // continue button caused and nothing else.
    m_engine.calls.clear();
    child<QPushButton>("continue_btn")->click();
    QCOMPARE(m_engine.calls, request.isEmpty() ? QStringList{} : QStringList{request});
    QCOMPARE(child<QLabel>("error_label")->isVisible(), !error.isEmpty());
    if (!error.isEmpty())
        QCOMPARE(child<QLabel>("error_label")->text(), error);
    QCOMPARE(OvCache::instance()->getString(cacheKeyLoginSsoDomain()), remember ? text : QString());
    saveLoginPageShot(*m_window, QStringLiteral("thirdloginwindow_sso.png"));
}

void TestThirdLoginWindow::searchModeFindsTheDomain()
{
    showWindow();
    child<QPushButton>("sso_login_btn")->click();
    child<QPushButton>("search_btn")->click();
    QVERIFY(child<QPushButton>("search_btn")->isHidden());
    QVERIFY(child<QCheckBox>("checkBox")->isHidden());
    QCOMPARE(child<QLabel>("subtitle")->text(), QStringLiteral("搜索企业域名"));
    QCOMPARE(child<QLineEdit>("sso_lineedit")->placeholderText(), QStringLiteral("请输入您企业的电子邮件"));
    m_engine.calls.clear();
    // Search mode turns the rule of domain mode round: a bare word is refused without a request,
    // while an e-mail address is sent to the engine.
    child<QLineEdit>("sso_lineedit")->setText(QStringLiteral("velmora"));
    child<QPushButton>("continue_btn")->click();
    QVERIFY(m_engine.calls.isEmpty());
    QCOMPARE(child<QLabel>("error_label")->text(), QStringLiteral("未找到匹配域名"));

    child<QLineEdit>("sso_lineedit")->setText(QStringLiteral("a@velmora.invalid"));
    child<QPushButton>("continue_btn")->click();
    QCOMPARE(m_engine.calls, QStringList{"sso:a@velmora.invalid"});
    // The same method takes failures and results. A non-empty error text shows the search message;
    // an empty one with a domain leads back to domain mode with that domain filled in.
    m_window->getSSOInfoResult(RookSDK::OvSSOInfo(), QStringLiteral("not found"));
    QCOMPARE(child<QLabel>("error_label")->text(), QStringLiteral("未找到匹配域名"));
    m_window->getSSOInfoResult(ssoInfo("velmora", "https://sso.velmora.invalid", 0), QString());
    QVERIFY(!child<QPushButton>("search_btn")->isHidden());
    QCOMPARE(child<QLineEdit>("sso_lineedit")->text(), QStringLiteral("velmora"));
    // The answer carried an address with openMode 0, which domain mode would open at once. A
    // search just finds the domain, so nothing may have been opened.
    QVERIFY(m_opened.urls.isEmpty());
}

void TestThirdLoginWindow::ssoAnswerOpensTheSignInOnTheWeb_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("opened");
    QTest::newRow("web") << "https://sso.velmora.invalid/login" << true;
    QTest::newRow("file refused") << "file:///etc/passwd" << false;
}

void TestThirdLoginWindow::ssoAnswerOpensTheSignInOnTheWeb()
{
    QFETCH(QString, url);
    QFETCH(bool, opened);
    showWindow();
    child<QPushButton>("sso_login_btn")->click();
    // ssoInfo takes a char pointer, so the bytes are kept in a named array that lives until the
    // end of the test.
    const QByteArray address = url.toUtf8();
    m_window->getSSOInfoResult(ssoInfo("velmora", address.constData(), 0), QString());
    QCOMPARE(m_opened.urls, opened ? QList<QUrl>{QUrl(url)} : QList<QUrl>{});
    // The same kind of failed answer gives another text here than in search mode, since this page
    // was left in domain mode.
    m_window->getSSOInfoResult(RookSDK::OvSSOInfo(), QStringLiteral("gone"));
    QCOMPARE(child<QLabel>("error_label")->text(), QStringLiteral("企业域名不存在，请重新输入"));
}

void TestThirdLoginWindow::ownWebWindowShowsTheSignInUntilTheLink()
{
    showWindow();
    child<QPushButton>("sso_login_btn")->click();
    // The address check holds for the window's own web page too: a file address with openMode 1
    // must not bring one up.
    m_window->getSSOInfoResult(ssoInfo("velmora", "file:///etc/passwd", 1), QString());
    QVERIFY(!shownWebWindow());

    m_window->getSSOInfoResult(ssoInfo("velmora", "https://sso.velmora.invalid/login", 1), QString());
    // A QPointer becomes null when its widget is destroyed, which lets the last check see that the
    // page is really gone and not merely hidden.
    QPointer<H5LoadWidget> web = shownWebWindow();
    QVERIFY(web);
    QVERIFY(m_opened.urls.isEmpty());
    emit H5Manager::instance()->sigThirdLogin(QStringLiteral("tamaro://thridauth?code=demo-sso&type=1"));
    // The log still begins with the "companies" request from opening, so the login is looked for
    // at the end.
    QCOMPARE(m_engine.calls.last(), QStringLiteral("login:demo-sso:1"));
    // The page need not be deleted within the signal, so this keeps running the event loop until
    // the pointer is null or the time limit is reached.
    QTRY_VERIFY(!web);
}

void TestThirdLoginWindow::signInLinkStartsTheLoginOnlyWhileTheSSOPageShows_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("onSSOPage");
    QTest::addColumn<QString>("login");

    QTest::newRow("code and type") << "tamaro://thridauth?code=abc&type=5" << true << "login:abc:5";
    // Percent signs are decoded, so "abc%3D%3D" reaches the engine as "abc==". In the next row the
    // value itself holds bare "=" signs and comes after the type: it must be split from its key at
    // the first "=" and not depend on the order.
    QTest::newRow("padding kept") << "tamaro://thridauth?code=abc%3D%3D&type=1" << true << "login:abc==:1";
    QTest::newRow("raw padding kept") << "tamaro://thridauth?type=1&code=YWJj==" << true << "login:YWJj==:1";
    QTest::newRow("empty code") << "tamaro://thridauth?code=&type=1" << true << "";
    QTest::newRow("no query") << "tamaro://thridauth?" << true << "";
    QTest::newRow("other link") << "tamaro://joinmeeting?code=abc" << true << "";
    // A well-formed link, equal to the first row's, that must be ignored because the window still
    // shows the choice of ways.
    QTest::newRow("not on the SSO page") << "tamaro://thridauth?code=abc&type=5" << false << "";
}

void TestThirdLoginWindow::signInLinkStartsTheLoginOnlyWhileTheSSOPageShows()
{
    QFETCH(QString, link);
    QFETCH(bool, onSSOPage);
    QFETCH(QString, login);
    showWindow();
    if (onSSOPage)
        child<QPushButton>("sso_login_btn")->click();
    m_engine.calls.clear();
    QSignalSpy closes(m_window.get(), &ThirdLoginWindow::sigThirdLoginWindowClose);
    emit H5Manager::instance()->sigThirdLogin(link);
    QCOMPARE(m_engine.calls, login.isEmpty() ? QStringList{} : QStringList{login});
    // The window asks to be closed exactly when a login has started. The signal then also carries
    // the top left corner of the window's frame.
    QCOMPARE(closes.count(), login.isEmpty() ? 0 : 1);
    if (!login.isEmpty()) {
        QVERIFY(closes.first().first().toBool());
        QCOMPARE(closes.first().at(1).toPoint(), m_window->frameGeometry().topLeft());
    }
}

void TestThirdLoginWindow::uncheckingForgetsTheDomain()
{
    OvCache::instance()->set(true, cacheKeyLoginSsoRememberDomain());
    OvCache::instance()->set(QStringLiteral("velmora"), cacheKeyLoginSsoDomain());
    // The window made by init read an empty cache, so a new one has to be built after the values
    // are set. It is never shown, so its position comes straight from the constructor's argument.
    m_window = std::make_unique<ThirdLoginWindow>(nullptr, QPoint(40, 50), &m_engine);
    QCOMPARE(m_window->pos(), QPoint(40, 50));
    QVERIFY(child<QCheckBox>("checkBox")->isChecked());
    QCOMPARE(child<QLineEdit>("sso_lineedit")->text(), QStringLiteral("velmora"));
    child<QCheckBox>("checkBox")->click();
    QVERIFY(!OvCache::instance()->getBool(cacheKeyLoginSsoRememberDomain(), true));
    QCOMPARE(OvCache::instance()->getString(cacheKeyLoginSsoDomain()), QString());
}

void TestThirdLoginWindow::menuEntriesRunTheirDialogs()
{
    QMenu *menu = child<QPushButton>("more_btn")->menu();
    QVERIFY(menu);
    QCOMPARE(menu, m_window->loginMenu()->menu());
    // The recorder lives for the whole run, so dialogs noted earlier are dropped before counting.
    m_handOver.dialogsRun.clear();
    for (QAction *action : menu->actions())
        action->trigger();
    // Each action must run exactly one dialog, so a separator or a submenu added to this menu
    // would break the count.
    QCOMPARE(m_handOver.dialogsRun.size(), menu->actions().size());
    QCOMPARE(m_handOver.dialogsRun.last(), QStringLiteral("proxy"));
}

TAMARO_TEST_MAIN(TestThirdLoginWindow)
#include "tst_thirdloginwindow.moc"
