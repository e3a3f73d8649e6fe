// The audio page through its engine: the device lists, the two tests and their meters, the volumes, the
// options and what they store, the cloud's defaults, the mode's differences and the permission prompt.

#include "fakeaudiosettingsengine.h"
#include "testenvironment.h"

#include <cachekeys.h>
#include <edition.h>
#include <modalrun.h>
#include <ovaudiosettingspage.h>
#include <ovcache.h>
#include <ovdialog.h>
#include <ovlineeditdropbox.h>
#include <ovslider.h>
#include <ovtoast.h>
#include <svgcheckbox.h>
#include <systemsettingsopener.h>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {
// The cache is switched to this user before each test, so clearing, storing and reading the option
// keys all go through one user.
constexpr qint32 audioUserId = 5502;

using Devices = QList<OvAudioDevice>;

// Gives the text of the toast currently up, or a null string when there is none, so a missing
// toast fails the comparison instead of dereferencing a null pointer.
QString toastText()
{
    OvToastDialog *toast = OvToast::instance()->currentToast();
    return toast ? toast->label()->text() : QString();
}

// Collects the entry texts in list order. Tests compare the whole list, so a wrong order, a
// duplicate or a leftover entry fails as well as a missing one.
QStringList entryTexts(const OvLineEditDropBox *box)
{
    QStringList texts;
    for (const OvLineDropBoxData &entry : box->dropListData())
        texts.append(entry.text);
    return texts;
}

// Looks through the dialog's buttons for the one with the given sign and returns null when none
// has it. The permission test clicks the result directly, so the answers in its rows must be signs
// the prompt has.
OvDialogButton *buttonOf(QDialog *dialog, int sign)
{
    for (OvDialogButton *button : dialog->findChildren<OvDialogButton *>()) {
        if (button->sign() == sign)
            return button;
    }
    return nullptr;
}

// The device in use differs on purpose: the built-in microphone at index 1 here, the system
// default at index 0 among the speakers. A page that mixed up the two lists would show the wrong
// text right after construction.
const Devices twoMics{{QStringLiteral("System Default"), false},
                      {QStringLiteral("Microphone (Built-in)"), true},
                      {QStringLiteral("Headset Microphone (USB)"), false}};
const Devices twoSpeakers{{QStringLiteral("System Default"), true},
                          {QStringLiteral("Speakers (Built-in)"), false},
                          {QStringLiteral("Headphones (USB)"), false}};
} // namespace

// Each data row gets its own init(), test body and cleanup(), so each starts with a new page, a
// new fake engine and cleared option keys. The fake engine logs what the page asks of it as short
// strings such as "choose 2 2". A test usually empties that log with takeRequests() after its
// setup and then compares exactly what one action adds, order included.
class TestOvAudioSettingsPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listsShowTheDeviceInUse_data();
    void listsShowTheDeviceInUse();
    void choosingAnEntryTellsTheEngine();
    void onlyTheDefaultDeviceShowsAToast_data();
    void onlyTheDefaultDeviceShowsAToast();
    void theTwoTestsSwitchEachOtherOff();
    void aTestStartedWhileTheListeningTestEndsWaitsForIt();
    void metersShowThePeaksClamped_data();
    void metersShowThePeaksClamped();
    void volumesReachTheEngine_data();
    void volumesReachTheEngine();
    void engineVolumesMoveTheSlidersWithoutSendingThemBack();
    void automaticMicrophoneVolumeLocksTheControls();
    void constructionStoresOnlyWhatTheUserOwns();
    void userClicksStoreTheOptions();
    void cloudDefaultsApplyUntilTheUserChooses_data();
    void cloudDefaultsApplyUntilTheUserChooses();
    void meetingModeHidesTheOptionsAndKeepsCapture_data();
    void meetingModeHidesTheOptionsAndKeepsCapture();
    void deviceChangesRefillTheLists();
    void permissionErrorOffersTheSettings_data();
    void permissionErrorOffersTheSettings();
    void advancedLinkAsksForTheAudioSection();

private:
    // The default, 1, is the mode the rows of the meeting test call signed in. Tests that don't
    // depend on the mode use it.
    void makePage(int mode = 1);
    // Finds a widget or timer of the page by object name and type. The result is null when either
    // does not match, and the tests use it unchecked, so renaming an object in the page means
    // changing the name here too.
    template <typename T> T *child(const char *name) const
    {
        return m_page->findChild<T *>(QLatin1String(name));
    }
    OvLineEditDropBox *box(const char *name) const { return child<OvLineEditDropBox>(name); }
    QPushButton *button(const char *name) const { return child<QPushButton>(name); }
    SvgCheckBox *check(const char *name) const { return child<SvgCheckBox>(name); }

    // Made anew by makePage() and handed to the page. Nothing in this class deletes it; cleanup()
    // only drops the pointer along with the page.
    FakeAudioSettingsEngine *m_engine = nullptr;
    std::unique_ptr<OvAudioSettingsPage> m_page;
    // Registered by address for the whole run, so it has to live as long as the test object. Its
    // request list therefore carries over from test to test unless init() clears it.
    FakeSystemSettingsOpener opener;
};

void TestOvAudioSettingsPage::initTestCase()
{
    useTemporaryHome();
    // The setter is static, so one call before the first test covers the pages made later, and no
    // test opens the real system settings.
    OvAudioSettingsPage::setSystemSettingsOpener(&opener);
}

void TestOvAudioSettingsPage::init()
{
    OvCache *cache = OvCache::instance();
    cache->setUser(audioUserId);
    // Several tests ask whether a key is stored at all, and building a page already stores some of
    // them (echo and automatic microphone volume). Without this removal the outcome would depend
    // on which test ran before.
    cache->removeKeys({cacheKeyAutoAdjustMicEnergy(), cacheKeyEchoAutoMute(), cacheKeyMicMuteDefault(),
                       cacheKeyRequestUnmute()});
    opener.requests.clear();
}

void TestOvAudioSettingsPage::cleanup()
{
    // The page goes first and the engine pointer is cleared after it, so neither is left over for
    // the next test.
    m_page.reset();
    m_engine = nullptr;
}

// Fills the engine before the page is built, because the constructor already reads the device
// lists: both boxes show the device in use without a show(). The two volumes differ, 60 and 80, so
// that a slider wired to the wrong one is noticed. Tests change the engine's values after this
// call to see what the page reads again later.
void TestOvAudioSettingsPage::makePage(int mode)
{
    m_engine = new FakeAudioSettingsEngine;
    m_engine->mics = twoMics;
    m_engine->speakers = twoSpeakers;
    m_engine->speakerVolumeValue = 60;
    m_engine->micVolumeValue = 80;
    m_page = std::make_unique<OvAudioSettingsPage>(mode, nullptr, m_engine);
}

void TestOvAudioSettingsPage::listsShowTheDeviceInUse_data()
{
    QTest::addColumn<Devices>("devices");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("shown");
    QTest::newRow("the default named in Chinese")
        << Devices{{"System Default", true}, {"Mic A", false}} << QStringList{"系统默认", "Mic A"}
        << QStringLiteral("系统默认");
    // Mic A and Mic B are both marked in use. The later one wins, so Mic B is shown although Mic C
    // follows it in the list.
    QTest::newRow("several in use: the last")
        << Devices{{"System Default", false}, {"Mic A", true}, {"Mic B", true}, {"Mic C", false}}
        << QStringList{"系统默认", "Mic A", "Mic B", "Mic C"} << QStringLiteral("Mic B");
    QTest::newRow("none in use: the first") << Devices{{"Mic A", false}, {"Mic B", false}}
                                            << QStringList{"Mic A", "Mic B"} << QStringLiteral("Mic A");
    // With no devices the entries are emptied, but the box keeps the text that construction gave
    // it from twoMics.
    QTest::newRow("empty: the text stays")
        << Devices{} << QStringList{} << QStringLiteral("Microphone (Built-in)");
}

// Builds the page with the standard lists, swaps the microphones in the engine and shows the page,
// so the new entries can only come from a second reading at show time.
void TestOvAudioSettingsPage::listsShowTheDeviceInUse()
{
    QFETCH(Devices, devices);
    QFETCH(QStringList, entries);
    QFETCH(QString, shown);
    makePage();
    // Pins the text before the swap. The row with no devices relies on it, as it expects this same
    // text afterwards.
    QCOMPARE(box("cb_mic")->text(), QStringLiteral("Microphone (Built-in)"));
    QCOMPARE(box("cb_speaker")->text(), QStringLiteral("系统默认"));
    m_engine->mics = devices;
    m_page->show();
    QCOMPARE(entryTexts(box("cb_mic")), entries);
    QCOMPARE(box("cb_mic")->text(), shown);
}

// Emits the box's click signal directly instead of opening the list. The log entry is "choose",
// the device type (1 microphone, 2 speaker) and the index, so "Headphones (USB)" at index 2 of the
// speakers becomes "choose 2 2".
void TestOvAudioSettingsPage::choosingAnEntryTellsTheEngine()
{
    makePage();
    // Drops what construction logged, such as the automatic volume setting, so the final
    // comparison holds the choices alone.
    m_engine->takeRequests();
    emit box("cb_speaker")->sigItemClick(QStringLiteral("Headphones (USB)"), 2);
    emit box("cb_mic")->sigItemClick(QStringLiteral("系统默认"), 0);
    // An index the list does not hold is refused.
    emit box("cb_mic")->sigItemClick(QString(), 7);
    QCOMPARE(m_engine->takeRequests(), QStringList({"choose 2 2", "choose 1 0"}));
}

void TestOvAudioSettingsPage::onlyTheDefaultDeviceShowsAToast_data()
{
    QTest::addColumn<bool>("speaker");
    QTest::addColumn<bool>("viaList");
    QTest::addColumn<QString>("toast");
    const QString noSpeaker = QStringLiteral("未检测到可用扬声器，请插入后重试");
    const QString noMic = QStringLiteral("未检测到可用麦克风，请插入后重试");
    QTest::newRow("speaker test") << true << false << noSpeaker;
    QTest::newRow("speaker entry") << true << true << noSpeaker;
    QTest::newRow("microphone test") << false << false << noMic;
    QTest::newRow("microphone entry") << false << true << noMic;
}

// A list holding nothing but the system default counts as having no usable device. Both ways in,
// the test button and the list entry, must then end in the toast without reaching the engine.
void TestOvAudioSettingsPage::onlyTheDefaultDeviceShowsAToast()
{
    QFETCH(bool, speaker);
    QFETCH(bool, viaList);
    QFETCH(QString, toast);
    makePage();
    const Devices onlyDefault{{QStringLiteral("System Default"), true}};
    m_engine->mics = onlyDefault;
    m_engine->speakers = onlyDefault;
    // Showing makes the page take over the reduced lists; until then it still holds the two real
    // devices from makePage().
    m_page->show();
    m_engine->takeRequests();
    if (viaList)
        emit box(speaker ? "cb_speaker" : "cb_mic")->sigItemClick(QStringLiteral("系统默认"), 0);
    else
        button(speaker ? "pb_speaker_check" : "pb_mic_check")->click();
    QCOMPARE(toastText(), toast);
    // The engine was asked for nothing, and both buttons still carry their starting texts below,
    // so no test counts as running.
    QCOMPARE(m_engine->takeRequests(), QStringList());
    QCOMPARE(button("pb_speaker_check")->text(), QStringLiteral("检测扬声器"));
    QCOMPARE(button("pb_mic_check")->text(), QStringLiteral("检测麦克风"));
}

// Walks through one sequence: speaker test on, microphone test on (which ends the first),
// microphone test off, then on again and ended by hiding. Buttons, tips and the reset meters are
// compared without waiting, as they must change within the click; only rising meters are waited
// for.
void TestOvAudioSettingsPage::theTwoTestsSwitchEachOtherOff()
{
    makePage();
    m_page->show();
    // The slider takes the engine's volume with a delay. The "mic volume 80" entries expected
    // below carry this value, so the test goes on only once it has arrived.
    QTRY_COMPARE(child<OvSlider>("slider_volume_in")->value(), 80);
    m_engine->takeRequests();
    auto *speakerTips = child<QLabel>("lb_speaker_tips");
    auto *micTips = child<QLabel>("lb_mic_tips");
    auto *out = child<QProgressBar>("pb_volume_out");
    auto *in = child<QProgressBar>("pb_volume_in");
    QVERIFY(speakerTips->isHidden() && micTips->isHidden());

    m_engine->speakerPeakValue = 42;
    button("pb_speaker_check")->click();
    QCOMPARE(m_engine->takeRequests(), QStringList({"ring " + ringSoundPath()}));
    QCOMPARE(button("pb_speaker_check")->text(), QStringLiteral("停止"));
    QVERIFY(!speakerTips->isHidden());
    QTRY_COMPARE(out->value(), 42);

    m_engine->micPeakValue = 33;
    button("pb_mic_check")->click();
    // The order matters: the ring is stopped before listening begins, and the microphone volume
    // follows the start of the listener.
    QCOMPARE(m_engine->takeRequests(), QStringList({"stop ring", "listener 1", "mic volume 80"}));
    QCOMPARE(out->value(), 0);
    QCOMPARE(button("pb_speaker_check")->text(), QStringLiteral("检测扬声器"));
    QCOMPARE(button("pb_mic_check")->text(), QStringLiteral("停止"));
    QVERIFY(speakerTips->isHidden() && !micTips->isHidden());
    QTRY_COMPARE(in->value(), 33);

    // The output meter no longer follows the engine.
    m_engine->speakerPeakValue = 70;
    button("pb_mic_check")->click();
    QCOMPARE(m_engine->takeRequests(), QStringList({"listener 0", "mic volume 80"}));
    QCOMPARE(in->value(), 0);
    QCOMPARE(out->value(), 0);
    QCOMPARE(button("pb_mic_check")->text(), QStringLiteral("检测麦克风"));
    QVERIFY(micTips->isHidden());

    // Hiding the page ends a running test.
    button("pb_mic_check")->click();
    // The listening test stopped just before may still be ending, so the new start is waited for.
    // The log is only looked at here, since taking it would empty it on the first try.
    QTRY_VERIFY(m_engine->requests.contains(QStringLiteral("listener 1")));
    m_page->hide();
    // Hiding can log more than this, for example "stop capture" in the signed-in mode, so only the
    // presence of the entry is checked.
    QVERIFY(m_engine->takeRequests().contains(QStringLiteral("listener 0")));
    QCOMPARE(button("pb_mic_check")->text(), QStringLiteral("检测麦克风"));
}

// Covers the gap between "listener 0" and the moment the listening test has really ended, during
// which micStopTimer runs. A speaker test asked for in that gap is held back, and it is forgotten
// if the user stops it before the gap is over.
void TestOvAudioSettingsPage::aTestStartedWhileTheListeningTestEndsWaitsForIt()
{
    makePage();
    m_page->show();
    button("pb_mic_check")->click();
    m_engine->takeRequests();
    button("pb_speaker_check")->click();
    // The window answers at once; the ring starts once the engine has ended the listening test.
    QCOMPARE(button("pb_speaker_check")->text(), QStringLiteral("停止"));
    // Ended by the speaker button, the listening test logs no microphone volume, unlike when its
    // own button ends it further down. The ring is not in the log yet either.
    QCOMPARE(m_engine->takeRequests(), QStringList({"listener 0"}));
    // QTRY_COMPARE evaluates its expression again and again, so it reads the log itself;
    // takeRequests() would throw away the entries between tries.
    QTRY_COMPARE(m_engine->requests, QStringList({"ring " + ringSoundPath()}));
    m_engine->takeRequests();
    // Stopped before the engine started it: nothing is started or stopped in the engine.
    button("pb_speaker_check")->click();
    button("pb_mic_check")->click();
    button("pb_mic_check")->click();
    QCOMPARE(m_engine->takeRequests(),
             QStringList({"stop ring", "listener 1", "mic volume 80", "listener 0", "mic volume 80"}));
    // The last listening test is still ending, so the first click leaves the ring waiting and the
    // second withdraws it.
    button("pb_speaker_check")->click();
    button("pb_speaker_check")->click();
    QCOMPARE(m_engine->takeRequests(), QStringList());
    // Once the timer has run out, a ring that was not properly withdrawn would have started. The
    // empty log after this shows that none did.
    QTRY_VERIFY(!child<QTimer>("micStopTimer")->isActive());
    QCOMPARE(m_engine->takeRequests(), QStringList());
}

// The meter's range is 0 to 100: a peak of 180 is shown as 100, -5 as 0, and 57 passes unchanged.
void TestOvAudioSettingsPage::metersShowThePeaksClamped_data()
{
    QTest::addColumn<int>("peak");
    QTest::addColumn<int>("shown");
    QTest::newRow("inside") << 57 << 57;
    QTest::newRow("above") << 180 << 100;
    QTest::newRow("below") << -5 << 0;
}

void TestOvAudioSettingsPage::metersShowThePeaksClamped()
{
    QFETCH(int, peak);
    QFETCH(int, shown);
    makePage();
    m_page->show();
    // Set before the click, so the meter finds this peak from its first reading on.
    m_engine->micPeakValue = peak;
    button("pb_mic_check")->click();
    auto *in = child<QProgressBar>("pb_volume_in");
    QVERIFY(QTest::qWaitFor([&] { return in->value() == shown; }, 2000));
}

void TestOvAudioSettingsPage::volumesReachTheEngine_data()
{
    QTest::addColumn<QByteArray>("slider");
    QTest::addColumn<int>("way");
    QTest::addColumn<QString>("request");
    // The test body compares the column with plain 0 and 1 and treats the rest as the groove, so
    // the order of these names must stay as it is.
    enum { Release, Key, Groove };
    QTest::newRow("speaker released")
        << QByteArray("slider_volume_out") << int(Release) << QStringLiteral("speaker volume 25");
    // One key press adds 1 to the engine's volume, 60 to 61, and a page step adds 10, 60 to 70.
    // The microphone starts at 80 and so gives 81 and 90. The released rows set 25 directly.
    QTest::newRow("speaker by keyboard")
        << QByteArray("slider_volume_out") << int(Key) << QStringLiteral("speaker volume 61");
    QTest::newRow("speaker by the groove")
        << QByteArray("slider_volume_out") << int(Groove) << QStringLiteral("speaker volume 70");
    QTest::newRow("microphone released")
        << QByteArray("slider_volume_in") << int(Release) << QStringLiteral("mic volume 25");
    QTest::newRow("microphone by keyboard")
        << QByteArray("slider_volume_in") << int(Key) << QStringLiteral("mic volume 81");
    QTest::newRow("microphone by the groove")
        << QByteArray("slider_volume_in") << int(Groove) << QStringLiteral("mic volume 90");
}

void TestOvAudioSettingsPage::volumesReachTheEngine()
{
    QFETCH(QByteArray, slider);
    QFETCH(int, way);
    QFETCH(QString, request);
    makePage();
    m_page->show();
    auto *volume = child<OvSlider>(slider.constData());
    // Key and groove move the slider relative to its present value, so the expected numbers hold
    // only after the engine's 60 or 80 has arrived.
    QTRY_COMPARE(volume->value(), slider == "slider_volume_out" ? 60 : 80);
    m_engine->takeRequests();
    if (way == 0) {
        // A drag sends nothing until the handle is released.
        volume->setSliderDown(true);
        volume->setValue(25);
        // Besides the empty log, the send timer must be idle, otherwise a volume would still be on
        // its way while the handle is held.
        QVERIFY(!child<QTimer>(slider == "slider_volume_out" ? "speakerVolumeSend" : "micVolumeSend")
                     ->isActive());
        QCOMPARE(m_engine->requests, QStringList());
        // Letting go of the handle reports its release.
        volume->setSliderDown(false);
    } else if (way == 1) {
        volume->setFocus();
        QTest::keyClick(volume, Qt::Key_Right);
    } else {
        // Moves the slider by one page step, as a click in the groove does, without having to find
        // a point beside the handle.
        volume->triggerAction(QAbstractSlider::SliderPageStepAdd);
    }
    // Sending may be delayed by the timers named above, hence the wait. Comparing the whole log
    // also refuses a second or an intermediate volume.
    QTRY_COMPARE(m_engine->requests, QStringList({request}));
}

void TestOvAudioSettingsPage::engineVolumesMoveTheSlidersWithoutSendingThemBack()
{
    makePage();
    m_page->show();
    QTRY_COMPARE(child<OvSlider>("slider_volume_in")->value(), 80);
    m_engine->takeRequests();
    m_engine->speakerVolumeValue = 35;
    m_engine->micVolumeValue = 45;
    // The signal carries no volume, so the page has to fetch it from the engine; that is why both
    // values are set before either signal is sent.
    emit m_engine->volumeChanged(0);
    emit m_engine->volumeChanged(1);
    QTRY_COMPARE(child<OvSlider>("slider_volume_out")->value(), 35);
    QTRY_COMPARE(child<OvSlider>("slider_volume_in")->value(), 45);
    // An idle timer rules out a volume that is merely waiting to be sent, which the log alone
    // would not show yet.
    QVERIFY(!child<QTimer>("speakerVolumeSend")->isActive());
    QVERIFY(!child<QTimer>("micVolumeSend")->isActive());
    QCOMPARE(m_engine->takeRequests(), QStringList());
}

void TestOvAudioSettingsPage::automaticMicrophoneVolumeLocksTheControls()
{
    // Stored before the page exists, because the constructor reads it and at once passes it on as
    // "auto mic 1".
    OvCache::instance()->set(true, cacheKeyAutoAdjustMicEnergy());
    makePage();
    QCOMPARE(m_engine->takeRequests(), QStringList({"auto mic 1"}));
    auto *autoBox = check("cb_autoAdjustMicEnergy");
    QVERIFY(autoBox->isChecked());
    // The last two have "out" in their names, yet they are locked together with the microphone
    // slider, while the speaker slider stays usable.
    const QList<QWidget *> locked{child<QWidget>("slider_volume_in"), child<QWidget>("volume_setting_out_l"),
                                  child<QWidget>("volume_setting_out_r")};
    for (QWidget *widget : locked)
        QVERIFY(!widget->isEnabled());
    QVERIFY(child<QWidget>("slider_volume_out")->isEnabled());
    m_page->show();
    autoBox->click();
    // The first entry comes from showing the page, the second from the click.
    QCOMPARE(m_engine->takeRequests(), QStringList({"managed capture", "auto mic 0"}));
    // The fallback is the opposite of the expected value, so a key that was never written fails
    // the check too. Other checks of stored values do the same.
    QCOMPARE(OvCache::instance()->getBool(cacheKeyAutoAdjustMicEnergy(), true), false);
    for (QWidget *widget : locked)
        QVERIFY(widget->isEnabled());
}

// Sets apart what construction writes from what it only displays. A default written to the store
// would look like the user's own choice from then on, and a later cloud default could no longer
// take effect.
void TestOvAudioSettingsPage::constructionStoresOnlyWhatTheUserOwns()
{
    OvCache *cache = OvCache::instance();
    cache->set(true, cacheKeyRequestUnmute());
    makePage();
    // The echo default becomes stored; the mute default and the unmute permission are only shown.
    QCOMPARE(cache->contains(cacheKeyEchoAutoMute()), true);
    QCOMPARE(cache->getBool(cacheKeyEchoAutoMute(), false), true);
    QVERIFY(check("cb_echoAutoMute")->isChecked());
    QCOMPARE(cache->contains(cacheKeyAutoAdjustMicEnergy()), true);
    QCOMPARE(cache->contains(cacheKeyMicMuteDefault()), false);
    QVERIFY(check("cb_mute")->isChecked());
    QVERIFY(check("checkBox_mic")->isChecked()); // the cloud's built-in "audioMuteDefault"
    m_page->show();
    QCOMPARE(m_engine->takeRequests(), QStringList({"auto mic 0", "managed capture"}));
    // Asked a second time because showing the page reads the options again, and that must not
    // store the default either.
    QCOMPARE(cache->contains(cacheKeyMicMuteDefault()), false);
}

// With nothing stored, the page starts with muting on, the unmute permission off and echo muting
// on. One click on each therefore stores false, true and false, and only the unmute permission is
// also passed to the engine.
void TestOvAudioSettingsPage::userClicksStoreTheOptions()
{
    OvCache *cache = OvCache::instance();
    makePage();
    m_page->show();
    m_engine->takeRequests();
    check("checkBox_mic")->click();
    check("cb_mute")->click();
    check("cb_echoAutoMute")->click();
    QCOMPARE(cache->getBool(cacheKeyMicMuteDefault(), true), false);
    QCOMPARE(cache->getBool(cacheKeyRequestUnmute(), false), true);
    QCOMPARE(cache->getBool(cacheKeyEchoAutoMute(), true), false);
    QCOMPARE(m_engine->takeRequests(), QStringList({"unmute query 1"}));
    // Showing again reads the stored choices.
    cache->set(false, cacheKeyRequestUnmute());
    // show() does nothing on a page that is already visible, so it has to be hidden first for the
    // stored choices to be read again.
    m_page->hide();
    m_page->show();
    QVERIFY(!check("cb_mute")->isChecked());
    QVERIFY(!check("checkBox_mic")->isChecked());
}

void TestOvAudioSettingsPage::cloudDefaultsApplyUntilTheUserChooses_data()
{
    QTest::addColumn<QString>("cloudDefault");
    // 0 and 1 are stored as the user's choice of off and on before the page is built.
    QTest::addColumn<int>("stored"); // -1 none
    QTest::addColumn<bool>("checked");
    QTest::newRow("cloud on, nothing stored") << "true" << -1 << true;
    QTest::newRow("cloud off, nothing stored") << "false" << -1 << false;
    QTest::newRow("cloud on, user chose off") << "true" << 0 << false;
    QTest::newRow("cloud off, user chose on") << "false" << 1 << true;
}

// A stored choice beats the cloud: with the cloud on and 0 stored the box ends up unchecked. With
// nothing stored the box follows the cloud value.
void TestOvAudioSettingsPage::cloudDefaultsApplyUntilTheUserChooses()
{
    QFETCH(QString, cloudDefault);
    QFETCH(int, stored);
    QFETCH(bool, checked);
    if (stored >= 0)
        OvCache::instance()->set(stored == 1, cacheKeyMicMuteDefault());
    makePage();
    m_page->onCloudConfigChanged({{QStringLiteral("showAudioSettings"), QStringLiteral("true")},
                                  {QStringLiteral("audioMuteDefault"), cloudDefault}});
    QCOMPARE(check("checkBox_mic")->isChecked(), checked);
    // The cloud's value must not have been written as a choice, so the key exists only in the rows
    // that stored it themselves.
    QCOMPARE(OvCache::instance()->contains(cacheKeyMicMuteDefault()), stored >= 0);
    m_page->onCloudConfigChanged({{QStringLiteral("showAudioSettings"), QStringLiteral("false")}});
    QVERIFY(check("checkBox_mic")->isHidden());
}

void TestOvAudioSettingsPage::meetingModeHidesTheOptionsAndKeepsCapture_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("optionsShown");
    QTest::addColumn<bool>("captureStopped");
    QTest::newRow("before sign-in") << 0 << true << false;
    QTest::newRow("signed in") << 1 << true << true;
    QTest::newRow("in a meeting") << 2 << false << false;
}

void TestOvAudioSettingsPage::meetingModeHidesTheOptionsAndKeepsCapture()
{
    QFETCH(int, mode);
    QFETCH(bool, optionsShown);
    QFETCH(bool, captureStopped);
    makePage(mode);
    m_page->show();
    // isVisible() is true only when the parents are visible too, so the page has to be shown
    // before this check.
    QCOMPARE(child<QWidget>("widget_home")->isVisible(), optionsShown);
    QCOMPARE(check("cb_autoAdjustMicEnergy")->isVisible(), optionsShown);
    // Capture is requested on showing in each of the three modes. Taking the log here leaves only
    // what hiding adds for the last check, where just the signed-in mode stops the capture.
    QVERIFY(m_engine->takeRequests().contains(QStringLiteral("managed capture")));
    m_page->hide();
    QCOMPARE(m_engine->takeRequests().contains(QStringLiteral("stop capture")), captureStopped);
}

void TestOvAudioSettingsPage::deviceChangesRefillTheLists()
{
    makePage();
    // The signal brings the list along, with type 1 for microphones and 2 for speakers. The
    // engine's own list stays as makePage() set it, so the new text must come from the signal.
    emit m_engine->devicesChanged(1, {{"System Default", false}, {"Headset Microphone (USB)", true}});
    QCOMPARE(box("cb_mic")->text(), QStringLiteral("Headset Microphone (USB)"));
    // Hidden, the page starts no capture.
    QCOMPARE(m_engine->takeRequests().contains(QStringLiteral("start capture")), false);
    m_page->show();
    m_engine->takeRequests();
    emit m_engine->devicesChanged(2, {{"System Default", false}, {"Headphones (USB)", true}});
    emit m_engine->devicesChanged(1, {{"System Default", true}});
    emit m_engine->devicesChanged(3, {{"Camera", true}});
    QCOMPARE(box("cb_speaker")->text(), QStringLiteral("Headphones (USB)"));
    QCOMPARE(box("cb_mic")->text(), QStringLiteral("系统默认"));
    // Three signals arrive while the page is visible, but capture is started once. The list of
    // type 3 changes neither box.
    QCOMPARE(m_engine->takeRequests(), QStringList({"start capture"}));
}

// Type is 1 for the microphone and 2 for the speaker, error 2 is a refusal and 3 a busy device,
// and answer is the sign of the button to press. Only a refused microphone on a visible page
// prompts, and only answer 1 then opens the Windows microphone privacy page.
void TestOvAudioSettingsPage::permissionErrorOffersTheSettings_data()
{
    QTest::addColumn<bool>("visible");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("prompted");
    QTest::addColumn<QStringList>("opened");
    const QStringList privacy{QStringLiteral("ms-settings:privacy-microphone")};
    QTest::newRow("refused microphone, to the settings") << true << 1 << 2 << 1 << true << privacy;
    QTest::newRow("refused microphone, cancelled") << true << 1 << 2 << 0 << true << QStringList();
    QTest::newRow("refused speaker") << true << 2 << 2 << 1 << false << QStringList();
    QTest::newRow("busy microphone") << true << 1 << 3 << 1 << false << QStringList();
    QTest::newRow("hidden page") << false << 1 << 2 << 1 << false << QStringList();
}

void TestOvAudioSettingsPage::permissionErrorOffersTheSettings()
{
    QFETCH(bool, visible);
    QFETCH(int, type);
    QFETCH(int, error);
    QFETCH(int, answer);
    QFETCH(bool, prompted);
    QFETCH(QStringList, opened);
    makePage();
    m_page->show();
    // A running microphone test gives the prompt something to end, which the last check looks for.
    button("pb_mic_check")->click();
    if (!visible)
        m_page->hide();
    // For the hidden page, hiding has already ended the test. Emptying the log drops that
    // "listener 0", so it is not taken for one caused by the error.
    m_engine->takeRequests();
    QString shown;
    // Answers the dialog in place of a user: it notes the name, shows the dialog, clicks the
    // chosen button and returns the result. It has to exist before the error is sent. When no
    // dialog comes up, the noted name stays empty.
    ScopedModalRunner runner([&shown, answer](QDialog *dialog) {
        shown = dialog->objectName();
        dialog->show();
        QTest::mouseClick(buttonOf(dialog, answer), Qt::LeftButton);
        return dialog->result();
    });
    emit m_engine->deviceError(type, 0, error);
    QCOMPARE(shown, prompted ? QStringLiteral("DialogFactory_7") : QString());
    QCOMPARE(opener.requests, opened);
    // The prompt ends the microphone test first.
    QCOMPARE(m_engine->takeRequests().contains(QStringLiteral("listener 0")), prompted);
}

void TestOvAudioSettingsPage::advancedLinkAsksForTheAudioSection()
{
    makePage();
    m_page->show();
    QList<int> asked;
    // The lambda writes to a local list, which is fine as the click is handled within this
    // function and cleanup() destroys the page, and the connection with it, right afterwards.
    connect(m_page.get(), &OvAudioSettingsPage::clickMediaManual, this,
            [&asked](OvMediaManualType type) { asked.append(type); });
    QTest::mouseClick(child<QLabel>("lb_audioManualSetting"), Qt::LeftButton);
    QCOMPARE(asked, QList<int>({OvMediaManualAudio}));
}

TAMARO_TEST_MAIN(TestOvAudioSettingsPage)
#include "tst_ovaudiosettingspage.moc"
