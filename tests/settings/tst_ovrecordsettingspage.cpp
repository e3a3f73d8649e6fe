// The recording page on a fake engine, offscreen: which resolutions it offers and shows, which boxes the
// room's permissions show, what each change sends and when, the exclusive pair, a refusal, and the local
// folder through a scripted chooser.

#include "fakemeetingroomengine.h"
#include "testenvironment.h"

#include <filechooser.h>
#include <ovlineedit.h>
#include <ovlineeditdropbox.h>
#include <ovrecordfolder.h>
#include <ovrecordresolution.h>
#include <ovrecordsettingspage.h>
#include <ovtoast.h>
#include <svgcheckbox.h>
#include <uidelay.h>

#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {
// The common starting room: it has 720P set, a 1080P ceiling and all six permissions granted, so a
// case only switches off or changes what it is about.
OvMeetingRoomRecord recordingRoom()
{
    OvMeetingRoomRecord room;
    room.roomId = QStringLiteral("ROOM-600100");
    room.meetingNumber = QStringLiteral("100200300");
    // The value types matter. addDeviceName, transcription and hrRecord are booleans, while the
    // other switches are 0 or 1, and the expected maps further down follow the same split.
    room.values = {{"onlyMainImage", 0},       {"addDeviceName", false},
                   {"multipleRecord", 1},      {"separateRecordAudio", 0},
                   {"allowSeparateRecord", 1}, {"forceRecord", 0},
                   {"transcription", false},   {"recordMode", 0},
                   {"hrRecord", false},        {"OVRECORDINGRESOLUTION", "720P"}};
    room.maxRecordingResolution = QStringLiteral("1080P");
    room.canMultipleRecord = room.canSeparateRecordAudio = room.canAllowSeparateRecord = true;
    room.canForceRecord = room.canTranscription = room.canOnlyAudioRecord = true;
    return room;
}

// Gives the sent JSON as a map, so checks compare keys and values and not the text. Numbers
// compare by value, so a parsed 1 equals the int 1.
QVariantMap sentObject(const QString &json)
{
    return QJsonDocument::fromJson(json.toUtf8()).toVariant().toMap();
}

} // namespace

// Runs the whole page against the fake engine and a fake record folder. The cases change widgets
// found by their object names, then look at what the engine was sent. Most begin with
// showLoaded(), because the page fills its boxes only from the engine's answer. Changes leave
// after a delay or on hiding, so the cases either poll for the request or hide the page and check
// at once.
class TestOvRecordSettingsPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { setUiDelayScale(1); }
    void init();
    void cleanup();

    void resolutionsByRoom_data();
    void resolutionsByRoom();
    void boxesFollowTheRoomAndItsPermissions();
    void checkingOneOfThePairUnchecksTheOther_data();
    void checkingOneOfThePairUnchecksTheOther();
    void resolutionChoiceSendsItsText_data();
    void resolutionChoiceSendsItsText();
    void hidingSendsAtOnce();
    void changesBeforeTheAnswerAreNotRecorded();
    void refusalWhileHiddenIsShownOnTheNextShowing();
    void folderIsChangedThroughTheChooser_data();
    void folderIsChangedThroughTheChooser();

private:
    // Looks the widget up by object name and type together. Callers use the result directly, so
    // the name must match the page's exactly.
    template <typename T> T *child(const char *name) const
    {
        return m_page->findChild<T *>(QLatin1String(name));
    }
    void showLoaded();

    std::unique_ptr<FakeMeetingRoomEngine> m_engine;
    // Only a view: the page owns the folder, so this pointer is good as long as m_page lives.
    FakeRecordFolder *m_folder = nullptr;
    // Declared after m_engine, so it is destroyed before the engine it was given.
    std::unique_ptr<OvRecordSettingsPage> m_page;
};

void TestOvRecordSettingsPage::initTestCase()
{
    useTemporaryHome();
    setUiDelayScale(0.1);
}

void TestOvRecordSettingsPage::init()
{
    m_engine = std::make_unique<FakeMeetingRoomEngine>();
    m_engine->confirmed = recordingRoom();
    auto folder = std::make_unique<FakeRecordFolder>();
    // Taken before the move below, which leaves the unique_ptr empty.
    m_folder = folder.get();
    m_page = std::make_unique<OvRecordSettingsPage>(m_engine.get(), std::move(folder), nullptr);
}

void TestOvRecordSettingsPage::cleanup()
{
    m_page.reset();
    m_engine.reset();
}

// Brings the page to the state a user would see: shown, asked for, answered. The confirmed room
// has to be set before this call, since it is what the answer carries.
void TestOvRecordSettingsPage::showLoaded()
{
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    m_page->pageWillAppear();
    // Showing and pageWillAppear() together must ask for the room exactly once.
    QCOMPARE(m_engine->requests, QStringList{"getMeetingRoomConfig"});
    // The answer is sent by hand, which lets a case leave it out and test the time before it.
    emit m_engine->meetingRoomConfig(m_engine->confirmed);
}

// The offered list comes from the ceiling, and from the HD flag only when there is no ceiling. The
// shown text comes from the current value, lowered by the limit. With no value, it is 1080P if
// hrRecord is set and the limit allows it, otherwise 720P.
void TestOvRecordSettingsPage::resolutionsByRoom_data()
{
    QTest::addColumn<QString>("ceiling");
    QTest::addColumn<QString>("limit");
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("hrRecord");
    QTest::addColumn<bool>("hd");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QString>("shown");
    const QStringList both{"1080P", "720P"};
    QTest::newRow("1080P ceiling at 720P") << "1080P"
                                           << ""
                                           << "720P" << false << false << both << "720P";
    // A ceiling above 1080P adds nothing: the list stops at 1080P.
    QTest::newRow("4K ceiling offers 1080P and 720P") << "4K"
                                                      << ""
                                                      << "1080P" << true << false << both << "1080P";
    QTest::newRow("no ceiling, no HD") << ""
                                       << ""
                                       << "720P" << false << false << QStringList{"720P"} << "720P";
    QTest::newRow("no ceiling, HD enabled") << ""
                                            << ""
                                            << "1080P" << true << true << both << "1080P";
    QTest::newRow("480P ceiling offers nothing") << "480P"
                                                 << ""
                                                 << "480P" << false << false << QStringList() << "480P";
    // The HD flag is true here and still adds nothing, because a ceiling is given. The shown 720P
    // comes from the no-value rule with hrRecord false.
    QTest::newRow("480P ceiling, no value") << "480P"
                                            << ""
                                            << "" << false << true << QStringList() << "720P";
    // HD widens the list to both entries but does not raise the default, which follows hrRecord.
    QTest::newRow("no ceiling, no value, HD enabled") << ""
                                                      << ""
                                                      << "" << false << true << both << "720P";
    // Shown and offered are worked out separately, so a value outside the list is still displayed.
    QTest::newRow("8K value shown though not offered") << "1080P"
                                                       << ""
                                                       << "8K" << true << false << both << "8K";
    QTest::newRow("unknown value reads 480P") << "1080P"
                                              << ""
                                              << "2K" << true << false << both << "480P";
    // The limit acts on the shown text only; 1080P stays in the list.
    QTest::newRow("limit lowers the shown value") << "1080P"
                                                  << "720P"
                                                  << "1080P" << true << false << both << "720P";
    QTest::newRow("no value, not HD") << "1080P"
                                      << ""
                                      << "" << false << false << both << "720P";
    QTest::newRow("no value, HD without limit") << "1080P"
                                                << ""
                                                << "" << true << false << both << "1080P";
    QTest::newRow("no value, HD under a 720P limit") << "1080P"
                                                     << "720P"
                                                     << "" << true << false << both << "720P";
}

void TestOvRecordSettingsPage::resolutionsByRoom()
{
    QFETCH(QString, ceiling);
    QFETCH(QString, limit);
    QFETCH(QString, current);
    QFETCH(bool, hrRecord);
    QFETCH(bool, hd);
    QFETCH(QStringList, offered);
    QFETCH(QString, shown);
    // Called directly, without the page, so each row tests just the choice rule.
    const OvRecordResolutionChoice choice = recordResolutionChoice(ceiling, limit, current, hrRecord, hd);
    QCOMPARE(choice.offered, offered);
    QCOMPARE(choice.shown, shown);
}

void TestOvRecordSettingsPage::boxesFollowTheRoomAndItsPermissions()
{
    OvMeetingRoomRecord room = recordingRoom();
    // Both permissions are taken away while their values are on, so the case can tell a hidden box
    // from an unchecked one.
    room.canForceRecord = false;
    room.canOnlyAudioRecord = false;
    room.values.insert("forceRecord", 1);
    // recordMode 1 is what box_onlyAudioRecord shows as checked; the starting room has 0.
    room.values.insert("recordMode", 1);
    m_engine->confirmed = room;
    showLoaded();
    QVERIFY(child<SvgCheckBox>("box_multipleRecord")->isChecked());
    QVERIFY(child<SvgCheckBox>("box_allowSeparateRecord")->isChecked());
    QVERIFY(!child<SvgCheckBox>("box_separateRecordAudio")->isChecked());
    // isHidden() reads the box's own state, so a hidden parent could not make this pass.
    QVERIFY(child<SvgCheckBox>("box_forceRecord")->isHidden());
    QVERIFY(child<SvgCheckBox>("box_forceRecord")->isChecked());
    QVERIFY(child<SvgCheckBox>("box_onlyAudioRecord")->isHidden());
    QVERIFY(child<SvgCheckBox>("box_onlyAudioRecord")->isChecked());
    QVERIFY(child<QWidget>("widget_localRecord")->isVisible());
    QCOMPARE(child<OvLineEditDropBox>("cb_recordresolutions")->text(), QStringLiteral("720P"));
    // The list runs from the highest resolution down, although the room's current one is 720P.
    QCOMPARE(child<OvLineEditDropBox>("cb_recordresolutions")->dropListItem(0).text, QStringLiteral("1080P"));
    QCOMPARE(child<OvLineEditDropBox>("cb_recordresolutions")->dropListItem(1).text, QStringLiteral("720P"));
    QCOMPARE(child<OvLineEditDropBox>("cb_recordresolutions")->dropListData().size(), 2);
    QVERIFY(child<OvLineEdit>("lineEdit_localRecordSaveAddress")->text().startsWith("/home/user"));
    // Filling the boxes from the answer must not count as a change by the user, or each opening
    // would send the room back.
    QVERIFY(m_engine->sent.isEmpty());
}

void TestOvRecordSettingsPage::checkingOneOfThePairUnchecksTheOther_data()
{
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QVariantMap>("sent");
    QTest::newRow("separate sound") << "box_separateRecordAudio"
                                    << "box_allowSeparateRecord"
                                    << QVariantMap{{"separateRecordAudio", 1}, {"allowSeparateRecord", 0}};
    QTest::newRow("separate devices")
        << "box_allowSeparateRecord"
        << "box_separateRecordAudio" << QVariantMap{{"separateRecordAudio", 0}, {"allowSeparateRecord", 1}};
}

void TestOvRecordSettingsPage::checkingOneOfThePairUnchecksTheOther()
{
    QFETCH(QString, checked);
    QFETCH(QString, other);
    QFETCH(QVariantMap, sent);
    // Both boxes of the pair start checked, so that checking one has something to clear in the
    // other.
    m_engine->confirmed.values.insert("separateRecordAudio", 1);
    m_engine->confirmed.values.insert("allowSeparateRecord", 1);
    showLoaded();
    auto *box = m_page->findChild<SvgCheckBox *>(checked);
    // The box is loaded as checked, and checking it again would be no change, so it is cleared
    // first.
    box->setChecked(false);
    box->setChecked(true);
    QVERIFY(!m_page->findChild<SvgCheckBox *>(other)->isChecked());
    // The change waits for the delay; only the poll below lets it go out.
    QVERIFY(m_engine->sent.isEmpty());
    QTRY_COMPARE(m_engine->sent.size(), 1);
    // One request holds both keys with their last values. In the first row separateRecordAudio
    // goes 1, 0, 1 and is sent as 1, while allowSeparateRecord is sent as 0.
    QCOMPARE(sentObject(m_engine->sent.first().json), sent);
    QCOMPARE(m_engine->sent.first().address, QStringLiteral("ROOM-600100"));
}

void TestOvRecordSettingsPage::resolutionChoiceSendsItsText_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QVariantMap>("sent");
    // hrRecord goes along with the text: true for 1080P, false for 720P. The 720P row picks what
    // the room already has and is still sent.
    QTest::newRow("1080P") << "1080P" << QVariantMap{{"OVRECORDINGRESOLUTION", "1080P"}, {"hrRecord", true}};
    QTest::newRow("720P") << "720P" << QVariantMap{{"OVRECORDINGRESOLUTION", "720P"}, {"hrRecord", false}};
}

void TestOvRecordSettingsPage::resolutionChoiceSendsItsText()
{
    QFETCH(QString, choice);
    QFETCH(QVariantMap, sent);
    showLoaded();
    // Emits the list's signal without opening it. The second argument is 0 in both rows, so the
    // text alone decides what is sent.
    emit child<OvLineEditDropBox>("cb_recordresolutions")->sigItemClick(choice, 0);
    QTRY_COMPARE(m_engine->sent.size(), 1);
    QCOMPARE(sentObject(m_engine->sent.first().json), sent);
}

void TestOvRecordSettingsPage::hidingSendsAtOnce()
{
    showLoaded();
    child<SvgCheckBox>("box_onlyMainImage")->setChecked(true);
    child<SvgCheckBox>("box_transcription")->setChecked(true);
    m_page->hide();
    // No event loop runs after hide(), so the request must leave within it and not through the
    // timer.
    QCOMPARE(m_engine->sent.size(), 1);
    // Two changes share one request. The extra parentheses keep the macro from splitting the map
    // at its commas.
    QCOMPARE(sentObject(m_engine->sent.first().json),
             (QVariantMap{{"onlyMainImage", 1}, {"transcription", true}}));
    m_engine->answerRoom(0);
    QCOMPARE(m_engine->confirmed.value("onlyMainImage"), QVariant(1));
}

void TestOvRecordSettingsPage::changesBeforeTheAnswerAreNotRecorded()
{
    showLoaded();
    // Asks for the room again and gets no answer, so the page is waiting once more, though its
    // boxes are still filled from before.
    m_page->pageWillAppear();
    child<SvgCheckBox>("box_onlyMainImage")->setChecked(true);
    m_page->hide();
    // The change made while waiting was not kept, so hiding has nothing to send.
    QVERIFY(m_engine->sent.isEmpty());
}

void TestOvRecordSettingsPage::refusalWhileHiddenIsShownOnTheNextShowing()
{
    showLoaded();
    child<SvgCheckBox>("box_forceRecord")->setChecked(true);
    m_page->hide();
    // The refusal arrives after the page was hidden. The box goes back at once, but the message
    // has to wait until the page is seen again.
    m_engine->answerRoom(7004);
    QVERIFY(!child<SvgCheckBox>("box_forceRecord")->isChecked());
    // The toast is shared by the whole process and another one may be up, so the check is only
    // that none shows this code.
    QVERIFY(!OvToast::instance()->currentToast() ||
            !OvToast::instance()->currentToast()->label()->text().contains("7004"));
    m_page->show();
    // Polls, so the message may also come a little after the showing.
    QTRY_VERIFY(OvToast::instance()->currentToast());
    QVERIFY(OvToast::instance()->currentToast()->label()->text().contains("7004"));
}

void TestOvRecordSettingsPage::folderIsChangedThroughTheChooser_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("folder");
    QTest::newRow("chosen") << "/tmp/records"
                            << "/tmp/records";
    // An empty answer stands for a cancelled chooser, and the folder must stay as it was.
    QTest::newRow("cancelled") << ""
                               << "/home/user/Videos/Recordings";
}

void TestOvRecordSettingsPage::folderIsChangedThroughTheChooser()
{
    QFETCH(QString, answer);
    QFETCH(QString, folder);
    // It is not passed to the page, so it has to exist before the click and stay alive until the
    // checks are done.
    FakeFileChooser chooser;
    chooser.folder = answer;
    showLoaded();
    QTest::mouseClick(child<QPushButton>("btn_localRecord_modifySaveAddress"), Qt::LeftButton);
    QCOMPARE(chooser.requests.size(), 1);
    QCOMPARE(chooser.requests.first().kind, QStringLiteral("folder"));
    // The chooser is opened at the current folder.
    QCOMPARE(chooser.requests.first().path, QStringLiteral("/home/user/Videos/Recordings"));
    // The stored folder and the displayed one are checked separately, so neither can change
    // without the other.
    QCOMPARE(m_folder->path, folder);
    QCOMPARE(child<OvLineEdit>("lineEdit_localRecordSaveAddress")->text(), folder);
}

TAMARO_TEST_MAIN(TestOvRecordSettingsPage)
#include "tst_ovrecordsettingspage.moc"
