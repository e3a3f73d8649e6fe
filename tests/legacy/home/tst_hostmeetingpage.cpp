// The older host page on the fake engine and the real adaptor: the drop-down's visibility by history,
// button, typing and showing, choosing an entry, one host-address connection per request, the title rules,
// the empty answer's toast, two answers leaving one host-control window, and the elided room name.

#include "legacyhomefixture.h"

#include <baselineedit.h>
#include <callrecorditem.h>
#include <comperewindow.h>
#include <hostmeetingpage.h>
#include <imagebutton.h>
#include <ovtoast.h>

#include <QFrame>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QtTest>

#include <memory>

using namespace LegacyHomeFixture;

namespace {
// The prefix ends at the query value, so a test completes the address by appending a room number.
const QString hostPage = QStringLiteral("file:///nonexistent/host-control.html?conferenceNo=");

// Plays one engine answer. The closure owns the UTF-8 bytes, so the pointer from constData() stays
// valid for as long as the step exists. The name is captured as a bare pointer, so pass a string
// literal or something that outlives the step. An empty url arrives as an empty string, not as a
// null pointer.
void playHostAnswer(const QString &url, const char *name)
{
    const QByteArray address = url.toUtf8();
    engine().play({[address, name](RookSDK::IRookSDKCallbacks &c) {
        c.onHostMeetingUrlResult(address.constData(), name);
    }});
}

// Needs an open window: neither the window nor the label is checked for null, so verify
// compereWindow() first.
QString compereTitle(HostMeetingPage &page)
{
    return page.compereWindow()->findChild<QLabel *>(QStringLiteral("lb_title"))->text();
}
} // namespace

// Qt Test runs the private slots in the order declared, feeds each _data() table to the slot of
// the same name, and calls init() and cleanup() around every row. Rows therefore share no page.
// Because Q_OBJECT stands in a .cpp file, the .moc include at the end is required.
class TestHostMeetingPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void formSizesAndTexts();
    void dropDownVisibility_data();
    void dropDownVisibility();
    void showHideAndPressClose();
    void choosingAnEntry();
    void requests_data();
    void requests();
    void titles_data();
    void titles();
    void emptyAnswerShowsAToast();
    void twoAnswersLeaveOneWindow();
    void windowOperations();
    void longRoomNameIsElided();

private:
    std::unique_ptr<HostMeetingPage> makePage();
    BaseLineEdit *field(HostMeetingPage &page) { return page.findChild<BaseLineEdit *>("number_input"); }
    ImageButton *arrow(HostMeetingPage &page) { return page.findChild<ImageButton *>("historyBtn"); }
};

void TestHostMeetingPage::initTestCase()
{
    engine();
}

// Gives every row the same signed-in user and three known entries. The texts matter to the filter
// tests: "7000" is found in two numbers, "Bob" and "Alice" in one name each.
void TestHostMeetingPage::init()
{
    signIn();
    playHistory({{"Alice Zhang", "700001"}, {"Bob Li", "700002"}, {"Velmora 加密会议", "100200301"}});
    // Comes last so that requests() counts only the calls its own clicks cause, not those made
    // while setting up.
    engine().clearCalls();
}

// The toast is a singleton that outlives the page, so one left showing would carry over into the
// next test.
void TestHostMeetingPage::cleanup()
{
    OvToast::instance()->hideToast();
}

// The page must be shown, because a child widget reports isVisible() only when its parents are
// visible too. The fixed size also keeps the press at (5, 540) inside the page.
std::unique_ptr<HostMeetingPage> TestHostMeetingPage::makePage()
{
    auto page = std::make_unique<HostMeetingPage>();
    page->resize(682, 548);
    page->show();
    return page;
}

void TestHostMeetingPage::formSizesAndTexts()
{
    auto page = makePage();
    QCOMPARE(page->findChild<QLabel *>("title_label")->text(), QStringLiteral("主持会议"));
    QCOMPARE(field(*page)->placeholderText(), QStringLiteral("输入云会议室号"));
    QCOMPARE(page->findChild<QPushButton *>("input_host_btn")->size(), QSize(160, 34));
    QCOMPARE(page->findChild<QPushButton *>("list_host_btn")->whatsThis(), QStringLiteral("host_btn"));
    QCOMPARE(page->findChild<QLabel *>("list_title")->text(), QStringLiteral("我的云会议室"));
    QCOMPARE(page->findChild<QLabel *>("self_conf_name")->text(), ownName);
    QCOMPARE(page->findChild<QLabel *>("self_conf_num")->text(), ownNumber);
    // Compared as a whole set, so an additional widget fails as surely as a missing one.
    QCOMPARE(page->titleBarWidgets(), QSet<QWidget *>{page->findChild<QWidget *>("title_label")});
    QVERIFY(arrow(*page)->isCheckable());
    QCOMPARE(arrow(*page)->icon(), QStringLiteral(":/res/home/ic_arrow_down.png"));
    // The own room first, as the adaptor lists it.
    QCOMPARE(numbersOf(page->historyModel()),
             (QStringList{ownNumber, QStringLiteral("700001"), QStringLiteral("700002"),
                          QStringLiteral("100200301")}));
}

void TestHostMeetingPage::dropDownVisibility_data()
{
    QTest::addColumn<bool>("withHistory");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("checked");
    // The one row where the two results differ: the arrow stays checked although no list opens.
    QTest::newRow("empty history, arrow") << false << "arrow" << false << true;
    QTest::newRow("history, arrow") << true << "arrow" << true << true;
    QTest::newRow("history, arrow twice") << true << "arrow twice" << false << false;
    QTest::newRow("typing a match") << true << "7000" << true << true;
    QTest::newRow("typing no match") << true << "xyz" << false << false;
    // An unescaped bracket is an invalid regular expression. The row expects it to be matched
    // literally, which finds nothing here and closes the list.
    QTest::newRow("a bracket is a character") << true << "(" << false << false;
    QTest::newRow("empty history, typing") << false << "7000" << false << false;
}

void TestHostMeetingPage::dropDownVisibility()
{
    QFETCH(bool, withHistory);
    QFETCH(QString, action);
    QFETCH(bool, visible);
    QFETCH(bool, checked);
    // init() has already filled the history, so rows that need none empty it before the page is
    // built.
    if (!withHistory)
        adaptor().clearCallHestoryList();
    auto page = makePage();
    if (action.startsWith(QLatin1String("arrow"))) {
        arrow(*page)->click();
        if (action == QLatin1String("arrow twice"))
            arrow(*page)->click();
    } else {
        // Stands in for typing, so the page has to react to text set by code and not just to key
        // presses.
        field(*page)->setText(action);
    }
    QCOMPARE(page->historyList()->isVisible(), visible);
    QCOMPARE(arrow(*page)->isChecked(), checked);
    // The icon follows the list's visibility, not the checked state; the row with an empty history
    // and a checked arrow still expects the down arrow.
    QCOMPARE(arrow(*page)->icon(), visible ? QStringLiteral(":/res/home/ic_arrow_up.png")
                                           : QStringLiteral(":/res/home/ic_arrow_down.png"));
    if (visible) {
        const QFrame *input = page->findChild<QFrame *>("inputView");
        QCOMPARE(page->historyList()->size(), QSize(input->width(), 182));
        QCOMPARE(page->historyList()->pos(),
                 input->mapTo(page.get(), QPoint(input->geometry().x(), input->geometry().bottom() + 4)));
    }
}

void TestHostMeetingPage::showHideAndPressClose()
{
    auto page = makePage();
    field(*page)->setText(QStringLiteral("7000"));
    QVERIFY(page->historyList()->isVisible());
    // Deleting the text reopens the list with every entry.
    field(*page)->setText(QStringLiteral("xyz"));
    QVERIFY(!page->historyList()->isVisible());
    field(*page)->clear();
    QVERIFY(page->historyList()->isVisible());
    // Equal row counts show that the filter lets everything through again, not merely that the
    // list is open.
    QCOMPARE(page->historyFilter()->rowCount(), page->historyModel()->rowCount());
    QTest::mousePress(page.get(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 540));
    QVERIFY(!page->historyList()->isVisible());
    // Reopens the list so that the page is hidden with text, a filter and an open list all in
    // place to be reset.
    field(*page)->setText(QStringLiteral("7000"));
    page->hide();
    QVERIFY(field(*page)->text().isEmpty());
    QVERIFY(page->historyFilter()->filterRegExp().pattern().isEmpty());
    page->show();
    // Clearing the text opened the list above, yet the clearing done by hiding must not leave it
    // open when the page returns.
    QVERIFY(!page->historyList()->isVisible());
    QVERIFY(!arrow(*page)->isChecked());
}

void TestHostMeetingPage::choosingAnEntry()
{
    auto page = makePage();
    field(*page)->setText(QStringLiteral("Bob"));
    QListView *list = page->historyList();
    QVERIFY(list->isVisible());
    QCOMPARE(page->historyDelegate()->keyword(), QStringLiteral("Bob"));
    // Item views take mouse events on their viewport, and visualRect() uses viewport coordinates.
    // Row 0 belongs to the filtered model, so with "Bob" typed it is Bob Li, 700002.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualRect(list->model()->index(0, 0)).center());
    QCOMPARE(field(*page)->text(), QStringLiteral("700002"));
    // The number put in the field would itself match an entry. Choosing must therefore fill the
    // field without the usual effect of typing, which would filter and reopen the list.
    QVERIFY(!list->isVisible());
    QVERIFY(page->historyFilter()->filterRegExp().pattern().isEmpty());
}

void TestHostMeetingPage::requests_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("asked");
    QTest::newRow("typed number") << "input_host_btn"
                                  << "100200301"
                                  << "100200301";
    // An empty "asked" value means that no call may reach the engine and nothing may be left
    // pending.
    QTest::newRow("empty field asks nothing") << "input_host_btn"
                                              << "" << QString();
    QTest::newRow("own room") << "list_host_btn"
                              << "" << ownNumber;
}

void TestHostMeetingPage::requests()
{
    QFETCH(QString, button);
    QFETCH(QString, typed);
    QFETCH(QString, asked);
    auto page = makePage();
    field(*page)->setText(typed);
    auto *host = page->findChild<QPushButton *>(button);
    // Both clicks come before any answer, so the engine sees two calls while the page is still
    // waiting for the first.
    host->click();
    host->click();
    const QVector<FakeCall> calls = engine().callsNamed(QStringLiteral("getHostMeetingUrl"));
    QCOMPARE(calls.size(), asked.isEmpty() ? 0 : 2);
    if (asked.isEmpty()) {
        QVERIFY(!page->isHostUrlPending());
        return;
    }
    QCOMPARE(calls.first().args.first().toByteArray(), asked.toUtf8());
    QVERIFY(page->isHostUrlPending());
    // Two requests, one connection: the first answer is handled once and ends the watch.
    playHostAnswer(hostPage + asked, "评审会");
    QVERIFY(!page->isHostUrlPending());
    // A QPointer turns null if the window is deleted, so a replacement could not pass the later
    // comparison by reusing the old address.
    QPointer<CompereWindow> window = page->compereWindow();
    QVERIFY(window);
    playHostAnswer(hostPage + asked, "评审会");
    QCOMPARE(page->compereWindow(), window.data());
}

void TestHostMeetingPage::titles_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("title");
    // The answer is named "评审会" in every row, but for the own room the title keeps ownName.
    QTest::newRow("address of the own room")
        << ""
        << "100200300" << hostPage + ownNumber << ownName + QStringLiteral("(100200300)");
    QTest::newRow("chosen entry wins over the typed text")
        << "Alice"
        << "100200301" << hostPage + QStringLiteral("100200301") << "Alice Zhang(700001)";
    // The history also holds 100200301, as "Velmora 加密会议", yet for a typed number the answer's
    // name is used.
    QTest::newRow("typed number with the answer's name")
        << ""
        << "100200301" << hostPage + QStringLiteral("100200301") << "评审会(100200301)";
}

void TestHostMeetingPage::titles()
{
    QFETCH(QString, chosen);
    QFETCH(QString, typed);
    QFETCH(QString, url);
    QFETCH(QString, title);
    auto page = makePage();
    if (!chosen.isEmpty()) {
        field(*page)->setText(chosen);
        QListView *list = page->historyList();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualRect(list->model()->index(0, 0)).center());
    }
    // Must follow the choice, which puts its own number in the field. In the "Alice" row the field
    // goes from 700001 to 100200301, and the title still has to be "Alice Zhang(700001)".
    field(*page)->setText(typed);
    page->findChild<QPushButton *>("input_host_btn")->click();
    playHostAnswer(url, "评审会");
    QVERIFY(page->compereWindow());
    // The expected text is elided to 200 pixels with the label's own font metrics, so the check
    // holds whatever font the machine has.
    QCOMPARE(compereTitle(*page), page->compereWindow()
                                      ->findChild<QLabel *>(QStringLiteral("lb_title"))
                                      ->fontMetrics()
                                      .elidedText(title, Qt::ElideRight, 200));
    QVERIFY(page->isCompereWindowVisible());
}

void TestHostMeetingPage::emptyAnswerShowsAToast()
{
    auto page = makePage();
    page->findChild<QPushButton *>("list_host_btn")->click();
    playHostAnswer(QString(), "");
    QVERIFY(!page->compereWindow());
    // An empty answer still counts as an answer and ends the wait.
    QVERIFY(!page->isHostUrlPending());
    QCOMPARE(OvToast::instance()->currentToast()->label()->text(),
             QStringLiteral("云会议号输入有误，请核对后重新输入"));
}

void TestHostMeetingPage::twoAnswersLeaveOneWindow()
{
    auto page = makePage();
    page->findChild<QPushButton *>("list_host_btn")->click();
    playHostAnswer(hostPage + ownNumber, "");
    QPointer<CompereWindow> first = page->compereWindow();
    QVERIFY(first);
    page->findChild<QPushButton *>("list_host_btn")->click();
    playHostAnswer(hostPage + ownNumber, "");
    QVERIFY(page->compereWindow());
    // The new window has to be there at once, while the old one may be deleted later from the
    // event loop. Hence the retrying check on the guarded pointer that follows.
    QVERIFY(page->compereWindow() != first.data());
    QTRY_VERIFY(!first);
    // An empty answer later leaves the window there.
    page->findChild<QPushButton *>("list_host_btn")->click();
    playHostAnswer(QString(), "");
    QVERIFY(page->compereWindow());
}

void TestHostMeetingPage::windowOperations()
{
    auto page = makePage();
    QVERIFY(!page->isCompereWindowVisible());
    // With no window yet, these three calls must do nothing and must not crash.
    page->hideCompereWindow();
    page->closeCompereWindow();
    page->releaseCompereWindow();
    page->findChild<QPushButton *>("list_host_btn")->click();
    playHostAnswer(hostPage + ownNumber, "");
    QVERIFY(page->isCompereWindowVisible());
    page->hideCompereWindow();
    QVERIFY(!page->isCompereWindowVisible());
    // Hiding keeps the window object; releasing makes the page forget it at once, though its
    // deletion may come later.
    QVERIFY(page->compereWindow());
    QPointer<CompereWindow> window = page->compereWindow();
    page->releaseCompereWindow();
    QVERIFY(!page->compereWindow());
    QTRY_VERIFY(!window);
}

void TestHostMeetingPage::longRoomNameIsElided()
{
    // Signs in again before the page is built, with a name of 60 wide characters that cannot fit
    // in 410 pixels. The 0x2026 checked below is the ellipsis that marks the cut.
    signIn(ownNumber, QString(60, QChar(0x4F1A)));
    auto page = makePage();
    auto *name = page->findChild<QLabel *>("self_conf_name");
    QVERIFY(name->text().endsWith(QChar(0x2026)));
    QVERIFY(name->fontMetrics().horizontalAdvance(name->text()) <= 410);
    // A refreshed room configuration takes the new name.
    RookSDK::OvCloudMeetingRoomResult room;
    room.meetingNumber = "100200300";
    room.displayName = "新会议室";
    engine().play({[&room](RookSDK::IRookSDKCallbacks &c) { c.onMeetingRoomConfigResult(room); }});
    // The same label is updated in place, and a name of four characters appears whole, with no
    // ellipsis.
    QCOMPARE(name->text(), QStringLiteral("新会议室"));
}

TAMARO_TEST_MAIN(TestHostMeetingPage)
#include "tst_hostmeetingpage.moc"
