// The older recording page on the fake meeting-room engine, offscreen: the resolutions it shows, what each
// change sends and when, the exclusive pair, the answers, the wheel guard, the tip and the local
// folder.
#include "fakemeetingroomengine.h"
#include "testenvironment.h"

#include <filechooser.h>
#include <ovbubblewidget.h>
#include <ovrecordfolder.h>
#include <ovthemeconfig.h>
#include <recordsettingspage.h>
#include <uidelay.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWheelEvent>
#include <QtTest>

namespace {
// Records the local folders handed to the file manager while it exists.
class FolderCatcher : public QObject
{
    Q_OBJECT
public:
    // Sends QUrls of the file scheme to open() instead of the desktop's file manager. Qt finds the
    // slot by its name, so open() has to stay a slot taking one QUrl.
    FolderCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    // The handler is registered for the whole process, so it is taken back here; otherwise later
    // tests would still be routed to this object.
    ~FolderCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened.append(url); }
};

// The base room of the tests: every permission is granted, multipleRecord and allowSeparateRecord
// are on and the other options are off. Some values are 0/1 numbers and others are booleans, and
// the expected changes further down are written in the same types. No maximum resolution is set,
// so tests that need 1080P in the list add to this room or to the engine.
OvMeetingRoomRecord demoRoom()
{
    OvMeetingRoomRecord room;
    room.roomId = QStringLiteral("ROOM-600100");
    room.values = {{"onlyMainImage", 0},       {"addDeviceName", false},   {"multipleRecord", 1},
                   {"separateRecordAudio", 0}, {"allowSeparateRecord", 1}, {"forceRecord", 0},
                   {"transcription", false},   {"recordMode", 0},          {"hrRecord", false}};
    room.canMultipleRecord = room.canSeparateRecordAudio = room.canAllowSeparateRecord = true;
    room.canForceRecord = room.canTranscription = room.canOnlyAudioRecord = true;
    return room;
}

// Parses the text so that the comparison does not depend on the order of the keys. Text that is
// not a JSON object becomes an empty map, which then fails against any expected change.
QVariantMap sentObject(const QString &json)
{
    return QJsonDocument::fromJson(json.toUtf8()).toVariant().toMap();
}

QStringList items(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts.append(combo->itemText(i));
    return texts;
}
} // namespace

class TestRecordSettingsPage : public QObject
{
    Q_OBJECT

private slots:
    // The home is replaced before the theme configuration is first asked for. The delay scale is
    // process-wide, which is why cleanupTestCase() sets it back to 1; waits in the tests are
    // written as multiples of uiDelayMs() so that they shrink with it.
    void initTestCase()
    {
        useTemporaryHome();
        OvThemeConfig::instance();
        setUiDelayScale(0.05);
    }
    void cleanupTestCase() { setUiDelayScale(1); }
    void init();
    void cleanup();

    void roomsResolutionFillsTheReadOnlyCombo();
    void boxesFollowTheRoomAndItsPermissions();
    void optionSendsItsChange_data();
    void optionSendsItsChange();
    void resolutionChoiceSendsItsText_data();
    void resolutionChoiceSendsItsText();
    void burstThenLeaveSendsOnce();
    void appliedRecordSendsNothing();
    void answersKeepOrRestoreTheRoom_data();
    void answersKeepOrRestoreTheRoom();
    void wheelWithoutFocusLeavesTheResolution();
    void localSectionFollowsTheClientConfiguration();
    void folderIsChangedThroughTheChooser_data();
    void folderIsChangedThroughTheChooser();
    void openShowsTheFolder();
    void tipBubbleOverItsButton();
    void formAtItsSize();

private:
    // Finds a widget by type and object name. A name or type that does not match gives null, and
    // the callers use the result unchecked, so renaming a widget in the form means renaming it
    // here too.
    template <typename T> T *child(const char *name) const
    {
        return m_page->findChild<T *>(QLatin1String(name));
    }
    QComboBox *resolutions() const { return child<QComboBox>("cbBox_recordresolutions"); }
    void showLoaded();

    std::unique_ptr<FakeMeetingRoomEngine> m_engine;
    // Not owned: the page receives the folder in init(), so this pointer is only good while m_page
    // lives.
    FakeRecordFolder *m_folder = nullptr;
    // Declared after the engine so that it is destroyed first, since the page works on the engine
    // through a plain pointer.
    std::unique_ptr<RecordSettingsPage> m_page;
};

// Runs before every data row as well, so each row starts from an untouched demoRoom(). A test
// changes m_engine->confirmed before showLoaded(), which hands that record to the page.
void TestRecordSettingsPage::init()
{
    m_engine = std::make_unique<FakeMeetingRoomEngine>();
    m_engine->confirmed = demoRoom();
    auto folder = std::make_unique<FakeRecordFolder>();
    // Taken before the move below, which leaves the unique_ptr empty.
    m_folder = folder.get();
    m_page = std::make_unique<RecordSettingsPage>(nullptr, m_engine.get(), std::move(folder));
}

// The page goes first because it still holds the engine's address.
void TestRecordSettingsPage::cleanup()
{
    m_page.reset();
    m_engine.reset();
}

// Brings the page to the state a user meets: shown, the room asked for, and the room answered. The
// emit plays the answer by hand, so nothing is filled in before that line. A failed check here
// leaves only this helper, and the calling test carries on.
void TestRecordSettingsPage::showLoaded()
{
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    m_page->pageWillAppear();
    QCOMPARE(m_engine->requests.last(), QStringLiteral("getMeetingRoomConfig"));
    emit m_engine->meetingRoomConfig(m_engine->confirmed);
}

void TestRecordSettingsPage::roomsResolutionFillsTheReadOnlyCombo()
{
    // The choice itself is the settings window's rule (tst_ovrecordsettingspage); the combo shows a value
    // the list does not offer.
    m_engine->confirmed.maxRecordingResolution = QStringLiteral("1080P");
    // With a 1080P maximum and hrRecord on, the list holds 1080P and 720P, while the stored value
    // is a third one. Only an editable combo can show a text outside its list, hence the check
    // that its line edit exists and refuses typing.
    m_engine->confirmed.values.insert("hrRecord", true);
    m_engine->confirmed.values.insert("OVRECORDINGRESOLUTION", QStringLiteral("8K"));
    showLoaded();
    QCOMPARE(items(resolutions()), (QStringList{"1080P", "720P"}));
    QCOMPARE(resolutions()->currentText(), QStringLiteral("8K"));
    QVERIFY(resolutions()->lineEdit()->isReadOnly());
    // Filling the combo must not count as a choice by the user.
    QVERIFY(m_engine->sent.isEmpty());
}

void TestRecordSettingsPage::boxesFollowTheRoomAndItsPermissions()
{
    m_engine->confirmed.canForceRecord = false;
    m_engine->confirmed.canOnlyAudioRecord = false;
    // Value and permission are set against each other here: recordMode 1 checks the audio-only box
    // while canOnlyAudioRecord hides it. The hidden box must still carry the room's value.
    m_engine->confirmed.values.insert("recordMode", 1);
    m_engine->confirmed.values.insert("addDeviceName", true);
    showLoaded();
    QVERIFY(child<QCheckBox>("box_multipleRecord")->isChecked());
    QVERIFY(child<QCheckBox>("box_allowSeparateRecord")->isChecked());
    QVERIFY(child<QCheckBox>("box_addDeviceName")->isChecked());
    QVERIFY(!child<QCheckBox>("box_onlyMainImage")->isChecked());
    // isHidden() asks about the widget's own flag, whereas isVisible() also depends on its
    // parents. That is why the checks on hidden widgets hold even where a surrounding section is
    // hidden too.
    QVERIFY(child<QCheckBox>("box_forceRecord")->isHidden());
    QVERIFY(child<QCheckBox>("box_onlyAudioRecord")->isHidden());
    QVERIFY(child<QPushButton>("onlyAudiotipsBtn")->isHidden());
    QVERIFY(child<QCheckBox>("box_onlyAudioRecord")->isChecked());
    QVERIFY(child<QCheckBox>("box_transcription")->isVisible());
    QVERIFY(child<QRadioButton>("radioButton_localRecord_allRecord")->isChecked());
    QVERIFY(child<QRadioButton>("radioButton_localRecord_onlyMainImage")->isHidden());
}

void TestRecordSettingsPage::optionSendsItsChange_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("on");
    // The exact object expected: only the keys that changed, not the whole room. A box that is
    // already in the wanted state would emit nothing, so each row moves its box away from its
    // value in demoRoom().
    QTest::addColumn<QVariantMap>("sent");
    QTest::addColumn<QString>("unchecked");
    QTest::newRow("main image on") << "box_onlyMainImage" << true << QVariantMap{{"onlyMainImage", 1}} << "";
    QTest::newRow("device name on") << "box_addDeviceName" << true << QVariantMap{{"addDeviceName", true}}
                                    << "";
    QTest::newRow("multiple off") << "box_multipleRecord" << false << QVariantMap{{"multipleRecord", 0}}
                                  << "";
    QTest::newRow("force on") << "box_forceRecord" << true << QVariantMap{{"forceRecord", 1}} << "";
    QTest::newRow("minutes on") << "box_transcription" << true << QVariantMap{{"transcription", true}} << "";
    QTest::newRow("audio only on") << "box_onlyAudioRecord" << true << QVariantMap{{"recordMode", 1}} << "";
    // demoRoom() starts with allowSeparateRecord 1 and separateRecordAudio 0. Checking the sound
    // box clears the devices box, and both keys must travel in the same object.
    QTest::newRow("separate sound excludes separate devices")
        << "box_separateRecordAudio" << true
        << QVariantMap{{"separateRecordAudio", 1}, {"allowSeparateRecord", 0}} << "box_allowSeparateRecord";
    // The other half of the pair is already 0, so switching this one off changes a single key and
    // must not switch separateRecordAudio on.
    QTest::newRow("separate devices off")
        << "box_allowSeparateRecord" << false << QVariantMap{{"allowSeparateRecord", 0}} << "";
}

void TestRecordSettingsPage::optionSendsItsChange()
{
    QFETCH(QString, box);
    QFETCH(bool, on);
    QFETCH(QVariantMap, sent);
    QFETCH(QString, unchecked);
    showLoaded();
    m_page->findChild<QCheckBox *>(box)->setChecked(on);
    if (!unchecked.isEmpty())
        QVERIFY(!m_page->findChild<QCheckBox *>(unchecked)->isChecked());
    // The toggle has been handled by now, so an empty list shows that the change waits for the
    // delayed commit instead of going out at once.
    QVERIFY(m_engine->sent.isEmpty());
    QTRY_COMPARE(m_engine->sent.size(), 1);
    QCOMPARE(sentObject(m_engine->sent.first().json), sent);
    QCOMPARE(m_engine->sent.first().address, QStringLiteral("ROOM-600100"));
    // Compact JSON: nothing between the tokens.
    QVERIFY(!m_engine->sent.first().json.contains(QLatin1Char(' ')));
}

void TestRecordSettingsPage::resolutionChoiceSendsItsText_data()
{
    // The index is a position in the list with 1080P first and 720P second.
    QTest::addColumn<int>("index");
    QTest::addColumn<QVariantMap>("sent");
    // Choosing a resolution writes two keys, its text and hrRecord, which is true for 1080P and
    // false for 720P.
    QTest::newRow("1080P") << 0 << QVariantMap{{"OVRECORDINGRESOLUTION", "1080P"}, {"hrRecord", true}};
    QTest::newRow("720P") << 1 << QVariantMap{{"OVRECORDINGRESOLUTION", "720P"}, {"hrRecord", false}};
}

void TestRecordSettingsPage::resolutionChoiceSendsItsText()
{
    QFETCH(int, index);
    // Without this the demo room with hrRecord off offers 720P alone, and there would be no second
    // entry to choose.
    m_engine->hd = true;
    // The room starts on the other resolution so that the choice is a real change. For index 0 it
    // starts at 720P with hrRecord false and moves to 1080P; for index 1 it starts at 1080P with
    // hrRecord true and moves to 720P.
    m_engine->confirmed.values.insert("hrRecord", index == 1);
    m_engine->confirmed.values.insert("OVRECORDINGRESOLUTION", index == 0 ? "720P" : "1080P");
    showLoaded();
    resolutions()->setCurrentIndex(index);
    QTRY_COMPARE(m_engine->sent.size(), 1);
    QTEST(sentObject(m_engine->sent.first().json), "sent");
}

void TestRecordSettingsPage::burstThenLeaveSendsOnce()
{
    showLoaded();
    child<QCheckBox>("box_onlyMainImage")->setChecked(true);
    child<QCheckBox>("box_forceRecord")->setChecked(true);
    child<QCheckBox>("box_transcription")->setChecked(true);
    m_page->pageWillDisappear();
    // Compared straight after the call, without waiting: leaving the page commits the pending
    // changes itself, and the three toggles end up in one object.
    QCOMPARE(m_engine->sent.size(), 1);
    QCOMPARE(sentObject(m_engine->sent.first().json),
             (QVariantMap{{"onlyMainImage", 1}, {"forceRecord", 1}, {"transcription", true}}));
    // The delayed commit finds nothing left to send.
    QTest::qWait(uiDelayMs(3000) * 3);
    QCOMPARE(m_engine->sent.size(), 1);
}

void TestRecordSettingsPage::appliedRecordSendsNothing()
{
    showLoaded();
    // Three values differ from the room already shown, among them both halves of the exclusive
    // pair, so applying this record toggles several boxes from code.
    OvMeetingRoomRecord changed = demoRoom();
    changed.values.insert("forceRecord", 1);
    changed.values.insert("separateRecordAudio", 1);
    changed.values.insert("allowSeparateRecord", 0);
    m_engine->confirmed = changed;
    emit m_engine->meetingRoomConfig(changed);
    QVERIFY(child<QCheckBox>("box_forceRecord")->isChecked());
    QVERIFY(child<QCheckBox>("box_separateRecordAudio")->isChecked());
    // The list is filled anew, not added to.
    QCOMPARE(items(resolutions()), QStringList{"720P"});
    // Leaving would send anything still pending at once, so the empty list proves that toggles
    // caused by an arriving record are not recorded as changes.
    m_page->pageWillDisappear();
    QVERIFY(m_engine->sent.isEmpty());
}

void TestRecordSettingsPage::answersKeepOrRestoreTheRoom_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("kept");
    QTest::newRow("accepted") << 0 << true;
    // After a refusal the box returns to the room's earlier value, here from checked back to
    // unchecked.
    QTest::newRow("refused") << 7004 << false;
}

void TestRecordSettingsPage::answersKeepOrRestoreTheRoom()
{
    QFETCH(int, code);
    QFETCH(bool, kept);
    showLoaded();
    child<QCheckBox>("box_forceRecord")->setChecked(true);
    // Left before the answer: the answer of the leave's commit still counts.
    m_page->pageWillDisappear();
    m_page->hide();
    // Changed after the commit went out, so it is not part of the request being answered. It must
    // stay out of the confirmed room in both rows.
    child<QCheckBox>("box_addDeviceName")->setChecked(true);
    m_engine->answerRoom(code);
    // Accepted leaves the box checked and forceRecord at 1; refused puts the box back and leaves
    // forceRecord at 0.
    QCOMPARE(child<QCheckBox>("box_forceRecord")->isChecked(), kept);
    QCOMPARE(m_engine->confirmed.value("forceRecord").toInt(), kept ? 1 : 0);
    // Only the committed key became part of the server's room.
    QCOMPARE(m_engine->confirmed.value("addDeviceName").toBool(), false);
}

void TestRecordSettingsPage::wheelWithoutFocusLeavesTheResolution()
{
    // Gives the combo a second entry; with a single one the wheel could not move it and the test
    // would prove nothing.
    m_engine->hd = true;
    showLoaded();
    QComboBox *combo = resolutions();
    const QString before = combo->currentText();
    // An angle of -120 is one notch downwards, which would normally step a combo to its next
    // entry. The event is sent straight to the combo, and nothing in this test gives it the focus.
    QWheelEvent wheel(QPointF(5, 5), combo->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(combo, &wheel);
    QCOMPARE(combo->currentText(), before);
    QVERIFY(m_engine->sent.isEmpty());
    // A change would only be sent after the commit delay, so the list is checked again after twice
    // that time.
    QTest::qWait(uiDelayMs(3000) * 2);
    QVERIFY(m_engine->sent.isEmpty());
}

void TestRecordSettingsPage::localSectionFollowsTheClientConfiguration()
{
    // The page has to be on screen first, because isVisible() stays false for children of a hidden
    // window.
    showLoaded();
    QVERIFY(child<QWidget>("widget_localRecord")->isHidden());
    emit m_engine->clientConfigArrived();
    QVERIFY(child<QWidget>("widget_localRecord")->isVisible());
    // The second arrival must read the folder's state again, so a section that was already shown
    // can disappear.
    m_folder->enabled = false;
    emit m_engine->clientConfigArrived();
    QVERIFY(child<QWidget>("widget_localRecord")->isHidden());
}

void TestRecordSettingsPage::folderIsChangedThroughTheChooser_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("folder");
    QTest::newRow("chosen") << "/tmp/records"
                            << "/tmp/records";
    // An empty answer plays the cancelled chooser: both the stored path and the line edit keep the
    // old folder.
    QTest::newRow("cancelled") << ""
                               << "/home/user/Videos/Recordings";
}

void TestRecordSettingsPage::folderIsChangedThroughTheChooser()
{
    QFETCH(QString, answer);
    QFETCH(QString, folder);
    // Has to exist before the click, which is what makes the page ask for a folder.
    FakeFileChooser chooser;
    chooser.folder = answer;
    showLoaded();
    emit m_engine->clientConfigArrived();
    QTest::mouseClick(child<QPushButton>("btn_localRecord_modifySaveAddress"), Qt::LeftButton);
    QCOMPARE(chooser.requests.size(), 1);
    QCOMPARE(chooser.requests.first().kind, QStringLiteral("folder"));
    // The chooser is asked to start in the folder now in use.
    QCOMPARE(chooser.requests.first().path, QStringLiteral("/home/user/Videos/Recordings"));
    QCOMPARE(m_folder->path, folder);
    QCOMPARE(child<QLineEdit>("lineEdit_localRecordSaveAddress")->text(), folder);
}

void TestRecordSettingsPage::openShowsTheFolder()
{
    // Has to live across the click. Qt calls the handler directly from openUrl(), so the list can
    // be compared without waiting.
    FolderCatcher catcher;
    showLoaded();
    emit m_engine->clientConfigArrived();
    QTest::mouseClick(child<QPushButton>("btn_localRecord_openSaveAddress"), Qt::LeftButton);
    QCOMPARE(catcher.opened,
             QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/home/user/Videos/Recordings"))});
}

void TestRecordSettingsPage::tipBubbleOverItsButton()
{
    showLoaded();
    auto *button = child<QPushButton>("onlyAudiotipsBtn");
    // The hover is played with plain events, so the test does not depend on where the pointer is.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(button, &enter);
    // Looked up only after the hover, so the bubble may be created on first use.
    auto *bubble = m_page->findChild<OvBubbleWidget *>();
    QVERIFY(bubble);
    QTRY_VERIFY(bubble->isVisible());
    // The bubble breaks its text into lines of its width.
    QCOMPARE(bubble->textLabel()->text().remove(QLatin1Char('\n')),
             QStringLiteral("开启仅音频录制后，会中开启录制，仅录制会议音频，不录制视频画面"));
    // The bubble's bottom edge touches the button's top and their centres line up. With a button
    // 20 wide at x 500 and a bubble 200 wide, x must be 500 + 10 - 100 = 410. The button's corner
    // is mapped to global coordinates because the bubble's position is compared in those.
    const QPoint corner = button->mapToGlobal(QPoint(0, 0));
    QCOMPARE(bubble->y() + bubble->height(), corner.y());
    QCOMPARE(bubble->x(), corner.x() + button->width() / 2 - bubble->width() / 2);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(button, &leave);
    QTRY_VERIFY(!bubble->isVisible());
    // The same bubble serves the next time.
    QTest::qWait(200);
    QCoreApplication::sendEvent(button, &enter);
    QTRY_VERIFY(bubble->isVisible());
    QCOMPARE(m_page->findChildren<OvBubbleWidget *>().size(), 1);
}

void TestRecordSettingsPage::formAtItsSize()
{
    m_engine->hd = true;
    showLoaded();
    emit m_engine->clientConfigArrived();
    QCOMPARE(m_page->size(), QSize(792, 666));
    for (const char *name : {"btn_localRecord_modifySaveAddress", "btn_localRecord_openSaveAddress"})
        QCOMPARE(child<QPushButton>(name)->size(), QSize(64, 32));
    QCOMPARE(child<QLabel>("label")->text(), QStringLiteral("录制分辨率："));
    // Handles events still queued, such as layout requests, before the picture is taken.
    QCoreApplication::sendPostedEvents();
    // The picture is written only when this variable names a directory; an ordinary run checks the
    // sizes and the text and saves nothing.
    const QString folder = qEnvironmentVariable("TAMARO_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        m_page->grab().save(folder + QStringLiteral("/recordsettingspage.png"));
}

TAMARO_TEST_MAIN(TestRecordSettingsPage)
#include "tst_recordsettingspage.moc"
