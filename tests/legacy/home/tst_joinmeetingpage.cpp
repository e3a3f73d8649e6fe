// The older join page on the fake engine and the real adaptor: the cloud values before the list exists, the
// history with the own room once on top and the service number by its switch, avatars fetched, the typed
// filter (a fixed string), a click filling the field, the default-join gate and its dialog's three endings,
// the banner's times, the enter button and the coalescing of scheduled-meeting events.

#include "legacyhomefixture.h"

#include <baselineedit.h>
#include <cachekeys.h>
#include <callrecorditem.h>
#include <joinmeetingpage.h>
#include <ovcache.h>
#include <ovcloudconfigpresenter.h>
#include <ovdialog.h>
#include <ovtoast.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTreeView>
#include <QtTest>

#include <memory>

using namespace LegacyHomeFixture;

namespace {
// Set in the cache once, before the first test, so the keys that the tests write, remove and read
// back are handled with this user current.
constexpr qint32 joinUser = 7301;

// Sets three fields and leaves the others as OvCallRecord makes them. The picture defaults to a
// null string, so a record without an avatar is had by leaving the last argument out.
OvCallRecord callRecord(const QString &name, const QString &number, const QString &picture = QString())
{
    OvCallRecord record;
    record.displayName = name;
    record.number = number;
    record.picture = picture;
    return record;
}

// The text carries no zone, so Qt reads it as local time. That lets bannerTimes expect the same
// digits it passed in, "2026-03-02 09:05" for example, without computing them for the machine's
// zone.
qlonglong msAt(const QString &text)
{
    return QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm")).toMSecsSinceEpoch();
}

// Asks the presenter at the moment of the call, and nothing but the exact text "true" counts as
// on. The tests derive their expected lists from it, so they follow the configuration in force and
// do not assume one.
bool serviceShown()
{
    return OvCloudConfigPresenter::instance()->value(QStringLiteral("showService188")) ==
           QLatin1String("true");
}
} // namespace

// Each test builds its own page, drives it through its slots, its widgets or the fake engine, and
// reads the result from the child widgets, the models and the engine's call log. The engine,
// adaptor, cache, cloud presenter and toast are shared by the tests. init() signs in again, drops
// four cache keys and empties the call log, and cleanup() hides the toast. A test that changes
// other shared state has to allow for the tests after it.
class TestJoinMeetingPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void formSizesAndTexts();
    void cloudValuesBeforeTheListAskForTheHistory();
    void standInHistory();
    void historyTable_data();
    void historyTable();
    void laterServiceSwitchRemovesTheEntry();
    void avatarsFetched();
    void ownRoomRefreshed_data();
    void ownRoomRefreshed();
    void filterTexts_data();
    void filterTexts();
    void clickFillsTheFieldWithoutRefiltering();
    void emptyNumberShowsAToast();
    void gate_data();
    void gate();
    void dialogEndings_data();
    void dialogEndings();
    void bannerTimes_data();
    void bannerTimes();
    void enterButton();
    void scheduledEventsCoalesce();

private:
    std::unique_ptr<JoinMeetingPage> makePage();
    // findChild needs both the object name and the type to match and gives null otherwise. The
    // callers dereference the result at once, so the names used here must stay equal to those in
    // the page's form.
    template <typename T> T *part(JoinMeetingPage &page, const char *name)
    {
        return page.findChild<T *>(QLatin1String(name));
    }
};

void TestJoinMeetingPage::initTestCase()
{
    // The returned engine is not used here. The call puts the fixture's first use of it ahead of
    // the cache user and of any page.
    engine();
    OvCache::instance()->setUser(joinUser);
}

// The order matters at the end: the call log is emptied last, so requests caused by signing in are
// not counted by a test. The keys are removed and not set to false because an absent key and a
// stored false behave differently, as the cloud default test shows.
void TestJoinMeetingPage::init()
{
    signIn();
    OvCache::instance()->removeKeys({cacheKeyCameraMuteDefault(), cacheKeyMicMuteDefault(),
                                     cacheKeyCameraMicSettingDisplayed(), cacheKeyUseMicCameraMuteDefault()});
    engine().clearCalls();
}

void TestJoinMeetingPage::cleanup()
{
    // The toast belongs to a singleton and not to the page, so it would outlive the test that
    // raised it and could satisfy the check for a current toast in another one.
    OvToast::instance()->hideToast();
}

std::unique_ptr<JoinMeetingPage> TestJoinMeetingPage::makePage()
{
    auto page = std::make_unique<JoinMeetingPage>();
    // The page has to be on show because isVisible() is true only when every ancestor is visible
    // too. The banner check depends on that.
    page->show();
    return page;
}

void TestJoinMeetingPage::formSizesAndTexts()
{
    auto page = makePage();
    QCOMPARE(page->objectName(), QStringLiteral("JoinMeetingPage"));
    QCOMPARE(part<QLabel>(*page, "tv_title")->text(), QStringLiteral("加入会议"));
    QCOMPARE(part<BaseLineEdit>(*page, "et_meeting_number")->placeholderText(),
             QStringLiteral("请输入云会议号或终端号"));
    QCOMPARE(part<QPushButton>(*page, "bt_join_meeting")->size(), QSize(160, 34));
    QCOMPARE(part<QPushButton>(*page, "bt_join_meeting")->whatsThis(), QStringLiteral("common_blue"));
    QCOMPARE(part<QCheckBox>(*page, "cb_camera")->text(), QStringLiteral("入会时关闭摄像头"));
    QCOMPARE(part<QCheckBox>(*page, "cb_mic")->text(), QStringLiteral("入会时静音"));
    // isHidden() asks about the widget's own flag. isVisible() would also be false merely because
    // a parent was not shown, and so would prove less here.
    QVERIFY(part<QWidget>(*page, "scheduleView")->isHidden());
    QCOMPARE(page->titleBarWidgets(), QSet<QWidget *>{part<QWidget>(*page, "tv_title")});
    // Hover has to be enabled on the viewport, since that is the widget inside the view which
    // receives the mouse and on which the rows are painted.
    QVERIFY(page->callList()->viewport()->testAttribute(Qt::WA_Hover));
    QVERIFY(qobject_cast<CallRecordItem *>(page->callList()->itemDelegate()));
    // The theme's colour replaced the tag of the field's hover border.
    QVERIFY(!page->styleSheet().contains(QStringLiteral("%B1%")));
}

void TestJoinMeetingPage::cloudValuesBeforeTheListAskForTheHistory()
{
    auto page = makePage();
    // init() emptied the call log, so the one request found here was made while the page was built
    // and shown. A second one would mean the history is loaded twice.
    QCOMPARE(engine().callsNamed(QStringLiteral("callHistory")).size(), 1);
    QCOMPARE(part<QCheckBox>(*page, "cb_camera")->isVisibleTo(page.get()),
             OvCloudConfigPresenter::instance()->value(QStringLiteral("showVideoSettings")) ==
                 QLatin1String("true"));
    // The map holds only some of the keys. The two known ones act on their own box, and the
    // unknown one has to pass without effect.
    page->onCloudConfigChanged({{QStringLiteral("showVideoSettings"), QStringLiteral("false")},
                                {QStringLiteral("showAudioSettings"), QStringLiteral("true")},
                                {QStringLiteral("unknownKey"), QStringLiteral("true")}});
    QVERIFY(!part<QCheckBox>(*page, "cb_camera")->isVisibleTo(page.get()));
    QVERIFY(part<QCheckBox>(*page, "cb_mic")->isVisibleTo(page.get()));
    // A stored choice wins over the cloud default.
    OvCache::instance()->set(false, cacheKeyMicMuteDefault());
    // Both boxes start unchecked and the cloud then asks for both to be ticked. The microphone key
    // was stored as false just above, so its box stays clear. The camera key was removed in
    // init(), so nothing stands against the cloud's "true" and that box becomes ticked.
    page->onAudioDefaultDidChanged(false);
    page->onVideoDefaultDidChanged(false);
    page->onCloudConfigChanged({{QStringLiteral("audioMuteDefault"), QStringLiteral("true")},
                                {QStringLiteral("videoMuteDefault"), QStringLiteral("true")}});
    QVERIFY(!page->isMicMuteChecked());
    QVERIFY(page->isCameraMuteChecked());
}

void TestJoinMeetingPage::standInHistory()
{
    auto page = makePage();
    playStandInHistory();
    QStringList expected{ownNumber, QStringLiteral("100200301"), QStringLiteral("700001"),
                         QStringLiteral("700002")};
    // The service number is expected only when the switch is on and the adaptor's own list holds
    // it. It then comes last, while the own room comes first. With either condition missing the
    // list ends at 700002.
    bool adaptorLists = false;
    for (const OvCallRecord &record : adaptor().currentCallHestoryList())
        adaptorLists = adaptorLists || record.number == serviceNumber;
    if (serviceShown() && adaptorLists)
        expected << serviceNumber;
    QCOMPARE(numbersOf(page->callFilter()), expected);
}

void TestJoinMeetingPage::historyTable_data()
{
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("empty") << QStringList() << QStringList();
    QTest::newRow("own room moves to the top")
        << QStringList{"700001", ownNumber, "700002"} << QStringList{ownNumber, "700001", "700002"};
    // Three records give two rows: the first own-room record goes to the top, 700001 follows, and
    // the second own-room record adds nothing.
    QTest::newRow("own room twice, listed once")
        << QStringList{ownNumber, "700001", ownNumber} << QStringList{ownNumber, "700001"};
    QTest::newRow("record without number") << QStringList{"", "700001"} << QStringList{"", "700001"};
    // Worked out while the table is being filled, which Qt Test does before it runs the first row.
    // A switch that changed between rows would not be reflected in this expectation.
    const QStringList service = serviceShown() ? QStringList{"700001", serviceNumber} : QStringList{"700001"};
    QTest::newRow("service number by its switch") << QStringList{"700001", serviceNumber} << service;
}

void TestJoinMeetingPage::historyTable()
{
    QFETCH(QStringList, numbers);
    QFETCH(QStringList, listed);
    auto page = makePage();
    QList<OvCallRecord> records;
    for (const QString &number : qAsConst(numbers))
        records << callRecord(QStringLiteral("Name %1").arg(records.size()), number);
    // The records go straight into the page's slot, past the engine and the adaptor, so the table
    // tests the page's own ordering. The source model is compared and not the filter, which keeps
    // the typed text out of it.
    page->onCallHistoryCallback(records);
    QCOMPARE(numbersOf(page->callModel()), listed);
}

void TestJoinMeetingPage::laterServiceSwitchRemovesTheEntry()
{
    auto page = makePage();
    page->onCallHistoryCallback({callRecord(QStringLiteral("A"), QStringLiteral("700001"))});
    // The row is put in by hand so that it exists whatever the switch says. The record must sit
    // under Qt::UserRole + 1, the role from which ownRoomRefreshed also reads it, and appendRow
    // hands the item over to the model, so it is not deleted here.
    auto *item = new QStandardItem;
    item->setData(QVariant::fromValue(callRecord(QStringLiteral("客服中心"), serviceNumber)),
                  Qt::UserRole + 1);
    page->callModel()->appendRow(item);
    page->onCloudConfigChanged({{QStringLiteral("showService188"), QStringLiteral("true")}});
    QCOMPARE(numbersOf(page->callModel()), QStringList{QStringLiteral("700001")});
}

void TestJoinMeetingPage::avatarsFetched()
{
    auto page = makePage();
    engine().clearCalls();
    // The time in milliseconds makes the address new on each run, so a picture kept from an
    // earlier run cannot stand in for the download that is counted below.
    const QString url = QStringLiteral("https://avatars.example.invalid/alice-%1.png")
                            .arg(QDateTime::currentMSecsSinceEpoch());
    page->onCallHistoryCallback({callRecord(QStringLiteral("Alice"), QStringLiteral("700001"), url),
                                 callRecord(QStringLiteral("Bob"), QStringLiteral("700002"))});
    const QVector<FakeCall> downloads = engine().callsNamed(QStringLiteral("downloadFile"));
    // Two records but one download: Alice has an address, while Bob's picture is empty and must
    // not cause a request.
    QCOMPARE(downloads.size(), 1);
    QCOMPARE(downloads.first().args.first().toByteArray(), url.toUtf8());
}

void TestJoinMeetingPage::ownRoomRefreshed_data()
{
    QTest::addColumn<bool>("inHistory");
    QTest::newRow("from the history") << true;
    QTest::newRow("built when the history lacks it") << false;
}

void TestJoinMeetingPage::ownRoomRefreshed()
{
    QFETCH(bool, inHistory);
    auto page = makePage();
    if (inHistory)
        playStandInHistory();
    else
        playHistory({{"Alice Zhang", "700001"}});
    // The adaptor keeps its own copy; without the room it lists the room it builds itself, here dropped.
    page->onCallHistoryCallback({callRecord(QStringLiteral("Alice Zhang"), QStringLiteral("700001"))});
    // Takes the own room out of the adaptor as well, because dropping it from the page alone would
    // leave it to be found there. The list is copied first, since it is cleared before the other
    // records are put back.
    if (!inHistory) {
        QList<OvCallRecord> history = adaptor().currentCallHestoryList();
        adaptor().clearCallHestoryList();
        for (int i = history.size() - 1; i >= 0; --i) {
            if (history.at(i).number != ownNumber)
                adaptor().insertCallHestoryList(history.at(i));
        }
    }
    // Building the page and playing the history have already produced calls. Emptying the log here
    // ties the single request counted below to refreshMyMeetingRoom.
    engine().clearCalls();
    page->refreshMyMeetingRoom(ownNumber);
    QCOMPARE(engine().callsNamed(QStringLiteral("requestingTheLatestMeetingInterFace")).size(), 1);
    const OvCallRecord top = page->callModel()->item(0)->data(Qt::UserRole + 1).value<OvCallRecord>();
    QCOMPARE(top.number, ownNumber);
    QCOMPARE(top.callType, 3);
    QCOMPARE(top.typeIcon, QStringLiteral(":/res/home/myself.png"));
    // The flag tells the two sources apart: a record found in the history keeps it false, while
    // one that was built for the room has it true. Call type and icon are the same in both cases.
    QCOMPARE(top.isOwnRoom, !inHistory);
    QCOMPARE(numbersOf(page->callModel()).count(ownNumber), 1);
    if (!inHistory) {
        QCOMPARE(top.displayName, ownName);
        QCOMPARE(top.deviceType, QStringLiteral("CONFERENCE"));
        QCOMPARE(top.picture, QStringLiteral(":/res/home/conf_room.png"));
    }
}

void TestJoinMeetingPage::filterTexts_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("keyword");
    // 551200 matches by its number, where 12 stands in the middle, and 700003 by its name A12B.
    // The other two records contain 12 in neither.
    QTest::newRow("12 in name or number") << "12" << QStringList{"551200", "700003"} << "12";
    QTest::newRow("trimmed") << " 12 " << QStringList{"551200", "700003"} << "12";
    QTest::newRow("a bracket is a character") << "(" << QStringList{"700004"} << "(";
    // Taken as a regular expression, a dot would match all four records. As plain text it is found
    // only in "Dr. Li". In the same way the lone bracket above would be an invalid expression.
    QTest::newRow("a dot is a character") << "." << QStringList{"700005"} << ".";
    QTest::newRow("case-sensitive") << "room" << QStringList() << "room";
    QTest::newRow("nothing typed") << "" << QStringList{"551200", "700003", "700004", "700005"} << "";
}

void TestJoinMeetingPage::filterTexts()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, listed);
    QFETCH(QString, keyword);
    auto page = makePage();
    page->onCallHistoryCallback({callRecord(QStringLiteral("Room"), QStringLiteral("551200")),
                                 callRecord(QStringLiteral("A12B"), QStringLiteral("700003")),
                                 callRecord(QStringLiteral("Lab (B)"), QStringLiteral("700004")),
                                 callRecord(QStringLiteral("Dr. Li"), QStringLiteral("700005"))});
    // setText emits textChanged but not textEdited, so the filter has to follow changes made by
    // code as well as typing. The delegate must receive the trimmed text, or it would look for "
    // 12 " in rows found by "12".
    part<BaseLineEdit>(*page, "et_meeting_number")->setText(typed);
    QCOMPARE(numbersOf(page->callFilter()), listed);
    QCOMPARE(page->callDelegate()->keyword(), keyword);
}

void TestJoinMeetingPage::clickFillsTheFieldWithoutRefiltering()
{
    auto page = makePage();
    page->onCallHistoryCallback({callRecord(QStringLiteral("Alice"), QStringLiteral("700001")),
                                 callRecord(QStringLiteral("Bob"), QStringLiteral("700002"))});
    auto *field = part<BaseLineEdit>(*page, "et_meeting_number");
    field->setText(QStringLiteral("7000"));
    // The index belongs to the filter model, the one the view shows, so row 1 is Bob among the
    // rows left by "7000". Had the click filtered again by 700002, Alice would be gone and the row
    // count below would be 1 instead of 2.
    page->onItemClicked(page->callFilter()->index(1, 0));
    QCOMPARE(field->text(), QStringLiteral("700002"));
    QCOMPARE(page->callFilter()->rowCount(), 2);
    QCOMPARE(page->currentRecord().displayName, QStringLiteral("Bob"));
}

void TestJoinMeetingPage::emptyNumberShowsAToast()
{
    auto page = makePage();
    QSignalSpy started(page.get(), &JoinMeetingPage::sigMeetingStart);
    part<QPushButton>(*page, "bt_join_meeting")->click();
    QCOMPARE(started.count(), 0);
    QVERIFY(OvToast::instance()->currentToast());
    QCOMPARE(OvToast::instance()->currentToast()->label()->text(), QStringLiteral("请输入云会议号或终端号"));
}

// Read together, the rows give the rule: the dialog opens only if the guide was not shown before,
// both stored defaults are off and at least one box is ticked. In the last two rows the boxes
// differ from the defaults, yet one default is already on, so the join goes straight through.
void TestJoinMeetingPage::gate_data()
{
    QTest::addColumn<bool>("guideShown");
    QTest::addColumn<bool>("cameraDefault");
    QTest::addColumn<bool>("micDefault");
    QTest::addColumn<bool>("cameraBox");
    QTest::addColumn<bool>("micBox");
    QTest::addColumn<bool>("dialog");
    QTest::newRow("first time, mic box differs") << false << false << false << false << true << true;
    QTest::newRow("first time, camera box differs") << false << false << false << true << false << true;
    QTest::newRow("first time, boxes as the defaults") << false << false << false << false << false << false;
    QTest::newRow("guide shown before") << true << false << false << true << true << false;
    QTest::newRow("camera off by default") << false << true << false << false << true << false;
    QTest::newRow("mic off by default") << false << false << true << true << false << false;
}

void TestJoinMeetingPage::gate()
{
    QFETCH(bool, guideShown);
    QFETCH(bool, cameraDefault);
    QFETCH(bool, micDefault);
    QFETCH(bool, cameraBox);
    QFETCH(bool, micBox);
    QFETCH(bool, dialog);
    OvCache *cache = OvCache::instance();
    cache->set(guideShown, cacheKeyCameraMicSettingDisplayed());
    cache->set(cameraDefault, cacheKeyCameraMuteDefault());
    cache->set(micDefault, cacheKeyMicMuteDefault());
    // Starts as true so that the direct join can be seen to turn it to false. The check below
    // falls back to true, so a key that was merely missing would fail as well.
    cache->set(true, cacheKeyUseMicCameraMuteDefault());
    auto page = makePage();
    // The boxes are set after the page is built, so they hold the row's values whatever the page
    // took from the stored defaults.
    page->onVideoDefaultDidChanged(cameraBox);
    page->onAudioDefaultDidChanged(micBox);
    QSignalSpy started(page.get(), &JoinMeetingPage::sigMeetingStart);
    part<BaseLineEdit>(*page, "et_meeting_number")->setText(QStringLiteral("100200301"));
    part<QPushButton>(*page, "bt_join_meeting")->click();
    QCOMPARE(bool(page->defaultJoinDialog()), dialog);
    QCOMPARE(started.count(), dialog ? 0 : 1);
    if (dialog) {
        QVERIFY(page->defaultJoinDialog()->isVisible());
        // The guide counts as shown from the moment the dialog opens, before any button is
        // pressed. The fallback of false makes a missing key fail.
        QVERIFY(cache->getBool(cacheKeyCameraMicSettingDisplayed(), false));
    } else {
        QCOMPARE(started.first(), (QVariantList{QStringLiteral("100200301"), QString(), QString()}));
        QVERIFY(!cache->getBool(cacheKeyUseMicCameraMuteDefault(), true));
    }
}

void TestJoinMeetingPage::dialogEndings_data()
{
    QTest::addColumn<QString>("ending");
    QTest::addColumn<bool>("started");
    QTest::addColumn<bool>("stored");
    QTest::newRow("confirm stores and joins") << "confirm" << true << true;
    QTest::newRow("not now joins") << "not now" << true << false;
    QTest::newRow("closing does nothing") << "close" << false << false;
}

void TestJoinMeetingPage::dialogEndings()
{
    QFETCH(QString, ending);
    QFETCH(bool, started);
    QFETCH(bool, stored);
    OvCache *cache = OvCache::instance();
    cache->set(false, cacheKeyCameraMuteDefault());
    cache->set(false, cacheKeyMicMuteDefault());
    auto page = makePage();
    page->onCallHistoryCallback({callRecord(QStringLiteral("Bob"), QStringLiteral("700002"))});
    // Both defaults are stored as false and init() removed the guide key, so this one ticked box
    // is enough to open the dialog.
    page->onAudioDefaultDidChanged(true);
    QSignalSpy starts(page.get(), &JoinMeetingPage::sigMeetingStart);
    // The call button of a row goes through the same gate.
    page->onItemDoubleClicked(page->callFilter()->index(0, 0));
    // A QPointer, because the dialog is deleted while the test still refers to it. The page has to
    // let go of it at once, whereas the deletion itself may come later from the event loop, hence
    // the waiting check further down.
    QPointer<OvDialog> dialog = page->defaultJoinDialog();
    QVERIFY(dialog);
    QCOMPARE(starts.count(), 0);
    // The dialog's boxes follow the page's and back.
    emit dialog->sigCheckBoxChange(OvDialog::CameraCheckBox, true);
    QVERIFY(page->isCameraMuteChecked());
    if (ending == QLatin1String("close"))
        emit dialog->sigCloseAction();
    else
        emit dialog->clickedButton(ending == QLatin1String("confirm") ? 1 : 0);
    QVERIFY(!page->defaultJoinDialog());
    QTRY_VERIFY(!dialog);
    QCOMPARE(starts.count(), started ? 1 : 0);
    if (started)
        QCOMPARE(starts.first(), (QVariantList{QStringLiteral("700002"), QString(), QString()}));
    // By now both boxes are ticked, the microphone by the page and the camera through the dialog.
    // Confirming therefore stores true under both keys, and the other two endings leave both at
    // the false set at the start.
    QCOMPARE(cache->getBool(cacheKeyMicMuteDefault(), false), stored);
    QCOMPARE(cache->getBool(cacheKeyCameraMuteDefault(), false), stored);
    // Shown once per user: the next join goes straight through.
    starts.clear();
    page->onItemDoubleClicked(page->callFilter()->index(0, 0));
    QVERIFY(!page->defaultJoinDialog());
    QCOMPARE(starts.count(), 1);
}

// The start is written with its date and the end with the time alone, followed by "+1" when it
// falls on another day, however many days later. An empty last column stands for a hidden banner.
void TestJoinMeetingPage::bannerTimes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("during");
    QTest::newRow("same day") << 0 << "产品周会"
                              << "2026-03-02 09:05"
                              << "2026-03-02 10:30"
                              << "2026-03-02 09:05 ~ 10:30";
    QTest::newRow("across midnight") << 0 << "跨天评审"
                                     << "2026-03-02 23:00"
                                     << "2026-03-03 01:00"
                                     << "2026-03-02 23:00 ~ 01:00+1";
    QTest::newRow("days later still +1") << 0 << "季度规划"
                                         << "2026-03-02 08:00"
                                         << "2026-03-05 07:00"
                                         << "2026-03-02 08:00 ~ 07:00+1";
    QTest::newRow("failure hides") << 5 << "产品周会"
                                   << "2026-03-02 09:05"
                                   << "2026-03-02 10:30" << QString();
    QTest::newRow("no title hides") << 0 << ""
                                    << "2026-03-02 09:05"
                                    << "2026-03-02 10:30" << QString();
}

void TestJoinMeetingPage::bannerTimes()
{
    QFETCH(int, code);
    QFETCH(QString, title);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, during);
    auto page = makePage();
    playLatestMeeting(code, title.toUtf8().constData(), "100200300", "SCH-0001", msAt(start), msAt(end));
    auto *banner = part<QWidget>(*page, "scheduleView");
    QCOMPARE(banner->isVisible(), !during.isEmpty());
    if (during.isEmpty())
        return;
    QCOMPARE(part<QLabel>(*page, "confNameLabel")->text(), title);
    QCOMPARE(part<QLabel>(*page, "confDuringLabel")->text(), during);
    // A language change rebuilds the texts from the stored meeting.
    part<QLabel>(*page, "confDuringLabel")->clear();
    // The label was emptied just before, so the text compared afterwards can only come from the
    // handling of this event. sendEvent delivers before it returns and does not take ownership, so
    // an event on the stack is fine.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(page.get(), &change);
    QCOMPARE(part<QLabel>(*page, "confDuringLabel")->text(), during);
}

void TestJoinMeetingPage::enterButton()
{
    auto page = makePage();
    QSignalSpy started(page.get(), &JoinMeetingPage::sigMeetingStart);
    // click() works on a button inside a hidden banner too, so this covers the page's state before
    // a meeting has arrived. Once one is known, the schedule id travels as the second argument,
    // which is empty for joins by number.
    part<QPushButton>(*page, "confEnterBtn")->click();
    QCOMPARE(started.count(), 0);
    playLatestMeeting(0, "产品周会", "100200300", "SCH-0001", msAt(QStringLiteral("2026-03-02 09:00")),
                      msAt(QStringLiteral("2026-03-02 10:00")));
    part<QPushButton>(*page, "confEnterBtn")->click();
    QCOMPARE(started.count(), 1);
    QCOMPARE(started.first(), (QVariantList{ownNumber, QStringLiteral("SCH-0001"), QString()}));
}

void TestJoinMeetingPage::scheduledEventsCoalesce()
{
    auto page = makePage();
    engine().clearCalls();
    // Three events in a row must leave one running timer and no request yet. The request goes out
    // when the 3000 ms are over, so a burst of changes costs a single call.
    for (int i = 0; i < 3; ++i)
        engine().play({[](RookSDK::IRookSDKCallbacks &c) {
            c.onScheduleMeetingChanged(RookSDK::OvScheduleEvent(1), false);
        }});
    QVERIFY(page->isLatestRequestPending());
    QVERIFY(page->latestRequestTimer().isActive());
    QCOMPARE(page->latestRequestTimer().interval(), 3000);
    QVERIFY(page->latestRequestTimer().isSingleShot());
    QCOMPARE(engine().callsNamed(QStringLiteral("requestingTheLatestMeetingInterFace")).size(), 0);
    // Fired now instead of in 3000 ms.
    page->latestRequestTimer().start(0);
    QTRY_VERIFY(!page->isLatestRequestPending());
    QCOMPARE(engine().callsNamed(QStringLiteral("requestingTheLatestMeetingInterFace")).size(), 1);
    // An event after the request has gone out has to set the pending state again. If the flag were
    // not reset when the timer fires, later changes would go unnoticed.
    engine().play({[](RookSDK::IRookSDKCallbacks &c) {
        c.onScheduleMeetingChanged(RookSDK::OvScheduleEvent(1), false);
    }});
    QVERIFY(page->isLatestRequestPending());
}

// The class with Q_OBJECT is declared in this .cpp, so its moc output has to be included after it.
TAMARO_TEST_MAIN(TestJoinMeetingPage)
#include "tst_joinmeetingpage.moc"
