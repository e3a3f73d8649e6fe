// The share-screen and host-meeting window: shortened texts, drop-down heights and the case-sensitive filter,
// the refusals with their warning and window height, answers that count only while their request is
// pending, and the host-control window's title.

#include "homefixture.h"

#include <baselineedit.h>
#include <comperewindow.h>
#include <ovhomewidget_sharescreenorhostmeeting.h>
#include <ovthemeconfig.h>
#include <recentmeetingpopup.h>
#include <rooksdkmetatypes.h>
#include <rooksdkqtrecords.h>

#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
// The window gets these two as its own room through makeWindow, and the expected rows and titles
// below are built from them.
const QString ownNumber = QStringLiteral("100200300");
const QString ownName = QStringLiteral("演示用户的会议室");

OvCallRecord shareRecord(const QString &name, const QString &number)
{
    OvCallRecord record;
    record.displayName = name;
    record.number = number;
    return record;
}

// Reads the rows from the model of the open list, taking the full number out of the stored
// RecentMeetingInfo, not the shortened text. With no list open the result is empty, so a test that
// must tell the two apart checks historyPopup() itself.
QStringList shownNumbers(OvHomeWidget_ShareScreenOrHostMeeting &window)
{
    QStringList numbers;
    if (!window.historyPopup())
        return numbers;
    QAbstractItemModel *model = window.historyPopup()->list()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        numbers << model->index(row, 0).data(Qt::UserRole + 1).value<RecentMeetingInfo>().number;
    return numbers;
}
} // namespace

// The tests share no window: each builds its own with makeWindow and drives it through its public
// slots and through child widgets found by object name.
class TestOvHomeWidgetShareScreenOrHostMeeting : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void shortenedTexts_data();
    void shortenedTexts();
    void popupHeights_data();
    void popupHeights();
    void filterIsCaseSensitive();
    void refusals_data();
    void refusals();
    void onlyTheFirstErrorAfterAConfirmCounts();
    void returnInAnEmptyFieldSendsNothing();
    void hostAnswers_data();
    void hostAnswers();
    void hostAnswerWithoutRequestIsIgnored();
    void modeTexts();

private:
    std::unique_ptr<OvHomeWidget_ShareScreenOrHostMeeting> makeWindow(bool hostMode, int historySize = 0);
    // The lookup goes by object name and the callers use the result unchecked, so the name must
    // stay in step with the window's own.
    BaseLineEdit *numberField(OvHomeWidget_ShareScreenOrHostMeeting &window)
    {
        return window.findChild<BaseLineEdit *>(QStringLiteral("number_lineEdit"));
    }
};

void TestOvHomeWidgetShareScreenOrHostMeeting::initTestCase()
{
    registerRookSdkMetaTypes();
    // A valid colour shows that the theme is there. If this check fails, Qt Test runs none of the
    // test functions.
    QVERIFY(OvThemeConfig::instance()->color(QStringLiteral("B1")).isValid());
}

// Builds a shown window which the caller owns. The records are named "Room 0", "Room 1" and so on
// with the numbers 55100, 55101 and so on, so "5510" matches each of them. With a size of 0 the
// history still arrives, as an empty list.
std::unique_ptr<OvHomeWidget_ShareScreenOrHostMeeting>
TestOvHomeWidgetShareScreenOrHostMeeting::makeWindow(bool hostMode, int historySize)
{
    auto window = std::make_unique<OvHomeWidget_ShareScreenOrHostMeeting>(nullptr, hostMode);
    // The lambda captures nothing and copies the constants at each call, so it does not depend on
    // this function's locals after the window is returned.
    window->setOwnRoomSource([] {
        return OvHomeWidget_ShareScreenOrHostMeeting::OwnRoom{ownNumber, ownName};
    });
    QList<OvCallRecord> records;
    for (int i = 0; i < historySize; ++i)
        records << shareRecord(QStringLiteral("Room %1").arg(i), QStringLiteral("5510%1").arg(i));
    window->onCallHistoryCallback(records);
    window->show();
    return window;
}

void TestOvHomeWidgetShareScreenOrHostMeeting::shortenedTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    // The two rows sit on both sides of the limit: 16 characters stay as they are, while 17 become
    // the first 16 plus three dots.
    QTest::newRow("16 characters whole")
        << QStringLiteral("abcdefghijklmnop") << QStringLiteral("abcdefghijklmnop");
    QTest::newRow("17 characters cut")
        << QStringLiteral("abcdefghijklmnopq") << QStringLiteral("abcdefghijklmnop...");
}

void TestOvHomeWidgetShareScreenOrHostMeeting::shortenedTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    // One text serves as name and number, so each row checks that both are cut at the same length.
    const RecentMeetingInfo info = RecentMeetingInfo::from(text, text);
    QCOMPARE(info.shownName, shown);
    QCOMPARE(info.shownNumber, shown);
    // The number itself stays whole beside its shortened form. It is what shownNumbers reads.
    QCOMPARE(info.number, text);
}

void TestOvHomeWidgetShareScreenOrHostMeeting::popupHeights_data()
{
    QTest::addColumn<int>("history");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("height");
    // The heights agree with 38 pixels a row plus 8: one row gives 46 and four rows give 160.
    // Seven rows get 236, which is the height of six, so the list has stopped growing by then.
    QTest::newRow("empty history: own room only") << 0 << QString() << 1 << 46;
    QTest::newRow("three and own room") << 3 << QString() << 4 << 160;
    // Typed text filters the list, and the own room, whose number lacks "5510", is not added:
    // seven rows, not eight.
    QTest::newRow("seven matches") << 7 << QStringLiteral("5510") << 7 << 236;
}

void TestOvHomeWidgetShareScreenOrHostMeeting::popupHeights()
{
    QFETCH(int, history);
    QFETCH(QString, typed);
    QFETCH(int, rows);
    QFETCH(int, height);
    auto window = makeWindow(false, history);
    // There are two ways to open the list: a click in the empty field shows the history with the
    // own room, while a typed text shows the matches.
    if (typed.isEmpty())
        emit numberField(*window)->clicked();
    else
        numberField(*window)->setText(typed);
    // The height is read through this pointer, so it has to be checked first.
    QVERIFY(window->historyPopup());
    QCOMPARE(shownNumbers(*window).size(), rows);
    QCOMPARE(window->historyPopup()->height(), height);
    // In the unfiltered list the own room stands before the history.
    if (typed.isEmpty())
        QCOMPARE(shownNumbers(*window).first(), ownNumber);
}

void TestOvHomeWidgetShareScreenOrHostMeeting::filterIsCaseSensitive()
{
    auto window = makeWindow(false);
    // makeWindow has already delivered an empty history, and this call delivers the one under
    // test. "Jab" and "AB" differ in the case of their letters, and "91230" holds "123" in its
    // middle.
    window->onCallHistoryCallback({shareRecord(QStringLiteral("Jab"), QStringLiteral("1")),
                                   shareRecord(QStringLiteral("AB"), QStringLiteral("2")),
                                   shareRecord(ownName, ownNumber),
                                   shareRecord(QStringLiteral("x"), QStringLiteral("91230"))});
    // "ab" is found inside the name "Jab", while "AB" is left out for its case.
    numberField(*window)->setText(QStringLiteral("ab"));
    QCOMPARE(shownNumbers(*window), QStringList({"1"}));
    // Numbers are searched too, and not just from their start: "123" is found within "91230".
    numberField(*window)->setText(QStringLiteral("123"));
    QCOMPARE(shownNumbers(*window), QStringList({"91230"}));
    // The own room is listed by a filter only when the history holds it.
    numberField(*window)->setText(QStringLiteral("1002003"));
    QCOMPARE(shownNumbers(*window), QStringList({ownNumber}));
    // Without a match the list is closed, not left open and empty.
    numberField(*window)->setText(QStringLiteral("zzz"));
    QVERIFY(!window->historyPopup());
    // Choosing an entry fills the field and closes the list.
    numberField(*window)->setText(QStringLiteral("12"));
    // "12" occurs in "91230" alone, so row 0 is that entry. The check on the entry's number
    // depends on this.
    QListView *list = window->historyPopup()->list();
    emit list->clicked(list->model()->index(0, 0));
    // Filling the field from the list must not open the list again, although the new text "91230"
    // matches its own entry.
    QCOMPARE(numberField(*window)->text(), QStringLiteral("91230"));
    QVERIFY(!window->historyPopup());
}

void TestOvHomeWidgetShareScreenOrHostMeeting::refusals_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("warning");
    // This column counts the extra start signals an error brings: one for a refused number, none
    // for an error that has no warning here.
    QTest::addColumn<int>("refusals");
    QTest::newRow("mobile number") << 1008
                                   << QStringLiteral("暂不支持与手机号共享桌面,请重新输入云会议室号或终端号")
                                   << 1;
    QTest::newRow("service number") << 1009
                                    << QStringLiteral("暂不支持与特服号共享桌面，请重新输入云会议号或终端号")
                                    << 1;
    QTest::newRow("other error") << 1001 << QString() << 0;
}

void TestOvHomeWidgetShareScreenOrHostMeeting::refusals()
{
    QFETCH(int, error);
    QFETCH(QString, warning);
    QFETCH(int, refusals);
    auto window = makeWindow(false);
    QSignalSpy starts(window.get(), &OvHomeWidget_ShareScreenOrHostMeeting::sigMeetingStart);
    numberField(*window)->setText(QStringLiteral("13800138000"));
    // The confirm sends the first start, with the typed number. It also makes the window take the
    // next error as the answer to this request.
    window->on_pushButton_clicked();
    QCOMPARE(starts.count(), 1);
    QCOMPARE(starts.first().at(0).toString(), QStringLiteral("13800138000"));
    QCOMPARE(starts.first().at(1).value<ShareScreenParam::OvMeetingStartType>(),
             ShareScreenParam::StartShare);
    window->onCallError(error);
    QCOMPARE(starts.count(), 1 + refusals);
    // A refusal is reported through the same signal as the start, told apart by its type, so the
    // last signal has to be ShareRefused.
    if (refusals)
        QCOMPARE(starts.last().at(1).value<ShareScreenParam::OvMeetingStartType>(),
                 ShareScreenParam::ShareRefused);
    QCOMPARE(window->warningText(), warning);
    // The warning makes the window 20 pixels taller, from 241 to 261. An error without a warning
    // leaves the height alone.
    QCOMPARE(window->height(), warning.isEmpty() ? 241 : 261);
    // Taking away one digit counts as an edit, which clears the warning and brings back the old
    // height.
    numberField(*window)->setText(QStringLiteral("1380013800"));
    QCOMPARE(window->warningText(), QString());
    QCOMPARE(window->height(), 241);
}

void TestOvHomeWidgetShareScreenOrHostMeeting::onlyTheFirstErrorAfterAConfirmCounts()
{
    auto window = makeWindow(false);
    QSignalSpy starts(window.get(), &OvHomeWidget_ShareScreenOrHostMeeting::sigMeetingStart);
    // Nothing has been confirmed yet, so this error belongs to no request and sends no refusal.
    window->onCallError(1008);
    QCOMPARE(starts.count(), 0);
    numberField(*window)->setText(QStringLiteral("950100"));
    window->on_pushButton_clicked();
    // Error 1002 uses up the confirm without a warning. The 1009 after it therefore finds no
    // request waiting and changes nothing, although it would be a refusal otherwise.
    window->onCallError(1002);
    window->onCallError(1009);
    QCOMPARE(starts.count(), 1);
    QCOMPARE(window->warningText(), QString());
    window->on_pushButton_clicked();
    window->onCallError(1009);
    // The three are the first start, the second start and the refusal that answers the second.
    QCOMPARE(starts.count(), 3);
}

void TestOvHomeWidgetShareScreenOrHostMeeting::returnInAnEmptyFieldSendsNothing()
{
    auto window = makeWindow(true);
    QSignalSpy asked(window.get(), &OvHomeWidget_ShareScreenOrHostMeeting::sigRequestHostMeetingUrl);
    // The Return signal does not pass through the button, so the button being disabled would not
    // stop it. The empty field has to be caught on this path as well.
    emit numberField(*window)->returnPressed();
    QCOMPARE(asked.count(), 0);
    QVERIFY(!window->findChild<QPushButton *>(QStringLiteral("pushButton"))->isEnabled());
}

void TestOvHomeWidgetShareScreenOrHostMeeting::hostAnswers_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("title");
    const QString page = QStringLiteral("file:///tmp/host-control.html?conferenceNo=");
    // The answer in hostAnswers names the meeting "评审会", yet for the own number the title takes
    // the own room's name.
    QTest::newRow("own room") << ownNumber << page + ownNumber << ownName + QStringLiteral("(100200300)");
    QTest::newRow("another meeting") << QStringLiteral("100200301") << page + QStringLiteral("100200301")
                                     << QStringLiteral("评审会(100200301)");
    // The address naming the own room does not make another request the own room's.
    QTest::newRow("address names the own room")
        << QStringLiteral("100200301") << page + ownNumber << QStringLiteral("评审会(100200301)");
    // An empty address stands for a failed request, and its title is not looked at.
    QTest::newRow("empty address") << QStringLiteral("999") << QString() << QString();
}

void TestOvHomeWidgetShareScreenOrHostMeeting::hostAnswers()
{
    QFETCH(QString, typed);
    QFETCH(QString, url);
    QFETCH(QString, title);
    auto window = makeWindow(true);
    QSignalSpy asked(window.get(), &OvHomeWidget_ShareScreenOrHostMeeting::sigRequestHostMeetingUrl);
    numberField(*window)->setText(typed);
    window->on_pushButton_clicked();
    QCOMPARE(asked.count(), 1);
    QCOMPARE(asked.first().at(0).toString(), typed);
    window->onHostMeetingUrl(url, QStringLiteral("评审会"));
    // An answer ends the request whether or not it brought an address.
    QVERIFY(window->pendingHostNumber().isEmpty());
    if (url.isEmpty()) {
        QVERIFY(!window->compereWindow());
        QCOMPARE(window->warningText(), QStringLiteral("云会议号输入有误，请核对后重新输入"));
        // The window stays open with the warning, so the number can be corrected there.
        QVERIFY(window->isVisible());
        return;
    }
    QVERIFY(window->compereWindow());
    // On success the host-control window takes the place of this one, which hides.
    QVERIFY(!window->isVisible());
    // The host-control window shows the title cut to 200 px.
    auto *titleLabel = window->compereWindow()->findChild<QLabel *>(QStringLiteral("lb_title"));
    // Where the text is cut depends on the font, so the expected text is worked out with the
    // label's own metrics.
    QCOMPARE(titleLabel->text(), titleLabel->fontMetrics().elidedText(title, Qt::ElideRight, 200));
    QVERIFY(window->isOwnedPopupVisible());
    // Hiding keeps the host-control window, whereas closing lets go of it and compereWindow() is
    // null straight after.
    window->hideOwnedPopup();
    QVERIFY(!window->isOwnedPopupVisible());
    window->closeOwnedPopup();
    QVERIFY(!window->compereWindow());
}

void TestOvHomeWidgetShareScreenOrHostMeeting::hostAnswerWithoutRequestIsIgnored()
{
    auto window = makeWindow(true);
    // No number was confirmed, so an address arriving now opens nothing and leaves the window
    // shown.
    window->onHostMeetingUrl(QStringLiteral("file:///tmp/x.html"), QStringLiteral("x"));
    QVERIFY(!window->compereWindow());
    QVERIFY(window->isVisible());
}

void TestOvHomeWidgetShareScreenOrHostMeeting::modeTexts()
{
    auto share = makeWindow(false);
    auto host = makeWindow(true);
    QCOMPARE(share->findChild<QLabel *>(QStringLiteral("label_displayName"))->text(),
             QStringLiteral("共享屏幕"));
    QCOMPARE(host->findChild<QPushButton *>(QStringLiteral("pushButton"))->text(),
             QStringLiteral("主持会议"));
    QCOMPARE(share->size(), QSize(438, 241));
}

// The generated .moc is included below because the Q_OBJECT class is defined in this source file.
TAMARO_TEST_MAIN(TestOvHomeWidgetShareScreenOrHostMeeting)
#include "tst_ovhomewidget_sharescreenorhostmeeting.moc"
