// The older camera page on the fake video engine, under X (the preview's carrier is a window of its own): the
// preview's life, the camera list and its choice, the options and the digital human, the device errors, the
// cloud keys and the tips.
#include "testenvironment.h"
#include "videopagetesting.h"

#include <cachekeys.h>
#include <modalrun.h>
#include <ovaivideomanager.h>
#include <ovbubblewidget.h>
#include <ovcache.h>
#include <ovcombobox.h>
#include <ovcontainerwidget.h>
#include <ovdialog.h>
#include <ovslider.h>
#include <ovthemeconfig.h>
#include <ovtoast.h>
#include <systemsettingsopener.h>
#include <videosettingspage.h>

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace VideoPageTesting;

namespace {
// Drives the older camera page against a fake engine that writes its calls down as short strings,
// then compares those strings, the cached settings and the page's widgets with what is expected. A
// typical test builds the page with makePage, which throws away the requests of construction,
// shows it with showAndSettle, and then drains the engine's log with takeRequests before the step
// under test, so that a comparison sees that step alone. The cache, the toast and the settings
// opener outlive a single test, so init and cleanup bring them back to a known state.
constexpr qint32 legacyVideoUser = 5521;
using Cameras = QList<OvVideoCamera>;

// Compared as a whole, so both the calls and their order count: the local preview is cleared and
// the camera stopped before the cell is recycled.
const QStringList previewStop{
    "clearLocalPreview",        "stopCamera 1", "stopPreview 7", "clearOtherLocalPreview 7",
    "closeOtherLocalPreview 7", "recycle"};

// The third field marks the current camera. The page moves that one to the front, so the combo box
// built from this list reads Desk Camera, Integrated Camera, HD Webcam.
const Cameras threeCameras{{QStringLiteral("cam-1"), QStringLiteral("Integrated Camera"), false},
                           {QStringLiteral("cam-2"), QStringLiteral("HD Webcam"), false},
                           {QStringLiteral("cam-3"), QStringLiteral("Desk Camera"), true}};

QStringList comboTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts.append(combo->itemText(i));
    return texts;
}

} // namespace

// Qt Test runs initTestCase once, and init and cleanup around each test function and each row of
// its _data function. A row therefore starts with no page and has to build its own.
class TestVideoSettingsPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void showStartsThePreviewAndHideStopsIt();
    void emptyListStopsThePreviewAndTells();
    void listPutsTheCurrentCameraFirst_data();
    void listPutsTheCurrentCameraFirst();
    void choosingACameraSelectsAndStoresIt();
    void optionsReachTheEngine_data();
    void optionsReachTheEngine();
    void showingReappliesTheStoredLevelUnchanged();
    void digitalHumanOverridesTheOptions();
    void deviceErrors_data();
    void deviceErrors();
    void cloudKeysSteerTheJoinDefault();
    void mirrorEmitsOnceAndIsStored();
    void tipsAndTheAdvancedLink();
    void destructionStopsARunningCamera();
    void pageAtItsSize();

private:
    void makePage(const Cameras &cameras = threeCameras);
    void showAndSettle();
    template <typename T> T *child(const char *name) const
    {
        // Finds the widget by its object name, so renaming one in the page breaks the tests at run
        // time and not at build time. A name or type that does not match gives null.
        return m_page->findChild<T *>(QLatin1String(name));
    }
    QWidget *carrier() const { return previewCarrier(m_page.get()); }
    bool cellLaidIn() const { return VideoPageTesting::cellLaidIn(m_engine, m_page.get()); }

    // Valid while the page of the same test lives. Nothing in this class deletes it, and cleanup
    // clears it right after the page is destroyed.
    FakeVideoSettingsEngine *m_engine = nullptr;
    std::unique_ptr<VideoSettingsPage> m_page;
    // The page class is handed the address of this object in initTestCase, for all pages of the
    // run, so it has to be a member here and not a local of one test.
    FakeSystemSettingsOpener opener;
};

void TestVideoSettingsPage::initTestCase()
{
    // Comes before this class first touches the theme and the cache.
    useTemporaryHome();
    OvThemeConfig::instance();
    VideoSettingsPage::setSystemSettingsOpener(&opener);
}

void TestVideoSettingsPage::init()
{
    OvCache *cache = OvCache::instance();
    cache->setUser(legacyVideoUser);
    // With these keys gone, a test that stores nothing sees the page's own defaults, such as the
    // low-light level of 50.
    cache->removeKeys({cacheKeyVideoMirror(), cacheKeyCameraMuteDefault(), cacheKeyVideoDenoising(),
                       cacheKeyVideoLightAdjustSwitch(), cacheKeyVideoLightAdjust(),
                       cacheKeyVideoLightAdjustLevel()});
    // The value comes first and the key second in OvCache::set.
    cache->set(QString(), cacheKeyCaptureVideo());
    cache->set(QString(), cacheKeyDeviceConfigVideoDeviceName());
    opener.requests.clear();
}

void TestVideoSettingsPage::cleanup()
{
    // The page goes before the engine pointer is cleared, and its destruction may still make calls
    // on the engine.
    m_page.reset();
    m_engine = nullptr;
    // The toast is one object for the whole process; left up, its text could satisfy a toast check
    // in the next test.
    OvToast::instance()->hideToast();
}

void TestVideoSettingsPage::makePage(const Cameras &cameras)
{
    m_engine = new FakeVideoSettingsEngine;
    // Set before the page is constructed, so that the list is there whenever the page first asks
    // for it.
    m_engine->cameraList = cameras;
    m_page = std::make_unique<VideoSettingsPage>(nullptr, m_engine);
    // Drops what construction sent. A test that wants to see those requests has to build the page
    // itself, as optionsReachTheEngine does.
    m_engine->takeRequests();
}

void TestVideoSettingsPage::showAndSettle()
{
    m_page->show();
    // A failing QVERIFY returns from this helper alone: the test is marked as failed, but the
    // calling function carries on with its next line.
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
}

void TestVideoSettingsPage::showStartsThePreviewAndHideStopsIt()
{
    makePage();
    showAndSettle();
    QCOMPARE(m_engine->takeRequests(), previewStart);
    QTRY_VERIFY(cellLaidIn());
    QTRY_VERIFY(m_engine->cell->isVisible());
    m_page->hide();
    QCOMPARE(m_engine->takeRequests(), previewStop);
    // Checked without waiting: the cell has to be out of the page by the time hide() returns,
    // whereas laying it in may take a few turns of the event loop.
    QVERIFY(!cellLaidIn());
    // Shown again, the page borrows a cell and starts anew; a second hide after the stop stops nothing more.
    m_page->show();
    QCOMPARE(m_engine->takeRequests(), previewStart);
    QTRY_VERIFY(cellLaidIn());
    m_page->hide();
    m_engine->takeRequests();
    m_page->hide();
    QCOMPARE(m_engine->takeRequests(), QStringList());
}

void TestVideoSettingsPage::emptyListStopsThePreviewAndTells()
{
    makePage();
    showAndSettle();
    QTRY_VERIFY(cellLaidIn());
    m_engine->takeRequests();
    // The list is emptied before the signal, since the signal carries no cameras and the page has
    // to ask the engine for them.
    m_engine->cameraList.clear();
    emit m_engine->camerasChanged();
    QCOMPARE(m_engine->takeRequests(), previewStop);
    QCOMPARE(child<QComboBox>("cb_camera")->count(), 0);
    QTRY_COMPARE(shownToast(), QStringLiteral("未检测到可用摄像头，请插入后重试"));
    QVERIFY(!carrier()->isVisible());
    // Takes the first toast away, so that the next check can be met only by a toast raised for the
    // click on the empty combo box.
    OvToast::instance()->hideToast();
    emit child<OvComboBox>("cb_camera")->onClickEmptyComboBox();
    QCOMPARE(shownToast(), QStringLiteral("未检测到可用摄像头，请插入后重试"));
    // Shown with no camera, the page starts no preview.
    m_page->hide();
    m_engine->takeRequests();
    m_page->show();
    QCOMPARE(m_engine->takeRequests(), QStringList());
}

void TestVideoSettingsPage::listPutsTheCurrentCameraFirst_data()
{
    QTest::addColumn<Cameras>("cameras");
    QTest::addColumn<QStringList>("items");
    // The current camera moves from third to first, and the other two keep their order behind it.
    QTest::newRow("current last") << threeCameras
                                  << QStringList{"Desk Camera", "Integrated Camera", "HD Webcam"};
    QTest::newRow("none current") << Cameras{{"a", "Cam A", false}, {"b", "Cam B", false}}
                                  << QStringList{"Cam A", "Cam B"};
    QTest::newRow("one") << Cameras{{"a", "Cam A", true}} << QStringList{"Cam A"};
}

void TestVideoSettingsPage::listPutsTheCurrentCameraFirst()
{
    QFETCH(Cameras, cameras);
    makePage(cameras);
    showAndSettle();
    auto *combo = child<QComboBox>("cb_camera");
    // QTEST compares with the "items" column of the running row, which is why that column is not
    // fetched above.
    QTEST(comboTexts(combo), "items");
    QCOMPARE(combo->currentIndex(), 0);
    // Holds for the rows with one and two cameras as well, so the limit does not follow the length
    // of the list.
    QCOMPARE(combo->maxVisibleItems(), 3);
    // The refresh selects no camera.
    QVERIFY(!m_engine->takeRequests().join(',').contains("select"));
    QCOMPARE(OvCache::instance()->getString(cacheKeyCaptureVideo()), QString());
}

void TestVideoSettingsPage::choosingACameraSelectsAndStoresIt()
{
    makePage();
    showAndSettle();
    m_engine->takeRequests();
    // The index counts in the reordered combo box: 0 is cam-3, 1 is cam-1 and 2 is cam-2. Taken as
    // an index into the engine's own list, 2 would wrongly select cam-3.
    child<QComboBox>("cb_camera")->setCurrentIndex(2);
    QCOMPARE(m_engine->takeRequests(), QStringList{"select cam-2"});
    QCOMPARE(OvCache::instance()->getString(cacheKeyCaptureVideo()), QStringLiteral("cam-2"));
    QCOMPARE(OvCache::instance()->getString(cacheKeyDeviceConfigVideoDeviceName()),
             QStringLiteral("HD Webcam"));
}

void TestVideoSettingsPage::optionsReachTheEngine_data()
{
    QTest::addColumn<bool>("denoise");
    QTest::addColumn<bool>("lowLight");
    QTest::addColumn<int>("mode");
    // A level of -1 stands for no stored level; the page then falls back to 50.
    QTest::addColumn<int>("level");
    // The expected strings read "light <switch> <mode> <level>", with mode 0 automatic and 1
    // manual. In the "denoise on" row the stored 30 shows up in the light requests, while the
    // denoise request keeps its 50.
    QTest::addColumn<QStringList>("built");
    QTest::addColumn<bool>("comboShown");
    QTest::addColumn<bool>("sliderShown");
    QTest::newRow("nothing stored") << false << false << 0 << -1
                                    << QStringList{"denoise 0 0 50", "light 0 0 50", "light 0 0 50"} << false
                                    << false;
    QTest::newRow("denoise on") << true << false << 0 << 30
                                << QStringList{"denoise 1 0 50", "light 0 0 30", "light 0 0 30"} << false
                                << false;
    QTest::newRow("low light automatic")
        << false << true << 0 << 70 << QStringList{"denoise 0 0 50", "light 1 0 70", "light 1 0 70"} << true
        << false;
    QTest::newRow("low light manual")
        << false << true << 1 << 70 << QStringList{"denoise 0 0 50", "light 1 1 70", "light 1 1 70"} << true
        << true;
    QTest::newRow("switch off keeps mode and level")
        << false << false << 1 << 20 << QStringList{"denoise 0 0 50", "light 0 1 20", "light 0 1 20"} << false
        << false;
}

void TestVideoSettingsPage::optionsReachTheEngine()
{
    QFETCH(bool, denoise);
    QFETCH(bool, lowLight);
    QFETCH(int, mode);
    QFETCH(int, level);
    QFETCH(bool, comboShown);
    QFETCH(bool, sliderShown);
    OvCache *cache = OvCache::instance();
    cache->set(denoise, cacheKeyVideoDenoising());
    cache->set(lowLight, cacheKeyVideoLightAdjustSwitch());
    cache->set(qint32(mode), cacheKeyVideoLightAdjust());
    if (level >= 0)
        cache->set(qint32(level), cacheKeyVideoLightAdjustLevel());
    // Built by hand because makePage would discard the very requests checked here.
    m_engine = new FakeVideoSettingsEngine;
    m_page = std::make_unique<VideoSettingsPage>(nullptr, m_engine);
    // Construction: the options once, the low-light once more for the level, then the digital human's call.
    const QStringList requests = m_engine->takeRequests();
    QFETCH(QStringList, built);
    // Takes the first request, which has to be the denoise one, and the first two that contain
    // "light". Anything construction sends beyond these is not compared.
    QCOMPARE(requests.mid(0, 1) + requests.filter("light").mid(0, 2), built);
    // Construction also writes the default back: with nothing stored, the key holds 50 afterwards.
    // The fallback of -1 would expose a key that is still missing.
    QCOMPARE(cache->getInt32(cacheKeyVideoLightAdjustLevel(), -1), level >= 0 ? level : 50);
    m_page->show();
    QCOMPARE(!child<QComboBox>("comboBox_lightadjust")->isHidden(), comboShown);
    QCOMPARE(!child<OvSlider>("Slider_lightadjust")->isHidden(), sliderShown);
    QCOMPARE(!child<QWidget>("darkIcon")->isHidden(), sliderShown);
    QCOMPARE(child<QComboBox>("comboBox_lightadjust")->currentIndex(), mode);

    // Switching the low light and its mode stores and sends them.
    m_engine->takeRequests();
    auto *box = child<QCheckBox>("check_lightadjust");
    // The click flips the stored switch and leaves mode and level alone. In the "low light manual"
    // row, on with mode 1 and level 70, it sends "light 0 1 70".
    box->click();
    QCOMPARE(cache->getBool(cacheKeyVideoLightAdjustSwitch(), !lowLight), !lowLight);
    QCOMPARE(
        m_engine->takeRequests(),
        QStringList{QStringLiteral("light %1 %2 %3").arg(!lowLight).arg(mode).arg(level >= 0 ? level : 50)});
    QCOMPARE(!child<QComboBox>("comboBox_lightadjust")->isHidden(), !lowLight);
}

void TestVideoSettingsPage::showingReappliesTheStoredLevelUnchanged()
{
    OvCache::instance()->set(true, cacheKeyVideoLightAdjustSwitch());
    OvCache::instance()->set(qint32(1), cacheKeyVideoLightAdjust());
    makePage();
    showAndSettle();
    // Reads the log without draining it, as the request may arrive some time after the page is
    // shown. makePage has emptied the log, so the match cannot be left over from construction.
    QTRY_VERIFY_WITH_TIMEOUT(m_engine->requests.contains(QStringLiteral("light 1 1 50")), 3000);
    QCOMPARE(OvCache::instance()->getInt32(cacheKeyVideoLightAdjustLevel(), -1), 50);
    QCOMPARE(child<OvSlider>("Slider_lightadjust")->value(), 50);
    // Moving the slider stores the new level.
    child<OvSlider>("Slider_lightadjust")->setValue(64);
    QCOMPARE(OvCache::instance()->getInt32(cacheKeyVideoLightAdjustLevel(), -1), 64);
    QCOMPARE(m_engine->requests.last(), QStringLiteral("light 1 1 64"));
}

void TestVideoSettingsPage::digitalHumanOverridesTheOptions()
{
    OvCache::instance()->set(true, cacheKeyVideoDenoising());
    OvCache::instance()->set(true, cacheKeyVideoLightAdjustSwitch());
    OvCache::instance()->set(qint32(1), cacheKeyVideoLightAdjust());
    OvCache::instance()->set(qint32(40), cacheKeyVideoLightAdjustLevel());
    makePage();
    showAndSettle();
    m_engine->takeRequests();
    emit OvAIVideoManager::instance()->onDigitalHumaStateChanged(true);
    // Denoising and low light are both sent as off. The mode stays 1, but the level goes out as 0
    // and not as the stored 40.
    QCOMPARE(m_engine->takeRequests(), (QStringList{"denoise 0 0 50", "light 0 1 0"}));
    for (const char *name : {"check_videodenoising", "check_lightadjust"}) {
        QVERIFY2(!child<QCheckBox>(name)->isChecked(), name);
        QVERIFY2(!child<QCheckBox>(name)->isEnabled(), name);
    }
    QVERIFY(child<QWidget>("videoDenoiser_btn")->isHidden());
    QVERIFY(child<QWidget>("comboBox_lightadjust")->isHidden());
    QVERIFY(child<QWidget>("Slider_lightadjust")->isHidden());
    // The override changes the boxes and the engine but not the cache, which is what lets the page
    // restore the user's choice once the digital human ends.
    QVERIFY(OvCache::instance()->getBool(cacheKeyVideoDenoising(), false));
    QVERIFY(OvCache::instance()->getBool(cacheKeyVideoLightAdjustSwitch(), false));

    emit OvAIVideoManager::instance()->onDigitalHumaStateChanged(false);
    // The values come back from the cache: denoising on, low light on, manual, level 40.
    QCOMPARE(m_engine->takeRequests(), (QStringList{"denoise 1 0 50", "light 1 1 40"}));
    QVERIFY(child<QCheckBox>("check_videodenoising")->isChecked());
    QVERIFY(child<QCheckBox>("check_lightadjust")->isEnabled());
    QVERIFY(child<QWidget>("Slider_lightadjust")->isVisible());
}

void TestVideoSettingsPage::deviceErrors_data()
{
    // In the rows, type 0 is the camera and 1 the microphone; error 2 is access refused and 3 a
    // camera taken by another application. An answer of 1 leads to the system settings and 0
    // cancels the prompt.
    QTest::addColumn<bool>("visible");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<QString>("toast");
    QTest::addColumn<bool>("prompted");
    QTest::addColumn<QStringList>("opened");
    const QString taken = QStringLiteral("摄像头已被其他应用占用，请先关闭其他应用的摄像头");
    const QStringList privacy{QStringLiteral("ms-settings:privacy-webcam")};
    QTest::newRow("refused, to the settings") << true << 0 << 2 << 1 << false << QString() << true << privacy;
    QTest::newRow("refused, cancelled") << true << 0 << 2 << 0 << false << QString() << true << QStringList();
    QTest::newRow("taken") << true << 0 << 3 << 1 << true << taken << false << QStringList();
    QTest::newRow("unknown kind") << true << 0 << 9 << 1 << false << QString() << false << QStringList();
    QTest::newRow("hidden page") << false << 0 << 3 << 1 << false << QString() << false << QStringList();
    QTest::newRow("microphone") << true << 1 << 3 << 1 << false << QString() << false << QStringList();
}

void TestVideoSettingsPage::deviceErrors()
{
    QFETCH(bool, visible);
    QFETCH(int, type);
    QFETCH(int, error);
    QFETCH(int, answer);
    QFETCH(bool, stopped);
    QFETCH(QString, toast);
    QFETCH(bool, prompted);
    QFETCH(QStringList, opened);
    makePage();
    showAndSettle();
    QTRY_VERIFY(cellLaidIn());
    // Hiding stops the preview by itself. Draining the log afterwards keeps those calls out of the
    // comparison, so the hidden row shows that the error adds none.
    if (!visible)
        m_page->hide();
    m_engine->takeRequests();
    QString shown;
    // Has to be in place before the error is emitted, as it answers the prompt in the user's
    // stead. The dialog's name is kept to tell which prompt came up, and stays empty if none did.
    ScopedModalRunner runner([&shown, answer](QDialog *dialog) {
        shown = dialog->objectName();
        dialog->show();
        QTest::mouseClick(promptButton(dialog, answer), Qt::LeftButton);
        return dialog->result();
    });
    emit m_engine->deviceError(type, 0, error);
    QCOMPARE(m_engine->takeRequests(), stopped ? previewStop : QStringList());
    if (!toast.isEmpty())
        QTRY_COMPARE(shownToast(), toast);
    if (prompted)
        QTRY_COMPARE(shown, QStringLiteral("DialogFactory_6"));
    else
        QCOMPARE(shown, QString());
    QCOMPARE(opener.requests, opened);
    // After a refusal or an unknown error the cell remains in the page; it leaves when the camera
    // is taken or when the page was hidden beforehand.
    QCOMPARE(cellLaidIn(), visible && !stopped);
}

void TestVideoSettingsPage::cloudKeysSteerTheJoinDefault()
{
    // The keys' rule is the settings window's (applyCameraDefaultCloudConfig, tst_ovvideosettingspage); the
    // page applies it to its box and stores a click.
    makePage();
    // Applied before the page is first shown; the values are the text "true", not booleans.
    m_page->onCloudConfigChanged({{"showVideoSettings", "true"}, {"videoMuteDefault", "true"}});
    showAndSettle();
    auto *box = child<QCheckBox>("checkBox_video");
    QVERIFY(box->isVisible());
    QVERIFY(box->isChecked());
    box->click();
    // The fallback is true, the opposite of what is expected, so a click that stored nothing would
    // fail here.
    QCOMPARE(OvCache::instance()->getBool(cacheKeyCameraMuteDefault(), true), false);
}

void TestVideoSettingsPage::mirrorEmitsOnceAndIsStored()
{
    makePage();
    QSignalSpy flips(m_page.get(), &VideoSettingsPage::isFlip);
    // Shows and hides the page repeatedly first: if showing connected the box anew, the one click
    // below would emit isFlip several times.
    for (int i = 0; i < 3; ++i) {
        m_page->show();
        m_page->hide();
    }
    showAndSettle();
    child<QCheckBox>("check_camera_mirror")->click();
    QCOMPARE(flips.size(), 1);
    QCOMPARE(flips.first().first().toBool(), true);
    QVERIFY(OvCache::instance()->getBool(cacheKeyVideoMirror(), false));
    m_page->hide();
    // Changes the box behind the page's back while it is hidden. Showing the page has to read the
    // stored value again and tick the box.
    child<QCheckBox>("check_camera_mirror")->setChecked(false);
    m_page->show();
    QVERIFY(child<QCheckBox>("check_camera_mirror")->isChecked());
}

void TestVideoSettingsPage::tipsAndTheAdvancedLink()
{
    makePage();
    showAndSettle();
    auto *label = child<QLabel>("label_troubleshooting");
    QTest::mouseClick(label, Qt::LeftButton);
    auto *bubble = m_page->findChild<OvBubbleWidget *>();
    QVERIFY(bubble);
    QVERIFY(bubble->textLabel()->text().startsWith(QStringLiteral("● 请确认你的摄像头已接通并开启。\n")));
    // Four line breaks, so the tip has five lines.
    QCOMPARE(bubble->textLabel()->text().count(QLatin1Char('\n')), 4);
    // The bubble's lower edge lies 8 pixels below the label's top, in screen coordinates. With the
    // label at 400 and a bubble 100 high, the bubble's y is 308.
    QCOMPARE(bubble->y() + bubble->height() - 8, label->mapToGlobal(QPoint(0, 0)).y());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(label, &leave);
    // The bubble has to be gone from the page's children, not merely hidden, or the next findChild
    // could return the old one.
    QTRY_VERIFY(m_page->findChildren<OvBubbleWidget *>().isEmpty());

    auto *denoiseTip = child<QWidget>("videoDenoiser_btn");
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(denoiseTip, &enter);
    QTRY_VERIFY(m_page->findChild<OvBubbleWidget *>());
    // Line breaks are removed before comparing, so the check does not depend on where the tip is
    // wrapped.
    QCOMPARE(m_page->findChild<OvBubbleWidget *>()->textLabel()->text().remove(QLatin1Char('\n')),
             QStringLiteral("实时降低视频画面噪声，使画面更清晰"));
    QCoreApplication::sendEvent(denoiseTip, &leave);
    QTRY_VERIFY(m_page->findChildren<OvBubbleWidget *>().isEmpty());

    QList<int> manual;
    connect(m_page.get(), &VideoSettingsPage::clickMediaManual, this,
            [&manual](OvMediaManualType type) { manual << type; });
    QTest::mouseClick(child<QLabel>("label_videoManualSetting"), Qt::LeftButton);
    QCOMPARE(manual, QList<int>{OvMediaManualVideo});
}

void TestVideoSettingsPage::destructionStopsARunningCamera()
{
    makePage();
    showAndSettle();
    // Tells the fake that its camera is still open, so that the destructor has something to stop.
    m_engine->cameraClosed = false;
    m_engine->takeRequests();
    QStringList seen;
    // The engine's own log cannot be asked for once the page is gone, so the calls are written to
    // a list that outlives it.
    m_engine->journal = &seen;
    m_page.reset();
    // Destruction makes just these two calls, in this order, and not the full sequence of a hide.
    QCOMPARE(seen, (QStringList{"stopCamera 1", "recycle"}));
}

void TestVideoSettingsPage::pageAtItsSize()
{
    makePage();
    showAndSettle();
    QCOMPARE(m_page->size(), QSize(688, 518));
    QCOMPARE(child<QWidget>("frame_gl")->height(), 365);
    QCOMPARE(child<QWidget>("cb_camera")->height(), 32);
    QCOMPARE(comboTexts(child<QComboBox>("comboBox_lightadjust")), (QStringList{"自动", "手动"}));
    // A language change refills the texts. The camera order has to survive it, and the mode box
    // must end up with two entries again, not four.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(m_page.get(), &change);
    QCOMPARE(comboTexts(child<QComboBox>("cb_camera")),
             (QStringList{"Desk Camera", "Integrated Camera", "HD Webcam"}));
    QCOMPARE(comboTexts(child<QComboBox>("comboBox_lightadjust")), (QStringList{"自动", "手动"}));
    QTRY_VERIFY(cellLaidIn());
    // A picture is saved only when this variable names a folder; nothing is checked against it.
    const QString folder = qEnvironmentVariable("TAMARO_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        m_page->grab().save(folder + QStringLiteral("/videosettingspage_fake.png"));
}

// The test class is declared in a .cpp file, so its moc file has to be included here for Q_OBJECT
// to link.
TAMARO_TEST_MAIN(TestVideoSettingsPage)
#include "tst_videosettingspage.moc"
