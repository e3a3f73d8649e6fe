// The general page: what each mode shows and how tall the share section is, where each choice goes (the
// engine, the store, the meeting windows' named events), the energy-saving mode and the language choice.

#include "settingsfixture.h"

#include <aifacemanager.h>
#include <applanguage.h>
#include <cachekeys.h>
#include <ovawakeevent.h>
#include <ovcommonsettingspage.h>
#include <ovlineeditdropbox.h>
#include <ovsettingspresenter.h>
#include <quickapplication.h>
#include <svgcheckbox.h>
#include <svgradiobutton.h>

#include <QScrollArea>
#include <QtTest>

#include <memory>

namespace {
// The page's published events, as the meeting windows receive them.
class PageEventRecorder : public QObject
{
    Q_OBJECT
public:
    // Subscribes to each event by name. Every name here has an on_ slot of the same name below; a
    // new event needs both, or it will not show up in the list.
    PageEventRecorder()
    {
        for (const char *name : {"sigToolBarAlwaysShow", "sigSpeakerToolbar", "sigDualWindowDisplayChanged",
                                 "sigAudioCaptureWhenShare"})
            QuickApplication::subscibeEvent(this, QByteArray(name), -1);
    }
    // Takes the recorder off the bus before it is gone, so no later event is sent to a destroyed
    // object.
    ~PageEventRecorder() override { QuickApplication::UnsubscribeEvent(this); }

    QStringList events;

    // Published events reach the recorder through Qt's event queue, so tests call
    // sendPostedEvents() before reading the list. What the dispatcher does not take goes on to
    // QObject.
    bool event(QEvent *event) override
    {
        return QuickApplication::dispatchEvent(this, event) || QObject::event(event);
    }

public slots:
    void on_sigToolBarAlwaysShow(bool on) { add("sigToolBarAlwaysShow", on); }
    void on_sigSpeakerToolbar(bool on) { add("sigSpeakerToolbar", on); }
    void on_sigDualWindowDisplayChanged(bool on) { add("sigDualWindowDisplayChanged", on); }
    void on_sigAudioCaptureWhenShare(bool on) { add("sigAudioCaptureWhenShare", on); }

private:
    // The bool is formatted as a number, giving entries such as "sigSpeakerToolbar 1". Tests build
    // their expected text in the same way.
    void add(const char *name, bool on)
    {
        events.append(QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(on));
    }
};

// Catches the language requests posted to the application object.
class LanguageRequests : public QObject
{
public:
    // Watches the application object for as long as this object lives; the destructor takes the
    // filter off again, so it must not outlive the test that made it.
    LanguageRequests() { qApp->installEventFilter(this); }
    ~LanguageRequests() override { qApp->removeEventFilter(this); }
    QStringList codes;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The type is checked before the cast, as static_cast does not check it at run time.
        // Returning true keeps the request from the application, so a test can ask for a language
        // without the request being carried out.
        if (watched == qApp && int(event->type()) == OvLangEvent::kType) {
            codes.append(static_cast<OvLangEvent *>(event)->language());
            return true;
        }
        return false;
    }
};

// Maps language codes to the names offered to the user. The language test chooses by name and
// expects the code, for example "English" to "en_US".
const QMap<QString, QString> languageNames = {{QStringLiteral("en_US"), QStringLiteral("English")},
                                              {QStringLiteral("zh_CN"), QStringLiteral("中文（简体）")},
                                              {QStringLiteral("zh_TW"), QStringLiteral("中文（繁體）")}};
} // namespace

// A test first adjusts the store that init() has reset, then starts the fixture's fake engine and
// builds the page, which reads the stored choices in its constructor. Clicks are then checked in
// up to three places: the calls recorded by the engine, the store, and the events published to the
// meeting windows. QObject has to stay the first base class, as moc requires.
class TestOvCommonSettingsPage : public QObject, public SettingsFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void sectionsFollowModeAndEnterprise_data();
    void sectionsFollowModeAndEnterprise();
    void separateWindowRowsFollowTheBox();
    void boxesReachTheirTarget_data();
    void boxesReachTheirTarget();
    void constructionAppliesStoredChoices();
    void showingReadsTheChoicesAgain();
    void computerSoundKeepsTheOtherShareOptions_data();
    void computerSoundKeepsTheOtherShareOptions();
    void energySavingEventChecksTheBoxAndReachesTheEngineLater();
    void faceChoicesReachTheFaceManager();
    void languageChoice_data();
    void languageChoice();
    void shareSwitchHidesTheSection();
    void scrollBarOnlyUnderThePointer();

private:
    std::unique_ptr<OvCommonSettingsPage> makePage(int mode);
    SvgCheckBox *box(const char *name) const { return m_page->findChild<SvgCheckBox *>(QLatin1String(name)); }
    QWidget *part(const char *name) const { return m_page->findChild<QWidget *>(QLatin1String(name)); }
    void resetStore();

    // Owned by the test, not by the page: makePage() creates it and cleanup() deletes it. A second
    // makePage() within one test would overwrite the pointer, so each test calls it once.
    OvSettingsPresenter *m_presenter = nullptr;
    std::unique_ptr<OvCommonSettingsPage> m_page;
};

void TestOvCommonSettingsPage::initTestCase()
{
    setSupportedAppLanguages(languageNames);
}

void TestOvCommonSettingsPage::init()
{
    resetStore();
}

// Takes things down in the reverse order of their making: the page holds the presenter, and the
// presenter was given the adaptor. The language is put back because it outlasts the page, and a
// row in English would otherwise change what the next test sees.
void TestOvCommonSettingsPage::cleanup()
{
    m_page.reset();
    delete m_presenter;
    m_presenter = nullptr;
    stopAdaptor();
    setCurrentAppLanguage(QStringLiteral("zh_CN"));
}

// Writes a fixed value for each option instead of removing the keys, so the tests do not depend on
// the page's defaults. The user is set first so that the values go to this test's user.
void TestOvCommonSettingsPage::resetStore()
{
    OvCache::instance()->setUser(settingsUserId);
    OvCache *cache = OvCache::instance();
    cache->set(true, cacheKeyEnterSound());
    cache->set(true, cacheKeyShowSpeakerName());
    cache->set(true, cacheKeyAlwaysShowToolbar());
    cache->set(false, cacheKeyDualWindow());
    cache->set(qint32(0), cacheKeyShareContentOptions());
    cache->set(false, cacheKeyVideoContentEnhance());
    cache->set(false, cacheKeyMultiShareWindow());
    cache->set(false, cacheKeyEchoLocalShareWindow());
    cache->set(false, cacheKeyPerModeState());
    cache->set(false, cacheKeyPerModeUserHaveBeenChecked());
}

// Builds the presenter on the fixture's adaptor and the page on the presenter. Tests call
// startEngine() before this, and any stored value the page should start with has to be in place by
// then.
std::unique_ptr<OvCommonSettingsPage> TestOvCommonSettingsPage::makePage(int mode)
{
    m_presenter = new OvSettingsPresenter(m_adaptor.get(), nullptr);
    return std::make_unique<OvCommonSettingsPage>(mode, nullptr, m_presenter);
}

// The share section starts at 88. Outside a meeting, English adds 20, a permitted separate window
// adds 30 and switching it on adds another 30: permitted, on and English makes 88 + 20 + 30 + 30 =
// 168. In a meeting none of this counts and the height stays 88.
void TestOvCommonSettingsPage::sectionsFollowModeAndEnterprise_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("permitted");
    QTest::addColumn<bool>("separateOn");
    QTest::addColumn<bool>("callRows");
    QTest::addColumn<bool>("separateRow");
    QTest::addColumn<int>("height");
    QTest::newRow("meeting") << 2 << "zh_CN" << true << true << false << false << 88;
    QTest::newRow("meeting, English") << 2 << "en_US" << true << false << false << false << 88;
    QTest::newRow("not permitted") << 1 << "zh_CN" << false << false << true << false << 88;
    QTest::newRow("not permitted, English") << 1 << "en_US" << false << false << true << false << 108;
    QTest::newRow("permitted, off") << 1 << "zh_CN" << true << false << true << true << 118;
    QTest::newRow("permitted, off, English") << 1 << "en_US" << true << false << true << true << 138;
    QTest::newRow("permitted, on") << 1 << "zh_CN" << true << true << true << true << 148;
    QTest::newRow("permitted, on, English") << 1 << "en_US" << true << true << true << true << 168;
}

void TestOvCommonSettingsPage::sectionsFollowModeAndEnterprise()
{
    QFETCH(int, mode);
    QFETCH(QString, language);
    QFETCH(bool, permitted);
    QFETCH(bool, separateOn);
    QFETCH(bool, callRows);
    QFETCH(int, height);
    setCurrentAppLanguage(language);
    OvCache::instance()->set(separateOn, cacheKeyMultiShareWindow());
    startEngine(QString(), permitted);
    m_page = makePage(mode);
    // The page is never shown in this test. isHidden() tells whether the widget itself was hidden,
    // whereas isVisible() would be false for all of them here.
    QCOMPARE(!box("cb_recall")->isHidden(), callRows);
    QCOMPARE(!box("cb_enter_sound")->isHidden(), callRows);
    QCOMPARE(!part("widget_6")->isHidden(), callRows);
    QCOMPARE(!box("eb_showRometeFace")->isHidden(), mode == 2);
    // QTEST reads the expected value from the column of that name, which is why separateRow is not
    // fetched above.
    QTEST(!part("widget_share")->isHidden(), "separateRow");
    // The local echo row needs all three: not in a meeting, permitted by the enterprise and
    // switched on.
    QCOMPARE(!part("widget_localshareview")->isHidden(), mode != 2 && permitted && separateOn);
    QCOMPARE(part("widget_share_content")->maximumHeight(), height);
    // The height function must agree with the widget, so a change to one without the other shows
    // up here.
    QCOMPARE(commonShareSectionHeight(mode, language == QLatin1String("en_US"), permitted, separateOn),
             height);
}

// Follows the height through the steps: 88 without permission, 118 once the enterprise permits the
// separate window, 148 with the box checked and 118 again after unchecking.
void TestOvCommonSettingsPage::separateWindowRowsFollowTheBox()
{
    OvCache::instance()->set(true, cacheKeyEchoLocalShareWindow());
    startEngine(QString(), false);
    m_page = makePage(1);
    QCOMPARE(part("widget_share_content")->maximumHeight(), 88);
    // The enterprise's switch arrives with the client configuration.
    RookSDK::OvClientConfigResult config;
    config.enterpriseConfig.independentShareWindow = true;
    m_engine->callbacks()->onClientConfigResult(config);
    deliver();
    QVERIFY(!part("widget_share")->isHidden());
    QCOMPARE(part("widget_share_content")->maximumHeight(), 118);
    box("cb_share_multi_window")->click();
    QVERIFY(OvCache::instance()->getBool(cacheKeyMultiShareWindow(), false));
    QVERIFY(!part("widget_localshareview")->isHidden());
    QCOMPARE(part("widget_share_content")->maximumHeight(), 148);
    // The echo was stored as on at the start and shows as such once its row appears, so the
    // clearing below is a real change.
    QVERIFY(box("cb_share_echo_local_content")->isChecked());
    // Unchecking takes the local echo with it.
    box("cb_share_multi_window")->click();
    QVERIFY(part("widget_localshareview")->isHidden());
    QCOMPARE(part("widget_share_content")->maximumHeight(), 118);
    QVERIFY(!box("cb_share_echo_local_content")->isChecked());
    QVERIFY(!OvCache::instance()->getBool(cacheKeyEchoLocalShareWindow(), true));
}

// An empty column means that the target is not checked for that box. Computer sound has no store
// key here because it is kept as one bit among the share options, which has its own test.
void TestOvCommonSettingsPage::boxesReachTheirTarget_data()
{
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("engineCall");
    QTest::addColumn<QString>("storeKey");
    QTest::addColumn<QString>("event");
    QTest::newRow("no disturb in call") << "cb_no_disturb_in_call"
                                        << "setNoDisturbInCall"
                                        << ""
                                        << "";
    QTest::newRow("recall") << "cb_recall"
                            << "setEnableCallRecovery"
                            << ""
                            << "";
    QTest::newRow("no disturb hosting") << "cb_hostMeeting_noDisturb"
                                        << "setNoDisturbInHosting"
                                        << ""
                                        << "";
    QTest::newRow("enter sound") << "cb_enter_sound"
                                 << "" << cacheKeyEnterSound() << "";
    QTest::newRow("speaker name") << "cb_showSpeakerName"
                                  << "" << cacheKeyShowSpeakerName() << "sigSpeakerToolbar";
    QTest::newRow("toolbar") << "cb_alwaysShowToolbar"
                             << "" << cacheKeyAlwaysShowToolbar() << "sigToolBarAlwaysShow";
    QTest::newRow("dual window") << "cb_dual_window"
                                 << "" << cacheKeyDualWindow() << "sigDualWindowDisplayChanged";
    QTest::newRow("enhance") << "cb_share_enhance"
                             << "setRemoteContentSharpenEnabled" << cacheKeyVideoContentEnhance() << "";
    QTest::newRow("energy saving") << "cb_lowPerMode"
                                   << "setLowPerfMode" << cacheKeyPerModeState() << "";
    QTest::newRow("computer sound") << "cb_share_capture_audio"
                                    << ""
                                    << ""
                                    << "sigAudioCaptureWhenShare";
}

void TestOvCommonSettingsPage::boxesReachTheirTarget()
{
    QFETCH(QString, boxName);
    QFETCH(QString, engineCall);
    QFETCH(QString, storeKey);
    QFETCH(QString, event);
    startEngine();
    m_page = makePage(1);
    PageEventRecorder events;
    m_engine->clearCalls();
    SvgCheckBox *checkBox = m_page->findChild<SvgCheckBox *>(boxName);
    const bool before = checkBox->isChecked();
    // Two clicks, to the opposite state and back, so each box is tried in both directions whatever
    // state it starts in. A box that starts checked is expected to report false, then true.
    for (const bool expected : {!before, before}) {
        checkBox->click();
        // Events published by the click are still queued; delivering them here puts them in the
        // recorder before it is read.
        QCoreApplication::sendPostedEvents();
        if (!engineCall.isEmpty()) {
            const QVector<FakeCall> calls = m_engine->callsNamed(engineCall);
            QVERIFY(!calls.isEmpty());
            // Calls from the first pass are still in the record, so only the last one belongs to
            // this click.
            QCOMPARE(calls.last().args.first().toBool(), expected);
        }
        if (!storeKey.isEmpty())
            QCOMPARE(OvCache::instance()->getBool(storeKey, !expected), expected);
        if (!event.isEmpty())
            QCOMPARE(events.events.last(), QStringLiteral("%1 %2").arg(event).arg(expected));
    }
    // A click on this box also leaves a mark that the user has chosen, and the mark stays after
    // the second click turns the mode off again.
    if (boxName == QLatin1String("cb_lowPerMode"))
        QVERIFY(OvCache::instance()->getBool(cacheKeyPerModeUserHaveBeenChecked(), false));
}

void TestOvCommonSettingsPage::constructionAppliesStoredChoices()
{
    OvCache::instance()->set(true, cacheKeyVideoContentEnhance());
    OvCache::instance()->set(false, cacheKeyShowSpeakerName());
    startEngine();
    // Made before the page, unlike in the click test, because the events of interest are published
    // during construction.
    PageEventRecorder events;
    m_page = makePage(1);
    QCoreApplication::sendPostedEvents();
    // The engine follows the stored enhancement at once; a stored true is published as the box turns on.
    QCOMPARE(m_engine->callsNamed(QStringLiteral("setRemoteContentSharpenEnabled")).size(), 1);
    QVERIFY(events.events.contains(QStringLiteral("sigToolBarAlwaysShow 1")));
    // The speaker name was stored as off, and an option that is off must not be announced as on.
    QVERIFY(!events.events.contains(QStringLiteral("sigSpeakerToolbar 1")));
    QVERIFY(!box("cb_showSpeakerName")->isChecked());
    QVERIFY(box("cb_share_enhance")->isChecked());
}

// The device settings and two stored values change after the page was built, so the boxes can be
// right at the end only if showing reads both sources again.
void TestOvCommonSettingsPage::showingReadsTheChoicesAgain()
{
    startEngine();
    m_page = makePage(1);
    RookSDK::OvDeviceConfigResult device;
    device.noDisturbInCall = true;
    device.callRecovery = true;
    m_engine->callbacks()->onDeviceConfigResult(device);
    deliver();
    OvCache::instance()->set(true, cacheKeyDualWindow());
    // 1 is the computer sound's bit in the share options, so its box must come up checked.
    OvCache::instance()->set(qint32(1), cacheKeyShareContentOptions());
    // Leaves only the calls made by showing, so that exactly one can be asked for below.
    m_engine->clearCalls();
    m_page->show();
    // The boxes the page sets itself tell the engine again.
    QCOMPARE(m_engine->callsNamed(QStringLiteral("setNoDisturbInCall")).size(), 1);
    QVERIFY(m_engine->callsNamed(QStringLiteral("setNoDisturbInCall")).first().args.first().toBool());
    QVERIFY(box("cb_no_disturb_in_call")->isChecked());
    QVERIFY(box("cb_recall")->isChecked());
    // The device result set only two of its fields, so this box must stay off and not follow its
    // neighbours.
    QVERIFY(!box("cb_hostMeeting_noDisturb")->isChecked());
    QVERIFY(box("cb_dual_window")->isChecked());
    QVERIFY(box("cb_share_capture_audio")->isChecked());
}

// Computer sound is the lowest bit and a click flips it alone: 0b1110 (14) becomes 0b1111 (15),
// and 0b1011 (11) becomes 0b1010 (10). Writing a plain 0 or 1 would lose the other options.
void TestOvCommonSettingsPage::computerSoundKeepsTheOtherShareOptions_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("afterClick");
    QTest::newRow("other options kept when checked") << 0b1110 << 0b1111;
    QTest::newRow("other options kept when unchecked") << 0b1011 << 0b1010;
    QTest::newRow("nothing else") << 0 << 1;
}

void TestOvCommonSettingsPage::computerSoundKeepsTheOtherShareOptions()
{
    QFETCH(int, stored);
    QFETCH(int, afterClick);
    OvCache::instance()->set(qint32(stored), cacheKeyShareContentOptions());
    startEngine();
    m_page = makePage(1);
    QCOMPARE(box("cb_share_capture_audio")->isChecked(), bool(stored & 1));
    box("cb_share_capture_audio")->click();
    // The fallback of -1 matches no expected result, so a missing value cannot pass.
    QCOMPARE(OvCache::instance()->getInt32(cacheKeyShareContentOptions(), -1), afterClick);
}

// The event changes the box and the store at once, while the engine hears of it after a delay. The
// test checks both moments: no call right after the event, then a call with true.
void TestOvCommonSettingsPage::energySavingEventChecksTheBoxAndReachesTheEngineLater()
{
    startEngine();
    m_page = makePage(1);
    // The construction's own delayed hand-over first: the stored off.
    QTRY_VERIFY_WITH_TIMEOUT(!m_engine->callsNamed(QStringLiteral("setLowPerfMode")).isEmpty(), 5000);
    QCOMPARE(m_engine->callsNamed(QStringLiteral("setLowPerfMode")).last().args.first().toBool(), false);
    // The delayed call from construction has arrived by now. Clearing it means that the next one
    // found can only come from the event.
    m_engine->clearCalls();
    QuickApplication::publishEvent(QByteArrayLiteral("sigLowPerfMode"), 0, true);
    QCoreApplication::sendPostedEvents();
    QVERIFY(box("cb_lowPerMode")->isChecked());
    QVERIFY(OvCache::instance()->getBool(cacheKeyPerModeState(), false));
    QVERIFY(m_engine->callsNamed(QStringLiteral("setLowPerfMode")).isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!m_engine->callsNamed(QStringLiteral("setLowPerfMode")).isEmpty(), 5000);
    QCOMPARE(m_engine->callsNamed(QStringLiteral("setLowPerfMode")).last().args.first().toBool(), true);
}

void TestOvCommonSettingsPage::faceChoicesReachTheFaceManager()
{
    startEngine();
    // Mode 2, the meeting, is the one in which the box for the remote faces is shown.
    m_page = makePage(2);
    // The spies start after the page is built, so they hold only what the clicks below cause.
    QSignalSpy modes(AIFaceManager::instance(), &AIFaceManager::sigFDMode);
    QSignalSpy faces(AIFaceManager::instance(), &AIFaceManager::sigFDChanged);
    QWidget *options = part("optionsView");
    QVERIFY(options->isHidden());
    // The first check of the remote faces chooses the nameplate.
    box("eb_showRometeFace")->click();
    QVERIFY(!options->isHidden());
    QVERIFY(m_page->findChild<SvgRadioButton *>(QStringLiteral("eb_radio"))->isChecked());
    QCOMPARE(faces.last().first().toBool(), true);
    QCOMPARE(modes.last().first().toInt(), 0);
    // The second choice reports mode 1, where the nameplate reported 0. The value is checked again
    // after unchecking to show that it is kept.
    m_page->findChild<SvgRadioButton *>(QStringLiteral("scan_radio"))->click();
    QCOMPARE(modes.last().first().toInt(), 1);
    // Unchecking still reports the mode chosen.
    box("eb_showRometeFace")->click();
    QVERIFY(options->isHidden());
    QCOMPARE(faces.last().first().toBool(), false);
    QCOMPARE(modes.last().first().toInt(), 1);
}

void TestOvCommonSettingsPage::languageChoice_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QStringList>("posted");
    QTest::addColumn<int>("historyRequests");
    QTest::newRow("another language") << "English" << QStringList{"en_US"} << 1;
    // Choosing the current language still posts a request but does not ask the engine for the call
    // history again. An unknown name does neither.
    QTest::newRow("the current language") << "中文（简体）" << QStringList{"zh_CN"} << 0;
    QTest::newRow("no such language") << "Klingon" << QStringList{} << 0;
}

void TestOvCommonSettingsPage::languageChoice()
{
    QFETCH(QString, choice);
    QFETCH(int, historyRequests);
    startEngine();
    m_page = makePage(1);
    auto *languages = m_page->findChild<OvLineEditDropBox *>(QStringLiteral("cob_lang"));
    QCOMPARE(languages->text(), QStringLiteral("中文（简体）"));
    LanguageRequests requests;
    m_engine->clearCalls();
    // The index is 0 for each of the three names, so the choice has to be found by its text.
    m_page->onSelectLange(choice, 0);
    // The request is only posted, so it reaches the filter here, before the codes are compared.
    QCoreApplication::sendPostedEvents();
    QTEST(requests.codes, "posted");
    QCOMPARE(m_engine->callsNamed(QStringLiteral("callHistory")).size(), historyRequests);
}

// The cloud sends the switch as text. Turning it back on must bring the section back, so hiding it
// cannot be final.
void TestOvCommonSettingsPage::shareSwitchHidesTheSection()
{
    startEngine();
    m_page = makePage(1);
    QVERIFY(!part("widget_share_content")->isHidden());
    m_page->onCloudConfigChanged({{QStringLiteral("commonShareSettingSwitchPC"), QStringLiteral("false")}});
    QVERIFY(part("widget_share_content")->isHidden());
    m_page->onCloudConfigChanged({{QStringLiteral("commonShareSettingSwitchPC"), QStringLiteral("true")}});
    QVERIFY(!part("widget_share_content")->isHidden());
}

void TestOvCommonSettingsPage::scrollBarOnlyUnderThePointer()
{
    startEngine();
    m_page = makePage(1);
    auto *scrollArea = m_page->findChild<QScrollArea *>(QStringLiteral("scrollArea"));
    // Sends the events straight to the page, so the result does not depend on where the real
    // pointer is. Leaving comes first, so the policy seen after entering is a change and not just
    // the starting state.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(m_page.get(), &leave);
    QCOMPARE(scrollArea->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(m_page.get(), &enter);
    QCOMPARE(scrollArea->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
}

TAMARO_TEST_MAIN(TestOvCommonSettingsPage)
#include "tst_ovcommonsettingspage.moc"
