/*
 * Drives the join-meeting page from outside: text is typed into its fields, its buttons are
 * clicked, and the signals it sends back are recorded with spies. Each test row works on a fresh
 * page held in m_page, whose inner widgets are found by object name. Slots such as
 * onCloudConfigChanged() and onCheckJoinMeetingInfoResult() are called directly, so a test decides
 * itself when an answer arrives and what it says. Expected texts are compared literally, so new
 * wording in the page needs the same change here.
 */
#include "loginpagetesthelpers.h"
#include "ovjoinmeetingwidget.h"
#include "ovloginbacktitlebar.h"

#include <ovlineedit.h>
#include <svgcheckbox.h>
#include <testenvironment.h>

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using namespace OvLoginDef;
using JoinType = OvJoinMeetingWidget::OvJoinType;

// Qt Test runs the private slots in the order they are declared, apart from the special names such
// as init() and cleanup(). A slot ending in _data supplies the rows for the function of the same
// name. Because Q_OBJECT stands in a .cpp file, the moc include at the end is needed for the
// build.
class TestOvJoinMeetingWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void formOpensAtItsSizeWithItsTexts();
    void numberInputTakesOnlyAccountCharacters();
    void joinNeedsNumberAndName_data();
    void joinNeedsNumberAndName();
    void joinKindDecidesTheRequest_data();
    void joinKindDecidesTheRequest();
    void passedCheckLeadsToTheVerification();
    void onlyJoinHidesTheBackButton();
    void cloudValuesCountOnlyExactTrue_data();
    void cloudValuesCountOnlyExactTrue();
    void nameCheckFollowsOnlyATypedName();
    void launchLinkInformationFillsTheForm();
    void errorsShowAndClear();
    void externalIdErrorShowsTheMessageBox();

private:
    // Name and type must both match, otherwise findChild() returns null. Callers use the pointer
    // at once, so object names such as "btnJoin" are part of what these tests depend on.
    template <typename T> T *child(const char *name) const
    {
        return m_page->findChild<T *>(QLatin1String(name));
    }
    void type(const char *input, const QString &text);

    std::unique_ptr<OvJoinMeetingWidget> m_page;
};

// The metatypes are registered before a test creates a QSignalSpy, because a spy cannot record an
// argument whose type the meta-object system does not know.
void TestOvJoinMeetingWidget::initTestCase()
{
    useTemporaryHome();
    qRegisterMetaType<OvNavigator>();
    qRegisterMetaType<OvNavigatorErrorType>();
    qRegisterMetaType<OvJoinMeetingInfo>();
}

// A new page per row keeps typed text, ticks and a pending check from leaking into the next row.
// It must be shown before the tests run, since isVisible() on a child is true only while its
// ancestors are shown as well.
void TestOvJoinMeetingWidget::init()
{
    m_page = std::make_unique<OvJoinMeetingWidget>(nullptr);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
}

void TestOvJoinMeetingWidget::cleanup()
{
    m_page.reset();
}

// Replaces the content of the named field. An empty text produces no key clicks, so the call then
// just clears the field. The encodings compare equal for pure ASCII: "Li" gives the same two bytes
// in both, while "李雷" gives two question marks against six bytes and goes through insert().
void TestOvJoinMeetingWidget::type(const char *input, const QString &text)
{
    QLineEdit *edit = child<OvLineEdit>(input)->inputEdit();
    edit->clear();
    // Key clicks carry Latin-1 only; other text is typed in one go.
    if (text.toLatin1() == text.toUtf8())
        QTest::keyClicks(edit, text);
    else
        edit->insert(text);
}

void TestOvJoinMeetingWidget::formOpensAtItsSizeWithItsTexts()
{
    // The settings are switched on first because the registration row and both check boxes are
    // hidden for values other than "true", as cloudValuesCountOnlyExactTrue() shows.
    m_page->onCloudConfigChanged(
        {{"allowRegisterAccount", "true"}, {"showAudioSettings", "true"}, {"showVideoSettings", "true"}});
    QCOMPARE(m_page->size(), QSize(440, 528));
    QCOMPARE(child<OvLineEdit>("inputNumber")->inputEdit()->placeholderText(),
             QStringLiteral("请输入终端号/会议号"));
    QCOMPARE(child<OvLineEdit>("inputName")->inputEdit()->placeholderText(),
             QStringLiteral("会议显示的名字"));
    QCOMPARE(child<QPushButton>("btnJoin")->text(), QStringLiteral("加入会议"));
    QVERIFY(!child<QPushButton>("btnJoin")->isEnabled());
    QCOMPARE(child<SvgCheckBox>("cbVideoMute")->text(), QStringLiteral("入会时关闭摄像头"));
    QCOMPARE(child<SvgCheckBox>("cbAudioMute")->text(), QStringLiteral("入会时静音"));
    QCOMPARE(child<QLabel>("labelNoAccount")->text(), QStringLiteral("没有账号？"));
    QCOMPARE(child<QPushButton>("btnRegister")->text(), QStringLiteral("立即注册"));
    QCOMPARE(child<QPushButton>("btnRegister")->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(child<QWidget>("widget_register")->isVisible());
    // Checks that the row is not cut off at the fixed page size. geometry() is relative to the
    // parent widget, so moving widget_register into a nested container would change what is
    // compared here.
    QVERIFY(m_page->rect().contains(child<QWidget>("widget_register")->geometry()));
    type("inputNumber", QStringLiteral("100200300"));
    type("inputName", QStringLiteral("李雷"));
    saveLoginPageShot(*m_page, QStringLiteral("join-meeting.png"));

    QSignalSpy navigations(m_page.get(), &OvLoginNavigatorWidget::sigNavigation);
    child<QPushButton>("btnRegister")->click();
    QCOMPARE(navigations.count(), 1);
    QCOMPARE(navigations.first().first().value<OvNavigator>(), Navigator_Register);
    QSignalSpy back(m_page.get(), &OvLoginNavigatorWidget::sigNavigationBack);
    // The title bar's signal is emitted directly in place of a click on its button; the page has
    // to pass it on as sigNavigationBack.
    emit child<OvLoginBackTitleBar>("backTitleBar")->sigBackClicked();
    QCOMPARE(back.count(), 1);
}

void TestOvJoinMeetingWidget::numberInputTakesOnlyAccountCharacters()
{
    // Keys arrive one at a time, so a refused character drops out alone: of "12ab.#*@ !" just the
    // "!" is missing, and the space before it stays.
    type("inputNumber", QStringLiteral("12ab.#*@ !"));
    QCOMPARE(child<OvLineEdit>("inputNumber")->text(), QStringLiteral("12ab.#*@ "));
    // insert() brings the character in without a key press, so this shows that the limit also
    // holds for text that is not typed.
    child<OvLineEdit>("inputNumber")->inputEdit()->insert(QStringLiteral("中"));
    QCOMPARE(child<OvLineEdit>("inputNumber")->text(), QStringLiteral("12ab.#*@ "));
}

void TestOvJoinMeetingWidget::joinNeedsNumberAndName_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("both") << "100200300"
                          << "Li" << true;
    QTest::newRow("no name") << "100200300"
                             << "" << false;
    QTest::newRow("no number") << ""
                               << "Li" << false;
    // Two spaces count as a name: the button depends on whether the field is empty, not on its
    // trimmed text.
    QTest::newRow("blank name") << "100200300"
                                << "  " << true;
}

void TestOvJoinMeetingWidget::joinNeedsNumberAndName()
{
    QFETCH(QString, number);
    QFETCH(QString, name);
    QFETCH(bool, enabled);
    type("inputNumber", number);
    type("inputName", name);
    QCOMPARE(child<QPushButton>("btnJoin")->isEnabled(), enabled);
}

// The password column is what the request must carry, not what is typed. The link in the test
// holds 8888 for 100200300, and that password may go out only for the scheme kind with the number
// unchanged; with 100200301 it has to be dropped.
void TestOvJoinMeetingWidget::joinKindDecidesTheRequest_data()
{
    QTest::addColumn<JoinType>("kind");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("password");
    QTest::newRow("common") << OvJoinMeetingWidget::JoinType_Common << "100200300"
                            << "";
    QTest::newRow("scheme, the link's number") << OvJoinMeetingWidget::JoinType_Scheme << "100200300"
                                               << "8888";
    QTest::newRow("scheme, another number") << OvJoinMeetingWidget::JoinType_Scheme << "100200301"
                                            << "";
    QTest::newRow("only join") << OvJoinMeetingWidget::JoinType_OnlyJoin << "100200300"
                               << "";
}

void TestOvJoinMeetingWidget::joinKindDecidesTheRequest()
{
    QFETCH(JoinType, kind);
    QFETCH(QString, number);
    QFETCH(QString, password);

    OvJoinMeetingInfo link;
    link.number = QStringLiteral("100200300");
    link.password = QStringLiteral("8888");
    link.topic = QStringLiteral("周会");
    m_page->setJoinMeetingInfo(link);
    m_page->setJoinType(kind);
    // type() clears the field before typing, so the number is briefly empty and then partial. The
    // row with the link's own number still expects 8888, so the password must survive these steps
    // in between.
    type("inputNumber", number);
    type("inputName", QStringLiteral("Li"));
    // Set after setJoinMeetingInfo(), which can tick the camera box itself. One box on and one off
    // shows that the two choices are not swapped in the request.
    child<SvgCheckBox>("cbVideoMute")->setChecked(true);
    child<SvgCheckBox>("cbAudioMute")->setChecked(false);

    QSignalSpy checks(m_page.get(), &OvJoinMeetingWidget::sigCheckJoinMeetingInfo);
    QSignalSpy schemes(m_page.get(), &OvJoinMeetingWidget::sigStartJoinMeetingByScheme);
    QSignalSpy navigations(m_page.get(), &OvLoginNavigatorWidget::sigNavigation);
    child<QPushButton>("btnJoin")->click();
    // One click must raise exactly one of the three signals; the other two counts have to stay at
    // zero for the kind.
    QCOMPARE(checks.count(), kind == OvJoinMeetingWidget::JoinType_Common ? 1 : 0);
    QCOMPARE(schemes.count(), kind == OvJoinMeetingWidget::JoinType_Scheme ? 1 : 0);
    QCOMPARE(navigations.count(), kind == OvJoinMeetingWidget::JoinType_OnlyJoin ? 1 : 0);
    OvJoinMeetingInfo sent;
    // Just one spy has an entry by now, so sent takes its value from that one and the checks below
    // serve all three kinds.
    if (!checks.isEmpty())
        sent = checks.first().first().value<OvJoinMeetingInfo>();
    if (!schemes.isEmpty())
        sent = schemes.first().first().value<OvJoinMeetingInfo>();
    if (!navigations.isEmpty()) {
        QCOMPARE(navigations.first().first().value<OvNavigator>(), Navigator_MeetingByJoin);
        // The second argument is itself a QVariant. Going through value<QVariant>() gives the
        // inner value whether the spy stored it nested or flat.
        sent = navigations.first().at(1).value<QVariant>().value<OvJoinMeetingInfo>();
    }
    QCOMPARE(sent.number, number);
    QCOMPARE(sent.displayName, QStringLiteral("Li"));
    QCOMPARE(sent.password, password);
    QVERIFY(sent.cameraOff);
    QVERIFY(!sent.microphoneOff);
    // The link's topic "周会" must not travel with the request, even when its number is kept.
    QVERIFY(sent.topic.isEmpty());
    QCOMPARE(sent.fromJoinPage, kind == OvJoinMeetingWidget::JoinType_OnlyJoin);
}

// Walks through the states of a check: a result before any click is ignored, a failed one leads
// nowhere, and a passed one after a new click navigates once. Repeating the passed result changes
// nothing, so the first one must use up the pending request.
void TestOvJoinMeetingWidget::passedCheckLeadsToTheVerification()
{
    type("inputNumber", QStringLiteral("100200300"));
    type("inputName", QStringLiteral("Li"));
    QSignalSpy navigations(m_page.get(), &OvLoginNavigatorWidget::sigNavigation);
    OvNavigatorResult passed;
    passed.valid = true;
    // Only the outcome of this page's own check leads on.
    m_page->onCheckJoinMeetingInfoResult(passed);
    QCOMPARE(navigations.count(), 0);
    child<QPushButton>("btnJoin")->click();
    m_page->onCheckJoinMeetingInfoResult(OvNavigatorResult());
    QCOMPARE(navigations.count(), 0);
    child<QPushButton>("btnJoin")->click();
    m_page->onCheckJoinMeetingInfoResult(passed);
    QCOMPARE(navigations.count(), 1);
    QCOMPARE(navigations.first().first().value<OvNavigator>(), Navigator_JoinMeeting_Verify);
    const auto info = navigations.first().at(1).value<QVariant>().value<OvJoinMeetingInfo>();
    QCOMPARE(info.number, QStringLiteral("100200300"));
    QVERIFY(!info.fromJoinPage);
    m_page->onCheckJoinMeetingInfoResult(passed);
    QCOMPARE(navigations.count(), 1);
}

void TestOvJoinMeetingWidget::onlyJoinHidesTheBackButton()
{
    // Searched without a name, so this takes the first QPushButton found inside the title bar.
    auto *backButton = child<OvLoginBackTitleBar>("backTitleBar")->findChild<QPushButton *>();
    QVERIFY(backButton->isVisible());
    m_page->setJoinType(OvJoinMeetingWidget::JoinType_OnlyJoin);
    QVERIFY(!backButton->isVisible());
    // Switching to another kind must bring the button back, so hiding it cannot be a one-way step
    // in setJoinType().
    m_page->setJoinType(OvJoinMeetingWidget::JoinType_Scheme);
    QVERIFY(backButton->isVisible());
}

void TestOvJoinMeetingWidget::cloudValuesCountOnlyExactTrue_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("on");
    QTest::newRow("true") << "true" << true;
    QTest::newRow("True") << "True" << false;
    QTest::newRow("1") << "1" << false;
}

// One value goes to all five keys, so visibility and ticks must follow the same rule: "true" turns
// them on, while "True" and "1" leave them off.
void TestOvJoinMeetingWidget::cloudValuesCountOnlyExactTrue()
{
    QFETCH(QString, value);
    QFETCH(bool, on);
    m_page->onCloudConfigChanged({{"allowRegisterAccount", value},
                                  {"showAudioSettings", value},
                                  {"showVideoSettings", value},
                                  {"audioMuteDefault", value},
                                  {"videoMuteDefault", value}});
    QCOMPARE(child<QWidget>("widget_register")->isVisible(), on);
    QCOMPARE(child<SvgCheckBox>("cbVideoMute")->isVisible(), on);
    QCOMPARE(child<SvgCheckBox>("cbAudioMute")->isVisible(), on);
    QCOMPARE(child<SvgCheckBox>("cbVideoMute")->isChecked(), on);
    QCOMPARE(child<SvgCheckBox>("cbAudioMute")->isChecked(), on);
    // Without the camera choice the microphone's moves to the left.
    m_page->onCloudConfigChanged({{"showAudioSettings", "true"}, {"showVideoSettings", "false"}});
    // Layouts are recalculated through the event loop, so the position is polled until it is right
    // instead of being read once.
    QTRY_COMPARE(child<SvgCheckBox>("cbAudioMute")->x(), 0);
}

// The signal is emitted by hand, with false marking the end of editing, so the steps do not depend
// on window focus. A check needs text typed since the last one: the first false finds nothing
// typed, and the one after "Li Lei" sends the name. The repeated false stays quiet.
void TestOvJoinMeetingWidget::nameCheckFollowsOnlyATypedName()
{
    QSignalSpy checks(m_page.get(), &OvJoinMeetingWidget::sigJoinMeetingDisplayNameChanged);
    auto *name = child<OvLineEdit>("inputName");
    emit name->sigEditStateChanged(false);
    QCOMPARE(checks.count(), 0);
    type("inputName", QStringLiteral("Li Lei"));
    emit name->sigEditStateChanged(true);
    QCOMPARE(checks.count(), 0);
    emit name->sigEditStateChanged(false);
    QCOMPARE(checks.count(), 1);
    QCOMPARE(checks.first().at(0).toString(), QStringLiteral("Li Lei"));
    QCOMPARE(checks.first().at(1).value<OvNavigatorErrorType>(), ErrorType_Name);
    emit name->sigEditStateChanged(false);
    QCOMPARE(checks.count(), 1);
    // An emptied name is not checked, and the next end of editing without typing stays quiet.
    name->inputEdit()->clear();
    emit name->sigEditStateChanged(false);
    type("inputName", QString());
    emit name->sigEditStateChanged(false);
    QCOMPARE(checks.count(), 1);
}

void TestOvJoinMeetingWidget::launchLinkInformationFillsTheForm()
{
    child<SvgCheckBox>("cbAudioMute")->setChecked(true);
    type("inputName", QStringLiteral("Typed"));
    OvJoinMeetingInfo link;
    link.number = QStringLiteral("100200300");
    // This link carries a number but no name and leaves the mute flags at their defaults. Such
    // gaps must not wipe what the user already typed or ticked.
    m_page->setJoinMeetingInfo(link);
    QCOMPARE(child<OvLineEdit>("inputNumber")->text(), QStringLiteral("100200300"));
    QCOMPARE(child<OvLineEdit>("inputName")->text(), QStringLiteral("Typed"));
    QVERIFY(child<SvgCheckBox>("cbAudioMute")->isChecked());
    QVERIFY(child<QPushButton>("btnJoin")->isEnabled());
    link.displayName = QStringLiteral("Link");
    link.cameraOff = true;
    m_page->setJoinMeetingInfo(link);
    QCOMPARE(child<OvLineEdit>("inputName")->text(), QStringLiteral("Link"));
    QVERIFY(child<SvgCheckBox>("cbVideoMute")->isChecked());
    m_page->setDisplayName(QStringLiteral("Fixed"));
    QCOMPARE(child<OvLineEdit>("inputName")->text(), QStringLiteral("Fixed"));
}

void TestOvJoinMeetingWidget::errorsShowAndClear()
{
    auto *tips = child<QLabel>("errorTips");
    m_page->showError(QStringLiteral("不支持输入表情和特殊符号"), ErrorType_Name);
    QCOMPARE(tips->text(), QStringLiteral("不支持输入表情和特殊符号"));
    // Typing into the number field clears an error raised for the name, so clearing is not tied to
    // the field at fault.
    type("inputNumber", QStringLiteral("1"));
    QVERIFY(tips->text().isEmpty());
    m_page->showError(QStringLiteral("会议不存在"), Error_None);
    m_page->onActiveChanged(true);
    QVERIFY(tips->text().isEmpty());
    // An empty external-id error only clears.
    m_page->showError(QString(), ErrorType_ExternalId);
    QVERIFY(tips->text().isEmpty());
}

// The box is answered with Cancel, so the test application goes on instead of quitting.
void TestOvJoinMeetingWidget::externalIdErrorShowsTheMessageBox()
{
    // Puts a text into the label first, so that the final check proves the external-id error
    // clears it.
    m_page->showError(QStringLiteral("x"), Error_None);
    QString shown;
    // The zero timer fires inside the event loop that the message box runs, because showError()
    // does not return until the box is closed. That is also why shown can be captured by reference
    // and read right after the call.
    QTimer::singleShot(0, this, [&shown] {
        TamaroTest::waitFor([] { return qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); });
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        shown = box->text();
        box->done(QMessageBox::Cancel);
    });
    m_page->showError(QStringLiteral("server text"), ErrorType_ExternalId);
    // The box shows a fixed text; the "server text" handed to showError() must not appear in it.
    QCOMPARE(shown, QStringLiteral("externalId参数错误，请检查参数是否正确！"));
    QVERIFY(child<QLabel>("errorTips")->text().isEmpty());
}

TAMARO_TEST_MAIN(TestOvJoinMeetingWidget)
#include "tst_ovjoinmeetingwidget.moc"
