// The meetings page: scheduled rows (time spans, headings for zero to three meetings, the expiry check, the
// title elision, hover and the detail menu), the red point, the recent calls with the own room once on top
// and the service number by its switch, and the invitation copy.

#include "homefixture.h"

#include <cachekeys.h>
#include <edition.h>
#include <ovcache.h>
#include <ovhomewidget_callrecorditem.h>
#include <ovhomewidget_meeting.h>
#include <ovpopmenu.h>
#include <ovpushbutton.h>
#include <rooksdkmetatypes.h>
#include <rooksdkqtrecords.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

namespace {
// fromString reads the text as local time, so the expected texts hold in every time zone as long
// as the page formats in local time too.
qlonglong msAt(const QString &text)
{
    return QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm")).toMSecsSinceEpoch();
}

// The schedule id is derived from the number, so 100200300 gives SCH-100200300. The two differ,
// which lets a test notice when the page passes one in place of the other.
OvHomeScheduleEntry scheduleEntry(const QString &title, const QString &number, const QString &start,
                                  const QString &end)
{
    return {title, number, QStringLiteral("SCH-") + number, msAt(start), msAt(end)};
}

// Entry i takes day i + 1 of March 2026, 09:00 to 10:00. For i = 0 that is 会议1, number 100200300,
// on 2026-03-01. The day is written as a fixed 0 plus one digit, so count must stay at 9 or below:
// a tenth entry would give 2026-03-010, which does not parse. A count of 0 gives an empty list.
QList<OvHomeScheduleEntry> scheduleEntries(int count)
{
    QList<OvHomeScheduleEntry> list;
    for (int i = 0; i < count; ++i)
        list << scheduleEntry(QStringLiteral("会议%1").arg(i + 1), QString::number(100200300 + i),
                              QStringLiteral("2026-03-0%1 09:00").arg(i + 1),
                              QStringLiteral("2026-03-0%1 10:00").arg(i + 1));
    return list;
}

// Sets just the name and the number; the other fields keep whatever a default OvCallRecord holds,
// so no test here may depend on them.
OvCallRecord historyRecord(const QString &name, const QString &number)
{
    OvCallRecord record;
    record.displayName = name;
    record.number = number;
    return record;
}

// Reads the records back from the item data under Qt::UserRole + 1, not from the item text. The
// row order is kept and repeats are not merged, so a comparison with this list checks both order
// and duplicates.
QStringList listedNumbers(const OvHomeWidget_Meeting &page)
{
    QStringList numbers;
    QStandardItemModel *model = page.callRecordModel();
    for (int row = 0; row < model->rowCount(); ++row)
        numbers << model->item(row)->data(Qt::UserRole + 1).value<OvCallRecord>().number;
    return numbers;
}

// Searches the whole child tree for a part with this object name and type. The result is null if
// either does not match, and the tests use it unchecked, so renaming a widget in the form crashes
// them instead of failing a comparison.
template <typename T> T *pagePart(const QWidget &page, const char *name)
{
    return page.findChild<T *>(QLatin1String(name));
}
} // namespace

// Qt Test runs the private slots in the order declared and feeds each one from the slot of the
// same name ending in _data, if there is one. Each test builds its own page, but OvCache and the
// clipboard outlive it, so tests that read those first put a known user, flag or text there.
class TestOvHomeWidgetMeeting : public QObject
{
    Q_OBJECT
private slots:
    void displayDuring_data();
    void displayDuring();
    void rowsAndHeadings_data();
    void rowsAndHeadings();
    void untitledMeetingShowsNoSchedule();
    void firstLayoutWaitsForTheSchedule_data();
    void firstLayoutWaitsForTheSchedule();
    void expiryAsksAgainOnlyForTheFirstEntry_data();
    void expiryAsksAgainOnlyForTheFirstEntry();
    void enterJoinsTheRow();
    void longTitleIsElidedUnlessMaximised();
    void redPointIsStoredShownLaterAndCleared();
    void ownRoomListedOnceOnTop();
    void serviceNumberFollowsItsSwitch_data();
    void serviceNumberFollowsItsSwitch();
    void callButtonJoinsWithTheName();
    void hoverKeptWhileTheMenuIsOpen();
    void rowsMakeRoomOnlyForAShownScrollBar_data();
    void rowsMakeRoomOnlyForAShownScrollBar();
    void detailMenuNamesTheRowsSchedule();
    void invitationLinkIsCutAtMt_data();
    void invitationLinkIsCutAtMt();
    void invitationCopiedOnceForTwoAnswers();
    void invitationWithoutAnswerGivesUp();
    void emptyRoomNumberIsNotCopied();
};

void TestOvHomeWidgetMeeting::displayDuring_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("text");
    QTest::newRow("same day") << "2026-03-02 09:05"
                              << "2026-03-02 10:30"
                              << "2026-03-02 09:05 ~ 10:30";
    QTest::newRow("across midnight") << "2026-03-02 23:00"
                                     << "2026-03-03 01:00"
                                     << "2026-03-02 23:00 ~ 01:00+1";
    // The suffix marks an end on another date and does not count days: from 2 March to 5 March the
    // text still ends in +1.
    QTest::newRow("days later") << "2026-03-02 08:00"
                                << "2026-03-05 07:00"
                                << "2026-03-02 08:00 ~ 07:00+1";
}

void TestOvHomeWidgetMeeting::displayDuring()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, text);
    // The formatter is static, so no page is needed here.
    QCOMPARE(OvHomeWidget_Meeting::_getDisplayDuring(msAt(start), msAt(end)), text);
}

void TestOvHomeWidgetMeeting::rowsAndHeadings_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("row1");
    QTest::addColumn<bool>("row2");
    QTest::addColumn<QString>("heading");
    QTest::newRow("none") << 0 << false << false << "最近通话";
    QTest::newRow("one") << 1 << true << false << "待参加";
    QTest::newRow("two") << 2 << true << true << "待参加";
    // A third meeting changes nothing against two: both rows show and the heading stays the same.
    QTest::newRow("three") << 3 << true << true << "待参加";
}

void TestOvHomeWidgetMeeting::rowsAndHeadings()
{
    QFETCH(int, count);
    QFETCH(bool, row1);
    QFETCH(bool, row2);
    QFETCH(QString, heading);
    OvHomeWidget_Meeting page(nullptr, nullptr);
    // isVisible() is false for every child of a hidden parent, so without show() the rows expected
    // to be visible would fail.
    page.show();
    // A previous answer with two rows must not linger.
    page.onScheduleMeeting(scheduleEntries(2));
    page.onScheduleMeeting(scheduleEntries(count));
    QCOMPARE(pagePart<QWidget>(page, "widget_schedule_1")->isVisible(), row1);
    QCOMPARE(pagePart<QWidget>(page, "widget_schedule_2")->isVisible(), row2);
    QCOMPARE(pagePart<QLabel>(page, "label_participated")->text(), heading);
    // widget_8 comes and goes with the first row, so it is hidden when there is no meeting.
    QCOMPARE(pagePart<QWidget>(page, "widget_8")->isVisible(), row1);
    // The texts of row 2 are compared only when an entry fills it. That is the entry at index 1,
    // hence 会议2 on 2 March.
    if (row2) {
        QCOMPARE(pagePart<QLabel>(page, "label_confname_2")->text(), QStringLiteral("会议2"));
        QCOMPARE(pagePart<QLabel>(page, "label_confduring_2")->text(),
                 QStringLiteral("2026-03-02 09:00 ~ 10:00"));
    }
    // Showing a row does not show its enter button; that takes an Enter event on the row.
    QVERIFY(!pagePart<QPushButton>(page, "button_enter_1")->isVisible());
}

// An entry without a title counts as no meeting at all: its row stays hidden and the heading falls
// back to the one for recent calls.
void TestOvHomeWidgetMeeting::untitledMeetingShowsNoSchedule()
{
    OvHomeWidget_Meeting page(nullptr, nullptr);
    page.show();
    QList<OvHomeScheduleEntry> list = scheduleEntries(1);
    // Number, id and times stay valid, so the missing title alone decides the outcome.
    list.first().title.clear();
    page.onScheduleMeeting(list);
    QVERIFY(!pagePart<QWidget>(page, "widget_schedule_1")->isVisible());
    QCOMPARE(pagePart<QLabel>(page, "label_participated")->text(), QStringLiteral("最近通话"));
}

void TestOvHomeWidgetMeeting::firstLayoutWaitsForTheSchedule_data()
{
    QTest::addColumn<int>("meetings");
    QTest::addColumn<bool>("answeredAtShow");
    QTest::newRow("two meetings") << 2 << false;
    QTest::newRow("no meeting") << 0 << false;
    // Both answers before the shown page had a turn of the event loop, as on a busy start.
    QTest::newRow("two meetings at the show") << 2 << true;
}

void TestOvHomeWidgetMeeting::firstLayoutWaitsForTheSchedule()
{
    QFETCH(int, meetings);
    QFETCH(bool, answeredAtShow);
    OvHomeWidget_Meeting page(nullptr, nullptr);
    // A fixed size keeps the geometry comparisons below independent of the default window size.
    page.resize(905, 535);
    page.show();
    // qWaitForWindowExposed runs the event loop, so it is left out for the row that wants both
    // answers to arrive before any event is handled.
    if (!answeredAtShow)
        QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto *column = pagePart<QWidget>(page, "widget_right");
    auto *content = pagePart<QWidget>(page, "widget_right_trueWidget");
    auto *list = pagePart<QWidget>(page, "tvw_cdr");
    // The outer column has its geometry from the start, and only the content inside it is hidden.
    // Taking the geometry now lets the test prove that showing the content does not resize or move
    // the column.
    const QRect columnBefore = column->geometry();
    // The recent calls come first: nothing of the column shows yet, so nothing can move later.
    page.onCallHistoryCallback({historyRecord(QStringLiteral("Dana"), QStringLiteral("7788"))});
    QVERIFY(!content->isVisible());
    page.onScheduleMeeting(scheduleEntries(meetings));
    // No event is processed between the answer and this check, so the page has to show the content
    // within onScheduleMeeting itself.
    QVERIFY(content->isVisible());
    // Laid out as it shows: a paint before the next turn of the event loop shows the settled column.
    if (meetings)
        QVERIFY(pagePart<QWidget>(page, "widget_schedule_1")->height() > 0);
    QCOMPARE(column->geometry(), columnBefore);
    QCOMPARE(pagePart<QLabel>(page, "label_participated")->text(),
             meetings ? QStringLiteral("待参加") : QStringLiteral("最近通话"));
    // The top of the list is measured in page coordinates, because its own position is relative to
    // its parent and would miss a move of that parent. A layout still pending after the answer
    // would run in processEvents and shift the second measurement.
    const int listTop = list->mapTo(&page, QPoint(0, 0)).y();
    QCoreApplication::processEvents();
    QCOMPARE(list->mapTo(&page, QPoint(0, 0)).y(), listTop);

    // Without any answer on the schedule the column shows a second later all the same.
    OvHomeWidget_Meeting silent(nullptr, nullptr);
    silent.show();
    auto *silentContent = pagePart<QWidget>(silent, "widget_right_trueWidget");
    // The content must still be hidden right after show(), or the wait below would pass without
    // proving any delay.
    QVERIFY(!silentContent->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(silentContent->isVisible(), 3000);
}

void TestOvHomeWidgetMeeting::expiryAsksAgainOnlyForTheFirstEntry_data()
{
    QTest::addColumn<QString>("now");
    QTest::addColumn<int>("requests");
    QTest::newRow("first still running") << "2026-03-01 09:30" << 0;
    QTest::newRow("first ended") << "2026-03-01 10:01" << 1;
    // The second entry has ended by now as well, but one tick still makes a single request.
    QTest::newRow("second ended too") << "2026-03-02 10:01" << 1;
}

void TestOvHomeWidgetMeeting::expiryAsksAgainOnlyForTheFirstEntry()
{
    QFETCH(QString, now);
    QFETCH(int, requests);
    OvHomeWidget_Meeting page(nullptr, nullptr);
    const QDateTime clock = QDateTime::fromMSecsSinceEpoch(msAt(now));
    // The lambda holds a copy of the time, so the page sees a clock that stands still. With 10:01
    // on 1 March the first entry, which ended at 10:00, is over.
    page.setClock([clock] { return clock; });
    QSignalSpy asked(&page, &OvHomeWidget_Meeting::sigRequestAllMeetings);
    // The spy is already listening, so a request made by the answer itself would be counted too.
    // The row expecting 0 therefore also proves that an answer alone does not ask again.
    page.onScheduleMeeting(scheduleEntries(2));
    // The search names no timer, so it relies on the page owning just this one at that point; a
    // further QTimer child could be picked instead.
    auto *timer = page.findChild<QTimer *>();
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 10000);
    // timeout is a private signal of QTimer and cannot be emitted from here, so it is called
    // through the meta-object. The direct connection runs the check before the next line, without
    // waiting ten seconds.
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection));
    QCOMPARE(asked.count(), requests);
    // A second answer keeps the one timer.
    page.onScheduleMeeting(scheduleEntries(1));
    QCOMPARE(page.findChildren<QTimer *>().size(), 1);
}

void TestOvHomeWidgetMeeting::enterJoinsTheRow()
{
    OvHomeWidget_Meeting page(nullptr, nullptr);
    QSignalSpy started(&page, &OvHomeWidget_Meeting::sigMeetingStart);
    page.onScheduleMeeting(scheduleEntries(2));
    // The page was never shown, but click() only needs an enabled button, so the hidden enter
    // button still works.
    pagePart<QPushButton>(page, "button_enter_1")->click();
    QCOMPARE(started.count(), 1);
    QCOMPARE(started.first().at(0).toString(), QStringLiteral("100200300"));
    QCOMPARE(started.first().at(1).toString(), QStringLiteral("SCH-100200300"));
    // The third argument carries the name when a recent call is joined; a scheduled row leaves it
    // empty.
    QVERIFY(started.first().at(2).toString().isEmpty());
}

void TestOvHomeWidgetMeeting::longTitleIsElidedUnlessMaximised()
{
    OvHomeWidget_Meeting page(nullptr, nullptr);
    // The font is set before the answer because the title is shortened to fit the label's font.
    // 200 times W is far wider than 350 pixels in any usual fixed-width font.
    QFont fixed(QStringLiteral("monospace"));
    fixed.setStyleHint(QFont::TypeWriter);
    pagePart<QLabel>(page, "label_confname_1")->setFont(fixed);
    QList<OvHomeScheduleEntry> list = scheduleEntries(1);
    list.first().title = QString(200, QLatin1Char('W'));
    page.onScheduleMeeting(list);
    auto *name = pagePart<QLabel>(page, "label_confname_1");
    QCOMPARE(name->width(), 350);
    // U+2026 is the single ellipsis character that Qt puts at the end of elided text.
    QVERIFY(name->text().endsWith(QChar(0x2026)));
    QVERIFY(name->fontMetrics().horizontalAdvance(name->text()) <= 350);
    // Once maximised, the page returns the full title of 200 characters, so the original must be
    // kept beside the shortened label text.
    page.setToMax(true);
    QCOMPARE(page.displayConfName(1), list.first().title);
}

void TestOvHomeWidgetMeeting::redPointIsStoredShownLaterAndCleared()
{
    OvCache::instance()->setUser(3801);
    // Clearing the flag first means that a true value read later can only come from
    // setAllMeetingRedPoint.
    OvCache::instance()->set(false, cacheKeyScheduleMeetingRedPoint());
    {
        // The inner block destroys this page before the next one is built, so the second page can
        // learn of the red point only from the cache.
        OvHomeWidget_Meeting page(nullptr, nullptr);
        QSignalSpy asked(&page, &OvHomeWidget_Meeting::sigRequestAllMeetings);
        page.setAllMeetingRedPoint();
        QCOMPARE(asked.count(), 1);
    }
    // Each read passes the opposite of the expected value as its default, false here and true at
    // the end, so a value that was never stored fails the test.
    QVERIFY(OvCache::instance()->getBool(cacheKeyScheduleMeetingRedPoint(), false));
    OvHomeWidget_Meeting later(nullptr, nullptr);
    later.resize(800, 500);
    later.show();
    auto *button = pagePart<OvLeftCircualButton>(later, "btn_allMeeting");
    // The icon is still plain right after show(); the red point arrives once the event loop runs,
    // which QTRY_VERIFY does while it polls.
    QVERIFY(!button->icon().contains(QLatin1String("redPoint")));
    QTRY_VERIFY(button->icon().contains(QLatin1String("redPoint")));
    // The button sits in the top right corner with margins of 20 pixels: at a page width of 800, a
    // button 100 wide would start at x = 680.
    QCOMPARE(button->pos(), QPoint(800 - button->width() - 20, 20));
    QSignalSpy clicked(&later, &OvHomeWidget_Meeting::onClicktype);
    button->click();
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().at(0).value<OvHomeWidgetMeeting_ClickType>(), OvHomeWidgetMeeting_AllMeetings);
    // One click clears both the icon and the stored flag, so the point does not come back with the
    // next page.
    QVERIFY(!button->icon().contains(QLatin1String("redPoint")));
    QVERIFY(!OvCache::instance()->getBool(cacheKeyScheduleMeetingRedPoint(), true));
}

void TestOvHomeWidgetMeeting::ownRoomListedOnceOnTop()
{
    OvHomeWidget_Meeting page(nullptr, nullptr);
    page.setPersonalRoomNumber(QStringLiteral("100200300"));
    const OvCallRecord own = historyRecord(QStringLiteral("演示用户的会议室"), QStringLiteral("100200300"));
    // The own room occurs three times and never first. It must move to the top once, while 1 and 2
    // keep their order.
    page.onCallHistoryCallback({historyRecord(QStringLiteral("A"), QStringLiteral("1")), own,
                                historyRecord(QStringLiteral("B"), QStringLiteral("2")), own, own});
    QCOMPARE(listedNumbers(page), QStringList({"100200300", "1", "2"}));
    // The item text is the name directly followed by the number, with no separator.
    QCOMPARE(page.callRecordModel()->item(0)->text(), QStringLiteral("演示用户的会议室100200300"));
}

void TestOvHomeWidgetMeeting::serviceNumberFollowsItsSwitch_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("listed");
    QTest::newRow("missing") << QVariant() << false;
    QTest::newRow("false") << QVariant(QStringLiteral("false")) << false;
    QTest::newRow("true") << QVariant(QStringLiteral("true")) << true;
}

void TestOvHomeWidgetMeeting::serviceNumberFollowsItsSwitch()
{
    QFETCH(QVariant, value);
    QFETCH(bool, listed);
    OvHomeWidget_Meeting page(nullptr, nullptr);
    QSignalSpy asked(&page, &OvHomeWidget_Meeting::sigRequestCallHistory);
    page.onCloudConfigChanged({{QStringLiteral("showService188"), value.toString()}});
    // Without a history yet, the page asks for one.
    QCOMPARE(asked.count(), 1);
    // The number comes from the same function for the record and the check, so the test does not
    // depend on its value.
    const QString service = defaultServiceCallNumber();
    page.onCallHistoryCallback({historyRecord(QStringLiteral("客服"), service),
                                historyRecord(QStringLiteral("A"), QStringLiteral("1"))});
    QCOMPARE(listedNumbers(page).contains(service), listed);
    // Switched later, the list is rebuilt from the last history either way.
    page.onCloudConfigChanged(
        {{QStringLiteral("showService188"), listed ? QStringLiteral("false") : QStringLiteral("true")}});
    // No new history is passed in here, so the page must keep the unfiltered one: a record dropped
    // from the list earlier has to come back.
    QCOMPARE(listedNumbers(page).contains(service), !listed);
    // The count stays at 1 because a page that already has a history rebuilds from it instead of
    // asking again.
    QCOMPARE(asked.count(), 1);
}

void TestOvHomeWidgetMeeting::callButtonJoinsWithTheName()
{
    OvCache::instance()->setUser(3802);
    // The flag starts as true so that the final check can show that joining turned it off.
    OvCache::instance()->set(true, cacheKeyUseMicCameraMuteDefault());
    OvHomeWidget_Meeting page(nullptr, nullptr);
    page.onCallHistoryCallback({historyRecord(QStringLiteral("Dana"), QStringLiteral("7788")),
                                historyRecord(QStringLiteral("No number"), QString())});
    QSignalSpy started(&page, &OvHomeWidget_Meeting::sigMeetingStart);
    // The delegate's signal is emitted directly in place of a mouse click on the painted button.
    // Row 1 has no number, so nothing may start.
    emit page.callRecordDelegate()->callButtonClicked(page.callRecordModel()->index(1, 0));
    QCOMPARE(started.count(), 0);
    emit page.callRecordDelegate()->callButtonClicked(page.callRecordModel()->index(0, 0));
    QCOMPARE(started.count(), 1);
    // The arguments are number, schedule id and name. A recent call has no schedule id, so the
    // middle one is empty.
    QCOMPARE(started.first(), QVariantList({"7788", QString(), "Dana"}));
    QVERIFY(!OvCache::instance()->getBool(cacheKeyUseMicCameraMuteDefault(), true));
}

void TestOvHomeWidgetMeeting::hoverKeptWhileTheMenuIsOpen()
{
    OvHomeWidget_Meeting page(nullptr, nullptr);
    page.show();
    page.onScheduleMeeting(scheduleEntries(2));
    auto *row = pagePart<QWidget>(page, "widget_schedule_1");
    auto *enter = pagePart<QPushButton>(page, "button_enter_1");
    // Enter and Leave are made by hand and delivered with sendEvent, so the row has handled them
    // by the next line and the real mouse plays no part.
    QEvent in(QEvent::Enter);
    QEvent out(QEvent::Leave);
    QCoreApplication::sendEvent(row, &in);
    QVERIFY(enter->isVisible());
    // The comma expression below presses the button on every try and then looks for the menu, so
    // early presses that are ignored do no harm.
    auto *more = pagePart<QPushButton>(page, "button_more_1");
    // The more buttons answer from 2000 ms after construction on.
    QTRY_VERIFY_WITH_TIMEOUT((more->pressed(), page.scheduleMenu(1) != nullptr), 3000);
    // The tries above ran the event loop, so the row is entered anew to have a known state before
    // the leave. With the menu open, that leave must not hide the button.
    QCoreApplication::sendEvent(row, &in);
    QCoreApplication::sendEvent(row, &out);
    QVERIFY(enter->isVisible());
    // The cursor is moved off the row first, since a pointer resting there could justify keeping
    // the button. The signal then stands in for the menu really closing.
    QCursor::setPos(QPoint(-100, -100));
    emit page.scheduleMenu(1)->menuAboutToHide();
    QVERIFY(!enter->isVisible());
}

void TestOvHomeWidgetMeeting::rowsMakeRoomOnlyForAShownScrollBar_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<bool>("barShown");
    QTest::newRow("short list") << 2 << false;
    // 40 records do not fit into a page 535 pixels high, while 2 do, so only this row can need a
    // scroll bar.
    QTest::newRow("long list") << 40 << true;
}

void TestOvHomeWidgetMeeting::rowsMakeRoomOnlyForAShownScrollBar()
{
    QFETCH(int, records);
    QFETCH(bool, barShown);
    OvHomeWidget_Meeting page(nullptr, nullptr);
    page.resize(905, 535);
    page.show();
    QList<OvCallRecord> history;
    for (int i = 0; i < records; ++i)
        history << historyRecord(QStringLiteral("Caller %1").arg(i), QString::number(7000 + i));
    page.onCallHistoryCallback(history);
    // The column with the list stays hidden until the schedule is answered, so an empty answer is
    // needed before the list can be laid out.
    page.onScheduleMeeting(scheduleEntries(0));
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The pending layout has to run first, because the scroll range follows from the final height
    // of the list.
    QCoreApplication::processEvents();
    QEvent in(QEvent::Enter);
    QEvent out(QEvent::Leave);
    QCoreApplication::sendEvent(pagePart<QWidget>(page, "widget_history"), &in);
    QCOMPARE(page.callRecordDelegate()->isScrollBarShown(), barShown);
    // Leaving the area must take the room back in both cases, including the long list that can
    // still scroll.
    QCoreApplication::sendEvent(pagePart<QWidget>(page, "widget_history"), &out);
    QVERIFY(!page.callRecordDelegate()->isScrollBarShown());
}

void TestOvHomeWidgetMeeting::detailMenuNamesTheRowsSchedule()
{
    OvHomeWidget_Meeting page(nullptr, nullptr);
    page.show();
    page.onScheduleMeeting(scheduleEntries(2));
    auto *more = pagePart<QPushButton>(page, "button_more_2");
    QTRY_VERIFY_WITH_TIMEOUT((more->pressed(), page.scheduleMenu(2) != nullptr), 3000);
    QSignalSpy detail(&page, &OvHomeWidget_Meeting::onClickScheduleDetail);
    OvPopMenu *first = page.scheduleMenu(2);
    // The menu reports the chosen item by its text, so this string has to match the item's label
    // exactly. Row 2 holds the entry at index 1, hence SCH-100200301.
    emit first->buttonState(QStringLiteral("会议详情"));
    QCOMPARE(detail.count(), 1);
    QCOMPARE(detail.first().at(0).toString(), QStringLiteral("SCH-100200301"));
    // Every opening builds the menu anew.
    const QPointer<OvPopMenu> previous(first);
    emit more->pressed();
    QVERIFY(page.scheduleMenu(2) != previous);
}

void TestOvHomeWidgetMeeting::invitationLinkIsCutAtMt_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("copied");
    QTest::newRow("cut") << "https://standin.velmora.invalid/j/100200300?mt=1&from=pc"
                         << "https://standin.velmora.invalid/j/100200300";
    // The cut is made at the first ?mt=, which drops everything after it, including the second
    // one.
    QTest::newRow("first occurrence") << "https://x.invalid/j?mt=1?mt=2"
                                      << "https://x.invalid/j";
    QTest::newRow("whole") << "https://x.invalid/j/1?from=pc"
                           << "https://x.invalid/j/1?from=pc";
    // MT in capitals is not recognised, so the link is copied whole.
    QTest::newRow("case-sensitive") << "https://x.invalid/j?MT=1"
                                    << "https://x.invalid/j?MT=1";
}

void TestOvHomeWidgetMeeting::invitationLinkIsCutAtMt()
{
    QFETCH(QString, link);
    QFETCH(QString, copied);
    QCOMPARE(OvHomeWidget_Meeting::invitationLink(link), copied);
}

void TestOvHomeWidgetMeeting::invitationCopiedOnceForTwoAnswers()
{
    OvHomeWidget_Meeting page(nullptr, nullptr);
    QSignalSpy clicks(&page, &OvHomeWidget_Meeting::onClicktype);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    // Nobody has asked for an invitation yet, so this answer must leave the clipboard alone.
    page.onMeetingRoomInfoForInstant(QStringLiteral("https://x.invalid/early?mt=1"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    page._handleLeftMenuPopItemClick(OvLeftMenuPopMenuType(1));
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.first().at(0).value<OvHomeWidgetMeeting_ClickType>(), OvHomeWidgetMeeting_CopyInvitation);
    // The first answer after the request is copied, already cut at ?mt=, and uses the request up.
    page.onMeetingRoomInfoForInstant(QStringLiteral("https://x.invalid/first?mt=1"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("https://x.invalid/first"));
    // Stands for something the user copied in the meantime, which the second answer must not
    // replace.
    QGuiApplication::clipboard()->setText(QStringLiteral("user text"));
    page.onMeetingRoomInfoForInstant(QStringLiteral("https://x.invalid/second?mt=1"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("user text"));
}

void TestOvHomeWidgetMeeting::invitationWithoutAnswerGivesUp()
{
    OvHomeWidget_Meeting page(nullptr, nullptr);
    page._handleLeftMenuPopItemClick(OvLeftMenuPopMenuType(1));
    QTimer *timer = nullptr;
    // The interval alone would not identify the timer, since the schedule check also runs every
    // 10000 ms; being single-shot is the second condition.
    for (QTimer *candidate : page.findChildren<QTimer *>()) {
        if (candidate->isSingleShot() && candidate->interval() == 10000)
            timer = candidate;
    }
    QVERIFY(timer && timer->isActive());
    // Firing the signal by hand ends the wait for an answer at once instead of after ten seconds.
    QMetaObject::invokeMethod(timer, "timeout");
    QGuiApplication::clipboard()->setText(QStringLiteral("user text"));
    // A late answer no longer overwrites the clipboard.
    page.onMeetingRoomInfoForInstant(QStringLiteral("https://x.invalid/late"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("user text"));
}

void TestOvHomeWidgetMeeting::emptyRoomNumberIsNotCopied()
{
    OvHomeWidget_Meeting page(nullptr, nullptr);
    QGuiApplication::clipboard()->setText(QStringLiteral("user text"));
    // Without a room number the copy does nothing, so the user's text is kept rather than replaced
    // with an empty one.
    page._handleLeftMenuPopItemClick(OvLeftMenuPopMenuCopyNumber);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("user text"));
    page.setPersonalRoomNumber(QStringLiteral("100200300"));
    page._handleLeftMenuPopItemClick(OvLeftMenuPopMenuCopyNumber);
    // The number is copied bare, with no label or link around it.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("100200300"));
}

// The class carries Q_OBJECT inside a .cpp file, so the moc output has to be included after it;
// without that include its meta-object would be undefined when linking.
TAMARO_TEST_MAIN(TestOvHomeWidgetMeeting)
#include "tst_ovhomewidget_meeting.moc"
