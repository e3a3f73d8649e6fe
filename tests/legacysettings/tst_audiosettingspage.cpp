// The older audio page on a fake engine under X: the device lists, the ring and listening tests excluding
// each other with their meters, the volumes on release and read back after the engine's report, the
// automatic microphone volume, the echo, mute-default and unmute options, device errors and the form.
#include "fakeaudiosettingsengine.h"
#include "testenvironment.h"

#include <audiosettingspage.h>
#include <cachekeys.h>
#include <edition.h>
#include <imagebutton.h>
#include <modalrun.h>
#include <ovbubblewidget.h>
#include <ovcache.h>
#include <ovcombobox.h>
#include <ovthemeconfig.h>
#include <ovtoast.h>
#include <systemsettingsopener.h>

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {
// Each pair is a device name in UTF-8 and the flag that marks it as the one in use.
QList<OvAudioDevice> deviceList(std::initializer_list<std::pair<const char *, bool>> list)
{
    QList<OvAudioDevice> found;
    for (const auto &one : list)
        found.append({QString::fromUtf8(one.first), one.second});
    return found;
}

// Gives an empty string when no toast is up, so a missing toast fails the comparison instead of
// dereferencing null.
QString audioToastText()
{
    OvToastDialog *toast = OvToast::instance()->currentToast();
    return toast ? toast->label()->text() : QString();
}
} // namespace

// The tests act on the page by clicks and by emitting the fake engine's signals, then read back
// the requests the engine recorded as strings, such as "listener 1". takeRequests() returns that
// record and empties it, so each comparison covers only what happened since the previous call, and
// an extra request fails a test just as a missing one does.
class TestAudioSettingsPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        useTemporaryHome();
        OvThemeConfig::instance();
        // The cache gets its user before any page reads or stores an option.
        OvCache::instance()->setUser(7303);
    }
    void init();
    void cleanup();

    void showingFillsTheListsAndStartsCapture();
    void listsMarkTheDeviceInUse_data();
    void listsMarkTheDeviceInUse();
    void emptyListsTellTheUser();
    void choosingADeviceTellsTheEngineItsIndex();
    void testsExcludeEachOther();
    void listeningTestRestartsOnlyAfterTheEngineStopped();
    void metersShowThePeaksOnlyDuringTheTests();
    void slidersSendOnRelease();
    void engineVolumeReportsAreReadBack_data();
    void engineVolumeReportsAreReadBack();
    void automaticMicVolume_data();
    void automaticMicVolume();
    void echoAndUnmuteOptionsAreStored();
    void muteDefaultByStoreAndCloud_data();
    void muteDefaultByStoreAndCloud();
    void hidingStopsTestsAndCapture();
    void deniedMicrophoneOffersTheSettings_data();
    void deniedMicrophoneOffersTheSettings();
    void otherDeviceErrorsOnlyLog_data();
    void otherDeviceErrorsOnlyLog();
    void wheelNeverChangesTheDevice();
    void advancedSettingsLinkAsksForTheAudioKind();
    void unmuteHintBubble();
    void formAtItsSize();

private:
    template <typename T> T *child(const char *name) const
    {
        return m_page->findChild<T *>(QLatin1String(name));
    }
    // Also called by tests that need the page to read options stored after init(). The old page
    // goes first, so two pages never exist at once, and the new engine starts with an empty
    // record.
    void makePage()
    {
        m_page.reset();
        m_engine = new FakeAudioSettingsEngine;
        // The device in use is the second microphone but the first speaker, so a list that ignored
        // the flag and stayed on its first entry would be noticed.
        m_engine->mics = deviceList({{"System Default", false}, {"USB Mic", true}});
        m_engine->speakers = deviceList({{"System Default", true}, {"HDMI", false}});
        m_page = std::make_unique<AudioSettingsPage>(nullptr, m_engine);
    }
    void showPage()
    {
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
        // Drops what building and showing the page asked for, so the tests compare only the
        // requests they cause themselves.
        m_engine->takeRequests();
    }

    FakeAudioSettingsEngine *m_engine = nullptr;
    std::unique_ptr<AudioSettingsPage> m_page;
    // Stands in for the opener of the system settings and records what it is asked to open. It
    // belongs to the test object and so outlives each page.
    FakeSystemSettingsOpener m_opener;
};

void TestAudioSettingsPage::init()
{
    m_opener.requests.clear();
    // The opener is set for the class and not for one page, so it is in place before the page is
    // built, and cleanup() takes it out again after the page is gone.
    AudioSettingsPage::setSystemSettingsOpener(&m_opener);
    makePage();
}

void TestAudioSettingsPage::cleanup()
{
    // The toast is a shared object too; left up, it could be read by the next test as its own.
    OvToast::instance()->hideToast();
    m_page.reset();
    AudioSettingsPage::setSystemSettingsOpener(nullptr);
    // The options these tests store are removed again, because later rows rely on finding nothing
    // stored: the mute default then follows the cloud, and the echo option writes its own default.
    for (const QString &key : {cacheKeyMicMuteDefault(), cacheKeyRequestUnmute(),
                               cacheKeyAutoAdjustMicEnergy(), cacheKeyEchoAutoMute()})
        OvCache::instance()->remove(key);
}

void TestAudioSettingsPage::showingFillsTheListsAndStartsCapture()
{
    // Building the page already sends requests, such as the automatic volume one. They are dropped
    // here so that the capture request must come from the showing.
    m_engine->takeRequests();
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    QVERIFY(m_engine->takeRequests().contains(QStringLiteral("managed capture")));
    auto *speakers = child<OvComboBox>("cb_speaker");
    QCOMPARE(speakers->count(), 2);
    // The system default entry is shown under a translated name, while the item data carries the
    // device itself.
    QCOMPARE(speakers->itemText(0), QStringLiteral("系统默认"));
    QCOMPARE(speakers->itemData(1).value<OvAudioDevice>().name, QStringLiteral("HDMI"));
    QCOMPARE(child<OvComboBox>("cb_mic")->currentText(), QStringLiteral("USB Mic"));
}

void TestAudioSettingsPage::listsMarkTheDeviceInUse_data()
{
    QTest::addColumn<QList<OvAudioDevice>>("list");
    QTest::addColumn<int>("current");
    // With no device flagged, the list settles on its first entry.
    QTest::newRow("none flagged") << deviceList({{"A", false}, {"B", false}}) << 0;
    QTest::newRow("one flagged") << deviceList({{"A", false}, {"B", true}}) << 1;
    // Entries 0 and 2 are both flagged and the later one wins, so index 2 is expected.
    QTest::newRow("the later of two") << deviceList({{"A", true}, {"B", false}, {"C", true}}) << 2;
}

void TestAudioSettingsPage::listsMarkTheDeviceInUse()
{
    QFETCH(QList<OvAudioDevice>, list);
    QFETCH(int, current);
    showPage();
    // Kind 2 fills the speaker list and kind 1 the microphone list. Only a new microphone list
    // makes the page start capture again.
    emit m_engine->devicesChanged(2, list);
    QCOMPARE(child<OvComboBox>("cb_speaker")->currentIndex(), current);
    QVERIFY(!m_engine->takeRequests().contains(QStringLiteral("start capture")));
    emit m_engine->devicesChanged(1, list);
    QCOMPARE(child<OvComboBox>("cb_mic")->currentIndex(), current);
    QVERIFY(m_engine->takeRequests().contains(QStringLiteral("start capture")));
    // An unknown kind is ignored: its empty list must not clear the microphones filled just
    // before.
    emit m_engine->devicesChanged(5, {});
    QCOMPARE(child<OvComboBox>("cb_mic")->count(), list.size());
}

void TestAudioSettingsPage::emptyListsTellTheUser()
{
    showPage();
    // An empty list is reported to the user at once, without a click on the box.
    emit m_engine->devicesChanged(1, {});
    QCOMPARE(child<OvComboBox>("cb_mic")->count(), 0);
    QCOMPARE(audioToastText(), QStringLiteral("未检测到可用麦克风，请插入后重试"));
    OvToast::instance()->hideToast();
    // The box's signal is emitted by hand in place of a click on an empty box. The speaker list
    // still holds two devices here, so the message depends on the signal alone.
    emit child<OvComboBox>("cb_speaker")->onClickEmptyComboBox(child<OvComboBox>("cb_speaker"));
    QCOMPARE(audioToastText(), QStringLiteral("未检测到可用扬声器，请插入后重试"));
}

void TestAudioSettingsPage::choosingADeviceTellsTheEngineItsIndex()
{
    showPage();
    // activated() is the signal for a choice by the user. It is emitted directly, which saves
    // opening the popup.
    emit child<OvComboBox>("cb_speaker")->activated(1);
    emit child<OvComboBox>("cb_mic")->activated(0);
    // Index 7 lies outside the two-entry list and must send nothing, so only two requests are
    // expected below.
    emit child<OvComboBox>("cb_mic")->activated(7);
    QCOMPARE(m_engine->takeRequests(), (QStringList{"choose 2 1", "choose 1 0"}));
}

void TestAudioSettingsPage::testsExcludeEachOther()
{
    showPage();
    auto *speakerCheck = child<QPushButton>("pb_speaker_check");
    auto *micCheck = child<QPushButton>("pb_mic_check");
    QTest::mouseClick(micCheck, Qt::LeftButton);
    QCOMPARE(micCheck->text(), QStringLiteral("停止"));
    QVERIFY(child<QLabel>("lb_mic_tips")->isVisible());
    QCOMPARE(m_engine->takeRequests(), QStringList{"listener 1"});
    // Starting the ring ends the running listening test: its button and tip go back at once, but
    // at this point the engine has only been told to stop listening.
    QTest::mouseClick(speakerCheck, Qt::LeftButton);
    QCOMPARE(speakerCheck->text(), QStringLiteral("停止"));
    QCOMPARE(micCheck->text(), QStringLiteral("检测麦克风"));
    QVERIFY(child<QLabel>("lb_speaker_tips")->isVisible());
    QVERIFY(child<QLabel>("lb_mic_tips")->isHidden());
    // The ring waits for the engine's end of the listening test, without blocking the window.
    QCOMPARE(m_engine->takeRequests(), QStringList{"listener 0"});
    // QTRY_COMPARE evaluates its expression again and again while events run, so it reads the
    // record directly; takeRequests() would empty it on each try.
    QTRY_COMPARE(m_engine->requests, QStringList{QStringLiteral("ring ") + ringSoundPath()});
    m_engine->takeRequests();
    QTest::mouseClick(speakerCheck, Qt::LeftButton);
    QCOMPARE(speakerCheck->text(), QStringLiteral("检测扬声器"));
    QVERIFY(child<QLabel>("lb_speaker_tips")->isHidden());
    QCOMPARE(m_engine->takeRequests(), QStringList{"stop ring"});
}

void TestAudioSettingsPage::listeningTestRestartsOnlyAfterTheEngineStopped()
{
    showPage();
    auto *micCheck = child<QPushButton>("pb_mic_check");
    QTest::mouseClick(micCheck, Qt::LeftButton);
    QTest::mouseClick(micCheck, Qt::LeftButton);
    // The second click stopped the test and started this timer, which holds back a new start for
    // 500 ms.
    auto *pause = child<QTimer>("micStop");
    QVERIFY(pause->isActive());
    QVERIFY(pause->isSingleShot());
    QCOMPARE(pause->interval(), 500);
    // A click during the pause is remembered but not sent, so the record ends with "listener 0".
    // The start follows when the timer fires.
    QTest::mouseClick(micCheck, Qt::LeftButton);
    QCOMPARE(m_engine->takeRequests(), (QStringList{"listener 1", "listener 0"}));
    // timeout() is a private signal that outside code cannot emit, so it is invoked by name. The
    // direct connection runs the restart before the call returns, with no need to wait out the 500
    // ms.
    QVERIFY(QMetaObject::invokeMethod(pause, "timeout", Qt::DirectConnection));
    QCOMPARE(m_engine->takeRequests(), QStringList{"listener 1"});
}

void TestAudioSettingsPage::metersShowThePeaksOnlyDuringTheTests()
{
    showPage();
    // The two peaks differ, so a bar fed from the wrong source cannot pass.
    m_engine->speakerPeakValue = 37;
    m_engine->micPeakValue = 64;
    auto *speakerMeter = child<QTimer>("speakerMeter");
    auto *micMeter = child<QTimer>("micMeter");
    QCOMPARE(speakerMeter->interval(), 100);
    QTest::mouseClick(child<QPushButton>("pb_speaker_check"), Qt::LeftButton);
    // The bar is filled by the meter's timer and not by the click, so the value has to be waited
    // for.
    QTRY_COMPARE(child<QProgressBar>("pb_volume_out")->value(), 37);
    QVERIFY(!micMeter->isActive());
    QTest::mouseClick(child<QPushButton>("pb_mic_check"), Qt::LeftButton);
    // Starting the listening test ends the ring test. Its bar must drop to 0 at once, as its timer
    // has stopped and no further tick would clear a leftover 37.
    QCOMPARE(child<QProgressBar>("pb_volume_out")->value(), 0);
    QVERIFY(!speakerMeter->isActive());
    QTRY_COMPARE(child<QProgressBar>("pb_volume_in")->value(), 64);
    QTest::mouseClick(child<QPushButton>("pb_mic_check"), Qt::LeftButton);
    QCOMPARE(child<QProgressBar>("pb_volume_in")->value(), 0);
    QVERIFY(!micMeter->isActive());
}

void TestAudioSettingsPage::slidersSendOnRelease()
{
    showPage();
    auto *out = child<QSlider>("slider_volume_out");
    // setSliderDown() makes the slider emit its pressed and released signals, as a mouse would.
    // While it is held, 40 and 55 go nowhere; the release sends only the final 55.
    out->setSliderDown(true);
    out->setValue(40);
    out->setValue(55);
    QVERIFY(m_engine->takeRequests().isEmpty());
    out->setSliderDown(false);
    auto *in = child<QSlider>("slider_volume_in");
    // Setting the value without holding the slider sends nothing either. The press and release
    // that follow send 70 although the slider did not move in between.
    in->setValue(70);
    in->setSliderDown(true);
    in->setSliderDown(false);
    QCOMPARE(m_engine->takeRequests(), (QStringList{"speaker volume 55", "mic volume 70"}));
}

void TestAudioSettingsPage::engineVolumeReportsAreReadBack_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("slider");
    QTest::newRow("speaker") << 0 << "slider_volume_out";
    QTest::newRow("microphone") << 1 << "slider_volume_in";
    // Only type 0 means the speaker; the page treats 4 like 1.
    QTest::newRow("any other kind is the microphone") << 4 << "slider_volume_in";
}

void TestAudioSettingsPage::engineVolumeReportsAreReadBack()
{
    QFETCH(int, type);
    QFETCH(QString, slider);
    showPage();
    auto *target = m_page->findChild<QSlider *>(slider);
    // The slider has to stand at 0 before the engine's values change, so that the later 81 can
    // only come from the read-back.
    QTRY_COMPARE(target->value(), 0);
    m_engine->speakerVolumeValue = 81;
    m_engine->micVolumeValue = 81;
    // Read a moment later, when the engine has settled on the new value.
    emit m_engine->volumeChanged(type);
    // One round of events must not bring the new value yet, which shows that the read is delayed
    // and not merely queued.
    QCoreApplication::processEvents();
    QCOMPARE(target->value(), 0);
    QTRY_COMPARE(target->value(), 81);
    // A slider moved by the read-back must not send its value to the engine, or the engine's own
    // report would come back to it as a request.
    QVERIFY(m_engine->takeRequests().isEmpty());
}

void TestAudioSettingsPage::automaticMicVolume_data()
{
    QTest::addColumn<bool>("stored");
    QTest::newRow("stored off") << false;
    QTest::newRow("stored on") << true;
}

void TestAudioSettingsPage::automaticMicVolume()
{
    QFETCH(bool, stored);
    // The option is read when the page is built, and the page from init() already exists, so it is
    // stored first and a new page made.
    OvCache::instance()->set(stored, cacheKeyAutoAdjustMicEnergy());
    makePage();
    // The engine is told the stored choice at construction, before any showing. The flag prints as
    // 0 or 1, giving "auto mic 1" for the stored-on row.
    QCOMPARE(m_engine->takeRequests(), QStringList{QStringLiteral("auto mic %1").arg(stored)});
    auto *box = child<QCheckBox>("cb_autoAdjustMicEnergy");
    QCOMPARE(box->isChecked(), stored);
    showPage();
    box->click();
    QCOMPARE(m_engine->takeRequests(), QStringList{QStringLiteral("auto mic %1").arg(!stored)});
    // The fallback is the old value, so the check passes only if the click really stored the new
    // one.
    QCOMPARE(OvCache::instance()->getBool(cacheKeyAutoAdjustMicEnergy(), stored), !stored);
    // The manual volume controls work only while the automatic volume is off. In the stored-on row
    // the click turns it off, so they must be enabled, which equals the old value.
    for (const char *name : {"volume_setting_out_l", "slider_volume_in", "volume_setting_out_r"})
        QVERIFY2(child<QWidget>(name)->isEnabled() == stored, name);
}

void TestAudioSettingsPage::echoAndUnmuteOptionsAreStored()
{
    // The echo option's default is written back at once.
    QVERIFY(OvCache::instance()->getBool(cacheKeyEchoAutoMute(), false));
    showPage();
    QVERIFY(child<QCheckBox>("cb_echoAutoMute")->isChecked());
    child<QCheckBox>("cb_echoAutoMute")->click();
    // The fallback is the opposite of what is expected, so a missing entry fails the check.
    QVERIFY(!OvCache::instance()->getBool(cacheKeyEchoAutoMute(), true));
    QVERIFY(!child<QCheckBox>("cb_mute")->isChecked());
    child<QCheckBox>("cb_mute")->click();
    QVERIFY(OvCache::instance()->getBool(cacheKeyRequestUnmute(), false));
    // The echo option sends no request to the engine; the unmute option is both stored and sent.
    QCOMPARE(m_engine->takeRequests(), QStringList{"unmute query 1"});
    // A new page shows that both choices are read back from the cache.
    makePage();
    QVERIFY(child<QCheckBox>("cb_mute")->isChecked());
    QVERIFY(!child<QCheckBox>("cb_echoAutoMute")->isChecked());
}

void TestAudioSettingsPage::muteDefaultByStoreAndCloud_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("cloud");
    QTest::addColumn<bool>("checked");
    // An invalid variant stands for nothing stored, and only then does the cloud value decide. In
    // the last two rows the stored choice beats an opposite cloud value.
    QTest::newRow("nothing stored, cloud on") << QVariant() << "true" << true;
    QTest::newRow("nothing stored, cloud off") << QVariant() << "false" << false;
    QTest::newRow("stored off wins") << QVariant(false) << "true" << false;
    QTest::newRow("stored on wins") << QVariant(true) << "false" << true;
}

void TestAudioSettingsPage::muteDefaultByStoreAndCloud()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, cloud);
    QFETCH(bool, checked);
    if (stored.isValid())
        OvCache::instance()->set(stored.toBool(), cacheKeyMicMuteDefault());
    makePage();
    m_page->onCloudConfigChanged({{QStringLiteral("audioMuteDefault"), cloud},
                                  {QStringLiteral("showAudioSettings"), QStringLiteral("true")}});
    QCOMPARE(child<QCheckBox>("checkBox_mic")->isChecked(), checked);
    showPage();
    QVERIFY(child<QCheckBox>("checkBox_mic")->isVisible());
    // The box stays visible only for the text "true"; "yes" already hides it.
    m_page->onCloudConfigChanged({{QStringLiteral("showAudioSettings"), QStringLiteral("yes")}});
    QVERIFY(child<QCheckBox>("checkBox_mic")->isHidden());
}

void TestAudioSettingsPage::hidingStopsTestsAndCapture()
{
    showPage();
    m_engine->micPeakValue = 50;
    QTest::mouseClick(child<QPushButton>("pb_mic_check"), Qt::LeftButton);
    QTRY_COMPARE(child<QProgressBar>("pb_volume_in")->value(), 50);
    // Drops the start of the listening test, leaving only what hiding causes.
    m_engine->takeRequests();
    m_page->hide();
    // The order is part of the check: the listening test ends before the capture it runs on is
    // stopped.
    QCOMPARE(m_engine->takeRequests(), (QStringList{"listener 0", "stop capture"}));
    QCOMPARE(child<QProgressBar>("pb_volume_in")->value(), 0);
    QCOMPARE(child<QPushButton>("pb_mic_check")->text(), QStringLiteral("检测麦克风"));
}

void TestAudioSettingsPage::deniedMicrophoneOffersTheSettings_data()
{
    QTest::addColumn<int>("sign");
    QTest::addColumn<QStringList>("opened");
    // The first column is the dialog's result. Only 1 opens the settings; both cancelling with 0
    // and closing with -1 leave them alone.
    QTest::newRow("to the settings") << 1 << QStringList{"ms-settings:privacy-microphone"};
    QTest::newRow("cancelled") << 0 << QStringList{};
    QTest::newRow("closed") << -1 << QStringList{};
}

void TestAudioSettingsPage::deniedMicrophoneOffersTheSettings()
{
    QFETCH(int, sign);
    QFETCH(QStringList, opened);
    showPage();
    QTest::mouseClick(child<QPushButton>("pb_mic_check"), Qt::LeftButton);
    QStringList texts;
    int height = 0;
    int asked = 0;
    // The runner has to be in place before the error is emitted. The dialog runs inside that emit,
    // and by the time it returns the answer has been counted.
    ScopedModalRunner answer([&](QDialog *dialog) {
        ++asked;
        height = dialog->height();
        for (QLabel *label : dialog->findChildren<QLabel *>())
            texts.append(label->text());
        return sign;
    });
    // Device type 1 with error 2 is the one pair that raises the dialog. It also ends the
    // listening test, so the button returns to its starting text.
    emit m_engine->deviceError(1, 0, 2);
    QCOMPARE(asked, 1);
    QVERIFY(texts.contains(QStringLiteral("允许访问您的麦克风")));
    QCOMPARE(height, 176);
    QCOMPARE(child<QPushButton>("pb_mic_check")->text(), QStringLiteral("检测麦克风"));
    QCOMPARE(m_opener.requests, opened);
    // The question is not limited to once per page: a second refusal asks again. The opener's
    // record is compared before this, as the first row would add another entry.
    emit m_engine->deviceError(1, 0, 2);
    QCOMPARE(asked, 2);
}

void TestAudioSettingsPage::otherDeviceErrorsOnlyLog_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("error");
    // Each row differs from the refused microphone, type 1 with error 2, in one value only, so
    // both have to match before the dialog appears.
    QTest::newRow("speaker refused") << 2 << 2;
    QTest::newRow("microphone busy") << 1 << 5;
    QTest::newRow("unknown device") << 9 << 2;
}

void TestAudioSettingsPage::otherDeviceErrorsOnlyLog()
{
    QFETCH(int, type);
    QFETCH(int, error);
    showPage();
    QTest::mouseClick(child<QPushButton>("pb_mic_check"), Qt::LeftButton);
    int asked = 0;
    ScopedModalRunner answer([&asked](QDialog *) { return ++asked, 0; });
    emit m_engine->deviceError(type, 3, error);
    QCOMPARE(asked, 0);
    // The listening test goes on after such an error, so the button still offers to stop it.
    QCOMPARE(child<QPushButton>("pb_mic_check")->text(), QStringLiteral("停止"));
}

void TestAudioSettingsPage::wheelNeverChangesTheDevice()
{
    showPage();
    for (const char *name : {"cb_speaker", "cb_mic"}) {
        auto *box = child<OvComboBox>(name);
        QCOMPARE(box->focusPolicy(), Qt::NoFocus);
        const int before = box->currentIndex();
        const QPoint centre = box->rect().center();
        // An angle of -120 is one notch down on an ordinary wheel. The speaker box stands on the
        // first of its two entries, so a step down would have somewhere to go.
        QWheelEvent wheel(centre, box->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &wheel);
        QCOMPARE(box->currentIndex(), before);
    }
    // The engine must hear nothing either, as a changed index could also show up as a device
    // request.
    QVERIFY(m_engine->takeRequests().isEmpty());
}

void TestAudioSettingsPage::advancedSettingsLinkAsksForTheAudioKind()
{
    showPage();
    QList<int> asked;
    connect(m_page.get(), &AudioSettingsPage::clickMediaManual, this,
            [&asked](OvMediaManualType type) { asked.append(type); });
    // The right button goes first, while the list is still empty, to prove that only the left one
    // follows the link.
    QTest::mouseClick(child<QLabel>("lb_audioManualSetting"), Qt::RightButton);
    QVERIFY(asked.isEmpty());
    QTest::mouseClick(child<QLabel>("lb_audioManualSetting"), Qt::LeftButton);
    QCOMPARE(asked, QList<int>({OvMediaManualAudio}));
}

void TestAudioSettingsPage::unmuteHintBubble()
{
    showPage();
    auto *tip = child<ImageButton>("mutecomment_btn");
    // The event is sent straight to the button, so the test does not depend on where the real
    // pointer is.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(tip, &enter);
    auto *bubble = m_page->findChild<OvBubbleWidget *>();
    QVERIFY(bubble && bubble->isVisible());
    QCOMPARE(bubble->textLabel()->text(), QStringLiteral("主持人解除本地静音时，需要本人确认"));
    const QPoint corner = tip->mapToGlobal(QPoint(0, 0));
    // The bubble sits directly on top of the button: its bottom edge meets the button's upper edge
    // in global coordinates.
    QCOMPARE(bubble->y(), corner.y() - bubble->height());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(tip, &leave);
    // The bubble may go a little after the pointer leaves, so its hiding is waited for.
    QTRY_VERIFY(bubble->isHidden());
}

void TestAudioSettingsPage::formAtItsSize()
{
    showPage();
    QCOMPARE(m_page->size(), QSize(682, 558));
    QCOMPARE(child<OvComboBox>("cb_speaker")->size(), QSize(526, 32));
    QCOMPARE(child<QProgressBar>("pb_volume_out")->size(), QSize(526, 20));
    QCOMPARE(child<QPushButton>("pb_mic_check")->size(), QSize(104, 32));
    QCOMPARE(child<QToolButton>("volume_setting_l")->whatsThis(), QStringLiteral("style_icon_left"));
    QVERIFY(child<QLabel>("lb_audioManualSetting")->geometry().bottom() < 558);
    // A label narrower than its size hint would cut its text. Hidden and empty labels have nothing
    // to cut, and wrapping ones may be narrower than one line.
    for (QLabel *label : m_page->findChildren<QLabel *>())
        if (label->isVisible() && !label->text().isEmpty() && !label->wordWrap())
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->objectName()));
    const QString folder = qEnvironmentVariable("TAMARO_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    m_page->grab().save(folder + QStringLiteral("/audiosettingspage.png"));
    // The second picture shows the page with the listening test running, which is why the click
    // comes between the two.
    QTest::mouseClick(child<QPushButton>("pb_mic_check"), Qt::LeftButton);
    m_page->grab().save(folder + QStringLiteral("/audiosettingspage-mictest.png"));
}

TAMARO_TEST_MAIN(TestAudioSettingsPage)
#include "tst_audiosettingspage.moc"
