// The older general page on the real adaptor over the fake engine: its server-side switches, the name
// filter and profile results, the e-mail states, logout and password dialogs, the server change, the routes,
// the network-test loop, the option keys and the wheel guard. A picture of the page at 877 x 731 is saved
// when TAMARO_SCREENSHOT_DIR names a folder.

#include <adaptorfixture.h>
#include <applanguage.h>
#include <cachekeys.h>
#include <commonsettingspage.h>
#include <imagebutton.h>
#include <modalrun.h>
#include <nettestdialog.h>
#include <nettestdtdialog.h>
#include <ovbubblewidget.h>
#include <ovcache.h>
#include <ovcapability.h>
#include <ovcloudconfigpresenter.h>
#include <ovdialog.h>
#include <ovthemeconfig.h>
#include <ovtoast.h>
#include <passworddialog.h>
#include <proxydialog.h>
#include <quickapplication.h>
#include <rooksdkadaptor.h>
#include <simplepassworddialog.h>
#include <testenvironment.h>
#include <uiconfig.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

using namespace RookSDK;

namespace {
// Cache user that init() selects before a test, so the keys a test writes and those the page reads
// belong to the same account.
constexpr qint32 kUserId = 7701;

// Flushes posted events first, so pending layout work is done before the picture is taken. The
// flush also runs when no folder is set, which keeps the event order of a test the same with and
// without pictures.
void saveShot(QWidget *widget, const char *name)
{
    // An unset variable and an empty one both give an empty string, so either of them turns the
    // saving off.
    const QString folder = qEnvironmentVariable("TAMARO_SCREENSHOT_DIR");
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    if (!folder.isEmpty())
        widget->grab().save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

// Builds a network-test result with fixed levels and jitter, so that the code alone decides which
// page the test dialog shows: 0 leads to index 1, 4 to index 2.
OvNetTestResult measured(int code)
{
    OvNetTestResult result;
    result.code = code;
    result.receiveLevel = 0;
    result.sendLevel = 2;
    result.receiveJitter = 4;
    return result;
}
} // namespace

// Most tests follow one path: prepare the cache or the adaptor, call build(), act on a widget or
// raise an engine callback followed by deliver(), then compare widgets, cache and the fake
// engine's recorded calls. QtTest runs init() and cleanup() around each test and each data row, so
// rows do not share a page or an adaptor.
class TestCommonSettingsPage : public QObject, public AdaptorFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pageShowsItsSectionsAtItsSize();
    void cloudSwitchesShowOnlyForTheExactTrue_data();
    void cloudSwitchesShowOnlyForTheExactTrue();
    void nameFilterKeepsTheAllowedCharacters_data();
    void nameFilterKeepsTheAllowedCharacters();
    void typedNameIsFilteredWithAHint();
    void nameIsSentFromTwoCharacters();
    void profileResults_data();
    void profileResults();
    void emailStates_data();
    void emailStates();
    void emailSuccessShowsTheValidationDialog();
    void passwordDialogFollowsTheEnterprise();
    void logoutAsksFirst_data();
    void logoutAsksFirst();
    void autoLoginIsStoredAsItsTexts();
    void serverChange_data();
    void serverChange();
    void resetTakesTheCloudValues();
    void hidingDropsUnappliedServerEdits();
    void routesAreNumberedOnceAndSavedOnlyOnChoice();
    void netTestLoopsAndShowsDetails();
    void netTestResultsReachTheDialog();
    void silentNetTestFailsAfterItsTimeOut();
    void hoverTipSitsAboveItsButton();
    void editLockFollowsTheHomeWindow();
    void proxyEntryOpensTheProxyDialog();
    void optionKeys();
    void captureAudioTouchesOnlyItsBit();
    void shareWindowOptionsFollowTheEnterprise();
    void energySavingReachesTheEngineLater();
    void languageChoicePostsTheEvent();
    void wheelOverAnUnfocusedBoxIsDropped();

private:
    // Kept out of init() so that a test can first store switches or change adaptor values that the
    // page reads while it is constructed.
    void build();
    void signIn(bool separateShareWindow);
    // Searches the whole subtree by object name and type, and gives null when no descendant has
    // both. The object names of the page's widgets are therefore part of what these tests fix.
    template <typename T> T *child(const char *name) const
    {
        return page->findChild<T *>(QLatin1String(name));
    }
    void routeList();
    // What the page asked of the engine, without its log lines.
    QStringList engineRequests() const
    {
        // Removing the log entries keeps the order of the other calls, which the callers compare
        // as one joined string.
        QStringList names = m_engine->callNames();
        names.removeAll(QStringLiteral("log"));
        return names;
    }

    // Holds a plain pointer to the adaptor, so it has to be gone before stopAdaptor(); cleanup()
    // sees to that.
    std::unique_ptr<CommonSettingsPage> page;
    // Stands in for running dialogs modally: a dialog the page would block on is handed to the
    // callback installed in init(), and the callback's number becomes its result.
    std::unique_ptr<ScopedModalRunner> runner;
    // Result for the next dialog. It is looked up when a dialog runs, so a test can replace it
    // between two dialogs, and code placed in it acts while the dialog is open.
    std::function<int(QDialog *)> answer;
    // Object names of the dialogs run so far in this test, in order of opening.
    QStringList ran;
};

void TestCommonSettingsPage::initTestCase()
{
    // Comes ahead of the first use of the theme and cache singletons here, so that whatever they
    // look up below the home folder is found in the temporary one.
    useTemporaryHome();
    // The application registers the meeting-kit bundle, which holds the page's sheet, at start-up.
    OvThemeConfig::instance();
    // The order matters to languageChoicePostsTheEvent(): the current zh_CN sits at index 1, so
    // index 0 is a real change and there is an entry on either side of it.
    setSupportedAppLanguages({{QStringLiteral("en_US"), QStringLiteral("English")},
                              {QStringLiteral("zh_CN"), QStringLiteral("简体中文")},
                              {QStringLiteral("zh_TW"), QStringLiteral("繁體中文")}});
}

void TestCommonSettingsPage::init()
{
    // The cache is a singleton that outlives the test, so the user is selected first and then the
    // keys that an earlier test may have left for this user are removed. Other keys are set by the
    // tests that depend on them.
    OvCache::instance()->setUser(kUserId);
    for (const QString &key : {cacheKeyNameSupportCharacters(), cacheKeyNameDefaultSupportCharacters(),
                               cacheKeyShareContentOptions(), cacheKeyPerModeState(), cacheKeyDualWindow()})
        OvCache::instance()->remove(key);
    // The expected texts in this file are the Chinese ones, so the language is fixed before a page
    // is built.
    setCurrentAppLanguage(QStringLiteral("zh_CN"));
    OvCapability::instance()->onReportCapabilityResult(0, {7});
    // Has to come before signIn(), which reports through the engine's callbacks.
    startAdaptor();
    signIn(false);
    ran.clear();
    answer = [](QDialog *) { return 0; };
    // The name is recorded before the answer runs, so a dialog appears in the list even if the
    // answer changes further state. Capturing this rather than a copy of the answer lets tests
    // swap it later.
    runner = std::make_unique<ScopedModalRunner>([this](QDialog *dialog) {
        ran << dialog->objectName();
        return answer(dialog);
    });
}

void TestCommonSettingsPage::cleanup()
{
    // The order is the reverse of the set-up: the page uses both others, so it goes first; the
    // runner is still there should a dialog come up while the page is torn down; the adaptor goes
    // last.
    page.reset();
    runner.reset();
    stopAdaptor();
}

// Reports an account and a client configuration as the engine would. It may be called again with a
// page already built, which is how the share-window test switches the enterprise option.
void TestCommonSettingsPage::signIn(bool separateShareWindow)
{
    OvAccountInfo account;
    account.displayName = "演示用户";
    account.textC = "demo";
    OvClientConfigResult config;
    config.enterpriseConfig.independentShareWindow = separateShareWindow;
    m_engine->callbacks()->onGetUserFullInfo(account, 0);
    m_engine->callbacks()->onClientConfigResult(config);
    // Hands the two reports on to the adaptor and the page; before this the page has not seen
    // them.
    deliver();
    // Forgets the calls made so far, so that a test counts what happens after signing in. A
    // repeated signIn() wipes the record as well.
    m_engine->clearCalls();
}

void TestCommonSettingsPage::build()
{
    // The new page is constructed before the assignment releases an old one. A test that builds
    // twice therefore calls page.reset() first, so that the two pages do not overlap.
    page = std::make_unique<CommonSettingsPage>(nullptr, m_adaptor.get());
    page->show();
    // Several tests check isVisible(), which holds for a child only once its whole parent chain is
    // shown.
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
}

// Reports two routes with two addresses each. After the default entry the box then holds a1, a2,
// b1 and b2 at indexes 1 to 4, so the current code b1 stands for index 1 + 2 + 0 = 3.
void TestCommonSettingsPage::routeList()
{
    OvRouteListResult result;
    result.routes = OvArray<OvRoute>(2);
    for (int g = 0; g < 2; ++g) {
        result.routes[g].name = g == 0 ? "A" : "B";
        // The owner decides the label: "default" is listed as a public route, "ent" as one of the
        // enterprise's own.
        result.routes[g].owner = g == 0 ? "default" : "ent";
        result.routes[g].addresses = OvArray<OvRouteAddress>(2);
        result.routes[g].addresses[0].code = g == 0 ? "a1" : "b1";
        result.routes[g].addresses[1].code = g == 0 ? "a2" : "b2";
        // The second address of a route differs by its network type, which the box shows as the
        // outer-network suffix instead of the inner one.
        result.routes[g].addresses[1].networkType = 1;
    }
    result.currentRouteCode = "b1";
    m_engine->callbacks()->onGetRouteListResult(result);
    deliver();
}

void TestCommonSettingsPage::pageShowsItsSectionsAtItsSize()
{
    build();
    QCOMPARE(page->size(), QSize(877, 731));
    QCOMPARE(page->objectName(), QStringLiteral("CommonSettingsPage"));
    QCOMPARE(child<QLineEdit>("et_name")->text(), QStringLiteral("演示用户"));
    QCOMPARE(child<QLineEdit>("et_name")->maxLength(), 40);
    QCOMPARE(child<QLineEdit>("et_name")->whatsThis(), QStringLiteral("et_gray_border"));
    QCOMPARE(child<QPushButton>("bt_logout")->whatsThis(), QStringLiteral("bt_style_red"));
    QCOMPARE(child<QLineEdit>("et_host")->text(), UIConfig::instance()->serverName);
    QVERIFY(child<QLabel>("lb_symbol")->isHidden());
    QVERIFY(child<QLabel>("error_label")->isHidden());
    QVERIFY(child<QComboBox>("cob_route")->isVisible());
    // signIn() cleared the record, so these are the requests of the page alone. The two setters
    // are taken out because the check is about the order of the four fetches, and mid(0, 4) leaves
    // later requests open.
    QStringList requests = engineRequests();
    requests.removeAll(QStringLiteral("setRemoteContentSharpenEnabled"));
    requests.removeAll(QStringLiteral("setNoDisturbInCall"));
    QCOMPARE(requests.mid(0, 4).join(' '),
             QStringLiteral("getDefaultServerConfig getRouteList getUserServerConfig getEnterpriseConfig"));
    // Brings out sections that depend on cloud switches, and the route list fills its box, so that
    // the pictures show them.
    page->onCloudConfigChanged({{QStringLiteral("showServerConfig"), QStringLiteral("true")},
                                {QStringLiteral("commonShareSettingSwitchPC"), QStringLiteral("true")}});
    routeList();
    saveShot(page.get(), "commonsettingspage");
    // The scroll bar clamps the value to its maximum, so any number beyond the content height
    // means the very end.
    child<QScrollArea>("scrollArea")->verticalScrollBar()->setValue(100000);
    saveShot(page.get(), "commonsettingspage-end");
}

void TestCommonSettingsPage::cloudSwitchesShowOnlyForTheExactTrue_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("shown");
    // Five keys with four values give twenty rows. Only the lower-case text "true" shows the
    // controls; another case, "1" and an empty value hide them.
    for (const char *key : {"showChangePassword", "showMailbox", "showNetTest", "showServerConfig",
                            "commonShareSettingSwitchPC"}) {
        QTest::addRow("%s true", key) << key << "true" << true;
        QTest::addRow("%s True", key) << key << "True" << false;
        QTest::addRow("%s 1", key) << key << "1" << false;
        QTest::addRow("%s empty", key) << key << "" << false;
    }
}

void TestCommonSettingsPage::cloudSwitchesShowOnlyForTheExactTrue()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(bool, shown);
    build();
    // One switch can rule several controls: showServerConfig covers seven, which have to appear
    // and vanish together.
    const QMap<QString, QStringList> controls{{"showChangePassword", {"bt_change_pwd"}},
                                              {"showMailbox", {"bt_change_email"}},
                                              {"showNetTest", {"bt_net_test"}},
                                              {"showServerConfig",
                                               {"tv_title_host", "tv_content_host", "fl_host", "fl_http_port",
                                                "fl_https_port", "bt_change_host", "bt_reset_host"}},
                                              {"commonShareSettingSwitchPC", {"widget_share_content"}}};
    page->onCloudConfigChanged({{key, value}});
    // isHidden() reports the widget's own hidden flag, so the check does not depend on the state
    // of its parents.
    for (const QString &name : controls.value(key))
        QCOMPARE(child<QWidget>(qPrintable(name))->isHidden(), !shown);
    // A later delivery without the key leaves its controls alone.
    page->onCloudConfigChanged({{QStringLiteral("other"), QStringLiteral("true")}});
    for (const QString &name : controls.value(key))
        QCOMPARE(child<QWidget>(qPrintable(name))->isHidden(), !shown);
}

void TestCommonSettingsPage::nameFilterKeepsTheAllowedCharacters_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("exclusive");
    QTest::addColumn<QString>("defaults");
    QTest::addColumn<QString>("kept");
    QTest::newRow("built-in keeps ASCII and CJK") << "Ann 张三"
                                                  << ""
                                                  << ""
                                                  << "Ann 张三";
    // This character takes two UTF-16 units in a QString. Both have to go; dropping one would
    // leave half a character behind "Ann".
    QTest::newRow("built-in drops an emoji") << QString::fromUtf8("Ann\xF0\x9F\x98\x80") << ""
                                             << ""
                                             << "Ann";
    QTest::newRow("built-in drops a control") << QString("A\tB") << ""
                                              << ""
                                              << "AB";
    // Entries are separated by semicolons, and the closing one adds nothing. Of "Ab1_z", A and _
    // lie in neither range, so b, 1 and z remain.
    QTest::newRow("server ranges") << "Ab1_z"
                                   << "a-z;0-9;"
                                   << ""
                                   << "b1z";
    QTest::newRow("escapes") << "张A"
                             << "\\u4e00-\\u9fa5"
                             << ""
                             << "张";
    // The default list counts when the exclusive one is empty. The hyphen in "a-c" marks a range
    // and is not itself allowed, so "ab-c" loses it.
    QTest::newRow("default list when no own") << "ab-c"
                                              << ""
                                              << "a-c"
                                              << "abc";
    // The two lists are not merged: a is allowed by the default list and is dropped all the same.
    QTest::newRow("own list wins") << "ab"
                                   << "b"
                                   << "a"
                                   << "b";
    // Characters that mean something in a regular expression stand for themselves here. The list
    // allows the four characters ( . * ) and so a is dropped, while a pattern would have matched
    // the whole name.
    QTest::newRow("no pattern is built") << "a.*("
                                         << "(.*)"
                                         << ""
                                         << ".*(";
}

void TestCommonSettingsPage::nameFilterKeepsTheAllowedCharacters()
{
    QFETCH(QString, name);
    QFETCH(QString, exclusive);
    QFETCH(QString, defaults);
    // The filter is static and needs no page, so this test does not call build().
    QTEST(CommonSettingsPage::filterNameCharacters(name, exclusive, defaults), "kept");
}

void TestCommonSettingsPage::typedNameIsFilteredWithAHint()
{
    build();
    auto *name = child<QLineEdit>("et_name");
    name->setFocus();
    name->clear();
    // The leading space is dropped without a hint; the hint is kept for characters outside the
    // allowed list.
    QTest::keyClicks(name, QStringLiteral(" ab"));
    QCOMPARE(name->text(), QStringLiteral("ab"));
    QVERIFY(child<QLabel>("lb_symbol")->isHidden());
    // Narrows the allowed characters to a-z while the page is open. The next typed letter is upper
    // case, so it is refused and the text stays "ab".
    page->onUserServerConfigRecvdata(QStringLiteral("a-z;"));
    QTest::keyClicks(name, QStringLiteral("C"));
    QCOMPARE(name->text(), QStringLiteral("ab"));
    QVERIFY(child<QLabel>("lb_symbol")->isVisible());
    QCOMPARE(child<QLabel>("lb_symbol")->text(), QStringLiteral("不支持输入表情和特殊符号"));
    page->slotHideFinishedLabel();
    QVERIFY(child<QLabel>("lb_symbol")->isHidden());
}

void TestCommonSettingsPage::nameIsSentFromTwoCharacters()
{
    build();
    auto *name = child<QLineEdit>("et_name");
    // One character is below the minimum: nothing is sent and the field goes back to the current
    // name.
    name->setText(QStringLiteral("a"));
    page->onNameEditingFinished();
    QVERIFY(m_engine->callsNamed(QStringLiteral("updateProfile")).isEmpty());
    QCOMPARE(name->text(), QStringLiteral("演示用户"));
    // The restored name has four characters and is sent, even though it equals the current one.
    page->onNameEditingFinished();
    const QVector<FakeCall> calls = m_engine->callsNamed(QStringLiteral("updateProfile"));
    QCOMPARE(calls.size(), 1);
    // The first argument tells what is changed: 0 for the name here, 1 for the e-mail address in
    // emailSuccessShowsTheValidationDialog().
    QCOMPARE(calls[0].args.at(0).toInt(), 0);
    QCOMPARE(QString::fromUtf8(calls[0].args.at(1).toByteArray()), QStringLiteral("演示用户"));
}

void TestCommonSettingsPage::profileResults_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QString>("toast");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QString>("cachedName");
    // Without a server message, code 3069 gives the built-in text and brings back the earlier
    // name; the next row shows that with a message the adaptor's name is left as it was.
    QTest::newRow("refused name") << 3069 << QByteArray() << "无法使用该名称，请重新输入" << true << "上次";
    QTest::newRow("refused name with message")
        << 3069 << QByteArray("服务器说不") << "服务器说不" << true << "演示用户";
    // The name field stays usable here because the refusal concerns the e-mail address.
    QTest::newRow("e-mail taken") << 600001 << QByteArray() << "邮箱已存在，请重新输入" << false
                                  << "演示用户";
    QTest::newRow("other failure") << 5 << QByteArray("出错了") << "出错了" << true << "演示用户";
}

void TestCommonSettingsPage::profileResults()
{
    QFETCH(int, code);
    QFETCH(QByteArray, message);
    QFETCH(bool, locked);
    build();
    OvClientConfigResult config;
    // The client configuration arrives while the adaptor holds this name, and this is the name a
    // refusal can bring back. The adaptor then gets a different one, so the two outcomes can be
    // told apart.
    m_adaptor->displayName = QStringLiteral("上次");
    m_engine->callbacks()->onClientConfigResult(config);
    deliver();
    m_adaptor->displayName = QStringLiteral("演示用户");
    child<QLineEdit>("et_name")->setText(QStringLiteral("新名字"));
    OvUpdateProfileResult result;
    result.code = code;
    // 600001 belongs to an e-mail change, so it is reported with kind 1; the other codes answer a
    // name change.
    result.kind = code == 600001 ? 1 : 0;
    // Points into the local byte array, which lives until the function returns and so outlasts
    // deliver().
    result.message = message.constData();
    m_engine->callbacks()->onUpdateProfileResult(result);
    deliver();
    QTEST(OvToast::instance()->currentToast()->label()->text(), "toast");
    QCOMPARE(!child<QLineEdit>("et_name")->isEnabled(), locked);
    QTEST(m_adaptor->displayName.get(), "cachedName");
    // A refused name locks the field for 3000 ms. The time-out slot is called directly, so the
    // test checks the unlocking without waiting.
    if (locked) {
        QCOMPARE(child<QLineEdit>("et_name")->text(), m_adaptor->displayName.get());
        auto *timer = child<QTimer>("changeNameTimer");
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 3000);
        page->onChangeNameTimeout();
        QVERIFY(child<QLineEdit>("et_name")->isEnabled());
    }
}

// Two inputs give three states: with no address the flag plays no part in the data, and with an
// address it chooses between "verify" and "change" on the button.
void TestCommonSettingsPage::emailStates_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<bool>("verified");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("button");
    QTest::newRow("none") << "" << false << "邮箱（未设置）"
                          << "设置";
    QTest::newRow("unverified") << "a@b.cn" << false << "邮箱（未验证）"
                                << "验证";
    QTest::newRow("verified") << "a@b.cn" << true << "邮箱（已验证）"
                              << "修改";
}

void TestCommonSettingsPage::emailStates()
{
    QFETCH(QString, email);
    QFETCH(bool, verified);
    // Set before build(), because the page takes its first e-mail state from the adaptor.
    m_adaptor->accountTextA = email;
    m_adaptor->emailVerified = verified;
    build();
    QTEST(child<QLabel>("tv_title_email")->text(), "title");
    QTEST(child<QPushButton>("bt_change_email")->text(), "button");
    QCOMPARE(child<QLineEdit>("et_email")->text(), email);
    // Only the row with an address still unverified can move to the verified title.
    if (!verified && !email.isEmpty()) {
        page->onValidateMailSuccess();
        QCOMPARE(child<QLabel>("tv_title_email")->text(), QStringLiteral("邮箱（已验证）"));
    }
}

void TestCommonSettingsPage::emailSuccessShowsTheValidationDialog()
{
    build();
    // Fails the format check on the page itself, so there is a toast and no request to the engine.
    child<QLineEdit>("et_email")->setText(QStringLiteral("not-an-address"));
    QTest::mouseClick(child<QPushButton>("bt_change_email"), Qt::LeftButton);
    QCOMPARE(OvToast::instance()->currentToast()->label()->text(), QStringLiteral("邮箱格式有误"));
    QVERIFY(m_engine->callsNamed(QStringLiteral("updateProfile")).isEmpty());

    child<QLineEdit>("et_email")->setText(QStringLiteral("new@velmora.invalid"));
    QTest::mouseClick(child<QPushButton>("bt_change_email"), Qt::LeftButton);
    // value(0) gives a default-made call when none was recorded. The argument then reads 0 instead
    // of 1, and the comparison fails without an out-of-range access.
    QCOMPARE(m_engine->callsNamed(QStringLiteral("updateProfile")).value(0).args.value(0).toInt(), 1);
    int height = 0;
    // The height is read while the dialog runs, since the test keeps no pointer to it afterwards.
    answer = [&height](QDialog *dialog) {
        height = dialog->height();
        return 1;
    };
    OvUpdateProfileResult result;
    result.kind = 1;
    // The dialog opens from within the delivery of this result, so its answer has to be in place
    // beforehand.
    m_engine->callbacks()->onUpdateProfileResult(result);
    deliver();
    QCOMPARE(ran, QStringList{QStringLiteral("emailValidateDialog")});
    QCOMPARE(height, 176);
    QCOMPARE(m_adaptor->accountTextA.get(), QStringLiteral("new@velmora.invalid"));
    // The new address is taken over but counts as unverified; the dialog's result of 1 does not
    // change that.
    QCOMPARE(child<QLabel>("tv_title_email")->text(), QStringLiteral("邮箱（未验证）"));
}

void TestCommonSettingsPage::passwordDialogFollowsTheEnterprise()
{
    build();
    QTest::mouseClick(child<QPushButton>("bt_change_pwd"), Qt::LeftButton);
    // Searched from the window, since the password dialogs are not looked up below the page
    // itself.
    auto *simple = page->window()->findChild<SimPlePasswordDialog *>();
    QVERIFY(simple && simple->isVisible());
    QVERIFY(!page->window()->findChild<PassWordDialog *>());
    // From this report on, the same button opens the full dialog instead of the simple one.
    m_engine->callbacks()->onGetEnterpriseConfigResult(true);
    deliver();
    QTest::mouseClick(child<QPushButton>("bt_change_pwd"), Qt::LeftButton);
    auto *full = page->window()->findChild<PassWordDialog *>();
    QVERIFY(full && full->isVisible());
    // A second click with the dialog open must reuse it, hence the count of one.
    QTest::mouseClick(child<QPushButton>("bt_change_pwd"), Qt::LeftButton);
    QCOMPARE(page->window()->findChildren<PassWordDialog *>().size(), 1);
    page->closePasswordDialogs();
    // Both pointers are used after closing, so closing has to hide the dialogs and not delete them
    // on the spot.
    QVERIFY(!full->isVisible() && !simple->isVisible());
}

void TestCommonSettingsPage::logoutAsksFirst_data()
{
    QTest::addColumn<int>("sign");
    QTest::addColumn<bool>("loggedOut");
    // Result 1 is the confirmation; 0 leaves the user signed in.
    QTest::newRow("confirm") << 1 << true;
    QTest::newRow("cancel") << 0 << false;
}

void TestCommonSettingsPage::logoutAsksFirst()
{
    QFETCH(int, sign);
    QFETCH(bool, loggedOut);
    build();
    QSignalSpy logouts(page.get(), &CommonSettingsPage::sigLogout);
    answer = [sign](QDialog *) { return sign; };
    QTest::mouseClick(child<QPushButton>("bt_logout"), Qt::LeftButton);
    QCOMPARE(ran, QStringList{QStringLiteral("logoutDialog")});
    // A confirmed logout does two things, one engine call and one sigLogout; a cancelled one does
    // neither.
    QCOMPARE(m_engine->callsNamed(QStringLiteral("logout")).size(), loggedOut ? 1 : 0);
    QCOMPARE(logouts.size(), loggedOut ? 1 : 0);
}

void TestCommonSettingsPage::autoLoginIsStoredAsItsTexts()
{
    OvCache::instance()->set(QStringLiteral("TRUE"), cacheKeyLoginAutoLoginStatus());
    build();
    auto *box = child<QCheckBox>("cb_auto_login");
    QVERIFY(box->isChecked());
    // Clicks near the left edge at half height, where the check indicator is, so the hit does not
    // depend on how wide the box is laid out.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    // The off state is stored with exactly this spelling. The rebuilt page below has to read the
    // same text back as off.
    QCOMPARE(OvCache::instance()->getString(cacheKeyLoginAutoLoginStatus()), QStringLiteral("FLASE"));
    // Releases the first page before the second reads the cache.
    page.reset();
    build();
    QVERIFY(!child<QCheckBox>("cb_auto_login")->isChecked());
}

void TestCommonSettingsPage::serverChange_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("httpPort");
    QTest::addColumn<QString>("httpsPort");
    QTest::addColumn<QString>("error");
    // An empty error means that the change is accepted. The refused rows break one rule at a time:
    // a host needs more than a single label and may not be IPv6, and both ports must be numbers
    // from 1 to 65535.
    QTest::newRow("name") << "meet.example.org"
                          << "80"
                          << "443" << QString();
    QTest::newRow("dotted IPv4") << "10.0.0.1"
                                 << "7001"
                                 << "7443" << QString();
    QTest::newRow("one label") << "localhost"
                               << "80"
                               << "443"
                               << "服务器地址输入非法，请输入有效的地址或IP";
    QTest::newRow("IPv6") << "2001:db8::1"
                          << "80"
                          << "443"
                          << "服务器地址输入非法，请输入有效的地址或IP";
    // The host a.b.c is acceptable here and in the rows below, so the port alone causes the error.
    QTest::newRow("empty port") << "a.b.c"
                                << ""
                                << "443"
                                << "端口号输入错误";
    QTest::newRow("letters") << "a.b.c"
                             << "80"
                             << "abc"
                             << "端口号输入错误";
    QTest::newRow("above 65535") << "a.b.c"
                                 << "70000"
                                 << "443"
                                 << "端口号输入错误";
    QTest::newRow("zero") << "a.b.c"
                          << "0"
                          << "443"
                          << "端口号输入错误";
}

void TestCommonSettingsPage::serverChange()
{
    QFETCH(QString, host);
    QFETCH(QString, httpPort);
    QFETCH(QString, httpsPort);
    QFETCH(QString, error);
    UIConfig *config = UIConfig::instance();
    // UIConfig is shared by all tests in the process. A known name is set before the page reads
    // it, so a refused change can be shown to leave it alone.
    config->serverName = QStringLiteral("before.invalid");
    config->pendingServerUpdate = false;
    build();
    QSignalSpy logouts(page.get(), &CommonSettingsPage::sigLogout);
    child<QLineEdit>("et_host")->setText(host);
    child<QLineEdit>("et_http_port")->setText(httpPort);
    child<QLineEdit>("et_https_port")->setText(httpsPort);
    page->onChangeHostClicked();
    QCOMPARE(child<QLabel>("error_label")->isHidden(), error.isEmpty());
    // A refused change has no side effect at all: the stored name stays, and neither the engine
    // nor the signal reports a logout.
    if (!error.isEmpty()) {
        QCOMPARE(child<QLabel>("error_label")->text(), error);
        QCOMPARE(config->serverName, QStringLiteral("before.invalid"));
        QVERIFY(m_engine->callsNamed(QStringLiteral("logout")).isEmpty());
        QCOMPARE(logouts.size(), 0);
        return;
    }
    QCOMPARE(config->serverName, host);
    QCOMPARE(config->httpsPort, httpsPort);
    // An accepted change is stored and marked as pending, and the user is signed out.
    QVERIFY(config->pendingServerUpdate);
    QCOMPARE(m_engine->callsNamed(QStringLiteral("logout")).size(), 1);
    QCOMPARE(logouts.size(), 1);
    // The flag sits in a singleton, so it is cleared for the tests that follow.
    config->pendingServerUpdate = false;
}

void TestCommonSettingsPage::resetTakesTheCloudValues()
{
    build();
    child<QLineEdit>("et_host")->setText(QStringLiteral("typed.invalid"));
    // Works at once and drops the typed host: the cloud values go into the field and the
    // configuration, with the same pending mark and logout as a change by hand.
    page->onResetHostClicked();
    const OvCloudConfigPresenter *cloud = OvCloudConfigPresenter::instance();
    QCOMPARE(child<QLineEdit>("et_host")->text(), cloud->value(QStringLiteral("host")));
    QCOMPARE(UIConfig::instance()->httpPort, cloud->value(QStringLiteral("httpPort")));
    QVERIFY(UIConfig::instance()->pendingServerUpdate);
    QCOMPARE(m_engine->callsNamed(QStringLiteral("logout")).size(), 1);
    UIConfig::instance()->pendingServerUpdate = false;
}

void TestCommonSettingsPage::hidingDropsUnappliedServerEdits()
{
    build();
    child<QLineEdit>("et_host")->setText(QStringLiteral("typed.invalid"));
    page->hide();
    page->show();
    // Compared with the stored value and not a literal, because an earlier test may have changed
    // the server name.
    QCOMPARE(child<QLineEdit>("et_host")->text(), UIConfig::instance()->serverName);
}

void TestCommonSettingsPage::routesAreNumberedOnceAndSavedOnlyOnChoice()
{
    build();
    auto *box = child<QComboBox>("cob_route");
    // Before a list arrives the box holds just the default entry.
    QCOMPARE(box->count(), 1);
    QCOMPARE(box->itemText(0), QStringLiteral("系统默认"));
    routeList();
    // Sent twice on purpose: appending would give nine entries, 1 + 4 + 4, where replacing gives
    // five.
    routeList();
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    // A second list replaces the first; every entry has a number of its own.
    QCOMPARE(texts, QStringList({"系统默认", "公共线路1:A-内网", "公共线路2:A-外网", "自有线路3:B-内网",
                                 "自有线路4:B-外网"}));
    // Index 3 is b1, the current code of the report. Selecting it from the report must not count
    // as a choice, so nothing is saved.
    QCOMPARE(box->currentIndex(), 3);
    QVERIFY(m_engine->callsNamed(QStringLiteral("saveRouteCode")).isEmpty());

    // A language change relabels without saving.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(page.get(), &change);
    QVERIFY(m_engine->callsNamed(QStringLiteral("saveRouteCode")).isEmpty());
    QVERIFY(m_engine->callsNamed(QStringLiteral("deleteRouteCode")).isEmpty());

    // activated is the signal for a choice by the user, so emitting it stands for a pick without
    // opening the list. Index 4 is the second address of B, hence b2.
    emit box->activated(4);
    QCOMPARE(m_engine->callsNamed(QStringLiteral("saveRouteCode")).value(0).args.value(0).toByteArray(),
             QByteArray("b2"));
    // The default entry has no code of its own; choosing it deletes the stored code instead of
    // saving one.
    emit box->activated(0);
    QCOMPARE(m_engine->callsNamed(QStringLiteral("deleteRouteCode")).size(), 1);

    // A failed list changes nothing; a current code that matches nothing selects the default.
    OvRouteListResult failed;
    failed.code = 3;
    m_engine->callbacks()->onGetRouteListResult(failed);
    deliver();
    // One default entry and the four addresses from before the failed report.
    QCOMPARE(box->count(), 5);
}

void TestCommonSettingsPage::netTestLoopsAndShowsDetails()
{
    build();
    QList<QString> routes;
    int runs = 0;
    answer = [&](QDialog *dialog) {
        auto *test = qobject_cast<NetTestDialog *>(dialog);
        routes << test->findChild<QLabel *>(QStringLiteral("lb_line"))->text();
        // The first run returns 1, which asks for another test, and the second returns 2, which
        // ends the loop and opens the details.
        return ++runs == 1 ? 1 : 2;
    };
    page->onNetTestClicked();
    QCOMPARE(runs, 2);
    QCOMPARE(routes, QList<QString>({": 系统默认", ": 系统默认"}));
    // The test again while the engine has not answered asks once.
    QCOMPARE(m_engine->callsNamed(QStringLiteral("netTest")).size(), 1);
    auto *details = page->window()->findChild<NetTestDTDialog *>();
    QVERIFY(details && details->isVisible());

    // Answers the open request, so the next click may ask the engine again; the total then rises
    // from one to two.
    m_engine->callbacks()->onNetTestResult(measured(0));
    deliver();
    answer = [](QDialog *) { return 0; };
    page->onNetTestClicked();
    QCOMPARE(m_engine->callsNamed(QStringLiteral("netTest")).size(), 2);
}

void TestCommonSettingsPage::netTestResultsReachTheDialog()
{
    build();
    auto index = [this] {
        return page->window()->findChild<NetTestDialog *>()->findChild<QStackedWidget *>()->currentIndex();
    };
    // Starts at a value that neither check expects, so an answer that did not run makes the
    // comparison fail.
    int shown = -1;
    int failed = -1;
    answer = [&](QDialog *) {
        // The result arrives while the dialog is open, so the page has to pass it on to the
        // running dialog.
        m_engine->callbacks()->onNetTestResult(measured(0));
        deliver();
        shown = index();
        return 0;
    };
    page->onNetTestClicked();
    QCOMPARE(shown, 1);
    answer = [&](QDialog *) {
        m_engine->callbacks()->onNetTestResult(measured(4));
        deliver();
        failed = index();
        return 0;
    };
    // The first test was answered, so this click starts a new one, whose code 4 leads to the
    // failure page.
    page->onNetTestClicked();
    QCOMPARE(failed, 2);
}

void TestCommonSettingsPage::silentNetTestFailsAfterItsTimeOut()
{
    build();
    int page_ = -1;
    answer = [&](QDialog *dialog) {
        auto *timer = child<QTimer>("netTestTimer");
        // Checks the limit of 20 seconds from inside the run. If the timer is not set that way,
        // page_ keeps -1 and the comparison after the run fails.
        if (!timer->isActive() || timer->interval() != 20000)
            return 0;
        timer->stop();
        // timeout is a private signal of QTimer, so it is raised through the meta-object. Stopping
        // the timer first keeps it from firing a second time on its own.
        QMetaObject::invokeMethod(timer, "timeout");
        page_ = dialog->findChild<QStackedWidget *>()->currentIndex();
        return 0;
    };
    page->onNetTestClicked();
    QCOMPARE(page_, 2);
    // The next click asks the engine again.
    page->onNetTestClicked();
    QCOMPARE(m_engine->callsNamed(QStringLiteral("netTest")).size(), 2);
}

void TestCommonSettingsPage::hoverTipSitsAboveItsButton()
{
    build();
    auto *button = child<ImageButton>("bt_lowPerModeInfo");
    // Scrolls the button into the viewport, so that its global position is one on screen.
    child<QScrollArea>("scrollArea")->ensureWidgetVisible(button);
    QEvent enter(QEvent::Enter);
    // A sent event stands for hovering, so the real mouse pointer is not needed.
    QCoreApplication::sendEvent(button, &enter);
    OvBubbleWidget *bubble = nullptr;
    // The bubble need not exist at once, so the search is repeated on each try.
    QTRY_VERIFY((bubble = page->findChild<OvBubbleWidget *>()) && bubble->isVisible());
    const QPoint at = button->mapToGlobal(QPoint(0, 0));
    QCOMPARE(bubble->pos(),
             QPoint(at.x() + button->width() / 2 - bubble->width() / 2, at.y() - bubble->height()));
    saveShot(bubble, "commonsettingspage-tip");
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(button, &leave);
    QTRY_VERIFY(bubble->isHidden());
}

void TestCommonSettingsPage::editLockFollowsTheHomeWindow()
{
    build();
    // While the lock is on, the name cannot be edited; taking it off makes the field usable again.
    page->setEditLocked(true);
    QVERIFY(!child<QLineEdit>("et_name")->isEnabled());
    page->setEditLocked(false);
    QVERIFY(child<QLineEdit>("et_name")->isEnabled());
}

void TestCommonSettingsPage::proxyEntryOpensTheProxyDialog()
{
    build();
    QSize size;
    answer = [&size](QDialog *dialog) {
        // Measured during the run, when the dialog is certain to exist.
        size = dialog->size();
        return 0;
    };
    QTest::mouseClick(child<QPushButton>("bt_set_proxy"), Qt::LeftButton);
    QCOMPARE(ran, QStringList{QStringLiteral("ProxyDialog")});
    QCOMPARE(size, QSize(468, 400));
}

void TestCommonSettingsPage::optionKeys()
{
    OvCache *cache = OvCache::instance();
    cache->set(false, cacheKeyEnterSound());
    cache->set(false, cacheKeyAlwaysShowToolbar());
    cache->set(true, cacheKeyDualWindow());
    build();
    QVERIFY(!child<QCheckBox>("cb_enter_sound")->isChecked());
    QVERIFY(!child<QCheckBox>("cb_alwaysShowToolbar")->isChecked());
    QVERIFY(child<QCheckBox>("cb_dual_window")->isChecked());
    // Set by code and not by a click, so the page has to store the change whichever way the box
    // gets its state.
    child<QCheckBox>("cb_enter_sound")->setChecked(true);
    QCOMPARE(cache->getBool(cacheKeyEnterSound(), false), true);
    // The partly checked state counts as on.
    child<QCheckBox>("cb_alwaysShowToolbar")->setCheckState(Qt::PartiallyChecked);
    QCOMPARE(cache->getBool(cacheKeyAlwaysShowToolbar(), false), true);
    child<QCheckBox>("cb_dual_window")->click();
    // The fallback is the opposite of the expected value, so a missing key cannot pass for a
    // stored one; the other reads in this test do the same.
    QCOMPARE(cache->getBool(cacheKeyDualWindow(), true), false);
    m_engine->clearCalls();
    child<QCheckBox>("cb_recall")->click();
    child<QCheckBox>("cb_hostMeeting_noDisturb")->click();
    child<QCheckBox>("cb_share_enhance")->click();
    QCOMPARE(engineRequests().join(' '),
             QStringLiteral("setEnableCallRecovery setNoDisturbInHosting setRemoteContentSharpenEnabled"));
    QCOMPARE(cache->getBool(cacheKeyVideoContentEnhance(), false), true);
    // Each showing reads the stored switches again.
    cache->set(true, cacheKeyDualWindow());
    page->hide();
    page->show();
    QVERIFY(child<QCheckBox>("cb_dual_window")->isChecked());
}

void TestCommonSettingsPage::captureAudioTouchesOnlyItsBit()
{
    // 6 is binary 110, so the lowest bit, which this box stands for, is off. The first click gives
    // 7 and the second 6 again, with the upper two bits kept.
    OvCache::instance()->set(6, cacheKeyShareContentOptions());
    build();
    auto *box = child<QCheckBox>("cb_share_capture_audio");
    QVERIFY(!box->isChecked());
    box->click();
    QCOMPARE(OvCache::instance()->getInt32(cacheKeyShareContentOptions(), 0), 7);
    // A refresh in between must keep the tick. If it were lost, the next click would set the bit
    // again and leave 7 instead of 6.
    page->refreshAccountInfo();
    box->click();
    QCOMPARE(OvCache::instance()->getInt32(cacheKeyShareContentOptions(), 0), 6);
}

void TestCommonSettingsPage::shareWindowOptionsFollowTheEnterprise()
{
    build();
    QVERIFY(child<QWidget>("widget_share")->isHidden());
    signIn(false);
    QVERIFY(child<QWidget>("widget_share")->isHidden());
    signIn(true);
    QVERIFY(child<QWidget>("widget_share")->isVisible());
    // The same report twice must change nothing: the single click below still has to turn the
    // option on.
    signIn(true);
    auto *multi = child<QCheckBox>("cb_share_multi_window");
    auto *echo = child<QCheckBox>("cb_share_echo_local_content");
    QVERIFY(echo->isHidden());
    multi->click();
    QVERIFY(echo->isVisible());
    echo->click();
    QVERIFY(OvCache::instance()->getBool(cacheKeyEchoLocalShareWindow(), false));
    multi->click();
    // The echo option depends on the multi-window one. Turning the latter off hides and unticks it
    // and also clears its stored value.
    QVERIFY(echo->isHidden() && !echo->isChecked());
    QVERIFY(!OvCache::instance()->getBool(cacheKeyMultiShareWindow(), true));
    QVERIFY(!OvCache::instance()->getBool(cacheKeyEchoLocalShareWindow(), true));
}

void TestCommonSettingsPage::energySavingReachesTheEngineLater()
{
    build();
    m_engine->clearCalls();
    QuickApplication::publishEvent(QByteArrayLiteral("sigLowPerfMode"), 0, true);
    // The published event does not reach the page at once, so the box is polled.
    QTRY_VERIFY(child<QCheckBox>("cb_lowPerMode")->isChecked());
    QVERIFY(OvCache::instance()->getBool(cacheKeyPerModeState(), false));
    // A change that comes from the event is not marked as the user's own. This half has to run
    // before the click below, which writes the very key expected to be absent here.
    QVERIFY(!OvCache::instance()->contains(cacheKeyPerModeUserHaveBeenChecked()));
    // The engine is told with a delay, so the check polls for up to five seconds. Until the call
    // is recorded, the expression gives an invalid QVariant, which does not equal true.
    QTRY_COMPARE_WITH_TIMEOUT(m_engine->callsNamed(QStringLiteral("setLowPerfMode")).value(0).args.value(0),
                              QVariant(true), 5000);
    m_engine->clearCalls();
    // A click by the user reaches the engine directly, with no waiting, and is remembered as the
    // user's choice.
    child<QCheckBox>("cb_lowPerMode")->click();
    QCOMPARE(m_engine->callsNamed(QStringLiteral("setLowPerfMode")).value(0).args.value(0), QVariant(false));
    QVERIFY(OvCache::instance()->getBool(cacheKeyPerModeUserHaveBeenChecked(), false));
}

void TestCommonSettingsPage::languageChoicePostsTheEvent()
{
    build();
    auto *box = child<QComboBox>("cob_lang");
    QCOMPARE(box->count(), 3);
    QCOMPARE(box->currentText(), QStringLiteral("简体中文"));
    // Filling the box and selecting the current language while building must not count as a
    // choice.
    QVERIFY(m_engine->callsNamed(QStringLiteral("callHistory")).isEmpty());
    // Index 0 is English and differs from the current entry, so exactly one request follows.
    box->setCurrentIndex(0);
    QCOMPARE(m_engine->callsNamed(QStringLiteral("callHistory")).size(), 1);
}

void TestCommonSettingsPage::wheelOverAnUnfocusedBoxIsDropped()
{
    build();
    auto *box = child<QComboBox>("cob_lang");
    const int before = box->currentIndex();
    // One notch downwards, 120 units. The box stands at index 1 of 0 to 2, so a box that accepted
    // the wheel would have an entry to move to.
    QWheelEvent wheel(QPointF(5, 5), QPointF(box->mapToGlobal(QPoint(5, 5))), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(box, &wheel);
    QCOMPARE(box->currentIndex(), before);
}

// The test class is declared in this source file, so the output of moc has to be included below
// it.
TAMARO_TEST_MAIN(TestCommonSettingsPage)
#include "tst_commonsettingspage.moc"
