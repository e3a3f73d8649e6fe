// The home presenter's reactions to the server: the left menu from the client configuration, the training
// link, the network warning, forced logouts, upgrade marks and the settings window's account page.

#include "homefixture.h"
#include "recordingmeetingwindow.h"

#include <adaptorfixture.h>
#include <cachekeys.h>
#include <dialogcontext.h>
#include <edition.h>
#include <imagebutton.h>
#include <kickoutdialog.h>
#include <modalrun.h>
#include <ovappexit.h>
#include <ovcache.h>
#include <ovdialog.h>
#include <ovedituserheadwidget.h>
#include <ovhomeclock.h>
#include <ovhomeleftmenuitems.h>
#include <ovhomewidget.h>
#include <ovhomewidgetpresenter.h>
#include <ovsettingspage.h>
#include <ovthemeconfig.h>
#include <ovuseraccountsettingspage.h>

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {
// Drives a home presenter against a fake engine and checks what reaches its windows, the
// application control and the engine's call log. init starts the adaptor and resets cached
// choices, makePresenter then builds the presenter with a factory for recording meeting windows,
// and cleanup takes it all down again. Events come in as adaptor signals, an engine callback on a
// worker thread, dialog-context signals or direct calls to the presenter. A test that leads to a
// modal dialog installs the answer before the trigger, because the dialog can block inside that
// call. The menu and training link data tests need no presenter and call the menu functions
// directly.
constexpr int eventsUserId = 600100;

RookSDK::OvEntranceInfo entrance(const char *flag, bool display, const char *url)
{
    RookSDK::OvEntranceInfo info;
    info.flag = flag;
    info.display = display;
    info.url = url;
    return info;
}

// Turns the menu into one comparable string: the number of each type, with m added when the item
// is not in the grid. A grid item of type 4 followed by an off-grid item of type 5 gives "4 5m".
QString describe(const QList<OvHomeMeetingLeftMenuItemInfo> &items)
{
    QStringList parts;
    for (const OvHomeMeetingLeftMenuItemInfo &info : items)
        parts << QStringLiteral("%1%2").arg(int(info.type)).arg(info.inGrid ? "" : "m");
    return parts.join(QLatin1Char(' '));
}
} // namespace

class TestOvHomePresenterEvents : public QObject, private AdaptorFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void leftMenuFollowsConfiguration_data();
    void leftMenuFollowsConfiguration();
    void configurationFromTheEngineReachesTheMenu();
    void trainingLink_data();
    void trainingLink();
    void networkWarning();
    void keepAliveTimeOutsWaitForTheMeetingEnd();
    void kickOutTexts_data();
    void kickOutTexts();
    void upgradeMarks();
    void accountPageQuitsWithoutSigningOutAndOpensHomesAvatarEditor();
    void settingsSignOutOpensTheLoginWindow();

private:
    OvHomeWidgetPresenter *makePresenter();

    RecordingAppControl m_control;
    // Becomes null when the presenter deletes itself, as in the sign-out test, so cleanup cannot
    // delete it twice.
    QPointer<OvHomeWidgetPresenter> m_presenter;
    // Parent of the meeting windows made by the factory; resetting it deletes them.
    std::unique_ptr<QObject> m_windowOwner;
    // Plain pointers in order of creation, owned by m_windowOwner and valid no longer than it is.
    QVector<RecordingMeetingWindow *> m_windows;
};

void TestOvHomePresenterEvents::initTestCase()
{
    // If the theme cannot supply this colour, Qt Test skips the test functions, so a theme that
    // did not load shows as one failure here.
    QVERIFY(OvThemeConfig::instance()->color(QStringLiteral("B1")).isValid());
}

void TestOvHomePresenterEvents::init()
{
    startAdaptor();
    m_windowOwner = std::make_unique<QObject>();
    m_windows.clear();
    // m_control lives across the tests, so calls left by an earlier one would upset the exact
    // comparisons with "quit".
    m_control.calls.clear();
    OvCache::instance()->setUser(eventsUserId);
    // Marks the camera and microphone guide as already seen, so that it does not open when a test
    // ends its meeting with STATE:200.
    OvCache::instance()->set(true, cacheKeyCameraMicGuideDisplayed());
    OvCache::instance()->remove(cacheKeyNotShowPwdWillExpired());
}

void TestOvHomePresenterEvents::cleanup()
{
    // The presenter goes first because it was built on the adaptor and uses the meeting windows.
    // Deletions it posted are run next, while both still exist.
    delete m_presenter.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_windowOwner.reset();
    stopAdaptor();
}

OvHomeWidgetPresenter *TestOvHomePresenterEvents::makePresenter()
{
    // The factory parents each window to m_windowOwner, so its lifetime does not hang on the
    // presenter, and appends it to m_windows, where last() is then the meeting started most
    // recently.
    m_presenter = new OvHomeWidgetPresenter(m_adaptor.get(), [this](bool windowMode) {
        auto *window = new RecordingMeetingWindow(windowMode);
        window->setParent(m_windowOwner.get());
        m_windows.append(window);
        return window;
    });
    return m_presenter;
}

// The items column uses the notation of describe. For a usable configuration 1 and 4 are there in
// each row, invite adds 2, schedule adds 3, host adds 5 and a displayed course entrance adds 7.
void TestOvHomePresenterEvents::leftMenuFollowsConfiguration_data()
{
    QTest::addColumn<bool>("usable");
    QTest::addColumn<bool>("invite");
    QTest::addColumn<bool>("schedule");
    QTest::addColumn<bool>("host");
    // Entrances as "flag,display,url".
    QTest::addColumn<QStringList>("entrances");
    QTest::addColumn<QString>("items");
    const QStringList none;
    const QStringList course{"course,1,https://edu.example/"};
    // When the configuration is not usable, switches and entrances are ignored: invite and
    // schedule are off yet 2 and 3 appear, host and course are on yet 5 and 7 do not.
    QTest::newRow("unusable shows the four") << false << false << false << true << course << "1 2 3 4";
    QTest::newRow("all switches") << true << true << true << true << none << "1 2 3 4 5m";
    // The grid takes four items: 1, 3, 4 and 5 fill it, so 7 falls outside and gets the m. In the
    // next row there are three items in all and 7 stays in the grid.
    QTest::newRow("no invite, host and course") << true << false << true << true << course << "1 3 4 5 7m";
    QTest::newRow("only join and share") << true << false << false << false << course << "1 4 7";
    // The first course entry decides. Its display value is 0, so 7 stays out although a later
    // course entry has 1, and the live entry adds no item.
    QTest::newRow("first course hides")
        << true << true << true << false
        << QStringList{"live,1,", "course,0,https://a/", "course,1,https://b/"} << "1 2 3 4";
}

void TestOvHomePresenterEvents::leftMenuFollowsConfiguration()
{
    QFETCH(bool, usable);
    QFETCH(bool, invite);
    QFETCH(bool, schedule);
    QFETCH(bool, host);
    QFETCH(QStringList, entrances);
    QFETCH(QString, items);
    RookSDK::OvClientConfigResult result;
    result.uiCustomization.showInviteMeeting = invite;
    result.uiCustomization.enableCreateMeeting = schedule;
    result.uiCustomization.showHostMeeting = host;
    QVector<RookSDK::OvEntranceInfo> records;
    QVector<QByteArray> texts;
    // The UTF-8 bytes are collected before any record is built, because entrance takes bare
    // pointers into them. Entry i has its flag at 2 * i and its url at 2 * i + 1, so entry 2 uses
    // 4 and 5. texts and records both stay in scope until the menu has been compared.
    for (const QString &text : entrances) {
        const QStringList parts = text.split(QLatin1Char(','));
        texts << parts.at(0).toUtf8() << parts.at(2).toUtf8();
    }
    for (int i = 0; i < entrances.size(); ++i)
        records << entrance(texts.at(2 * i).constData(), entrances.at(i).split(QLatin1Char(',')).at(1) == "1",
                            texts.at(2 * i + 1).constData());
    result.entrances = RookSDK::OvArray<RookSDK::OvEntranceInfo>(records.constData(), records.size());
    const QList<OvHomeMeetingLeftMenuItemInfo> list =
        OvHomeLeftMenuItems::forConfig(result, usable, QStringLiteral("key"));
    QCOMPARE(describe(list), items);
    for (const OvHomeMeetingLeftMenuItemInfo &info : list) {
        // Applies to the rows that yield a training item. The key passed to forConfig must come
        // back as the ticket, and as the course url has no query yet, the parameters start with a
        // question mark.
        if (info.type == OvHomeMeetingLeftTypeTraining)
            QCOMPARE(info.linkUrl, QStringLiteral("https://edu.example/?platformCode=900001&ticket=key"));
    }
}

void TestOvHomePresenterEvents::configurationFromTheEngineReachesTheMenu()
{
    makePresenter();
    RookSDK::OvClientConfigResult result;
    result.uiCustomization.showInviteMeeting = true;
    result.uiCustomization.enableCreateMeeting = true;
    result.uiCustomization.showHostMeeting = true;
    FakeRookSdk *engine = m_engine;
    // The result is captured by value, so the worker thread reads its own copy and not this
    // function's local.
    engine->playOnWorkerThread({[result](RookSDK::IRookSDKCallbacks &c) { c.onClientConfigResult(result); }});
    deliver();
    // All three switches on give five items, one of them off the grid, as in the "all switches"
    // row above. The test expects moreWidget to come up for it.
    QWidget *more = m_presenter->homeWindow()->findChild<QWidget *>(QStringLiteral("moreWidget"));
    // isHidden reads the widget's own state, so the check does not depend on the home window being
    // on screen.
    QTRY_VERIFY(!more->isHidden());
}

void TestOvHomePresenterEvents::trainingLink_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("link");
    // The key k&y has to arrive as k%26y, since a bare ampersand would end the ticket parameter
    // after k.
    QTest::newRow("no query") << "https://edu.example/x"
                              << "https://edu.example/x?platformCode=900001&ticket=k%26y";
    // The url already has a query, so the parameters are joined with an ampersand and not with a
    // second question mark.
    QTest::newRow("query") << "https://edu.example/x?a=1"
                           << "https://edu.example/x?a=1&platformCode=900001&ticket=k%26y";
    // The address comes back unchanged, so neither the platform code nor the ticket travels over
    // an unencrypted connection.
    QTest::newRow("plain http keeps the ticket back") << "http://edu.example/x"
                                                      << "http://edu.example/x";
    QTest::newRow("empty") << ""
                           << "";
}

void TestOvHomePresenterEvents::trainingLink()
{
    QFETCH(QString, url);
    QFETCH(QString, link);
    QCOMPARE(OvHomeLeftMenuItems::trainingLink(url, QStringLiteral("k&y")), link);
}

void TestOvHomePresenterEvents::networkWarning()
{
    makePresenter();
    m_presenter->onNetworkStateChanged(false);
    auto *label = m_presenter->homeWindow()->findChild<QLabel *>(QStringLiteral("label_warning"));
    QVERIFY(!label->isHidden());
    QCOMPARE(label->text(), QStringLiteral("无法连接服务器，请检查网络设置"));
    // The same label is checked again: the warning has to clear as soon as the connection is back.
    m_presenter->onNetworkStateChanged(true);
    QVERIFY(label->isHidden());
}

// During a meeting a keep-alive time-out is held back, so two of them leave m_control.calls empty.
// The end of the meeting then brings one notice, one logout and one quit, which shows that
// repeated time-outs count once.
void TestOvHomePresenterEvents::keepAliveTimeOutsWaitForTheMeetingEnd()
{
    makePresenter();
    m_presenter->onStartMeeting(QStringLiteral("100200300"));
    emit m_adaptor->sigKeepAliveTimeOut();
    emit m_adaptor->sigKeepAliveTimeOut();
    QVERIFY(m_control.calls.isEmpty());
    QString reason;
    // Installed before the meeting ends, because the notice is modal and runs inside the emit
    // below. The checks after that emit do not wait, so they also prove that the whole sequence
    // finishes within it.
    answerNextModal([&](QDialog *dialog) {
        reason = qobject_cast<KickoutDialog *>(dialog)->text();
        dialog->accept();
    });
    // Drops the calls made so far, so that the count of one logout belongs to the end of the
    // meeting.
    m_engine->clearCalls();
    emit m_windows.last()->sigMeetingFinished(QStringLiteral("STATE:200"));
    QCOMPARE(m_control.calls, QStringList{"quit"});
    QCOMPARE(reason, QStringLiteral("您的登录认证已经失效，请重新登录"));
    QCOMPARE(m_engine->callsNamed(QStringLiteral("logout")).size(), 1);
}

void TestOvHomePresenterEvents::kickOutTexts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("network") << 4000 << "网络异常，请稍后重试";
    QTest::newRow("elsewhere") << 4001
                               << "您的账号在另一地点登录，您被迫下线，如果这不是您本人的操作，那么您的密码很"
                                  "可能已经泄露，建议您修改密码。";
    QTest::newRow("elsewhere too") << 4006
                                   << "您的账号在另一地点登录，您被迫下线，如果这不是您本人的操作，那么您的密"
                                      "码很可能已经泄露，建议您修改密码。";
    // A code without a text of its own falls back to the expired sign-in text, the same one the
    // keep-alive time-out shows.
    QTest::newRow("unknown") << 17 << "您的登录认证已经失效，请重新登录";
}

void TestOvHomePresenterEvents::kickOutTexts()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    makePresenter();
    // A kick-out does not wait for the meeting to end, unlike a keep-alive time-out, so a running
    // meeting is needed to see it being closed.
    m_presenter->onStartMeeting(QStringLiteral("100200300"));
    RecordingMeetingWindow *window = m_windows.last();
    QString shown;
    answerNextModal([&](QDialog *dialog) {
        shown = qobject_cast<KickoutDialog *>(dialog)->text();
        dialog->accept();
    });
    emit m_adaptor->sigKickOut(RookSDK::OvKickOutReason(code));
    // Waits for the quit, which follows the dialog, so shown has been filled when it is compared
    // next.
    QTRY_COMPARE(m_control.calls, QStringList{"quit"});
    QCOMPARE(shown, text);
    // The running meeting ends with the session.
    QCOMPARE(window->closeForms, QVector<int>{2});
}

// The mark is the icon of the settings button. It is switched on again before each signal that
// should clear it, so a signal without effect would fail the test.
void TestOvHomePresenterEvents::upgradeMarks()
{
    makePresenter();
    auto *settings = m_presenter->homeWindow()->findChild<ImageButton *>(QStringLiteral("ckbt_set"));
    const QString on = QStringLiteral(":/res/newhome/newhome_setting_havemessage.svg");
    emit DialogContext::instance()->sigUpgradeVersionCheckResult(false);
    QVERIFY(settings->icon() != on);
    emit DialogContext::instance()->sigUpgradeVersionCheckResult(true);
    QCOMPARE(settings->icon(), on);
    emit DialogContext::instance()->sigLoadUpgradeState(false);
    QVERIFY(settings->icon() != on);
    emit DialogContext::instance()->sigUpgradeVersionCheckResult(true);
    // With 7.0 stored as ignored, the pop-up signal for that same version clears the mark although
    // its first argument is true.
    OvCache::instance()->set(QStringLiteral("7.0"), cacheKeyIgnoreThisEdition());
    emit DialogContext::instance()->sigPopUpUpgradeDialog(true, QStringLiteral("7.0"));
    QVERIFY(settings->icon() != on);
    // init does not reset this key, so it is removed here to keep the ignored version out of later
    // tests.
    OvCache::instance()->remove(cacheKeyIgnoreThisEdition());
}

void TestOvHomePresenterEvents::accountPageQuitsWithoutSigningOutAndOpensHomesAvatarEditor()
{
    makePresenter();
    m_presenter->onSetChange(3);
    OvUserAccountSettingsPage *account = m_presenter->settingsWindow()->accountPage();
    QVERIFY(account);
    QVERIFY(account->isVisible());
    // The photo opens home's avatar editor over the settings window.
    account->findChild<QPushButton *>(QStringLiteral("btn_info_head"))->click();
    QVERIFY(account->avatarEditor());
    QVERIFY(qobject_cast<OvEditUserHeadWidget *>(account->avatarEditor()->widget()));
    QCOMPARE(account->avatarEditor()->widget()->parentWidget(), m_presenter->settingsWindow());
    account->avatarEditor()->widget()->close();

    QList<int> exits;
    // Records the exit code in place of ending the test process. The recorder refers to the local
    // exits, so it is taken out again right after the click, before a failing check can return.
    setAppExit([&exits](int code) { exits << code; });
    // Confirms the dialog named quitDialog with 1 and answers other dialogs with 0, so an
    // unexpected question is not accepted by accident.
    ScopedModalRunner quit([](QDialog *dialog) { return dialog->objectName() == "quitDialog" ? 1 : 0; });
    m_engine->clearCalls();
    account->findChild<QPushButton *>(QStringLiteral("pushButton_logout"))->click();
    setAppExit({});
    QCOMPARE(exits, QList<int>{0});
    QVERIFY(m_engine->callsNamed(QStringLiteral("logout")).isEmpty());
    // Runs pending deletions, so that a presenter or home window wrongly scheduled for deletion
    // would show up as null in the checks below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_presenter);
    QVERIFY(m_presenter->homeWindow());
}

// Last: the login window it opens stays for the rest of the process.
void TestOvHomePresenterEvents::settingsSignOutOpensTheLoginWindow()
{
    makePresenter();
    // Set beforehand so that the sign-out's reset of this flag can be seen.
    DialogContext::instance()->setDownloadActed(true);
    m_presenter->onSetChange(3);
    OvSettingsPage *settings = m_presenter->settingsWindow();
    QVERIFY(settings);
    QPointer<QWidget> home = m_presenter->homeWindow();
    m_engine->clearCalls();
    // The network page's sign-out, as the settings window passes it on.
    emit settings->sigLogout();
    QCOMPARE(m_engine->callsNamed(QStringLiteral("logout")).size(), 1);
    QVERIFY(!DialogContext::instance()->isDownloadActed());
    // Runs the presenter's own posted deletion. Its destructor posts further ones for the windows,
    // which is why a second pass follows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!m_presenter);
    // The presenter releases its windows in turn.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!home);
    // No launch link follows a sign-out: the user signs in again by hand, no start-up window waits for one.
    QWidget *login = nullptr;
    // The login window is found by class name among the top-level windows, since the test holds no
    // pointer to it.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        QVERIFY(!(window->isVisible() && window->inherits("OvTarnLoginWindow")));
        if (window->isVisible() && window->inherits("OvLoginWindow"))
            login = window;
    }
    QVERIFY(login);
    login->hide();
}

TAMARO_TEST_MAIN(TestOvHomePresenterEvents)
#include "tst_ovhomepresenterevents.moc"
