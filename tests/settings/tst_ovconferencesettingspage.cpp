// The meeting-room page on a fake engine, offscreen: loading when shown, what the server's room fills in
// (without recording it as the user's change), the name and password rules, what each change sends and when,
// the upgrade offer, and refusals shown now or on the next showing.

#include "fakemeetingroomengine.h"
#include "testenvironment.h"

#include <applanguage.h>
#include <imagebutton.h>
#include <ovconferencesettingspage.h>
#include <ovlineedit.h>
#include <ovlineeditdropbox.h>
#include <ovtoast.h>
#include <svgcheckbox.h>
#include <uidelay.h>

#include <QDesktopServices>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QtTest>

namespace {

// init() installs this record as the engine's confirmed room, so the tests measure changes against
// these values. For example, autoMute 2 has to remain the entry shown as "不静音", because
// autoMuteBackToTheSameEntrySendsNothing picks 1 and then 2 and expects no difference to be left.
OvMeetingRoomRecord demoRoom()
{
    OvMeetingRoomRecord room;
    room.roomId = QStringLiteral("ROOM-600100");
    room.meetingNumber = QStringLiteral("100200300");
    // displayConfNo is left out on purpose of the tests: its box starts unchecked, so
    // setChecked(true) in scheduledCallBoxSendsAtOnceAlone is a real change. The empty password
    // likewise makes saving an empty entry password a change of nothing.
    room.values = {{"displayName", QStringLiteral("演示用户的会议室")},
                   {"password", ""},
                   {"meetingControlPassword", "135790"},
                   {"autoMute", 2},
                   {"allowCallScope", 1},
                   {"inoutReminder", false},
                   {"watermark", 1},
                   {"enableWaitingRoom", true},
                   {"onlyScheduledCall", false}};
    room.showForceVideoOn = room.showSubtitle = room.showTranslate = true;
    return room;
}

// Requests are compared as maps so that the order of keys in the JSON text does not matter. Text
// that does not parse ends as an empty map, which fails against any expected content.
QVariantMap roomRequest(const QString &json)
{
    return QJsonDocument::fromJson(json.toUtf8()).toVariant().toMap();
}

} // namespace

// Catches the links the page hands to the desktop.
class LinkCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls this by the name "open" through the meta-object, so it has to stay a
    // slot that takes a single QUrl.
    void open(const QUrl &url) { opened.append(url); }
};

// Qt Test runs the private slots as test functions and calls init() and cleanup() around each data
// row, so a row never sees the page or engine of the row before. The application language, the
// toast and the link handlers outlive a row, and the tests that touch them put them in order
// themselves.
class TestOvConferenceSettingsPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // The delay scale is not tied to a page, so it is set back to normal once the last test has
    // run.
    void cleanupTestCase() { setUiDelayScale(1); }
    void init();
    void cleanup();

    void showingLoadsTheRoomAndItsAnswers();
    void fillingFromTheServerRecordsNothing();
    void roomAnswerWhileHiddenChangesNothing();
    void callScopeShowsOfferedEntries_data();
    void callScopeShowsOfferedEntries();
    void optionsGoOutTogetherAfterTheDelay();
    void scheduledCallBoxSendsAtOnceAlone();
    void nameRules_data();
    void nameRules();
    void passwordRules_data();
    void passwordRules();
    void lettersCannotBeTyped();
    void autoMuteBackToTheSameEntrySendsNothing();
    void refusalShowsTheConfirmedRoomAndItsReason();
    void refusalWhileHiddenIsToldOnTheNextShowing();
    void scrollBarIsSlimWithoutArrows();
    void upgradeButtonByRecordAndCloudKey_data();
    void upgradeButtonByRecordAndCloudKey();
    void upgradeOpensOnlyWebLinks_data();
    void upgradeOpensOnlyWebLinks();
    void capacityTipFollowsTheLanguage_data();
    void capacityTipFollowsTheLanguage();
    void watermarkBits_data();
    void watermarkBits();
    void tabMovesNothing();

private:
    // The name has to equal the widget's object name and T its type. findChild gives null when
    // either does not match, and the callers use the pointer at once.
    template <typename T> T *child(const char *name) const
    {
        return m_page->findChild<T *>(QLatin1String(name));
    }
    void showLoaded();

    // The page is given a raw pointer to the engine. Members are destroyed in reverse order of
    // declaration, so keeping the engine first means that it outlives the page.
    std::unique_ptr<FakeMeetingRoomEngine> m_engine;
    std::unique_ptr<OvConferenceSettingsPage> m_page;
};

void TestOvConferenceSettingsPage::initTestCase()
{
    useTemporaryHome();
    // A scale of 0.1 keeps the waits short for QTRY_COMPARE, yet leaves a delay in which
    // optionsGoOutTogetherAfterTheDelay can see that nothing has been sent.
    setUiDelayScale(0.1);
}

void TestOvConferenceSettingsPage::init()
{
    m_engine = std::make_unique<FakeMeetingRoomEngine>();
    // The room has to be in place before the page is built, because the constructor already fills
    // the widgets from it. The tests that read the page without showing it depend on this.
    m_engine->confirmed = demoRoom();
    m_page = std::make_unique<OvConferenceSettingsPage>(m_engine.get(), nullptr);
}

void TestOvConferenceSettingsPage::cleanup()
{
    // The page goes first because it still holds the pointer to the engine.
    m_page.reset();
    m_engine.reset();
}

// Brings the page to the state most tests start from: visible, told that it appears, and filled
// with whatever the engine holds as confirmed at this moment. A test that needs another room
// changes m_engine->confirmed before the call.
void TestOvConferenceSettingsPage::showLoaded()
{
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    // Drops whatever was asked for while the page was built and shown, so that the list begins
    // with the requests caused by pageWillAppear().
    m_engine->requests.clear();
    m_page->pageWillAppear();
    // The server's answer is emitted by hand. The slots run within the emit, so the widgets are
    // filled when this helper returns and no waiting is needed.
    emit m_engine->meetingRoomConfig(m_engine->confirmed);
}

void TestOvConferenceSettingsPage::showingLoadsTheRoomAndItsAnswers()
{
    showLoaded();
    // The whole list is compared, so an additional, missing or reordered request fails. The room
    // is asked for first, and the later requests carry its meeting number.
    QCOMPARE(m_engine->requests,
             (QStringList{"getMeetingRoomConfig", "getConfigForChargeMeeting 100200300",
                          "getConfigForChargeMeeting 100200300", "getMeetingCapacity 100200300"}));
    QCOMPARE(child<QLabel>("lb_meetingNum")->text(), QStringLiteral("100200300"));
    QCOMPARE(child<OvLineEdit>("le_name")->text(), QStringLiteral("演示用户的会议室"));
    QCOMPARE(child<OvLineEdit>("le_controlPW")->text(), QStringLiteral("135790"));
    QCOMPARE(child<OvLineEditDropBox>("cbb_autoMute")->text(), QStringLiteral("不静音"));
    QVERIFY(child<SvgCheckBox>("box_enableWaitingRoom")->isChecked());
    QVERIFY(child<SvgCheckBox>("box_watermark")->isChecked());
    // isHidden() is true only if the widget itself is hidden, whereas !isVisible() would also hold
    // because of a hidden parent.
    QVERIFY(child<QWidget>("encrypt_widget")->isHidden());
    // The scheduled-call state arrives in a signal of its own. demoRoom() has onlyScheduledCall
    // false, so the checked box below can only come from this answer, which also locks the box and
    // brings up its tip button.
    emit m_engine->scheduledCallConfig(true, true);
    QVERIFY(child<SvgCheckBox>("box_onlyScheduledCall")->isChecked());
    QVERIFY(!child<SvgCheckBox>("box_onlyScheduledCall")->isEnabled());
    QVERIFY(child<ImageButton>("onlyScheduleCall_tips_btn")->isVisible());
    // Setting the boxes and fields above made their widgets change, but none of that may count as
    // an edit to send.
    QVERIFY(m_engine->sent.isEmpty());
}

void TestOvConferenceSettingsPage::fillingFromTheServerRecordsNothing()
{
    showLoaded();
    // Both boxes have to flip against the first filling, from unchecked to checked, since a box
    // that keeps its state emits no change and would prove nothing.
    m_engine->confirmed.values.insert("inoutReminder", true);
    m_engine->confirmed.values.insert("displayConfNo", true);
    emit m_engine->meetingRoomConfig(m_engine->confirmed);
    QVERIFY(child<SvgCheckBox>("box_inoutReminder")->isChecked());
    // Hiding sends pending changes without waiting for the delay, so an empty list afterwards
    // shows that none had been recorded.
    m_page->hide();
    QVERIFY(m_engine->sent.isEmpty());
}

// Runs without showLoaded(): the page keeps what its constructor read from demoRoom(), and an
// answer that comes while it is hidden leaves the widgets alone.
void TestOvConferenceSettingsPage::roomAnswerWhileHiddenChangesNothing()
{
    OvMeetingRoomRecord renamed = demoRoom();
    renamed.values.insert("displayName", QStringLiteral("Other"));
    // The engine's own copy is renamed too, so the old name also shows that the page did not read
    // the engine again.
    m_engine->confirmed = renamed;
    emit m_engine->meetingRoomConfig(renamed);
    QCOMPARE(child<OvLineEdit>("le_name")->text(), QStringLiteral("演示用户的会议室"));
}

void TestOvConferenceSettingsPage::callScopeShowsOfferedEntries_data()
{
    QTest::addColumn<bool>("enterprise");
    QTest::addColumn<int>("scope");
    QTest::addColumn<int>("entries");
    QTest::addColumn<QString>("shown");
    // An enterprise account is offered three scopes, any other account two, without the contacts
    // entry.
    QTest::newRow("enterprise, contacts") << true << 2 << 3 << "通讯录用户";
    QTest::newRow("enterprise, non-anonymous") << true << 3 << 3 << "所有非匿名用户";
    QTest::newRow("alone, non-anonymous") << false << 3 << 2 << "所有非匿名用户";
    // Scope 2 is the contacts entry, which is not in this list, so the box falls back to all
    // users. The unset scope 0 in the next row ends at the same entry.
    QTest::newRow("alone, contacts not offered") << false << 2 << 2 << "所有用户";
    QTest::newRow("alone, unset") << false << 0 << 2 << "所有用户";
}

void TestOvConferenceSettingsPage::callScopeShowsOfferedEntries()
{
    QFETCH(bool, enterprise);
    QFETCH(int, scope);
    QFETCH(int, entries);
    QFETCH(QString, shown);
    m_engine->enterprise = enterprise;
    m_engine->confirmed.values.insert("allowCallScope", scope);
    // init() built its page before the account kind and scope were changed. The constructor
    // decides on the entries, so a new page is needed, while showing it is not.
    m_page = std::make_unique<OvConferenceSettingsPage>(m_engine.get(), nullptr);
    QCOMPARE(child<OvLineEditDropBox>("cbb_allowCallScope")->dropListData().size(), entries);
    QCOMPARE(child<OvLineEditDropBox>("cbb_allowCallScope")->text(), shown);
}

void TestOvConferenceSettingsPage::optionsGoOutTogetherAfterTheDelay()
{
    showLoaded();
    // The signal stands in for a click in the drop list and carries the entry's text and its
    // value, here 1 for muting everyone.
    emit child<OvLineEditDropBox>("cbb_autoMute")
        ->sigItemClick(QStringLiteral("全部静音（所有参会者入会后自动静音）"), 1);
    child<SvgCheckBox>("box_inoutReminder")->setChecked(true);
    // Holds because no event loop has run since the two changes, so the delay cannot have ended
    // yet.
    QVERIFY(m_engine->sent.isEmpty());
    // Runs the event loop until the delay is over. A size of 1 means that both changes went out in
    // a single request.
    QTRY_COMPARE(m_engine->sent.size(), 1);
    QCOMPARE(m_engine->sent.first().address, QStringLiteral("ROOM-600100"));
    // Only the two changed keys are sent; the other values of the room stay out of the request.
    QCOMPARE(roomRequest(m_engine->sent.first().json),
             (QVariantMap{{"autoMute", 1}, {"inoutReminder", true}}));
    // Code 0 accepts the request, and the sent value becomes part of the confirmed room.
    m_engine->answerRoom(0);
    QCOMPARE(m_engine->confirmed.value("autoMute"), QVariant(1));
}

void TestOvConferenceSettingsPage::scheduledCallBoxSendsAtOnceAlone()
{
    showLoaded();
    // This change has to wait for the delay and is still pending when the next box is set.
    child<SvgCheckBox>("box_displayConfNo")->setChecked(true);
    child<SvgCheckBox>("box_onlyScheduledCall")->setChecked(true);
    // The scheduled-call box sends within setChecked(), through a request of its own, and does not
    // take the pending displayConfNo along.
    QCOMPARE(m_engine->sent.size(), 1);
    QCOMPARE(m_engine->sent.first().request, QStringLiteral("updateConfigForChargeMeeting"));
    QCOMPARE(m_engine->sent.first().json, QStringLiteral(R"({"onlyScheduledCall":true})"));
    // Leaving the page sends the waiting change at once, now as the second request.
    m_page->hide();
    QCOMPARE(m_engine->sent.size(), 2);
    QCOMPARE(roomRequest(m_engine->sent.last().json), (QVariantMap{{"displayConfNo", true}}));
}

// An empty "sent" means that no request is expected, not that an empty one is.
void TestOvConferenceSettingsPage::nameRules_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("warned");
    QTest::addColumn<QString>("sent");
    QTest::newRow("empty") << "" << true << "";
    QTest::newRow("unchanged") << "演示用户的会议室" << false << "";
    // The two blanks between the words have to reach the server as typed, neither trimmed nor
    // joined into one.
    QTest::newRow("with blanks") << "Team  room" << false << R"({"displayName":"Team  room"})";
}

void TestOvConferenceSettingsPage::nameRules()
{
    QFETCH(QString, typed);
    QFETCH(bool, warned);
    QFETCH(QString, sent);
    showLoaded();
    child<OvLineEdit>("le_name")->setText(typed);
    // Setting the text alone sends nothing. The save button checks the name and sends it directly,
    // so the result can be read without waiting.
    QTest::mouseClick(child<QPushButton>("bt_name_sure"), Qt::LeftButton);
    QCOMPARE(child<QLabel>("lb_meetingNameWarning")->isVisible(), warned);
    QCOMPARE(m_engine->sent.size(), sent.isEmpty() ? 0 : 1);
    if (!sent.isEmpty())
        QCOMPARE(m_engine->sent.first().json, sent);
}

void TestOvConferenceSettingsPage::passwordRules_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("save");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("sent");
    // The demo room has no entry password, so an empty field is allowed here and equals the stored
    // value: no warning and no request. The host password below may not be empty.
    QTest::newRow("entry, empty removes it") << "le_meetingPW"
                                             << "bt_meetingpassword_sure"
                                             << "lb_meetingPWWarning"
                                             << ""
                                             << ""
                                             << "";
    QTest::newRow("entry, six digits") << "le_meetingPW"
                                       << "bt_meetingpassword_sure"
                                       << "lb_meetingPWWarning"
                                       << "246810"
                                       << ""
                                       << R"({"password":"246810"})";
    // The entry and host warnings for a wrong length differ by one character, so their rows cannot
    // share the text.
    QTest::newRow("entry, five digits") << "le_meetingPW"
                                        << "bt_meetingpassword_sure"
                                        << "lb_meetingPWWarning"
                                        << "24681"
                                        << "仅支持6位数字的密码"
                                        << "";
    QTest::newRow("host, empty") << "le_controlPW"
                                 << "bt_hostpassword_sure"
                                 << "lb_controlPWWarning"
                                 << ""
                                 << "主持密码不能为空"
                                 << "";
    QTest::newRow("host, five digits") << "le_controlPW"
                                       << "bt_hostpassword_sure"
                                       << "lb_controlPWWarning"
                                       << "24681"
                                       << "仅支持6位数字密码"
                                       << "";
    QTest::newRow("host, six digits") << "le_controlPW"
                                      << "bt_hostpassword_sure"
                                      << "lb_controlPWWarning"
                                      << "975310"
                                      << ""
                                      << R"({"meetingControlPassword":"975310"})";
}

void TestOvConferenceSettingsPage::passwordRules()
{
    QFETCH(QString, edit);
    QFETCH(QString, save);
    QFETCH(QString, warning);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, sent);
    showLoaded();
    // The object names come from the data row as QString, which is why child() with its const char
    // * is not used here.
    m_page->findChild<OvLineEdit *>(edit)->setText(typed);
    QTest::mouseClick(m_page->findChild<QPushButton *>(save), Qt::LeftButton);
    auto *label = m_page->findChild<QLabel *>(warning);
    QCOMPARE(label->isVisible(), !shown.isEmpty());
    // The text matters only while the warning is visible; what a hidden label holds is left open.
    if (!shown.isEmpty())
        QCOMPARE(label->text(), shown);
    QCOMPARE(m_engine->sent.size(), sent.isEmpty() ? 0 : 1);
    if (!sent.isEmpty())
        QCOMPARE(m_engine->sent.first().json, sent);
}

void TestOvConferenceSettingsPage::lettersCannotBeTyped()
{
    showLoaded();
    QLineEdit *input = child<OvLineEdit>("le_meetingPW")->inputEdit();
    input->setFocus();
    // The keys reach the inner field one by one. Each letter is dropped without blocking the
    // digits after it, so "1a2b3" ends as "123".
    QTest::keyClicks(input, QStringLiteral("1a2b3"));
    QCOMPARE(input->text(), QStringLiteral("123"));
}

void TestOvConferenceSettingsPage::autoMuteBackToTheSameEntrySendsNothing()
{
    showLoaded();
    auto *box = child<OvLineEditDropBox>("cbb_autoMute");
    emit box->sigItemClick(QStringLiteral("全部静音（所有参会者入会后自动静音）"), 1);
    // The confirmed value is 2, so this second choice cancels the pending 1 instead of being sent
    // as a change from 1 to 2.
    emit box->sigItemClick(QStringLiteral("不静音"), 2);
    m_page->hide();
    QVERIFY(m_engine->sent.isEmpty());
}

void TestOvConferenceSettingsPage::refusalShowsTheConfirmedRoomAndItsReason()
{
    showLoaded();
    // The page lets these 31 characters through and sends them, which leaves the refusal to the
    // server's answer.
    child<OvLineEdit>("le_name")->setText(QStringLiteral("A name of thirty-one characters"));
    QTest::mouseClick(child<QPushButton>("bt_name_sure"), Qt::LeftButton);
    QCOMPARE(m_engine->sent.size(), 1);
    // A code other than 0 refuses the request. The confirmed room stays as it was, the field goes
    // back to its name, and the toast has to contain the code.
    m_engine->answerRoom(7004);
    QCOMPARE(child<OvLineEdit>("le_name")->text(), QStringLiteral("演示用户的会议室"));
    QVERIFY(OvToast::instance()->currentToast());
    QVERIFY(OvToast::instance()->currentToast()->label()->text().contains("7004"));
}

void TestOvConferenceSettingsPage::refusalWhileHiddenIsToldOnTheNextShowing()
{
    showLoaded();
    child<SvgCheckBox>("box_inoutReminder")->setChecked(true);
    m_page->hide();
    // The change was sent by hiding the page, so its answer can only arrive while nobody sees the
    // page.
    QCOMPARE(m_engine->sent.size(), 1);
    // The toast is shared by the whole program, and one left by an earlier test would spoil the
    // check that none appears now.
    OvToast::instance()->hideToast();
    m_engine->answerRoom(7004);
    QVERIFY(!OvToast::instance()->currentToast());
    // The refusal was kept and is told on this showing, with the box back at the confirmed false.
    showLoaded();
    QVERIFY(OvToast::instance()->currentToast());
    QVERIFY(OvToast::instance()->currentToast()->label()->text().contains("7004"));
    QVERIFY(!child<SvgCheckBox>("box_inoutReminder")->isChecked());
}

// The page's own slim bar, as the other settings pages have it: no arrow buttons.
void TestOvConferenceSettingsPage::scrollBarIsSlimWithoutArrows()
{
    showLoaded();
    m_page->resize(491, 300);
    QScrollBar *bar = child<QScrollArea>("scrollArea")->verticalScrollBar();
    QCOMPARE(bar->sizeHint().width(), 6);
    QStyleOptionSlider option;
    // The option is filled by hand with a range of 1000 and a page of 300, so the style is asked
    // about a bar that can really scroll, whatever the page's present content needs.
    option.initFrom(bar);
    option.orientation = Qt::Vertical;
    option.rect = QRect(0, 0, 6, 300);
    option.maximum = 1000;
    option.pageStep = 300;
    option.subControls = QStyle::SC_All;
    // A height of 0 for both arrow areas means that the style leaves no room for the buttons.
    for (const QStyle::SubControl arrow : {QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubLine})
        QCOMPARE(bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, arrow, bar).height(), 0);
}

void TestOvConferenceSettingsPage::upgradeButtonByRecordAndCloudKey_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("cloud");
    QTest::addColumn<bool>("shown");
    const QString link = QStringLiteral("https://www.velmora.invalid/upgrade");
    // The button needs all three: the record's flag, a link and the cloud key. Each later row
    // takes away just one of them.
    QTest::newRow("all set") << true << link << "true" << true;
    QTest::newRow("not enabled") << false << link << "true" << false;
    QTest::newRow("no link") << true << ""
                             << "true" << false;
    QTest::newRow("cloud off") << true << link << "false" << false;
    // The cloud value is text, and an empty one counts as off, just like "false".
    QTest::newRow("cloud unset") << true << link << "" << false;
}

void TestOvConferenceSettingsPage::upgradeButtonByRecordAndCloudKey()
{
    QFETCH(bool, enabled);
    QFETCH(QString, url);
    QFETCH(QString, cloud);
    QFETCH(bool, shown);
    showLoaded();
    m_page->onCloudConfigChanged({{"showMineCmrUpgrade", cloud}});
    OvMeetingCapacity capacity;
    capacity.upgradeEnabled = enabled;
    capacity.upgradeUrl = url;
    emit m_engine->meetingCapacity(capacity);
    // isVisible() also depends on the page being on screen, hence showLoaded() at the start.
    QCOMPARE(child<QPushButton>("bt_ContentUpdate")->isVisible(), shown);
}

void TestOvConferenceSettingsPage::upgradeOpensOnlyWebLinks_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("opened");
    QTest::newRow("https") << "https://www.velmora.invalid/upgrade" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("custom scheme") << "velmora://run" << false;
}

void TestOvConferenceSettingsPage::upgradeOpensOnlyWebLinks()
{
    QFETCH(QString, url);
    QFETCH(bool, opened);
    LinkCatcher catcher;
    // With these handlers in place, a link of the listed schemes ends in the catcher and never
    // starts a program on the machine running the test.
    for (const char *scheme : {"https", "http", "file", "velmora"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &catcher, "open");
    showLoaded();
    // The cloud key and the flag are set for every row, so the scheme of the link is the only
    // difference between them.
    m_page->onCloudConfigChanged({{"showMineCmrUpgrade", "true"}});
    OvMeetingCapacity capacity;
    capacity.upgradeEnabled = true;
    capacity.upgradeUrl = url;
    emit m_engine->meetingCapacity(capacity);
    QTest::mouseClick(child<QPushButton>("bt_ContentUpdate"), Qt::LeftButton);
    // The handlers are removed before the comparison, because a failed QCOMPARE returns at once
    // and would leave them pointing to a destroyed catcher.
    for (const char *scheme : {"https", "http", "file", "velmora"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    QCOMPARE(catcher.opened.size(), opened ? 1 : 0);
}

void TestOvConferenceSettingsPage::capacityTipFollowsTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("tip");
    QTest::newRow("simplified") << "zh_CN"
                                << "本会议室最多 50 方";
    QTest::newRow("traditional") << "zh_TW"
                                 << "本會議室最多 50 方";
    QTest::newRow("English") << "en_US"
                             << "Up to 50 participants";
}

void TestOvConferenceSettingsPage::capacityTipFollowsTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, tip);
    const QString before = currentAppLanguage();
    // The language has to be set before the capacity arrives, since the page picks one of the
    // three tips when it handles that signal.
    setCurrentAppLanguage(language);
    showLoaded();
    OvMeetingCapacity capacity;
    capacity.tipZhCn = QStringLiteral("本会议室最多 50 方");
    capacity.tipZhTw = QStringLiteral("本會議室最多 50 方");
    capacity.tipEn = QStringLiteral("Up to 50 participants");
    emit m_engine->meetingCapacity(capacity);
    // The language is shared by the whole program, so it is restored before the comparison can
    // return early. The label keeps the tip already picked.
    setCurrentAppLanguage(before);
    QCOMPARE(child<QLabel>("lb_allowMaxContentNum")->text(), tip);
}

void TestOvConferenceSettingsPage::watermarkBits_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("visibleChecked");
    QTest::addColumn<int>("sentWhenToggled");
    // Bit 0 is the visible watermark and bit 1 the invisible one. The box flips bit 0 and has to
    // keep bit 1: a stored 2 (only invisible) becomes 3, and 3 becomes 2.
    QTest::newRow("none") << 0 << false << 1;
    QTest::newRow("visible") << 1 << true << 0;
    QTest::newRow("invisible") << 2 << false << 3;
    QTest::newRow("both") << 3 << true << 2;
}

void TestOvConferenceSettingsPage::watermarkBits()
{
    QFETCH(int, stored);
    QFETCH(bool, visibleChecked);
    QFETCH(int, sentWhenToggled);
    // The page built by init() still shows the old value; the answer emitted in showLoaded()
    // brings this one in.
    m_engine->confirmed.values.insert("watermark", stored);
    showLoaded();
    auto *visible = child<SvgCheckBox>("box_watermark");
    QCOMPARE(visible->isChecked(), visibleChecked);
    // Setting the opposite state makes every row a real change, so one request is expected each
    // time.
    visible->setChecked(!visibleChecked);
    m_page->hide();
    QCOMPARE(m_engine->sent.size(), 1);
    QCOMPARE(roomRequest(m_engine->sent.first().json), (QVariantMap{{"watermark", sentWhenToggled}}));
}

void TestOvConferenceSettingsPage::tabMovesNothing()
{
    showLoaded();
    QLineEdit *input = child<OvLineEdit>("le_name")->inputEdit();
    input->setFocus();
    // Focus may arrive only after the window has become active, so it is waited for; otherwise the
    // last check could fail for a reason other than Tab.
    QTRY_VERIFY(input->hasFocus());
    QTest::keyClick(input, Qt::Key_Tab);
    QVERIFY(input->hasFocus());
}

TAMARO_TEST_MAIN(TestOvConferenceSettingsPage)
#include "tst_ovconferencesettingspage.moc"
