// The video page's denoise and low-light rows, its camera-off default and mode 2, offscreen: what the page
// sends and stores when it is built, the rows' states and requests, the digital human's override and the
// cloud's default.

#include "fakevideosettingsengine.h"
#include "testenvironment.h"

#include <cachekeys.h>
#include <ovaivideomanager.h>
#include <ovbubblewidget.h>
#include <ovcache.h>
#include <ovlineeditdropbox.h>
#include <ovslider.h>
#include <ovvideosettingspage.h>
#include <svgcheckbox.h>

#include <QLabel>
#include <QtTest>

#include <memory>

namespace {
// The cache is switched to this user in init(), so the keys the tests write and read belong to
// this id.
constexpr qint32 optionsUserId = 5505;
} // namespace

// A test seeds OvCache first, then builds the page with makePage(), because the page reads the
// stored options while it is being built. The fake engine records requests as text, and
// takeRequests() hands them over and starts afresh, so a test drains the build's requests before
// it checks a single action. In "light 1 1 70" the numbers are the switch, the mode and the level;
// the denoise text has the same shape, but only its first number changes here.
class TestOvVideoImageOptions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void buildSendsAndStoresTheDefaults();
    void buildAppliesTheStoredOptions();
    void lowLightRowFollowsItsChoices_data();
    void lowLightRowFollowsItsChoices();
    void sliderWhileSwitchedOffStillSends();
    void denoiseClickIsStoredAndSent();
    void modeBoxIgnoresOtherSenders();
    void digitalHumanOverridesTheOptions();
    void cameraOffDefault_data();
    void cameraOffDefault();
    void meetingModeShowsOnlyTheCamera();
    void advancedLinkAsksForTheVideoSection();
    void troubleshootingTipsShowWhilePointed();

private:
    void makePage(int mode = 1);
    template <typename T> T *child(const char *name) const
    {
        // findChild matches both the object name and the type and gives null when either differs.
        // Callers use the result unchecked, so these strings must stay in step with the page's
        // object names.
        return m_page->findChild<T *>(QLatin1String(name));
    }
    SvgCheckBox *check(const char *name) const { return child<SvgCheckBox>(name); }
    void click(const char *name)
    {
        SvgCheckBox *box = check(name);
        // Clicks 6 pixels in from the left edge at half height, instead of the widget's centre,
        // which is where mouseClick aims by default.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }
    // isVisibleTo(page) tells whether the widget would show if the page did, so this also works in
    // tests that never call show(). All three widgets must be shown for true; a false result only
    // proves that at least one is hidden.
    bool levelShown() const
    {
        return child<OvSlider>("Slider_lightadjust")->isVisibleTo(m_page.get()) &&
               child<QWidget>("darkIcon")->isVisibleTo(m_page.get()) &&
               child<QWidget>("lightIcon")->isVisibleTo(m_page.get());
    }
    bool modeShown() const
    {
        return child<OvLineEditDropBox>("comboBox_lightadjust")->isVisibleTo(m_page.get());
    }

    // Handed to the page in makePage() and not deleted by this class. It is valid only between
    // makePage() and cleanup().
    FakeVideoSettingsEngine *m_engine = nullptr;
    std::unique_ptr<OvVideoSettingsPage> m_page;
};

void TestOvVideoImageOptions::initTestCase()
{
    useTemporaryHome();
}

void TestOvVideoImageOptions::init()
{
    OvCache *cache = OvCache::instance();
    cache->setUser(optionsUserId);
    // Runs before each test function and each data row, so values stored by an earlier one cannot
    // pass for defaults. Tests that need a stored value set it after this.
    cache->removeKeys({cacheKeyVideoDenoising(), cacheKeyVideoLightAdjustSwitch(), cacheKeyVideoLightAdjust(),
                       cacheKeyVideoLightAdjustLevel(), cacheKeyCameraMuteDefault()});
}

void TestOvVideoImageOptions::cleanup()
{
    // The page goes first, while the engine pointer is still set; a new pair is made by the next
    // makePage().
    m_page.reset();
    m_engine = nullptr;
}

void TestOvVideoImageOptions::makePage(int mode)
{
    m_engine = new FakeVideoSettingsEngine;
    m_page = std::make_unique<OvVideoSettingsPage>(mode, nullptr, m_engine);
}

void TestOvVideoImageOptions::buildSendsAndStoresTheDefaults()
{
    makePage();
    const QStringList sent = m_engine->takeRequests();
    // The denoise request is expected exactly twice during the build, while the light request may
    // come any number of times as long as it always carries the same values.
    QCOMPARE(sent.filter(QStringLiteral("denoise")), QStringList({"denoise 0 0 50", "denoise 0 0 50"}));
    // Without this check the loop below would pass on an empty list.
    QVERIFY(!sent.filter(QStringLiteral("light")).isEmpty());
    for (const QString &request : sent.filter(QStringLiteral("light")))
        QCOMPARE(request, QStringLiteral("light 0 0 50"));
    OvCache *cache = OvCache::instance();
    QVERIFY(cache->contains(cacheKeyVideoDenoising()));
    // The fallback is the opposite of the expected value, so a key that was never stored fails the
    // comparison. The level below does the same with 0 against 50.
    QCOMPARE(cache->getBool(cacheKeyVideoDenoising(), true), false);
    QCOMPARE(cache->getInt32(cacheKeyVideoLightAdjustLevel(), 0), 50);
    QVERIFY(!modeShown());
    QVERIFY(!levelShown());
}

void TestOvVideoImageOptions::buildAppliesTheStoredOptions()
{
    OvCache *cache = OvCache::instance();
    cache->set(true, cacheKeyVideoDenoising());
    cache->set(true, cacheKeyVideoLightAdjustSwitch());
    cache->set(qint32(1), cacheKeyVideoLightAdjust());
    cache->set(qint32(70), cacheKeyVideoLightAdjustLevel());
    makePage();
    const QStringList sent = m_engine->takeRequests();
    // Only the last request of each kind counts, since that is the state the engine is left in
    // once the build is over.
    QCOMPARE(sent.filter(QStringLiteral("denoise")).last(), QStringLiteral("denoise 1 0 50"));
    QCOMPARE(sent.filter(QStringLiteral("light")).last(), QStringLiteral("light 1 1 70"));
    QVERIFY(check("check_videodenoising")->isChecked());
    QVERIFY(check("check_lightadjust")->isChecked());
    QCOMPARE(child<OvSlider>("Slider_lightadjust")->value(), 70);
    QCOMPARE(child<OvLineEditDropBox>("comboBox_lightadjust")->text(), QStringLiteral("手动"));
    QVERIFY(modeShown());
    QVERIFY(levelShown());
}

void TestOvVideoImageOptions::lowLightRowFollowsItsChoices_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("sliderShown");
    QTest::addColumn<QString>("sent");
    // Columns are the index picked in the mode box, whether the level slider then shows, and the
    // request that the pick must send.
    QTest::newRow("自动") << 0 << false << "light 1 0 50";
    QTest::newRow("手动") << 1 << true << "light 1 1 50";
}

void TestOvVideoImageOptions::lowLightRowFollowsItsChoices()
{
    QFETCH(int, mode);
    QFETCH(bool, sliderShown);
    QFETCH(QString, sent);
    makePage();
    m_page->show();
    m_engine->takeRequests();
    click("check_lightadjust");
    // With nothing stored, switching on gives mode 0 and level 50, and mode 0 keeps the slider
    // hidden.
    QCOMPARE(m_engine->takeRequests(), QStringList({"light 1 0 50"}));
    QVERIFY(modeShown());
    QVERIFY(!levelShown());
    auto *modes = child<OvLineEditDropBox>("comboBox_lightadjust");
    // The signal is emitted directly with an empty text, so the mode can only come from the index.
    // In the first row the index is the mode already in use, and a request is still expected.
    emit modes->sigItemClick(QString(), mode);
    QCOMPARE(m_engine->takeRequests(), QStringList({sent}));
    QCOMPARE(levelShown(), sliderShown);
    QCOMPARE(OvCache::instance()->getInt32(cacheKeyVideoLightAdjust(), -1), mode);
    // Off hides the whole row and keeps the mode.
    click("check_lightadjust");
    // For mode 1 this reads "light 0 1 50": only the switch drops to 0, while mode and level stay.
    QCOMPARE(m_engine->takeRequests(), QStringList({QStringLiteral("light 0 %1 50").arg(mode)}));
    QVERIFY(!modeShown());
    QVERIFY(!levelShown());
    QCOMPARE(OvCache::instance()->getBool(cacheKeyVideoLightAdjustSwitch(), true), false);
}

void TestOvVideoImageOptions::sliderWhileSwitchedOffStillSends()
{
    // Only the mode is stored, so the switch stays off and the level starts at 50. Moving the
    // slider to 80 must then send "light 0 1 80" and store 80 even though the row is hidden.
    OvCache::instance()->set(qint32(1), cacheKeyVideoLightAdjust());
    makePage();
    m_engine->takeRequests();
    child<OvSlider>("Slider_lightadjust")->setValue(80);
    QCOMPARE(m_engine->takeRequests(), QStringList({"light 0 1 80"}));
    QCOMPARE(OvCache::instance()->getInt32(cacheKeyVideoLightAdjustLevel(), 0), 80);
}

void TestOvVideoImageOptions::denoiseClickIsStoredAndSent()
{
    makePage();
    m_page->show();
    m_engine->takeRequests();
    click("check_videodenoising");
    QCOMPARE(m_engine->takeRequests(), QStringList({"denoise 1 0 50"}));
    QCOMPARE(OvCache::instance()->getBool(cacheKeyVideoDenoising(), false), true);
}

void TestOvVideoImageOptions::modeBoxIgnoresOtherSenders()
{
    makePage();
    m_engine->takeRequests();
    // A direct call has no sender; the camera box is another sender.
    m_page->onComboActivated(QStringLiteral("手动"), 1);
    // The test makes this connection itself so that sender() inside the slot is the camera box.
    // Index 1 would be a valid low-light mode, so only the sender tells the two boxes apart.
    connect(child<OvLineEditDropBox>("ovcb_camera"), &OvLineEditDropBox::sigItemClick, m_page.get(),
            &OvVideoSettingsPage::onComboActivated);
    emit child<OvLineEditDropBox>("ovcb_camera")->sigItemClick(QString(), 1);
    // Filtered to light requests because picking a camera may send others. The key check below
    // also shows that the build does not store a mode by itself.
    QVERIFY(m_engine->takeRequests().filter(QStringLiteral("light")).isEmpty());
    QVERIFY(!OvCache::instance()->contains(cacheKeyVideoLightAdjust()));
}

void TestOvVideoImageOptions::digitalHumanOverridesTheOptions()
{
    OvCache *cache = OvCache::instance();
    cache->set(true, cacheKeyVideoDenoising());
    cache->set(true, cacheKeyVideoLightAdjustSwitch());
    cache->set(qint32(1), cacheKeyVideoLightAdjust());
    cache->set(qint32(70), cacheKeyVideoLightAdjustLevel());
    makePage();
    m_page->show();
    m_engine->takeRequests();
    OvAIVideoManager *aiVideo = OvAIVideoManager::instance();
    emit aiVideo->onDigitalHumaStateChanged(true);
    // The order is part of the check: denoise first, then light. The stored mode 1 is still sent,
    // but switch and level go out as 0 although the cache holds on and 70.
    QCOMPARE(m_engine->takeRequests(), QStringList({"denoise 0 0 50", "light 0 1 0"}));
    QVERIFY(!check("check_videodenoising")->isEnabled());
    QVERIFY(!check("check_lightadjust")->isChecked());
    QVERIFY(!child<QWidget>("videoDenoiser_btn")->isVisible());
    QVERIFY(!modeShown());
    // The keys are the user's: untouched, and sent again when the digital human ends.
    QCOMPARE(cache->getBool(cacheKeyVideoDenoising(), false), true);
    QCOMPARE(cache->getInt32(cacheKeyVideoLightAdjustLevel(), 0), 70);
    emit aiVideo->onDigitalHumaStateChanged(false);
    // These values come back from the cache, which is why the override must not write its own
    // zeros there.
    QCOMPARE(m_engine->takeRequests(), QStringList({"denoise 1 0 50", "light 1 1 70"}));
    QVERIFY(check("check_videodenoising")->isEnabled());
    QVERIFY(check("check_videodenoising")->isChecked());
    QVERIFY(levelShown());
}

void TestOvVideoImageOptions::cameraOffDefault_data()
{
    QTest::addColumn<QString>("cloudDefault");
    QTest::addColumn<int>("stored"); // -1 none
    QTest::addColumn<bool>("checked");
    // A stored choice wins over the cloud in both directions; the cloud's value counts only when
    // no key exists.
    QTest::newRow("cloud on, nothing stored") << "true" << -1 << true;
    QTest::newRow("cloud off, nothing stored") << "false" << -1 << false;
    QTest::newRow("cloud on, user chose off") << "true" << 0 << false;
    QTest::newRow("cloud off, user chose on") << "false" << 1 << true;
}

void TestOvVideoImageOptions::cameraOffDefault()
{
    QFETCH(QString, cloudDefault);
    QFETCH(int, stored);
    QFETCH(bool, checked);
    // For -1 the key stays absent, as init() left it.
    if (stored >= 0)
        OvCache::instance()->set(stored == 1, cacheKeyCameraMuteDefault());
    makePage();
    m_page->show();
    m_page->onCloudConfigChanged({{QStringLiteral("showVideoSettings"), QStringLiteral("true")},
                                  {QStringLiteral("videoMuteDefault"), cloudDefault}});
    QCOMPARE(check("checkBox_video")->isChecked(), checked);
    // Neither the build, a show nor the cloud stores the user's choice.
    m_page->hide();
    m_page->show();
    QCOMPARE(OvCache::instance()->contains(cacheKeyCameraMuteDefault()), stored >= 0);
    const bool before = check("checkBox_video")->isChecked();
    click("checkBox_video");
    QVERIFY(OvCache::instance()->contains(cacheKeyCameraMuteDefault()));
    // The fallback is the state before the click and the expected value its opposite, so this
    // holds only if the click really stored the new state.
    QCOMPARE(OvCache::instance()->getBool(cacheKeyCameraMuteDefault(), before), !before);
    m_page->onCloudConfigChanged({{QStringLiteral("showVideoSettings"), QStringLiteral("false")}});
    // isHidden() is true only when the box itself was hidden, so a hidden parent would not satisfy
    // this.
    QVERIFY(check("checkBox_video")->isHidden());
}

void TestOvVideoImageOptions::meetingModeShowsOnlyTheCamera()
{
    makePage(2);
    m_page->show();
    // isVisible() needs the page and every parent in between to be shown, hence the show() above.
    QVERIFY(child<QWidget>("ovcb_camera")->isVisible());
    QVERIFY(check("check_camera_mirror")->isVisible());
    QVERIFY(child<QWidget>("frame_gl")->isVisible());
    QVERIFY(!child<QWidget>("widget_home")->isVisible());
    QVERIFY(!check("checkBox_video")->isVisible());
    // The stored options still reach the engine.
    QVERIFY(!m_engine->takeRequests().filter(QStringLiteral("light")).isEmpty());
}

void TestOvVideoImageOptions::advancedLinkAsksForTheVideoSection()
{
    makePage();
    m_page->show();
    QList<int> asked;
    connect(m_page.get(), &OvVideoSettingsPage::clickMediaManual, this,
            [&asked](OvMediaManualType type) { asked.append(type); });
    QTest::mouseClick(child<QLabel>("label_videoManualSetting"), Qt::LeftButton);
    // Comparing the whole list also checks that one click emits the signal just once.
    QCOMPARE(asked, QList<int>({OvMediaManualVideo}));
    QCOMPARE(child<QLabel>("label_videoManualSetting")->width(), 60);
}

void TestOvVideoImageOptions::troubleshootingTipsShowWhilePointed()
{
    makePage();
    m_page->show();
    auto *label = child<QLabel>("label_troubleshooting");
    // The bubble is created by the click, not during the build.
    QVERIFY(!m_page->findChild<OvBubbleWidget *>());
    QTest::mouseClick(label, Qt::LeftButton);
    auto *tips = m_page->findChild<OvBubbleWidget *>();
    QVERIFY(tips);
    QVERIFY(tips->isVisible());
    // Above the label, centred on it.
    const QPoint labelTop = label->mapToGlobal(QPoint(0, 0));
    // QRect::bottom() is the last row inside the rectangle, so 1 is added to get the edge. That
    // edge lies 8 pixels below the label's top: with the label at y 400, bottom() is 407.
    QCOMPARE(tips->geometry().bottom() + 1, labelTop.y() + 8);
    // One pixel of slack covers the integer halving of odd widths.
    QVERIFY(qAbs(tips->geometry().center().x() - (labelTop.x() + label->width() / 2)) <= 1);
    // QPointer turns null when the object is destroyed, so the check below waits for deletion, not
    // just hiding. QTRY_VERIFY keeps the event loop running meanwhile, which a deferred delete
    // needs.
    QPointer<OvBubbleWidget> gone(tips);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(label, &leave);
    QTRY_VERIFY(!gone);
}

// The moc include after this is needed because the Q_OBJECT class is defined in a .cpp file.
TAMARO_TEST_MAIN(TestOvVideoImageOptions)
#include "tst_ovvideoimageoptions.moc"
