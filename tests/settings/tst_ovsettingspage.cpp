// The settings window: its mode's menu, the pages built on first choice and kept, the About badge, the
// feedback dialog's life, the advanced page's way back and the close.

#include "settingsfixture.h"

#include <imagebutton.h>
#include <ovaboutsettingspage.h>
#include <ovaudiosettingspage.h>
#include <ovfeedbacksettingspage.h>
#include <ovmediamanualsettingpage.h>
#include <ovpushbutton.h>
#include <ovsettingspage.h>
#include <ovuseraccountsettingspage.h>
#include <ovvideosettingspage.h>

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

// Checks the settings window as a whole, with an engine started by the fixture and a new
// OvSettingsPage in each case. The window's mode decides its menu: 0 before sign-in, 1 for home, 2
// in a meeting. startEngine() has to come first, because the window is built on the m_adaptor it
// prepares. The cases click menu entries or call the window directly, then read the checked entry
// and the current page. Closing is delayed and some deletions are deferred, so those cases poll or
// deliver the pending events themselves.
class TestOvSettingsPage : public QObject, public SettingsFixture
{
    Q_OBJECT
private slots:
    // Runs after each data row too. By then the case's window is gone, so nothing still uses the
    // adaptor when it stops.
    void cleanup() { stopAdaptor(); }
    void menuFollowsModeCloudAndAccount_data();
    void menuFollowsModeCloudAndAccount();
    void entryOpensItsPageBuiltOnce_data();
    void entryOpensItsPageBuiltOnce();
    void pageRequestsOpenTheirPage_data();
    void pageRequestsOpenTheirPage();
    void beforeSignInTheNetworkPageStaysReachable();
    void effectsPageMovesWithItsWindowsOnlyWhileChosen();
    void closes_data();
    void closes();
    void twoClosesWithinTheDelayCloseOnce();
    void aboutBadgeFollowsNewVersionAndAbout();
    void feedbackDialogGoesWithTheHiddenWindow();
    void advancedPageReturnsToItsDevicePage_data();
    void advancedPageReturnsToItsDevicePage();
    void signOutIsReported();
    void cloudUpdateHidesTheEffectsEntryAtOnce();
    void destroyedWithEveryPageBuilt();
};

// Most rows start from the full signed-in list and take one entry out, so each shows the effect of
// a single condition.
void TestOvSettingsPage::menuFollowsModeCloudAndAccount_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("showVirtualBackground");
    QTest::addColumn<QString>("showMineAbout");
    QTest::addColumn<QString>("accountText");
    QTest::addColumn<QStringList>("entries");
    // The order counts as well, since the lists are compared item by item.
    const QStringList signedIn = {"set_general", "set_myRoom", "set_record",      "set_audio",
                                  "set_vedio",   "set_ai",     "set_userAccount", "set_about"};
    QTest::newRow("signed in") << 1 << "true"
                               << "true"
                               << "demo" << signedIn;
    QStringList noRecord = signedIn;
    noRecord.removeOne(QStringLiteral("set_record"));
    // An account without text loses only the recording entry; the account entry itself stays.
    QTest::newRow("signed in, no account text") << 1 << "true"
                                                << "true"
                                                << "" << noRecord;
    QStringList noEffects = signedIn;
    noEffects.removeOne(QStringLiteral("set_ai"));
    QTest::newRow("signed in, no effects") << 1 << "false"
                                           << "true"
                                           << "demo" << noEffects;
    QStringList noAbout = signedIn;
    noAbout.removeOne(QStringLiteral("set_about"));
    QTest::newRow("signed in, no about") << 1 << "true"
                                         << "false"
                                         << "demo" << noAbout;
    // In a meeting the room, recording and account entries are missing even with an account and
    // all cloud switches on.
    const QStringList meeting = {"set_general", "set_audio", "set_vedio", "set_ai", "set_about"};
    QTest::newRow("meeting") << 2 << "true"
                             << "true"
                             << "demo" << meeting;
    QTest::newRow("meeting, no effects")
        << 2 << "false"
        << "true"
        << "demo" << QStringList{"set_general", "set_audio", "set_vedio", "set_about"};
    // The effects switch is on here but has no effect: before sign-in the menu has only the
    // network and About entries.
    QTest::newRow("before sign-in") << 0 << "true"
                                    << "true"
                                    << "" << QStringList{"set_netmanager", "set_about"};
    QTest::newRow("before sign-in, no about") << 0 << "true"
                                              << "false"
                                              << "" << QStringList{"set_netmanager"};
}

void TestOvSettingsPage::menuFollowsModeCloudAndAccount()
{
    QFETCH(int, mode);
    QFETCH(QString, showVirtualBackground);
    QFETCH(QString, showMineAbout);
    QFETCH(QString, accountText);
    startEngine(accountText);
    OvSettingsPage window(mode, nullptr, m_adaptor.get());
    // The switches are the texts "true" and "false", not booleans, and they arrive after the menu
    // was built, so existing entries have to be shown or hidden.
    window.onCloudConfigChanged({{QStringLiteral("showVirtualBackground"), showVirtualBackground},
                                 {QStringLiteral("showMineAbout"), showMineAbout}});
    // QTEST compares with the named column of the current row, so entries needs no fetch of its
    // own.
    QTEST(shownEntries(&window), "entries");
    QCOMPARE(window.size(), QSize(720, 640));
    QCOMPARE(window.windowTitle(), QStringLiteral("设置"));
    // The window opens on the first entry of its menu, which is the network page before sign-in
    // and General otherwise.
    QCOMPARE(checkedEntry(&window),
             mode == 0 ? QStringLiteral("set_netmanager") : QStringLiteral("set_general"));
    // The checked entry and the page in the stack are separate states, so both are compared.
    const QString page = currentPage(&window)->objectName();
    QCOMPARE(page,
             mode == 0 ? QStringLiteral("OvNetManagerSettingsPage") : QStringLiteral("OvCommonSettingsPage"));
}

void TestOvSettingsPage::entryOpensItsPageBuiltOnce_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("title");
    QTest::newRow("meeting room") << "set_myRoom"
                                  << "OvConferenceSettingsPage"
                                  << "";
    QTest::newRow("recording") << "set_record"
                               << "OvRecordSettingsPage"
                               << "";
    QTest::newRow("audio") << "set_audio"
                           << "OvAudioSettingsPage"
                           << "";
    QTest::newRow("video") << "set_vedio"
                           << "OvVideoSettingsPage"
                           << "";
    QTest::newRow("effects") << "set_ai"
                             << "AIVideoSetting"
                             << "";
    QTest::newRow("account") << "set_userAccount"
                             << "OvUserAccountSettingsPage"
                             << "";
    QTest::newRow("about") << "set_about"
                           << "OvAboutSettingsPage"
                           << "";
}

void TestOvSettingsPage::entryOpensItsPageBuiltOnce()
{
    QFETCH(QString, entry);
    QFETCH(QString, page);
    QFETCH(QString, title);
    startEngine(QStringLiteral("demo"));
    OvSettingsPage window(1, nullptr, m_adaptor.get());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Counted before the click, so the check at the end does not depend on how many pages the
    // window builds at the start.
    const int pagesBefore = window.findChild<QStackedWidget *>(QStringLiteral("setStackedWidget"))->count();
    // The local variable entry hides the fixture's function of that name, so the call has to be
    // qualified here.
    QTest::mouseClick(SettingsFixture::entry(&window, entry), Qt::LeftButton);
    QWidget *shown = currentPage(&window);
    QCOMPARE(shown->objectName(), page);
    // A page of the stack, not a window of its own, whatever flags it was built with.
    QVERIFY(!shown->isWindow());
    // The click has to move the menu's mark along with the page.
    QCOMPARE(checkedEntry(&window), entry);
    if (!title.isEmpty())
        QCOMPARE(shown->findChild<QLabel *>(QStringLiteral("label_title"))->text(), title);
    // Back to General and again: the same page, not a second one.
    QTest::mouseClick(SettingsFixture::entry(&window, QStringLiteral("set_general")), Qt::LeftButton);
    QCOMPARE(currentPage(&window)->objectName(), QStringLiteral("OvCommonSettingsPage"));
    QTest::mouseClick(SettingsFixture::entry(&window, entry), Qt::LeftButton);
    // Compares the pointers, so a second page of the same kind would not pass.
    QCOMPARE(currentPage(&window), shown);
    // Two visits to the entry add one page in all.
    QCOMPARE(window.findChild<QStackedWidget *>(QStringLiteral("setStackedWidget"))->count(),
             pagesBefore + 1);
}

void TestOvSettingsPage::pageRequestsOpenTheirPage_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("page");
    // Types 0 to 3 each open a page, and the matching menu entry must become checked as if it had
    // been clicked.
    QTest::newRow("meeting room") << 0 << "set_myRoom"
                                  << "OvConferenceSettingsPage";
    QTest::newRow("effects") << 1 << "set_ai"
                             << "AIVideoSetting";
    QTest::newRow("account") << 2 << "set_userAccount"
                             << "OvUserAccountSettingsPage";
    QTest::newRow("video") << 3 << "set_vedio"
                           << "OvVideoSettingsPage";
    // Values just outside 0 to 3 are ignored, so the window stays on General, where mode 1 starts.
    QTest::newRow("4 changes nothing") << 4 << "set_general"
                                       << "OvCommonSettingsPage";
    QTest::newRow("-1 changes nothing") << -1 << "set_general"
                                        << "OvCommonSettingsPage";
}

void TestOvSettingsPage::pageRequestsOpenTheirPage()
{
    QFETCH(int, type);
    startEngine(QStringLiteral("demo"));
    OvSettingsPage window(1, nullptr, m_adaptor.get());
    // Called before the window is shown, so a request can also prepare the page it will open on.
    window.showPageByType(type);
    QTEST(checkedEntry(&window), "entry");
    QTEST(currentPage(&window)->objectName(), "page");
}

void TestOvSettingsPage::beforeSignInTheNetworkPageStaysReachable()
{
    startEngine();
    OvSettingsPage window(0, nullptr, m_adaptor.get());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Kept so the return can be compared with this very page and not just with its name.
    QWidget *network = currentPage(&window);
    QTest::mouseClick(entry(&window, QStringLiteral("set_about")), Qt::LeftButton);
    QCOMPARE(currentPage(&window)->objectName(), QStringLiteral("OvAboutSettingsPage"));
    QTest::mouseClick(entry(&window, QStringLiteral("set_netmanager")), Qt::LeftButton);
    // The network page is the one built at the start; going to About must not have replaced or
    // dropped it.
    QCOMPARE(currentPage(&window), network);
    QCOMPARE(checkedEntry(&window), QStringLiteral("set_netmanager"));
}

void TestOvSettingsPage::effectsPageMovesWithItsWindowsOnlyWhileChosen()
{
    startEngine();
    OvSettingsPage window(2, nullptr, m_adaptor.get());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The attribute starts cleared, so the next check shows that choosing the effects page sets
    // it.
    QVERIFY(!window.testFramelessAttribute(OvFL::WMCombineStartMoved));
    QTest::mouseClick(entry(&window, QStringLiteral("set_ai")), Qt::LeftButton);
    QVERIFY(window.testFramelessAttribute(OvFL::WMCombineStartMoved));
    QTest::mouseClick(entry(&window, QStringLiteral("set_audio")), Qt::LeftButton);
    // The attribute belongs to the window and not to the page, so leaving the page has to clear it
    // again.
    QVERIFY(!window.testFramelessAttribute(OvFL::WMCombineStartMoved));
}

void TestOvSettingsPage::closes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("home, close button") << 1 << false;
    // Escape goes to the window itself and must end the same way as the button.
    QTest::newRow("home, escape") << 1 << true;
    QTest::newRow("meeting, close button") << 2 << false;
    QTest::newRow("before sign-in, close button") << 0 << false;
}

void TestOvSettingsPage::closes()
{
    QFETCH(int, mode);
    QFETCH(bool, byEscape);
    startEngine();
    OvSettingsPage window(mode, nullptr, m_adaptor.get());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *close = window.findChild<ImageButton *>(QStringLiteral("bt_close"));
    QVERIFY(close);
    QCOMPARE(close->accessibleName(), QStringLiteral("关闭"));
    if (byEscape)
        QTest::keyClick(&window, Qt::Key_Escape);
    else
        QTest::mouseClick(close, Qt::LeftButton);
    // Polls because the window stays up for a short delay after the click or key.
    QTRY_VERIFY(!window.isVisible());
    // Closing only hides it: it opens again on the page it had.
    window.show();
    QVERIFY(window.isVisible());
}

namespace {
// Counts the hide events of the object it watches. It has no signals or slots of its own, so it
// needs no Q_OBJECT.
class HideCounter : public QObject
{
public:
    int hides = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Hide)
            ++hides;
        // false lets the event travel on, so counting does not change how the window closes.
        return false;
    }
};
} // namespace

void TestOvSettingsPage::twoClosesWithinTheDelayCloseOnce()
{
    startEngine();
    OvSettingsPage window(1, nullptr, m_adaptor.get());
    // Declared after the window and so destroyed before it; Qt drops a destroyed event filter by
    // itself.
    HideCounter counter;
    window.installEventFilter(&counter);
    window.show();
    // No event loop runs between the two calls, so the second falls within the first one's delay.
    window._close();
    window._close();
    // The close waits for the button's hover look to end.
    QVERIFY(window.isVisible());
    QTRY_VERIFY(!window.isVisible());
    QCOMPARE(counter.hides, 1);
    // The guard is lifted once the window has closed.
    window.show();
    // If the first close left its guard set, this call would be ignored and the window would stay
    // open.
    window._close();
    QTRY_VERIFY(!window.isVisible());
    // The count runs over both rounds: one hide from the double close and one from this close.
    QCOMPARE(counter.hides, 2);
}

void TestOvSettingsPage::aboutBadgeFollowsNewVersionAndAbout()
{
    startEngine();
    OvSettingsPage window(1, nullptr, m_adaptor.get());
    OvHomeLeftMenuItemButton *about = entry(&window, QStringLiteral("set_about"));
    QCOMPARE(about->iconPath(), QStringLiteral(":/res/newSettings/aboutSet_normal.svg"));
    // Reported before the first showing, so the badge has to be kept until the window appears.
    window.showNewVersion(true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(about->iconPath(), QStringLiteral(":/res/newSettings/aboutSet_unread_normal.svg"));
    QCOMPARE(about->hoverIcon(), QStringLiteral(":/res/newSettings/aboutSet_unread_hover.svg"));
    QCOMPARE(about->checkedIcon(), QStringLiteral(":/res/newSettings/aboutSet_unread_selected.svg"));
    // Opening About counts as having seen the news: the page shows its own notice while the menu
    // entry loses the badge.
    QTest::mouseClick(about, Qt::LeftButton);
    auto *page = qobject_cast<OvAboutSettingsPage *>(currentPage(&window));
    QVERIFY(page);
    // isHidden() reads the widget's own state, which the page sets from the report.
    QVERIFY(!page->findChild<QWidget *>(QStringLiteral("widget_4"))->isHidden());
    QCOMPARE(about->checkedIcon(), QStringLiteral(":/res/newSettings/aboutSet_selected.svg"));
    // The window's flag must be cleared too, or the next showing would bring the badge back.
    QVERIFY(!window.isNewVersionShown());
    // Showing again keeps it cleared; a new report sets it again.
    window.hide();
    window.show();
    QCOMPARE(about->iconPath(), QStringLiteral(":/res/newSettings/aboutSet_normal.svg"));
    window.showNewVersion(true);
    // About is still the current page here, and a new report marks the entry all the same.
    QCOMPARE(about->iconPath(), QStringLiteral(":/res/newSettings/aboutSet_unread_normal.svg"));
}

void TestOvSettingsPage::feedbackDialogGoesWithTheHiddenWindow()
{
    startEngine();
    OvSettingsPage window(1, nullptr, m_adaptor.get());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy meetings(&window, &OvSettingsPage::sigMeetingStart);
    QTest::mouseClick(entry(&window, QStringLiteral("set_about")), Qt::LeftButton);
    auto *feedbackButton = currentPage(&window)->findChild<QPushButton *>(QStringLiteral("bt_feedback"));
    QCOMPARE(feedbackButton->text(), QStringLiteral("快速反馈"));
    QTest::mouseClick(feedbackButton, Qt::LeftButton);
    // QPointer turns null when the dialog is deleted, which lets the case watch an object it does
    // not own.
    QPointer<OvFeedbackSettingsPage> first = window.feedbackDialog();
    QVERIFY(first && first->isVisible());
    // The service panel stays hidden: the comment page needs no more than the other pages.
    QCOMPARE(first->height(), 356);
    // Emitted by the dialog and expected from the window, which has to pass the number on
    // unchanged.
    emit first->sigMeetingStart(QStringLiteral("9001"));
    QCOMPARE(meetings.size(), 1);
    QCOMPARE(meetings.first().first().toString(), QStringLiteral("9001"));
    // A second click keeps the one dialog.
    QTest::mouseClick(feedbackButton, Qt::LeftButton);
    QCOMPARE(window.feedbackDialog(), first.data());
    window.hide();
    // The window forgets the dialog as soon as it is hidden, while the object itself is only
    // marked for deletion.
    QVERIFY(!window.feedbackDialog());
    // A deferred deletion happens when its event is delivered, so the case delivers it before
    // looking at the pointer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
    window.show();
    // The button is still valid: the About page outlives the hiding, and only the dialog is
    // released.
    QTest::mouseClick(feedbackButton, Qt::LeftButton);
    QVERIFY(window.feedbackDialog() && window.feedbackDialog()->isVisible());
    // Its own close button closes and releases it.
    QPointer<OvFeedbackSettingsPage> second = window.feedbackDialog();
    QTest::mouseClick(second->findChild<ImageButton *>(QStringLiteral("btn_close")), Qt::LeftButton);
    // After its own close button the dialog is let go in the same two steps: forgotten at once,
    // deleted with the pending events.
    QVERIFY(!window.feedbackDialog());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!second);
}

void TestOvSettingsPage::advancedPageReturnsToItsDevicePage_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("type");
    // The enum travels as an int, so the column needs no type registration; it is cast back before
    // use.
    QTest::newRow("audio") << "set_audio" << int(OvMediaManualAudio);
    QTest::newRow("video") << "set_vedio" << int(OvMediaManualVideo);
}

void TestOvSettingsPage::advancedPageReturnsToItsDevicePage()
{
    QFETCH(QString, entry);
    QFETCH(int, type);
    startEngine();
    OvSettingsPage window(2, nullptr, m_adaptor.get());
    window.show();
    QTest::mouseClick(SettingsFixture::entry(&window, entry), Qt::LeftButton);
    QWidget *devicePage = currentPage(&window);
    // The cast tells which device page is open. In the other row it gives null, and the page is
    // then the video one.
    if (auto *audio = qobject_cast<OvAudioSettingsPage *>(devicePage))
        emit audio->clickMediaManual(OvMediaManualType(type));
    else
        emit qobject_cast<OvVideoSettingsPage *>(devicePage)->clickMediaManual(OvMediaManualType(type));
    // Both signals lead to the same kind of page, which the type sets up for sound or picture.
    auto *manual = qobject_cast<OvMediaManualSettingPage *>(currentPage(&window));
    QVERIFY(manual);
    QCOMPARE(int(manual->manualType()), type);
    // The advanced page has no menu entry, so the entry of the device page it came from stays
    // checked.
    QCOMPARE(checkedEntry(&window), entry);
    // The back button has this name for both types, so the video row uses it too.
    QTest::mouseClick(manual->findChild<OvPushButton *>(QStringLiteral("bt_AudioManual_back")),
                      Qt::LeftButton);
    // The same device page comes back, not a newly built one.
    QCOMPARE(currentPage(&window), devicePage);
    QCOMPARE(checkedEntry(&window), entry);
}

void TestOvSettingsPage::signOutIsReported()
{
    startEngine();
    OvSettingsPage window(1, nullptr, m_adaptor.get());
    QSignalSpy logout(&window, &OvSettingsPage::sigLogout);
    QSignalSpy photoError(&window, &OvSettingsPage::sigEditedUserPhotoError);
    // The account page does not exist until it is first opened, so the accessor gives null at the
    // start.
    QVERIFY(!window.accountPage());
    // Type 2 builds the account page, which must happen before its signals can be emitted below.
    window.showPageByType(2);
    window.show();
    // The account page quits instead of signing out; the window still passes on its sign-out.
    emit window.accountPage()->sigLogout();
    QCOMPARE(logout.size(), 1);
    emit window.accountPage()->sigEditedUserPhotoError();
    // The photo error takes the same way through the window, exactly once.
    QCOMPARE(photoError.size(), 1);
}

void TestOvSettingsPage::cloudUpdateHidesTheEffectsEntryAtOnce()
{
    startEngine();
    OvSettingsPage window(2, nullptr, m_adaptor.get());
    window.show();
    QVERIFY(entry(&window, QStringLiteral("set_ai"))->isVisible());
    // Sent while the window is visible. A key the window does not know has to be passed over
    // without disturbing the known one.
    window.onCloudConfigChanged({{QStringLiteral("showVirtualBackground"), QStringLiteral("false")},
                                 {QStringLiteral("unknownKey"), QStringLiteral("false")}});
    // Checked with no event loop in between, so the entry must be hidden inside the call.
    QVERIFY(!entry(&window, QStringLiteral("set_ai"))->isVisible());
    // showMineAbout is not in this update, and a missing key leaves its entry as it was.
    QVERIFY(entry(&window, QStringLiteral("set_about"))->isVisible());
}

void TestOvSettingsPage::destroyedWithEveryPageBuilt()
{
    startEngine(QStringLiteral("demo"));
    // Created on the heap so that the case can delete it itself and then deliver what is still
    // pending.
    auto *window = new OvSettingsPage(1, nullptr, m_adaptor.get());
    window->show();
    // set_about has to stay last: the next click looks for the feedback button on the current
    // page.
    for (const char *name :
         {"set_myRoom", "set_record", "set_audio", "set_vedio", "set_ai", "set_userAccount", "set_about"})
        QTest::mouseClick(entry(window, QLatin1String(name)), Qt::LeftButton);
    // Opens the feedback dialog, so the window is destroyed while the dialog is still up.
    QTest::mouseClick(currentPage(window)->findChild<QPushButton *>(QStringLiteral("bt_feedback")),
                      Qt::LeftButton);
    QPointer<OvSettingsPage> guard = window;
    delete window;
    // Delivers deletions that were deferred while the window was going down, so an object deleted
    // twice would show here and not in a later case.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The pointer is null once delete has run; what matters is that the case gets here without a
    // crash.
    QVERIFY(!guard);
}

TAMARO_TEST_MAIN(TestOvSettingsPage)
#include "tst_ovsettingspage.moc"
