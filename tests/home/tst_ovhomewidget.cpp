// The home window shell: navigation, warning, title by language, the exit prompt, maximising, the awake
// event and the reconnect after dormancy (through its presenter on the engine fake).

#include "homefixture.h"

#include <adaptorfixture.h>
#include <applanguage.h>
#include <imagebutton.h>
#include <ovawakeevent.h>
#include <ovcloudconfigpresenter.h>
#include <ovdialog.h>
#include <oveventbus.h>
#include <ovhomewidget.h>
#include <ovhomewidgetpresenter.h>
#include <ovpushbutton.h>
#include <ovthemeconfig.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {
// The search covers nested children and needs both the object name and the type T to match;
// otherwise the result is null.
template <typename T> T *part(const QWidget &home, const char *name)
{
    return home.findChild<T *>(QLatin1String(name));
}

// Lists the checked page buttons in a fixed order. Comparing the result with a one-name list
// therefore proves two things at once: that button is checked, and the other two are not.
QStringList checkedPageButtons(const OvHomeWidget &home)
{
    QStringList checked;
    for (const char *name : {"ckbt_conf", "ckbt_adress", "ckbt_folder"}) {
        if (part<ImageButton>(home, name)->isChecked())
            checked << QLatin1String(name);
    }
    return checked;
}
} // namespace

class TestOvHomeWidget : public QObject, private AdaptorFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void navigationButtonReportsItsType_data();
    void navigationButtonReportsItsType();
    void warningNeedsFlagAndText_data();
    void warningNeedsFlagAndText();
    void warningIsReappliedOnResize();
    void titleFollowsLanguage_data();
    void titleFollowsLanguage();
    void badgeIconChangesWhileChecked();
    void exitPromptAnswers_data();
    void exitPromptAnswers();
    void closeButtonQuits();
    void twoMaximiseClicksWithin100msBothMaximise();
    void maximiseGlyphFollowsTheWindowState();
    void awakeEventIsRelayed();
    void onlyResumeReconnects();
};

// A failure here makes Qt Test skip the test functions, so a theme that did not load shows up once
// instead of as many odd colour failures.
void TestOvHomeWidget::initTestCase()
{
    QVERIFY(OvThemeConfig::instance()->color(QStringLiteral("B1")).isValid());
}

// Qt Test runs this after every data row, and also after a check that returned early. A language
// set by one titleFollowsLanguage row therefore does not leak into the next, and the adaptor
// started by onlyResumeReconnects is stopped even when that test fails.
void TestOvHomeWidget::cleanup()
{
    setCurrentAppLanguage(QStringLiteral("zh_CN"));
    // Tests that did not call startAdaptor() have nothing to stop.
    if (m_adaptor)
        stopAdaptor();
}

void TestOvHomeWidget::navigationButtonReportsItsType_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("checkedAfter");
    QTest::newRow("meetings again") << "ckbt_conf" << 0 << "ckbt_conf";
    QTest::newRow("contacts") << "ckbt_adress" << 1 << "ckbt_adress";
    QTest::newRow("folder") << "ckbt_folder" << 2 << "ckbt_folder";
    // The notice and settings buttons report a type but are not pages, so the page checked in a
    // new window, "ckbt_conf", has to stay checked.
    QTest::newRow("notice keeps the page") << "ckbt_notice" << 3 << "ckbt_conf";
    QTest::newRow("settings keeps the page") << "ckbt_set" << 4 << "ckbt_conf";
}

// Clicks the button twice, because the second click lands on a button that may already be checked.
// It must still report its type and must not uncheck the page.
void TestOvHomeWidget::navigationButtonReportsItsType()
{
    QFETCH(QString, button);
    QFETCH(int, type);
    QFETCH(QString, checkedAfter);
    OvHomeWidget home;
    QSignalSpy clicks(&home, &OvHomeWidget::onclicktype);
    auto *target = home.findChild<ImageButton *>(button);
    QVERIFY(target);
    QTest::mouseClick(target, Qt::LeftButton);
    QTest::mouseClick(target, Qt::LeftButton);
    QCOMPARE(clicks.count(), 2);
    // Reads the second click. The count check above returns on failure, so index 1 exists here.
    QCOMPARE(clicks.at(1).at(0).value<OvHomeWidget_ClickType>(), OvHomeWidget_ClickType(type));
    QCOMPARE(checkedPageButtons(home), QStringList{checkedAfter});
}

// The four rows cover both values of the flag with and without text; one combination shows the
// warning.
void TestOvHomeWidget::warningNeedsFlagAndText_data()
{
    QTest::addColumn<bool>("show");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("visible");
    QTest::newRow("flag and text") << true << "无法连接服务器，请检查网络设置" << true;
    QTest::newRow("flag without text") << true << "" << false;
    QTest::newRow("text without flag") << false << "无法连接服务器" << false;
    QTest::newRow("neither") << false << "" << false;
}

void TestOvHomeWidget::warningNeedsFlagAndText()
{
    QFETCH(bool, show);
    QFETCH(QString, text);
    QFETCH(bool, visible);
    OvHomeWidget home;
    home.setWarning(show, text);
    auto *label = part<QLabel>(home, "label_warning");
    // The home window is not shown in this test, so isVisible() would be false in every row.
    // isHidden() tells whether the label itself was hidden.
    QCOMPARE(!label->isHidden(), visible);
    QCOMPARE(!part<QPushButton>(home, "button_icon")->isHidden(), visible);
    if (visible)
        QCOMPARE(label->text(), text);
    const QString titleStyle = part<QWidget>(home, "title")->styleSheet();
    const QString capStyle = part<QWidget>(home, "widget_title_part")->styleSheet();
    QCOMPARE(titleStyle.contains(QLatin1String("#FFEAEA")), visible);
    // Compared as a whole string, so the rounded corner has to survive both colours: a style that
    // sets the colour but drops the 5 px radius fails.
    QCOMPARE(capStyle, visible ? QStringLiteral("background-color: #FFEAEA; border-top-left-radius: 5px;")
                               : QStringLiteral("background-color: #EDEEF1; border-top-left-radius: 5px;"));
}

void TestOvHomeWidget::warningIsReappliedOnResize()
{
    OvHomeWidget home;
    home.setWarning(true, QStringLiteral("网络异常"));
    // Wiping the style removes the warning colour, so finding it again after the resize proves
    // that the resize put it back.
    part<QWidget>(home, "title")->setStyleSheet(QString());
    home.resize(1200, 700);
    // Qt holds back the resize event of a widget that is not shown yet, so resize() alone would
    // not reach the handler here. The event is sent by hand.
    QResizeEvent resize(QSize(1200, 700), QSize(1024, 640));
    QCoreApplication::sendEvent(&home, &resize);
    QVERIFY(part<QWidget>(home, "title")->styleSheet().contains(QLatin1String("#FFEAEA")));
}

// Underscore and hyphen spellings have to give the same title, and a language without its own
// name, such as fr_FR, falls back to "appNameCn".
void TestOvHomeWidget::titleFollowsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("key");
    QTest::newRow("zh_TW") << "zh_TW"
                           << "appNameTw";
    QTest::newRow("zh-TW") << "zh-TW"
                           << "appNameTw";
    QTest::newRow("en-US") << "en-US"
                           << "appNameEn";
    QTest::newRow("en_US") << "en_US"
                           << "appNameEn";
    QTest::newRow("zh_CN") << "zh_CN"
                           << "appNameCn";
    QTest::newRow("another") << "fr_FR"
                             << "appNameCn";
}

void TestOvHomeWidget::titleFollowsLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, key);
    OvHomeWidget home;
    // The window already exists when the language changes, so its title has to follow the event.
    // The language is set first because the handler runs inside sendEvent() and must find the new
    // value.
    setCurrentAppLanguage(language);
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&home, &change);
    const QString expected = OvCloudConfigPresenter::instance()->value(key);
    // Without this check a missing key would let an empty title pass as equal to an empty expected
    // value.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(home.windowTitle(), expected);
}

void TestOvHomeWidget::badgeIconChangesWhileChecked()
{
    OvHomeWidget home;
    auto *notice = part<ImageButton>(home, "ckbt_notice");
    // The click checks the button first, as the icon has to follow the message flag in the checked
    // state too.
    QTest::mouseClick(notice, Qt::LeftButton);
    QVERIFY(notice->isChecked());
    home.setNoticeHasMessage(true);
    QCOMPARE(notice->icon(), QStringLiteral(":/res/newhome/newhome_notice_havemessage.svg"));
    home.setSettingHasMessage(true);
    QCOMPARE(part<ImageButton>(home, "ckbt_set")->icon(),
             QStringLiteral(":/res/newhome/newhome_setting_havemessage.svg"));
    // Clears the notice flag while the settings flag stays set, so the two icons are shown to
    // depend on separate flags.
    home.setNoticeHasMessage(false);
    QCOMPARE(notice->icon(), QStringLiteral(":/res/newhome/newhome_notice_nomessage.svg"));
}

void TestOvHomeWidget::exitPromptAnswers_data()
{
    QTest::addColumn<int>("sign");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("cancel") << 0 << QStringList();
    QTest::newRow("exit") << 1 << QStringList{"exit 0"};
    // -1 is not a button of the dialog. It is this test's mark for closing the prompt without
    // choosing an answer.
    QTest::newRow("closed") << -1 << QStringList();
}

void TestOvHomeWidget::exitPromptAnswers()
{
    QFETCH(int, sign);
    QFETCH(QStringList, calls);
    RecordingAppControl control;
    OvHomeWidget home;
    home.show();
    QWidget *cover = home.findChild<QWidget *>(QStringLiteral("coverView"));
    QVERIFY(cover);
    bool coverShownWhileAsked = false;
    QString question;
    // Has to be armed before onLogout(), because the prompt is answered while that call is still
    // running; the checks below rely on the answer having been given when it returns.
    answerNextModal([&](QDialog *dialog) {
        coverShownWhileAsked = cover->isVisible();
        // The texts of all labels are joined, so the check does not depend on which label holds
        // the question.
        for (QLabel *label : dialog->findChildren<QLabel *>())
            question += label->text();
        auto *prompt = qobject_cast<OvDialog *>(dialog);
        if (sign < 0) {
            // The slot is looked up by this exact spelling at run time. invokeMethod() returns
            // false when no such slot exists, which QVERIFY then reports.
            QVERIFY(QMetaObject::invokeMethod(prompt, "clostBtnAction"));
        } else {
            emit prompt->clickedButton(sign);
        }
    });
    home.onLogout();
    QVERIFY(coverShownWhileAsked);
    QVERIFY(question.contains(QStringLiteral("您确定要退出应用吗？")));
    QCOMPARE(control.calls, calls);
    // The cover has to go when the user stays in the application. After "exit" its state is left
    // open.
    if (calls.isEmpty())
        QVERIFY(!cover->isVisible());
}

void TestOvHomeWidget::closeButtonQuits()
{
    // Records "quit" in place of ending the test process. Declared before the window, it also
    // outlives it.
    RecordingAppControl control;
    OvHomeWidget home;
    home.show();
    QTest::mouseClick(part<QPushButton>(home, "bt_close"), Qt::LeftButton);
    QVERIFY(!home.isVisible());
    QCOMPARE(control.calls, QStringList{"quit"});
}

// Sends both clicks without turning the event loop between them, so the second arrives before the
// first has been acted on. It must ask for maximising again and not toggle back to normal.
void TestOvHomeWidget::twoMaximiseClicksWithin100msBothMaximise()
{
    OvHomeWidget home;
    home.show();
    QVERIFY(QTest::qWaitForWindowExposed(&home));
    QSignalSpy toMax(&home, &OvHomeWidget::sigToMax);
    auto *maximise = part<QPushButton>(home, "bt_max");
    QTest::mouseClick(maximise, Qt::LeftButton);
    QTest::mouseClick(maximise, Qt::LeftButton);
    QVERIFY(toMax.wait());
    // Both signals may have come during the first wait. Waiting again in that case would time out
    // and fail, so the count is looked at first.
    if (toMax.count() < 2)
        QVERIFY(toMax.wait());
    QCOMPARE(toMax.count(), 2);
    QCOMPARE(toMax.at(0).at(0).toBool(), true);
    QCOMPARE(toMax.at(1).at(0).toBool(), true);
    QCOMPARE(maximise->property("restore").toBool(), true);
}

void TestOvHomeWidget::maximiseGlyphFollowsTheWindowState()
{
    OvHomeWidget home;
    home.show();
    QVERIFY(QTest::qWaitForWindowExposed(&home));
    auto *maximise = part<OvPushButton>(home, "bt_max");
    QCOMPARE(maximise->icon(), QStringLiteral(":/res/newhome/newhome_bt_normal_to_max.svg"));
    // Not through the button: as a title double-click or the window manager does it.
    home.setWindowState(Qt::WindowMaximized);
    // The window system may apply a state change later, so the state is polled instead of read
    // once.
    QTRY_VERIFY(home.isMaximized());
    QCOMPARE(maximise->property("restore").toBool(), true);
    QCOMPARE(maximise->icon(), QStringLiteral(":/res/newhome/newhome_bt_max_to_normal.svg"));
    home.setWindowState(Qt::WindowNoState);
    QTRY_VERIFY(!home.isMaximized());
    QCOMPARE(maximise->icon(), QStringLiteral(":/res/newhome/newhome_bt_normal_to_max.svg"));
}

void TestOvHomeWidget::awakeEventIsRelayed()
{
    OvHomeWidget home;
    QSignalSpy awake(&home, &OvHomeWidget::onAwakeEvent);
    OvAwakeEvent event(QStringLiteral("tamaro://wakeup"), 0);
    OvEventBus::instance()->post(&event);
    // Delivers just the events queued for the home window, without running a full turn of the
    // event loop.
    QCoreApplication::sendPostedEvents(&home);
    QCOMPARE(awake.count(), 1);
}

// True reports the start of dormancy and must not touch the connection; false reports the resume.
// The call log is not cleared in between, so the final count of 1 belongs to the resume alone.
void TestOvHomeWidget::onlyResumeReconnects()
{
    startAdaptor();
    // Built after startAdaptor(), which provides m_adaptor. As a local it is destroyed before
    // cleanup() stops the adaptor again.
    OvHomeWidgetPresenter presenter(m_adaptor.get());
    OvFramelessHoster *hoster = presenter.homeWindow();
    hoster->onDormancyStateChanged(true);
    QCOMPARE(m_engine->callsNamed(QStringLiteral("reConnectWsRightNow")).size(), 0);
    hoster->onDormancyStateChanged(false);
    QCOMPARE(m_engine->callsNamed(QStringLiteral("reConnectWsRightNow")).size(), 1);
}

TAMARO_TEST_MAIN(TestOvHomeWidget)
#include "tst_ovhomewidget.moc"
