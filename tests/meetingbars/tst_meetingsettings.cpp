/*
 * Exercises the toolbar's settings menu: which entries show, how tall it gets, where it pops up,
 * and what its entries for speaking, camera control and interpretation do. One adaptor with a fake
 * engine serves the whole run, while each test gets a new window and menu. Clicks are followed in
 * three directions: calls recorded by the engine, events on the application's bus, and the state
 * of menu and camera dialog. Bus events arrive through the event loop, so checks on them are
 * repeated until they hold.
 */
#include "adaptorfixture.h"
#include "testenvironment.h"

#include <meetingsettings.h>
#include <meetingsettingshandler.h>
#include <ovcache.h>
#include <ovcontainerwidget.h>
#include <ovfeccbutton.h>
#include <ovfeccdialog.h>
#include <ovmeetingrecords.h>
#include <ovtoast.h>
#include <quickapplication.h>
#include <tranlationsource.h>

#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Stands in for the part that finds the camera to steer. The menu gets whatever target the test
// has stored, so a test can change the answer between two clicks.
class FixedCameraHandler : public MeetingSettingsHandler
{
public:
    RemoteCameraTarget remoteCameraTarget() override { return target; }
    RemoteCameraTarget target;
};

// Listens to the menu's bus events the way the toolbar and the camera dialog do.
class BusListener : public QObject
{
    Q_OBJECT
public:
    // Subscribes by event name. A matching slot, named on_ plus the event name, receives each
    // event, so the two names have to be changed together.
    BusListener()
    {
        QuickApplication::subscibeEvent(this, "sigMeetingSettingsIsHidden", -1);
        QuickApplication::subscibeEvent(this, "sigFeccSetCapability", -1);
    }
    // The bus outlives the listener, so the subscription must end before the object is gone.
    ~BusListener() override { QuickApplication::UnsubscribeEvent(this); }
    // Bus events come in as ordinary Qt events. Those that dispatchEvent() does not take must go
    // on to QObject, or its own event handling would stop working.
    bool event(QEvent *event) override
    {
        return QuickApplication::dispatchEvent(this, event) || QObject::event(event);
    }
    QList<bool> hidden;
    QStringList capabilities;

public slots:
    void on_sigMeetingSettingsIsHidden(bool isHidden) { hidden.append(isHidden); }
    void on_sigFeccSetCapability(int capability, int participantId, QString callUri)
    {
        // Puts the three arguments into one string that is easy to compare: capability 3 of
        // participant 17 gives "3 17 room@TERM".
        capabilities.append(QStringLiteral("%1 %2 %3").arg(capability).arg(participantId).arg(callUri));
    }
};

// Counts entries by their own hidden flag, so the result does not depend on whether the menu is on
// screen. Any QToolButton added below the menu, at whatever depth, is counted as an entry.
int visibleEntries(const MeetingSettings &menu)
{
    int count = 0;
    for (QToolButton *button : menu.findChildren<QToolButton *>())
        count += button->isHidden() ? 0 : 1;
    return count;
}

} // namespace

// QObject has to stay the first base class because moc requires it. The fixture contributes the
// adaptor and the fake engine.
class TestMeetingSettings : public QObject, private AdaptorFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void entriesFollowTheForm();
    void heightFitsTheVisibleEntries_data();
    void heightFitsTheVisibleEntries();
    void speakEntrySendsARequestThenACancel();
    void cameraEntryWithoutACameraShowsTheToast();
    void cameraEntryShowsTheDialogAndAnnouncesTheTarget();
    void disabledCameraControlAnnouncesNoCamera();
    void interpretationEntryFollowsTheSource_data();
    void interpretationEntryFollowsTheSource();
    void badIndexesAndOtherCloudKeysChangeNothing();
    void popUpStandsAboveTheAnchor();
    void popUpStandsOnTheOverlayAboveVideo();

private:
    void signIn(const char *callUri, const char *name);

    // The menu lives in the window and is not deleted separately, so m_menu is valid only between
    // init() and cleanup(). The menu also keeps using m_handler, so the window has to be reset
    // while the handler still exists; cleanup() sees to that.
    std::unique_ptr<QWidget> m_window;
    FixedCameraHandler m_handler;
    MeetingSettings *m_menu = nullptr;
};

void TestMeetingSettings::initTestCase()
{
    useTemporaryHome();
    // This is the same number that signIn() reports as the account's user id, so cache and login
    // agree on who the user is.
    OvCache::instance()->setUser(4242);
    startAdaptor();
}

void TestMeetingSettings::cleanupTestCase()
{
    stopAdaptor();
}

void TestMeetingSettings::init()
{
    // Engine and handler are shared by all tests, so recorded calls and the previous camera target
    // are cleared first.
    m_engine->clearCalls();
    m_handler.target = RemoteCameraTarget();
    m_window = std::make_unique<QWidget>();
    m_window->resize(800, 600);
    // The window must be on screen, otherwise no child could become visible and the isVisible()
    // checks would fail.
    m_window->show();
    m_handler.target.parent = m_window.get();
    m_menu = new MeetingSettings(m_window.get(), &m_handler, m_adaptor.get());
    m_menu->hide();
}

void TestMeetingSettings::cleanup()
{
    // The toast is a single shared instance, so one left open would still be there in the next
    // test.
    OvToast::instance()->hideToast();
    m_window.reset();
}

void TestMeetingSettings::signIn(const char *callUri, const char *name)
{
    // The lambda holds only the two pointers and runs on another thread. Callers should pass
    // string literals, which stay valid however late it runs.
    m_engine->playOnWorkerThread({[callUri, name](RookSDK::IRookSDKCallbacks &c) {
        RookSDK::OvAccountInfo account;
        account.callUri = callUri;
        account.displayName = name;
        account.userId = 4242;
        c.onLoginStateChanged(RookSDK::OvLoginState_LoggedIn, RookSDK::OvError(0), account);
    }});
    // Delivers what the login callback has queued for objects on this thread, so the account is
    // known before the test goes on.
    QCoreApplication::sendPostedEvents();
}

void TestMeetingSettings::entriesFollowTheForm()
{
    QStringList names;
    QStringList texts;
    auto *layout = qobject_cast<QVBoxLayout *>(m_menu->layout());
    QVERIFY(layout);
    // Walks the layout from top to bottom, which is the order the user sees. A spacer or a widget
    // of another type fails the test at once.
    for (int i = 0; i < layout->count(); ++i) {
        auto *button = qobject_cast<QToolButton *>(layout->itemAt(i)->widget());
        QVERIFY(button);
        names << button->objectName();
        texts << button->text();
    }
    QCOMPARE(names, QStringList({"bt_face", "bt_applySpeak", "bt_aivideo", "bt_setting", "bt_keyboard",
                                 "bt_remoteContralCamera", "bt_notice", "bt_translate", "bt_modifyName"}));
    QCOMPARE(texts, QStringList({"人脸识别", "申请发言", "虚拟背景和美颜", "设置", "键盘", "遥控摄像头",
                                 "标注", "同声传译", "改名"}));
    // Entries are found by their constant and not by their place in the layout. The two differ:
    // the face entry is at the top, yet its index is 4.
    QCOMPARE(m_menu->entry(MeetingSettings::EntryRemoteCamera)->objectName(),
             QStringLiteral("bt_remoteContralCamera"));
    QVERIFY(m_menu->entry(MeetingSettings::EntryKeyboard)->isHidden());
    QVERIFY(m_menu->entry(MeetingSettings::EntryFace)->isHidden());
    QVERIFY(m_menu->entry(MeetingSettings::EntryAiVideo)->isHidden());
    QCOMPARE(m_menu->entry(MeetingSettings::EntryApplySpeak)->font().pointSize(), 10);
    // All nine entries at 34 px each plus 16 px of margins: 9 * 34 + 16 = 322.
    QCOMPARE(MeetingSettings::fittedHeight(9, 8, 12, 12), 322);
}

void TestMeetingSettings::heightFitsTheVisibleEntries_data()
{
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<int>("height");
    // The expected heights follow one rule, 34 px for each visible entry plus 16 px: 16 for none,
    // 50 for one, 4 * 34 + 16 = 152 for four and 8 * 34 + 16 = 288 for eight.
    QTest::newRow("none") << QList<int>() << 16;
    QTest::newRow("one") << QList<int>{0} << 50;
    QTest::newRow("four") << QList<int>{0, 2, 5, 6} << 152;
    QTest::newRow("all but the face entry") << QList<int>{0, 1, 2, 3, 5, 6, 7, 8} << 288;
}

void TestMeetingSettings::heightFitsTheVisibleEntries()
{
    QFETCH(QList<int>, shown);
    QFETCH(int, height);
    // Every index is set explicitly, so entries that start hidden do not disturb the count.
    for (int index = 0; index < 9; ++index)
        m_menu->setButtonVisible(index, shown.contains(index));
    // The listener must exist before the menu is shown, or it would miss the first event. Showing
    // reports false and hiding reports true.
    BusListener listener;
    m_menu->show();
    QCOMPARE(visibleEntries(*m_menu), shown.size());
    QCOMPARE(m_menu->height(), height);
    m_menu->hide();
    QTRY_COMPARE(listener.hidden, QList<bool>({false, true}));
}

void TestMeetingSettings::speakEntrySendsARequestThenACancel()
{
    // The request carries the URI and display name of the signed-in account, so the login has to
    // come first.
    signIn("600100@SOFT", "演示用户");
    QSignalSpy sent(m_menu, &MeetingSettings::sigSendApplySpeakingRequest);
    QToolButton *speak = m_menu->entry(MeetingSettings::EntryApplySpeak);
    m_menu->show();
    // The request's time is cut to whole seconds, and the lower limit must be cut as well. With a
    // limit of 100750 ms, a request stamped 100000 ms in the same second would seem too early.
    const qint64 before = QDateTime::currentSecsSinceEpoch() * 1000;
    speak->click();
    QVERIFY(m_menu->isHidden());
    QCOMPARE(speak->text(), QStringLiteral("取消申请发言"));
    // The menu is already closed, but click() works on a hidden button as long as it is enabled.
    // The entry toggles, so this second click withdraws the request.
    speak->click();
    QCOMPARE(speak->text(), QStringLiteral("申请发言"));
    const qint64 after = QDateTime::currentSecsSinceEpoch() * 1000;

    const QVector<FakeCall> calls = m_engine->callsNamed(QStringLiteral("applySpeaking"));
    QCOMPARE(calls.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const QVariantMap record = calls[i].args.value(0).toMap();
        QCOMPARE(record.value("callUri").toByteArray(), QByteArray("600100@SOFT"));
        // The first call makes the request and the second cancels it; both carry the same URI and
        // name.
        QCOMPARE(record.value("apply").toBool(), i == 0);
        // The engine receives the name as Base64 of its UTF-8 bytes, so it is decoded before the
        // comparison.
        QCOMPARE(QString::fromUtf8(QByteArray::fromBase64(record.value("displayName").toByteArray())),
                 QStringLiteral("演示用户"));
        const qint64 time = record.value("time").toLongLong();
        QCOMPARE(time % 1000, 0);
        QVERIFY(time >= before && time <= after);
    }
    QCOMPARE(sent.size(), 2);
    QCOMPARE(sent[0][0].toBool(), true);
    QCOMPARE(sent[1][0].toBool(), false);
}

void TestMeetingSettings::cameraEntryWithoutACameraShowsTheToast()
{
    QToolButton *camera = m_menu->entry(MeetingSettings::EntryRemoteCamera);
    m_menu->show();
    // init() has left the target empty apart from its parent widget, so there is no camera to
    // control.
    camera->click();
    QVERIFY(m_menu->isHidden());
    QVERIFY(OvToast::instance()->currentToast());
    // The toast may break its text into lines, so line feeds are removed before comparing.
    QCOMPARE(OvToast::instance()->currentToast()->label()->text().remove(QLatin1Char('\n')),
             QStringLiteral("当前没有可以控制的摄像头"));
    QCOMPARE(camera->text(), QStringLiteral("遥控摄像头"));
    // The dialog may not have been created at all, and that is as good as a hidden one here.
    QVERIFY(!m_menu->cameraDialog() || m_menu->cameraDialog()->isHidden());
}

void TestMeetingSettings::cameraEntryShowsTheDialogAndAnnouncesTheTarget()
{
    // The values are, in order, the capability, the URI, the dialog's parent, the participant id,
    // and the x and y of the point where the dialog's lower right corner belongs.
    m_handler.target = {3, QStringLiteral("room@TERM"), m_window.get(), 17, 700, 500};
    BusListener listener;
    QToolButton *camera = m_menu->entry(MeetingSettings::EntryRemoteCamera);
    camera->click();
    OvFECCDialog *dialog = m_menu->cameraDialog();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->parentWidget(), m_window.get());
    // QRect::bottomRight() is the last pixel inside the rectangle, (699, 499) here, so one is
    // added in each direction to reach (700, 500).
    QCOMPARE(dialog->geometry().bottomRight() + QPoint(1, 1), QPoint(700, 500));
    QCOMPARE(camera->text(), QStringLiteral("退出遥控模式"));
    QTRY_COMPARE(listener.capabilities, QStringList{"3 17 room@TERM"});
    QCOMPARE(dialog->callUri(), QStringLiteral("room@TERM"));
    // Its operations reach the engine for the announced camera, with the fixed speed.
    m_engine->clearCalls();
    dialog->onFECCOperationOccurred(OvFECCButton::StepLeft);
    const QVector<FakeCall> steered = m_engine->callsNamed(QStringLiteral("farEndHardwareControlForUri"));
    QCOMPARE(steered.size(), 1);
    QCOMPARE(steered[0].args, (QVariantList{QByteArray("room@TERM"), 1, 10}));

    // A change of streams announces the target again; closing the dialog resets the entry.
    QuickApplication::publishEvent("sigStreamChanged", Qt::QueuedConnection, true);
    QTRY_COMPARE(listener.capabilities.size(), 2);
    // Closing from within the dialog has to reach the menu too, otherwise the entry would go on
    // offering to leave a mode that has ended.
    QSignalSpy closed(dialog, &OvFECCDialog::closeRemoteCamera);
    dialog->on_bt_close_clicked();
    QCOMPARE(closed.size(), 1);
    QVERIFY(dialog->isHidden());
    QCOMPARE(camera->text(), QStringLiteral("遥控摄像头"));
    // The same dialog pointer is used again, so closing must hide the dialog and not delete it.
    // The entry itself toggles: this click opens, the next one closes.
    camera->click();
    QVERIFY(dialog->isVisible());
    camera->click();
    QVERIFY(dialog->isHidden());
    QCOMPARE(camera->text(), QStringLiteral("遥控摄像头"));
}

void TestMeetingSettings::disabledCameraControlAnnouncesNoCamera()
{
    m_handler.target = {3, QStringLiteral("room@TERM"), m_window.get(), 17, 700, 500};
    BusListener listener;
    QToolButton *camera = m_menu->entry(MeetingSettings::EntryRemoteCamera);
    camera->click();
    QTRY_COMPARE(listener.capabilities.size(), 1);

    // Passing true switches camera control off. The stream change makes the menu announce its
    // target again, now with capability 0 instead of 3, while participant and URI stay the same.
    m_menu->setConfMgmtInfo(true);
    QuickApplication::publishEvent("sigStreamChanged", Qt::QueuedConnection, true);
    QTRY_COMPARE(listener.capabilities.size(), 2);
    QCOMPARE(listener.capabilities.last(), QStringLiteral("0 17 room@TERM"));
    // Nothing left to steer closes the dialog.
    QTRY_VERIFY(m_menu->cameraDialog()->isHidden());

    m_menu->on_sigToolBarClickEvent(1);
    QVERIFY(!camera->isEnabled());
    QCOMPARE(camera->text(), QStringLiteral("遥控摄像头"));
    m_menu->setConfMgmtInfo(false);
    m_menu->on_sigToolBarClickEvent(2); // only the "more" button's click looks again
    QVERIFY(!camera->isEnabled());
    // Control has been allowed since the call with false, but the entry is brought up to date only
    // when click event 1 arrives.
    m_menu->on_sigToolBarClickEvent(1);
    QVERIFY(camera->isEnabled());

    QuickApplication::publishEvent("sigMeetingwindowHideView", Qt::QueuedConnection, true);
    QTRY_VERIFY(m_menu->cameraDialog()->isHidden());
}

void TestMeetingSettings::interpretationEntryFollowsTheSource_data()
{
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QStringList>("interpreters");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("state");
    const QStringList self{QStringLiteral("600100@SOFT")};
    const QStringList other{QStringLiteral("alice@SOFT")};
    // An invalid source hides the entry whatever else it contains, even when the user is listed as
    // an interpreter and channels exist.
    QTest::newRow("switched off") << false << 1 << 2 << self << 2
                                  << int(MeetingSettings::TranslateEntryHidden);
    QTest::newRow("interpreter") << true << 1 << 2 << self << 2
                                 << int(MeetingSettings::TranslateEntryDisabled);
    QTest::newRow("listener") << true << 1 << 2 << other << 2 << int(MeetingSettings::TranslateEntryEnabled);
    // The user counts as an interpreter only when both language ids are set. With the second at -1
    // he is treated as a listener, and the two channels enable the entry.
    QTest::newRow("one counter unset")
        << true << 1 << -1 << self << 2 << int(MeetingSettings::TranslateEntryEnabled);
    // For an interpreter the entry stays visible but disabled even without channels, so that test
    // comes before the one on the channel count. A listener without channels gets a hidden entry
    // instead.
    QTest::newRow("interpreter without channels")
        << true << 1 << 2 << self << 0 << int(MeetingSettings::TranslateEntryDisabled);
    QTest::newRow("no channels") << true << -1 << -1 << other << 0
                                 << int(MeetingSettings::TranslateEntryHidden);
}

void TestMeetingSettings::interpretationEntryFollowsTheSource()
{
    QFETCH(bool, valid);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QStringList, interpreters);
    QFETCH(int, channels);
    QFETCH(int, state);
    Translate::TranlationSource source;
    source.valid = valid;
    source.translatorFirstLanguageId = first;
    source.translatorSecondLanguageId = second;
    source.translatorUris = interpreters;
    // Only the number of channels matters here, so they are left with default contents.
    source.channels.resize(channels);
    QCOMPARE(int(MeetingSettings::translateEntryState(source, QStringLiteral("600100@SOFT"))), state);
}

void TestMeetingSettings::badIndexesAndOtherCloudKeysChangeNothing()
{
    // Takes a snapshot of all nine entries, so a call that should do nothing can be checked
    // against every one of them.
    auto shownEntries = [this]() {
        QList<bool> shown;
        for (int index = 0; index < 9; ++index)
            shown.append(!m_menu->entry(index)->isHidden());
        return shown;
    };
    const QList<bool> before = shownEntries();
    // Valid indexes run from 0 to 8. The values -1 and 9 lie just outside and must be ignored;
    // entry(9) gives null, so callers with an unchecked index have to test the result.
    m_menu->setButtonVisible(-1, true);
    m_menu->setButtonVisible(9, true);
    m_menu->setButtonEnabled(9, false);
    QVERIFY(!m_menu->entry(9));
    m_menu->onCloudConfigChanged({{QStringLiteral("showChat"), QStringLiteral("true")}});
    QCOMPARE(shownEntries(), before);

    // The cloud values are the strings "true" and "false", not booleans. Each known key changes
    // its own entry.
    m_menu->onCloudConfigChanged({{QStringLiteral("showKeyboard"), QStringLiteral("true")},
                                  {QStringLiteral("showFecc"), QStringLiteral("false")}});
    QVERIFY(!m_menu->entry(MeetingSettings::EntryKeyboard)->isHidden());
    QVERIFY(m_menu->entry(MeetingSettings::EntryRemoteCamera)->isHidden());
    // The view configuration is applied as a whole. It hides the keyboard as asked and also shows
    // the camera entry again, because its default replaces what the cloud key had set.
    OvViewConfig config;
    config.keyBoardBtnVisible = false;
    m_menu->applyViewConfig(config);
    QVERIFY(m_menu->entry(MeetingSettings::EntryKeyboard)->isHidden());
    QVERIFY(!m_menu->entry(MeetingSettings::EntryRemoteCamera)->isHidden());
}

void TestMeetingSettings::popUpStandsAboveTheAnchor()
{
    auto *bar = new QWidget(m_window.get());
    bar->setGeometry(0, 520, 800, 80);
    auto *anchor = new QWidget(bar);
    anchor->setGeometry(600, 10, 52, 46);
    bar->show();
    m_menu->popUp(anchor);
    // popUp() does not show the menu at once but a little later, so visibility has to be waited
    // for.
    QVERIFY(m_menu->isHidden());
    QTRY_VERIFY(m_menu->isVisible());
    // The first painting grows the menu by its border; the next pop-up is placed with the final size.
    QTRY_VERIFY(m_menu->property("paint_border_adjust_size").toBool());
    m_menu->hide();
    m_menu->popUp(anchor);
    QTRY_VERIFY(m_menu->isVisible());
    // The anchor's origin in the window is (600, 530); its own y within the bar is taken off again.
    QCOMPARE(m_menu->x(), 600 + 26 - m_menu->width() / 2);
    // If the menu is 200 px high, its top is at 530 - 200 - 10 - 8 = 312 and its lower edge at
    // 512, which is 8 px above the bar at 520.
    QCOMPARE(m_menu->y(), 530 - m_menu->height() - 10 - 8);
    m_menu->hide();
    m_menu->popUp(nullptr);
    // A missing anchor must not open the menu. The wait gives a delayed pop-up time to appear
    // before the check.
    QTest::qWait(150);
    QVERIFY(m_menu->isHidden());
}

void TestMeetingSettings::popUpStandsOnTheOverlayAboveVideo()
{
    OvContainerWidget *overlay = OvContainerWidget::create(m_window.get());
    auto *anchor = new QWidget(m_window.get());
    anchor->setGeometry(600, 530, 52, 46);
    m_window->show();
    overlay->show();
    m_menu->popUp(anchor);
    QTRY_VERIFY(m_menu->isVisible());
    // popUp() has moved the menu from the window to the overlay. The cast gives both sides of the
    // comparison the same pointer type.
    QCOMPARE(m_menu->parentWidget(), static_cast<QWidget *>(overlay));
    // The overlay here is smaller than the window and the menu outside it, where nothing paints it: its
    // first painting is asked for.
    m_menu->grab();
    QVERIFY(m_menu->property("paint_border_adjust_size").toBool());
    m_menu->hide();
    m_menu->popUp(anchor);
    QTRY_VERIFY(m_menu->isVisible());
    // Placed as before, now in the overlay's coordinates: centred over the anchor, 8 px above its row.
    const QPoint anchorAt = anchor->mapToGlobal(QPoint(0, 0));
    // Menu and anchor now have different parents, so their positions can be compared only in
    // global coordinates.
    const QPoint shownAt = m_menu->mapToGlobal(QPoint(0, 0));
    QCOMPARE(shownAt.x(), anchorAt.x() + 26 - m_menu->width() / 2);
    // The anchor is a direct child of the window, so its y is 530 and taking it off leads back to
    // the window's top. The menu's lower edge is therefore 8 px above the window, not above the
    // anchor as such; with a toolbar as parent it would be 8 px above that bar.
    QCOMPARE(shownAt.y(), anchorAt.y() - m_menu->height() - anchor->y() - 8);
}

TAMARO_TEST_MAIN(TestMeetingSettings)
#include "tst_meetingsettings.moc"
