// The older meeting-room page on a fake engine under X: what each control records and when it goes out
// (through the shared change set's timer), filling from the server without recording, the password rules,
// the call scope in and outside an enterprise, the watermark pair, content sharing, refusals and the tips.
#include "fakemeetingroomengine.h"
#include "testenvironment.h"
#include "urlcatcher.h"

#include <applanguage.h>
#include <conferencesettingspage.h>
#include <imagebutton.h>
#include <ovbubblewidget.h>
#include <ovcapability.h>
#include <ovthemeconfig.h>
#include <uidelay.h>

#include <QCheckBox>
#include <QComboBox>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

namespace {
// Baseline that makePage() copies into the engine for each test row. The values are what the data
// rows differ from: a box already at the wanted state emits no toggled signal, so a row that
// repeated a baseline value would send nothing. Keys left out here, such as "translate" or
// "hrRecord", belong to boxes that start unchecked and are switched on by their rows.
OvMeetingRoomRecord demoRoom()
{
    OvMeetingRoomRecord room;
    room.roomId = QStringLiteral("ROOM-600100");
    room.meetingNumber = QStringLiteral("100200300");
    room.values = {{"displayName", QStringLiteral("演示用户的会议室")},
                   {"password", "246810"},
                   {"meetingControlPassword", "135790"},
                   {"autoMute", 0},
                   {"allowCallScope", 1},
                   {"mediaEncrypt", "AUTO"},
                   {"watermark", 1},
                   {"enableWaitingRoom", true},
                   {"inoutReminder", true},
                   {"displayConfNo", true},
                   {"onlyOwnerInvite", true},
                   {"forceVideoOn", true},
                   {"subtitle", true},
                   {"enableContentLive", true},
                   {"enableContentLiveOnHold", true}};
    // These flags sit beside the values because they say what the room may offer, not what is
    // chosen. The two for separate recordings stay unset here and are added by
    // formInItsScrollArea().
    room.showForceVideoOn = room.showSubtitle = room.showTranslate = true;
    room.canMultipleRecord = room.canForceRecord = room.canTranscription = true;
    return room;
}

// Parsing the JSON makes a comparison independent of key order and of the number type the parser
// picks, since QVariant compares an int 3 equal to a double 3.0. Text that isn't valid JSON gives
// an empty map and so fails against a non-empty expectation. Tests that must tell 1 from true
// compare the raw string instead.
QVariantMap request(const QString &json)
{
    return QJsonDocument::fromJson(json.toUtf8()).toVariant().toMap();
}
} // namespace

// QtTest runs init() before and cleanup() after each data row, so pending edits, sent requests and
// control states don't carry over from one row to the next. Singletons and the delay scale are
// process-wide and do persist.
class TestConferenceSettingsPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Comes before the first singleton, so that one reading or writing below the home
        // directory at creation already finds the temporary one.
        useTemporaryHome();
        OvThemeConfig::instance();
        // Shortens the page's delays to a tenth, which keeps the QTRY_ waits brief. The checks
        // that nothing has gone out yet still hold, because a timer can't fire until the event
        // loop runs.
        setUiDelayScale(0.1);
    }
    void cleanupTestCase() { setUiDelayScale(1); }
    void init();
    void cleanup();

    void showingAsksForTheRoomAndFillsIt();
    void fillingRecordsNothing();
    void roomWhileHiddenIsIgnored();
    void eachControlRecordsItsKey_data();
    void eachControlRecordsItsKey();
    void editsWithinTheDelayGoOutTogether();
    void hidingCommitsAtOnce();
    void passwordRules_data();
    void passwordRules();
    void lettersCannotBeTyped();
    void autoMuteBackAndForthSendsTheLastChoice();
    void languageChangeKeepsPendingChoices();
    void callScope_data();
    void callScope();
    void watermarkPair_data();
    void watermarkPair();
    void separateRecordingsExcludeEachOther();
    void contentSharingByTheEnterpriseSwitch_data();
    void contentSharingByTheEnterpriseSwitch();
    void uncheckingContentLiveUnchecksOnHold();
    void refusedRoomCommitRevertsOnlyAShownPage();
    void refusedScheduledCallRevertsTheBox();
    void approvalLockDisablesTheScheduledCallBox_data();
    void approvalLockDisablesTheScheduledCallBox();
    void upgradeButtonAndLinks_data();
    void upgradeButtonAndLinks();
    void capabilityHidesHostOnlyInvitation();
    void tipsShareTheirBubble();
    void wheelOverAnUnfocusedComboChangesNothing();
    void formInItsScrollArea();

private:
    // Looks a widget up by object name and type, and returns null if either doesn't match. The
    // strings in the tests must therefore follow the object names in the page; child<QWidget>()
    // accepts a widget of any class under that name.
    template <typename T> T *child(const char *name) const
    {
        return m_page->findChild<T *>(QLatin1String(name));
    }
    QCheckBox *box(const char *name) const { return child<QCheckBox>(name); }
    void makePage();
    void showLoaded();
    // Delivers the focus loss synchronously and without needing a window manager to move the real
    // focus. The tests call it after setText(), because a text field's value is taken over when
    // the user leaves the field.
    void loseFocus(QWidget *widget) const
    {
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(widget, &out);
    }

    // Handed to the page's constructor and not deleted anywhere in this class. Use it only while
    // m_page lives: makePage() replaces both together and cleanup() clears both.
    FakeMeetingRoomEngine *m_engine = nullptr;
    std::unique_ptr<ConferenceSettingsPage> m_page;
    // This switch and the next are inputs to makePage(). Changing one has no effect on the page
    // already built by init(), so a test that needs another value sets it and calls makePage()
    // again.
    bool m_enterprise = false;
    bool m_contentShare = true;
};

void TestConferenceSettingsPage::init()
{
    m_enterprise = false;
    m_contentShare = true;
    makePage();
}

void TestConferenceSettingsPage::cleanup()
{
    m_page.reset();
    m_engine = nullptr;
}

void TestConferenceSettingsPage::makePage()
{
    // A second call within one test must drop the previous page before m_engine is overwritten, so
    // that the old page is never left beside a pointer to the new engine.
    m_page.reset();
    m_engine = new FakeMeetingRoomEngine;
    // Both switches are set before the page is constructed, so that whatever the constructor reads
    // from the engine is already right.
    m_engine->enterprise = m_enterprise;
    m_engine->contentShare = m_contentShare;
    // A test may still edit this record up to showLoaded(), which is where it reaches the page.
    m_engine->confirmed = demoRoom();
    m_page = std::make_unique<ConferenceSettingsPage>(nullptr, m_engine);
    m_page->resize(688, 518);
}

// Brings the page to the state most tests start from. The window has to be exposed first, since
// isVisible() on a child is true only when its window is shown. The emitted signal plays the
// server's answer to the request made by pageWillAppear(). The requests are cleared at the end, so
// later checks see just what the test itself causes; sent is left alone and is expected to be
// empty.
void TestConferenceSettingsPage::showLoaded()
{
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    m_page->pageWillAppear();
    emit m_engine->meetingRoomConfig(m_engine->confirmed);
    m_engine->requests.clear();
}

void TestConferenceSettingsPage::showingAsksForTheRoomAndFillsIt()
{
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    m_page->pageWillAppear();
    // Until a room has arrived there is no meeting number, so the two requests that need one can't
    // be made yet. They follow from the room's arrival below.
    QCOMPARE(m_engine->requests, QStringList{"getMeetingRoomConfig"});
    emit m_engine->meetingRoomConfig(m_engine->confirmed);
    QCOMPARE(m_engine->requests, (QStringList{"getMeetingRoomConfig", "getConfigForChargeMeeting 100200300",
                                              "getMeetingCapacity 100200300"}));
    // On a second appearance the number is known, so the charge configuration is asked for
    // together with the room, without waiting for an answer. The capacity isn't asked for again.
    // mid(3) skips the three requests already checked above.
    m_page->pageWillAppear();
    QCOMPARE(m_engine->requests.mid(3),
             (QStringList{"getMeetingRoomConfig", "getConfigForChargeMeeting 100200300"}));
    QCOMPARE(child<QLineEdit>("le_name")->text(), QStringLiteral("演示用户的会议室"));
    QCOMPARE(child<QLabel>("lb_meetingNum")->text(), QStringLiteral("100200300"));
    QCOMPARE(child<QLineEdit>("le_meetingPW")->text(), QStringLiteral("246810"));
    QVERIFY(child<QRadioButton>("rb_encryptAuto")->isChecked());
    QCOMPARE(child<QComboBox>("cbb_autoMute")->currentText(),
             QStringLiteral("智能静音（第6位以后的与会者自动静音）"));
    // isHidden() tests the widget's own hide flag, not that of a parent. The recording group is
    // thus hidden itself, although the room allows several recordings, forced recording and
    // transcription.
    QVERIFY(child<QWidget>("record_widget")->isHidden());
    QVERIFY(box("box_invisibleWatermark")->isHidden());
    QVERIFY(box("box_watermark")->isChecked());
    QVERIFY(box("cb_forceOnCamera")->isVisible());
}

// Every control the server's room changes is set with the handlers off: nothing goes out later.
void TestConferenceSettingsPage::fillingRecordsNothing()
{
    showLoaded();
    OvMeetingRoomRecord other = demoRoom();
    // Each value is the opposite of the baseline, so the controls really change state and would
    // emit their signals. Sending the same room twice would prove nothing, as an unchanged box
    // stays silent.
    for (const char *key : {"enableWaitingRoom", "inoutReminder", "displayConfNo", "onlyOwnerInvite",
                            "forceVideoOn", "enableContentLive", "enableContentLiveOnHold", "subtitle"})
        other.values.insert(QLatin1String(key), false);
    other.values.insert("watermark", 0);
    other.values.insert("autoMute", 2);
    other.values.insert("mediaEncrypt", "SM4");
    // Keeps the engine's confirmed record equal to the one emitted, so page and engine agree on
    // what the server holds.
    m_engine->confirmed = other;
    emit m_engine->meetingRoomConfig(other);
    QVERIFY(!box("box_inoutReminder")->isChecked());
    QVERIFY(!box("box_watermark")->isChecked());
    QVERIFY(child<QRadioButton>("rb_encryptSM4")->isChecked());
    // Hiding sends pending changes at once, so an empty list afterwards shows that none were
    // recorded, with no need to wait for the timer.
    m_page->hide();
    QVERIFY(m_engine->sent.isEmpty());
}

// Checks two effects of ignoring the signal: the old name stays in the field, and the follow-up
// requests that an accepted room triggers are not made.
void TestConferenceSettingsPage::roomWhileHiddenIsIgnored()
{
    showLoaded();
    m_page->hide();
    OvMeetingRoomRecord renamed = demoRoom();
    renamed.values.insert("displayName", QStringLiteral("Other"));
    m_engine->confirmed = renamed;
    m_engine->requests.clear();
    emit m_engine->meetingRoomConfig(renamed);
    QCOMPARE(child<QLineEdit>("le_name")->text(), QStringLiteral("演示用户的会议室"));
    QVERIFY(m_engine->requests.isEmpty());
}

// "to" is an index for combo boxes and a checked state for the other controls. "json" is compared
// as exact text, so the rows ending in "as number" pin down that those boxes record 1 and not
// true.
void TestConferenceSettingsPage::eachControlRecordsItsKey_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QVariant>("to");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("json");
    const QString room = QStringLiteral("updateConfConfig");
    QTest::newRow("subtitle off") << "box_tra" << QVariant(false) << room << R"({"subtitle":false})";
    QTest::newRow("waiting room off")
        << "box_enableWaitingRoom" << QVariant(false) << room << R"({"enableWaitingRoom":false})";
    QTest::newRow("before host") << "box_allowEnterBeforePresenter" << QVariant(true) << room
                                 << R"({"allowEnterBeforePresenter":true})";
    QTest::newRow("in and out") << "box_inoutReminder" << QVariant(false) << room
                                << R"({"inoutReminder":false})";
    QTest::newRow("number shown") << "box_displayConfNo" << QVariant(false) << room
                                  << R"({"displayConfNo":false})";
    QTest::newRow("camera on") << "cb_forceOnCamera" << QVariant(false) << room
                               << R"({"forceVideoOn":false})";
    QTest::newRow("host invites") << "box_onlyOwnerInvite" << QVariant(false) << room
                                  << R"({"onlyOwnerInvite":false})";
    QTest::newRow("interpretation") << "box_translate" << QVariant(true) << room << R"({"translate":true})";
    QTest::newRow("1080p") << "box_hrRecord" << QVariant(true) << room << R"({"hrRecord":true})";
    QTest::newRow("main image as number")
        << "box_onlyMainImage" << QVariant(true) << room << R"({"onlyMainImage":1})";
    QTest::newRow("several recordings as number")
        << "box_multipleRecord" << QVariant(true) << room << R"({"multipleRecord":1})";
    QTest::newRow("forced recording as number")
        << "box_forceRecord" << QVariant(true) << room << R"({"forceRecord":1})";
    QTest::newRow("minutes") << "box_transcription" << QVariant(true) << room << R"({"transcription":true})";
    QTest::newRow("visible watermark off")
        << "box_watermark" << QVariant(false) << room << R"({"watermark":0})";
    QTest::newRow("mute all") << "cbb_autoMute" << QVariant(1) << room << R"({"autoMute":1})";
    // Index and value differ here. Outside an enterprise the list has two entries, all users (1)
    // and non-anonymous users (3), so index 1 sends 3.
    QTest::newRow("non-anonymous") << "cbb_allowCallScope" << QVariant(1) << room
                                   << R"({"allowCallScope":3})";
    QTest::newRow("SM4") << "rb_encryptSM4" << QVariant(true) << room << R"({"mediaEncrypt":"SM4"})";
    // The one row that bypasses the delayed change set: it has a request of its own, goes out in
    // the same call as the click, and is addressed by meeting number.
    QTest::newRow("scheduled call at once")
        << "box_onlyScheduledCall" << QVariant(true) << "updateConfigForChargeMeeting"
        << R"({"onlyScheduledCall":true})";
}

void TestConferenceSettingsPage::eachControlRecordsItsKey()
{
    QFETCH(QString, control);
    QFETCH(QVariant, to);
    QFETCH(QString, request);
    QFETCH(QString, json);
    showLoaded();
    QObject *target = m_page->findChild<QObject *>(control);
    QVERIFY(target);
    // The calls below emit toggled and currentIndexChanged but not clicked or activated, which are
    // reserved for real user input. The page must listen to the former for these rows to pass, and
    // this is also why filling from the server has to keep the handlers quiet.
    if (auto *combo = qobject_cast<QComboBox *>(target))
        combo->setCurrentIndex(to.toInt());
    else if (auto *radio = qobject_cast<QRadioButton *>(target))
        radio->setChecked(to.toBool());
    else
        qobject_cast<QCheckBox *>(target)->setChecked(to.toBool());
    // A room change must still be held back right after the edit and go out once the timer fires.
    // The scheduled call skips this branch and has to be in the list already at the check below.
    if (request == QLatin1String("updateConfConfig")) {
        QVERIFY(m_engine->sent.isEmpty());
        QTRY_COMPARE(m_engine->sent.size(), 1);
    }
    QCOMPARE(m_engine->sent.size(), 1);
    QCOMPARE(m_engine->sent.first().request, request);
    QCOMPARE(m_engine->sent.first().json, json);
    // Room changes are addressed by room id, the scheduled call by meeting number; mixing up the
    // two would pass the checks on request and JSON.
    QCOMPARE(m_engine->sent.first().address, request == QLatin1String("updateConfConfig")
                                                 ? QStringLiteral("ROOM-600100")
                                                 : QStringLiteral("100200300"));
}

// Three edits within one delay become one request. The keys come out sorted, with displayConfNo
// before displayName although the name was edited first, so the expected text doesn't depend on
// the order of edits. The double space in the name must survive unchanged.
void TestConferenceSettingsPage::editsWithinTheDelayGoOutTogether()
{
    showLoaded();
    box("box_allowEnterBeforePresenter")->setChecked(true);
    child<QLineEdit>("le_name")->setText(QStringLiteral("Team  room"));
    loseFocus(child<QLineEdit>("le_name"));
    box("box_displayConfNo")->setChecked(false);
    QTRY_COMPARE(m_engine->sent.size(), 1);
    QCOMPARE(m_engine->sent.first().json,
             QStringLiteral(
                 R"({"allowEnterBeforePresenter":true,"displayConfNo":false,"displayName":"Team  room"})"));
    // The commit emptied the change set, so hiding finds nothing left and must not send the same
    // values again.
    m_page->hide();
    QCOMPARE(m_engine->sent.size(), 1);
}

void TestConferenceSettingsPage::hidingCommitsAtOnce()
{
    showLoaded();
    box("box_inoutReminder")->setChecked(false);
    // No event loop runs between the edit and the check, so the timer can't have fired: the
    // request can come only from the hiding itself.
    m_page->hide();
    QCOMPARE(m_engine->sent.size(), 1);
    QCOMPARE(request(m_engine->sent.first().json), (QVariantMap{{"inoutReminder", false}}));
}

// An empty "warning" means the label stays hidden, and an empty "json" means nothing is sent. That
// differs from {"password":""}, which is a request to remove the entry password. The entry
// password may be cleared, the host password may not. The two five-digit warnings differ by one
// character, so they can't share one expected text.
void TestConferenceSettingsPage::passwordRules_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("json");
    QTest::newRow("entry, five digits") << "le_meetingPW"
                                        << "12345"
                                        << "仅支持6位数字的密码"
                                        << "";
    QTest::newRow("entry, cleared") << "le_meetingPW"
                                    << ""
                                    << ""
                                    << R"({"password":""})";
    QTest::newRow("entry, six digits") << "le_meetingPW"
                                       << "654321"
                                       << ""
                                       << R"({"password":"654321"})";
    // 246810 is the password demoRoom() already holds, so leaving the field without a real change
    // records nothing.
    QTest::newRow("entry, unchanged") << "le_meetingPW"
                                      << "246810"
                                      << ""
                                      << "";
    QTest::newRow("host, cleared") << "le_controlPW"
                                   << ""
                                   << "主持密码不能为空"
                                   << "";
    QTest::newRow("host, five digits") << "le_controlPW"
                                       << "12345"
                                       << "仅支持6位数字密码"
                                       << "";
    QTest::newRow("host, six digits") << "le_controlPW"
                                      << "111222"
                                      << ""
                                      << R"({"meetingControlPassword":"111222"})";
}

void TestConferenceSettingsPage::passwordRules()
{
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(QString, warning);
    QFETCH(QString, json);
    showLoaded();
    auto *line = m_page->findChild<QLineEdit *>(edit);
    line->setText(typed);
    loseFocus(line);
    auto *label =
        child<QLabel>(edit == QLatin1String("le_meetingPW") ? "lb_meetingPWWarning" : "lb_controlPWWarning");
    // The warning has to be checked before hide(), because isVisible() is false for every child of
    // a hidden page.
    QCOMPARE(label->isVisible(), !warning.isEmpty());
    if (!warning.isEmpty())
        QCOMPARE(label->text(), warning);
    // Forces out whatever was recorded. A rejected password must leave the list empty here:
    // showing a warning isn't enough if the value is sent all the same.
    m_page->hide();
    QCOMPARE(m_engine->sent.size(), json.isEmpty() ? 0 : 1);
    if (!json.isEmpty())
        QCOMPARE(m_engine->sent.first().json, json);
}

void TestConferenceSettingsPage::lettersCannotBeTyped()
{
    showLoaded();
    auto *line = child<QLineEdit>("le_controlPW");
    // The field starts with the six digits of the baseline, so it is emptied to leave just the
    // typed characters in the result.
    line->clear();
    // Real key events are needed, because setText() bypasses a line edit's validator. Each letter
    // is refused by itself while the digits around it get through, so "a1b2c3" leaves "123".
    QTest::keyClicks(line, QStringLiteral("a1b2c3"));
    QCOMPARE(line->text(), QStringLiteral("123"));
}

// The second choice equals the server's value, yet it is sent. The change set keeps the latest
// value under each key, 2 and then 0, and doesn't drop an entry for matching the confirmed room.
void TestConferenceSettingsPage::autoMuteBackAndForthSendsTheLastChoice()
{
    showLoaded();
    auto *mute = child<QComboBox>("cbb_autoMute");
    mute->setCurrentIndex(2);
    mute->setCurrentIndex(0);
    m_page->hide();
    QCOMPARE(m_engine->sent.size(), 1);
    QCOMPARE(m_engine->sent.first().json, QStringLiteral(R"({"autoMute":0})"));
}

// New texts for the same entries are no choice of the user's: a pending one stays.
void TestConferenceSettingsPage::languageChangeKeepsPendingChoices()
{
    showLoaded();
    child<QComboBox>("cbb_autoMute")->setCurrentIndex(2);
    // The event alone makes the page set its texts again; no translator is installed, so the
    // language itself stays the same.
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(m_page.get(), &change);
    // Refilling the list could reset the index to 0 or append the entries a second time. Index 2
    // and a count of 3 rule out both, and the request below shows that the pending value wasn't
    // overwritten on the way.
    QCOMPARE(child<QComboBox>("cbb_autoMute")->currentIndex(), 2);
    QCOMPARE(child<QComboBox>("cbb_autoMute")->count(), 3);
    m_page->hide();
    QCOMPARE(m_engine->sent.size(), 1);
    QCOMPARE(m_engine->sent.first().json, QStringLiteral(R"({"autoMute":2})"));
}

// An enterprise lists all users (1), contacts (2) and non-anonymous users (3); outside one the
// contacts entry is missing. The same index therefore means different values: index 1 sends 2 in
// an enterprise and 3 without. Stored values that have no entry, such as 0 or 7, are shown as all
// users. Each row chooses an index other than the one shown, as choosing the current one would
// emit nothing.
void TestConferenceSettingsPage::callScope_data()
{
    QTest::addColumn<bool>("enterprise");
    QTest::addColumn<int>("scope");
    QTest::addColumn<int>("entries");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("sent");
    QTest::newRow("enterprise, contacts") << true << 2 << 3 << "通讯录用户" << 0 << 1;
    QTest::newRow("enterprise, non-anonymous") << true << 3 << 3 << "所有非匿名用户" << 1 << 2;
    QTest::newRow("enterprise, unset") << true << 0 << 3 << "所有用户" << 2 << 3;
    QTest::newRow("alone, non-anonymous") << false << 3 << 2 << "所有非匿名用户" << 0 << 1;
    QTest::newRow("alone, all") << false << 1 << 2 << "所有用户" << 1 << 3;
    QTest::newRow("alone, out of range") << false << 7 << 2 << "所有用户" << 1 << 3;
}

void TestConferenceSettingsPage::callScope()
{
    QFETCH(bool, enterprise);
    QFETCH(int, scope);
    QFETCH(int, entries);
    QFETCH(QString, shown);
    QFETCH(int, chosen);
    QFETCH(int, sent);
    m_enterprise = enterprise;
    // The page from init() was built without the enterprise, so it is replaced. The stored scope
    // is set afterwards, since makePage() resets the confirmed record to the baseline.
    makePage();
    m_engine->confirmed.values.insert("allowCallScope", scope);
    showLoaded();
    auto *combo = child<QComboBox>("cbb_allowCallScope");
    QCOMPARE(combo->count(), entries);
    QCOMPARE(combo->currentText(), shown);
    combo->setCurrentIndex(chosen);
    m_page->hide();
    QCOMPARE(m_engine->sent.size(), 1);
    QCOMPARE(request(m_engine->sent.first().json), (QVariantMap{{"allowCallScope", sent}}));
}

void TestConferenceSettingsPage::watermarkPair_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("visibleBox");
    QTest::addColumn<int>("sent");
    // The watermark value's bits are the room boxes' rule (tst_ovconferencesettingspage); these rows check
    // that the page reads and sends the pair through it.
    QTest::newRow("none, visible on") << 0 << false << 1;
    // 3 is visible (1) plus invisible (2). Unchecking the visible box must leave the 2 and not
    // send 0, which would drop the invisible watermark as well.
    QTest::newRow("both, visible off") << 3 << true << 2;
}

void TestConferenceSettingsPage::watermarkPair()
{
    QFETCH(int, stored);
    QFETCH(bool, visibleBox);
    QFETCH(int, sent);
    m_engine->confirmed.values.insert("watermark", stored);
    showLoaded();
    QCOMPARE(box("box_watermark")->isChecked(), visibleBox);
    // Hidden, but still in use: the box holds the invisible part of the stored value, and the page
    // needs it to work out the pair when the visible box changes.
    QCOMPARE(box("box_invisibleWatermark")->isChecked(), stored >= 2);
    QVERIFY(box("box_invisibleWatermark")->isHidden());
    box("box_watermark")->setChecked(!visibleBox);
    m_page->hide();
    QCOMPARE(m_engine->sent.size(), 1);
    QCOMPARE(request(m_engine->sent.first().json), (QVariantMap{{"watermark", sent}}));
}

// Checking the second box unchecks the first through its handler, so both keys are recorded. The
// first one's pending 1 is replaced by 0, and the request carries the final state of the pair as
// numbers.
void TestConferenceSettingsPage::separateRecordingsExcludeEachOther()
{
    showLoaded();
    box("box_allowSeparateRecord")->setChecked(true);
    box("box_separateRecordAudio")->setChecked(true);
    QVERIFY(!box("box_allowSeparateRecord")->isChecked());
    m_page->hide();
    QCOMPARE(request(m_engine->sent.first().json),
             (QVariantMap{{"separateRecordAudio", 1}, {"allowSeparateRecord", 0}}));
}

// "live" is what the room stores and "switchOn" what the enterprise permits. In the "off" row the
// room still has sharing enabled, which shows that the switch wins over the stored value.
void TestConferenceSettingsPage::contentSharingByTheEnterpriseSwitch_data()
{
    QTest::addColumn<bool>("switchOn");
    QTest::addColumn<bool>("live");
    QTest::newRow("off") << false << true;
    QTest::newRow("on, several shares") << true << true;
    QTest::newRow("on, one share") << true << false;
}

void TestConferenceSettingsPage::contentSharingByTheEnterpriseSwitch()
{
    QFETCH(bool, switchOn);
    QFETCH(bool, live);
    m_contentShare = switchOn;
    makePage();
    m_engine->confirmed.values.insert("enableContentLive", live);
    showLoaded();
    QCOMPARE(child<QWidget>("widget_content_live")->isVisible(), switchOn);
    QCOMPARE(child<QLabel>("lb_share")->isVisible(), switchOn);
    QCOMPARE(box("box_content_live")->isChecked(), switchOn && live);
    QCOMPARE(box("box_content_on_hold")->isVisible(), switchOn && live);
    // A later client configuration turns the section on without recording anything.
    m_engine->contentShare = true;
    // Emitted twice, because a repeated configuration meets a section that is already on and must
    // leave it as it is.
    emit m_engine->clientConfigArrived();
    emit m_engine->clientConfigArrived();
    QVERIFY(child<QWidget>("widget_content_live")->isVisible());
    // Once the section is on, the box shows the room's stored value. In the "off" row it goes from
    // unchecked to checked, a change that must not count as the user's.
    QVERIFY(box("box_content_live")->isChecked() == live);
    m_page->hide();
    QVERIFY(m_engine->sent.isEmpty());
}

// The on-hold option depends on live sharing, so it is hidden and cleared with it. Both keys must
// be sent; otherwise the server would keep on-hold sharing enabled while the page shows it off.
void TestConferenceSettingsPage::uncheckingContentLiveUnchecksOnHold()
{
    showLoaded();
    QVERIFY(box("box_content_on_hold")->isChecked());
    box("box_content_live")->setChecked(false);
    QVERIFY(box("box_content_on_hold")->isHidden());
    QVERIFY(!box("box_content_on_hold")->isChecked());
    m_page->hide();
    QCOMPARE(request(m_engine->sent.first().json),
             (QVariantMap{{"enableContentLive", false}, {"enableContentLiveOnHold", false}}));
}

void TestConferenceSettingsPage::refusedRoomCommitRevertsOnlyAShownPage()
{
    showLoaded();
    box("box_inoutReminder")->setChecked(false);
    QTRY_COMPARE(m_engine->sent.size(), 1);
    // A non-zero answer is a refusal. The page is visible, so the box returns to the confirmed
    // value, checked.
    m_engine->answerRoom(5);
    QVERIFY(box("box_inoutReminder")->isChecked());

    box("box_displayConfNo")->setChecked(false);
    // Hiding sends the second change, and its refusal arrives when the page is no longer shown.
    // The box then keeps the refused state. The count of 2 includes the first request, as the list
    // isn't cleared in between.
    m_page->hide();
    QCOMPARE(m_engine->sent.size(), 2);
    m_engine->answerRoom(5);
    QVERIFY(!box("box_displayConfNo")->isChecked());
}

void TestConferenceSettingsPage::refusedScheduledCallRevertsTheBox()
{
    showLoaded();
    box("box_onlyScheduledCall")->setChecked(true);
    QCOMPARE(m_engine->sent.size(), 1);
    // The box is unchecked by the page, not by the user, so the size check below makes sure that
    // this doesn't send a request with false.
    m_engine->answerScheduledCall(7);
    QVERIFY(!box("box_onlyScheduledCall")->isChecked());
    QCOMPARE(m_engine->sent.size(), 1);
    box("box_onlyScheduledCall")->setChecked(true);
    // An answer of 0 accepts the change, and the new value becomes part of the engine's confirmed
    // record.
    m_engine->answerScheduledCall(0);
    QCOMPARE(m_engine->confirmed.value("onlyScheduledCall"), QVariant(true));
}

// The box is checked in both rows, so the images compared are the two checked variants, disabled
// and normal.
void TestConferenceSettingsPage::approvalLockDisablesTheScheduledCallBox_data()
{
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QString>("image");
    QTest::newRow("locked") << true << ":/res/select-disable1.png";
    QTest::newRow("free") << false << ":/res/selected.png";
}

void TestConferenceSettingsPage::approvalLockDisablesTheScheduledCallBox()
{
    QFETCH(bool, locked);
    QFETCH(QString, image);
    showLoaded();
    // The first argument is the checked state and the second the lock. Both come from the server,
    // so neither may lead to a request, and the tip button explaining the lock appears only with
    // it.
    emit m_engine->scheduledCallConfig(true, locked);
    QVERIFY(box("box_onlyScheduledCall")->isChecked());
    QCOMPARE(box("box_onlyScheduledCall")->isEnabled(), !locked);
    QCOMPARE(child<ImageButton>("onlyScheduleCall_tips_btn")->isVisible(), locked);
    QVERIFY(box("box_onlyScheduledCall")->styleSheet().contains(image));
    QVERIFY(m_engine->sent.isEmpty());
}

// The button needs three things at once: the capacity's switch, a non-empty address and the cloud
// value "true". The rows from "no address" to "cloud off" take away one each. "shown" and "opened"
// are separate because the last row passes all three conditions and differs only at the click.
void TestConferenceSettingsPage::upgradeButtonAndLinks_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("cloud");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("opened");
    QTest::newRow("offered") << true << "https://upgrade.example/room?a=1"
                             << "true" << true << true;
    QTest::newRow("plain web") << true << "http://upgrade.example/room"
                               << "true" << true << true;
    QTest::newRow("no address") << true << ""
                                << "true" << false << false;
    QTest::newRow("switch off") << false << "https://upgrade.example/room"
                                << "true" << false << false;
    QTest::newRow("cloud off") << true << "https://upgrade.example/room"
                               << "false" << false << false;
    // Visibility depends on the address being present, not on its kind. The scheme matters at the
    // click, where a file address opens nothing.
    QTest::newRow("not a web page") << true << "file:///etc/passwd"
                                    << "true" << true << false;
}

void TestConferenceSettingsPage::upgradeButtonAndLinks()
{
    QFETCH(bool, enabled);
    QFETCH(QString, address);
    QFETCH(QString, cloud);
    QFETCH(bool, shown);
    QFETCH(bool, opened);
    showLoaded();
    m_page->onCloudConfigChanged({{QStringLiteral("showMineCmrUpgrade"), cloud}});
    OvMeetingCapacity capacity;
    capacity.upgradeEnabled = enabled;
    capacity.upgradeUrl = address;
    capacity.tipZhCn = QStringLiteral("最多300方");
    capacity.tipEn = QStringLiteral("Up to 300");
    // The cloud value is already known at this point, so this signal completes the conditions for
    // the button. The page is in Chinese, so of the two tips the Chinese one is shown.
    emit m_engine->meetingCapacity(capacity);
    QCOMPARE(child<QLabel>("lb_allowMaxContentNum")->text(), QStringLiteral("最多300方"));
    auto *upgrade = child<QPushButton>("bt_ContentUpdate");
    QCOMPARE(upgrade->isVisible(), shown);
    if (!shown)
        return;
    // Has to exist before the click, so that the address is recorded in its list.
    UrlCatcher catcher;
    QTest::mouseClick(upgrade, Qt::LeftButton);
    QCOMPARE(catcher.opened, opened ? QList<QUrl>{QUrl(address)} : QList<QUrl>{});
}

// The widget is visible until the first report. A later report that adds 29 doesn't bring it back
// on this page. Neither this test nor cleanup() resets the singleton, so what it keeps from these
// reports is still there for the tests declared below, which QtTest runs in order of declaration.
void TestConferenceSettingsPage::capabilityHidesHostOnlyInvitation()
{
    showLoaded();
    QVERIFY(child<QWidget>("widget_4")->isVisible());
    OvCapability::instance()->onReportCapabilityResult(0, {7});
    QVERIFY(child<QWidget>("widget_4")->isHidden());
    OvCapability::instance()->onReportCapabilityResult(0, {7, 29});
    QVERIFY(child<QWidget>("widget_4")->isHidden());
}

void TestConferenceSettingsPage::tipsShareTheirBubble()
{
    showLoaded();
    // Counts visible bubbles only, as a bubble that has been closed may still exist as a child of
    // the page.
    const auto bubbles = [this] {
        QList<OvBubbleWidget *> shown;
        for (OvBubbleWidget *bubble : m_page->findChildren<OvBubbleWidget *>())
            if (bubble->isVisible())
                shown.append(bubble);
        return shown;
    };
    auto *waiting = child<ImageButton>("waitcomment_btn");
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(waiting, &enter);
    QCOMPARE(bubbles().size(), 1);
    OvBubbleWidget *bubble = bubbles().first();
    QVERIFY(bubble->isWindow());
    QCOMPARE(bubble->textLabel()->text(),
             QStringLiteral("开启等候室之后，参会者加入会议时先进入等候室等待，需要主持人批准之后正式入会"));
    const QPoint corner = waiting->mapToGlobal(QPoint(0, 0));
    // QRect::bottom() is y + height - 1, so adding 1 gives the true lower edge. It lies 4 pixels
    // below the button's top, which means the bubble overlaps the button slightly.
    QCOMPARE(bubble->geometry().bottom() + 1, corner.y() + 4);
    // The halves are divided separately, as rounding matters: for widths 15 and 200 this gives 7 -
    // 100 = -93, while (15 - 200) / 2 would give -92.
    QCOMPARE(bubble->x(), corner.x() + waiting->width() / 2 - bubble->width() / 2);

    // No Leave was sent to the first button. The second tip must take over the same bubble object
    // with a new text, while the on-hold tip further down has a bubble of its own and brings the
    // count to 2.
    QApplication::sendEvent(child<ImageButton>("onlyOwnerInvite_tips_btn"), &enter);
    QCOMPARE(bubbles(), QList<OvBubbleWidget *>{bubble});
    QCOMPARE(bubble->textLabel()->text(), QStringLiteral("仅主持人可查看和分享会议号、密码、链接等会议信息"));
    QApplication::sendEvent(child<ImageButton>("bt_content_on_hold_comment"), &enter);
    QCOMPARE(bubbles().size(), 2);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(child<ImageButton>("bt_content_on_hold_comment"), &leave);
    QApplication::sendEvent(child<ImageButton>("onlyOwnerInvite_tips_btn"), &leave);
    // The bubbles may close after a delay, hence the wait. Leaving the second button is enough to
    // close the shared bubble.
    QTRY_VERIFY(bubbles().isEmpty());
}

void TestConferenceSettingsPage::wheelOverAnUnfocusedComboChangesNothing()
{
    showLoaded();
    auto *mute = child<QComboBox>("cbb_autoMute");
    const QPoint centre = mute->rect().center();
    // -120 is one notch downwards, which would move a combo box from index 0 to 1. Turning upwards
    // would prove nothing, since the first entry is already chosen.
    QWheelEvent wheel(centre, mute->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(mute, &wheel);
    QCOMPARE(mute->currentIndex(), 0);
    m_page->hide();
    QVERIFY(m_engine->sent.isEmpty());
}

void TestConferenceSettingsPage::formInItsScrollArea()
{
    // Adds the two recording options missing from demoRoom(), so that the form is checked with
    // these rows allowed too.
    m_engine->confirmed.canAllowSeparateRecord = m_engine->confirmed.canSeparateRecordAudio = true;
    showLoaded();
    OvMeetingCapacity capacity;
    capacity.tipZhCn = QStringLiteral("单位所有用户共享300方");
    emit m_engine->meetingCapacity(capacity);
    // Lets the layout settle after the new tip text; the sizes read below would otherwise be out
    // of date.
    QApplication::processEvents();
    auto *area = child<QScrollArea>("scrollArea");
    QCOMPARE(area->size(), QSize(688, 518));
    // The form must be taller than the area, so that it scrolls, but no wider than the viewport,
    // so that nothing is cut off at the side.
    QVERIFY(area->verticalScrollBar()->maximum() > 0);
    QVERIFY(area->widget()->width() <= area->viewport()->width());
    // A label narrower than its size hint shows clipped text. Wrapping labels are left out because
    // they grow in height instead, and the failure message names the label and its text.
    for (QLabel *label : area->widget()->findChildren<QLabel *>())
        if (label->isVisible() && !label->wordWrap() && !label->text().isEmpty())
            QVERIFY2(label->width() >= label->sizeHint().width(),
                     qPrintable(label->objectName() + QLatin1Char(' ') + label->text()));
    // Screenshots are optional and come after the checks, so a run without the variable verifies
    // just as much.
    const QString folder = qEnvironmentVariable("TAMARO_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    m_page->grab().save(folder + QStringLiteral("/conferencesettingspage-top.png"));
    // The form doesn't fit into one picture, so a second one is taken from the end. Events are
    // processed in between so that the scrolled position is in place before the grab.
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    QApplication::processEvents();
    m_page->grab().save(folder + QStringLiteral("/conferencesettingspage-bottom.png"));
}

// The moc include below is needed because the Q_OBJECT class is defined in a .cpp file, and it has
// to come after the class definition.
TAMARO_TEST_MAIN(TestConferenceSettingsPage)
#include "tst_conferencesettingspage.moc"
