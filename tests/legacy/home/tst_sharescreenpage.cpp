// The older share-screen page on the fake engine and the real adaptor: the arrow list with the own room
// first and never twice, typing that lists matches only, the 150 px list and its rows, picking an entry,
// Return as start, the first call error only with both refusal texts, and navigation clearing the field.

#include "legacyhomefixture.h"

#include <baselineedit.h>
#include <imagebutton.h>
#include <ovtoast.h>
#include <sharescreenpage.h>

#include <QFrame>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace LegacyHomeFixture;

namespace {
// Stands in for the older home window's navigation signal.
class StackHost : public QWidget
{
    Q_OBJECT
signals:
    // The page gets this host as its parent when it is built and reacts to the signal from then
    // on. navigation() emits it with the outer index first and the conference index second.
    void sigStackCurrentIndexChanged(int outStackIndex, int confStackIndex);
};

// Reads the numbers of the open list from top to bottom. Each row carries its whole
// RecentMeetingInfo under Qt::UserRole + 1. No list and a list without rows both give an empty
// result, so a test that must tell them apart also asks for historyPopup().
QStringList popupNumbers(ShareScreenPage &page)
{
    QStringList numbers;
    if (!page.historyPopup())
        return numbers;
    const QAbstractItemModel *model = page.historyPopup()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        numbers << model->index(row, 0).data(Qt::UserRole + 1).value<RecentMeetingInfo>().number;
    return numbers;
}

// Plays the error through the engine's callback interface, so it takes the real adaptor's way to
// the page instead of calling the page directly.
void playCallError(int error)
{
    engine().play({[error](RookSDK::IRookSDKCallbacks &c) { c.onCallError(error); }});
}
} // namespace

// Each test builds its own page over a signed-in adaptor with a known history, then types, clicks
// or plays engine callbacks. Field text, list and error watch belong to the page, but the
// adaptor's history and the toast are shared and have to be put back between tests.
class TestShareScreenPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void formSizesAndTexts();
    void arrowListsOwnRoomFirstAndOnce();
    void arrowTogglesTheList();
    void typingListsMatchesOnly_data();
    void typingListsMatchesOnly();
    void popupPlaceAndRows();
    void pickingAnEntryFillsTheField();
    void pressOnThePageCloses();
    void emptyHistoryUpdateKeepsTheList();
    void emptyStartShowsAToast();
    void returnStarts();
    void callErrors_data();
    void callErrors();
    void navigation_data();
    void navigation();
    void languageChangeEmptiesTheField();
    void rowHighlightsTheFilter();

private:
    // The caller owns the page, which goes away at the end of the test.
    std::unique_ptr<ShareScreenPage> makePage();
    BaseLineEdit *field(ShareScreenPage &page) { return page.findChild<BaseLineEdit *>("number_lineEdit"); }
    // Lives as long as the test object, so it outlasts the pages made by makePage().
    StackHost m_host;
};

void TestShareScreenPage::initTestCase()
{
    engine();
}

void TestShareScreenPage::init()
{
    // Repeated before each row, since emptyHistoryUpdateKeepsTheList() replaces the history that
    // the adaptor holds.
    signIn();
    playStandInHistory();
}

void TestShareScreenPage::cleanup()
{
    // The toast object is shared and outlives the page. A toast left open could be taken for the
    // one that the next test expects.
    OvToast::instance()->hideToast();
}

std::unique_ptr<ShareScreenPage> TestShareScreenPage::makePage()
{
    // The host has to be the parent during construction, so that the page can find its navigation
    // signal.
    auto page = std::make_unique<ShareScreenPage>(&m_host);
    // Takes the page out of the host, which is never shown and would keep a child invisible. The
    // signal connection stays, and the unique_ptr is left as the only owner. setParent() also
    // hides a widget, so show() has to come after it.
    page->setParent(nullptr);
    page->resize(633, 570);
    page->show();
    return page;
}

void TestShareScreenPage::formSizesAndTexts()
{
    auto page = makePage();
    QCOMPARE(page->findChild<QLabel *>("tv_title")->text(), QStringLiteral("共享屏幕"));
    QCOMPARE(page->findChild<QLabel *>("tv_share_tips")->text(),
             QStringLiteral("本地或会议中共享屏幕，无音视频入会"));
    QCOMPARE(page->findChild<QLabel *>("iv_share_img")->size(), QSize(290, 202));
    QCOMPARE(page->findChild<QFrame *>("frame")->size(), QSize(360, 34));
    QCOMPARE(page->findChild<QPushButton *>("pushButton")->size(), QSize(360, 34));
    QCOMPARE(page->findChild<QPushButton *>("pushButton")->text(), QStringLiteral("开始共享"));
    QCOMPARE(field(*page)->placeholderText(), QStringLiteral("请输入云会议号或终端号"));
    QCOMPARE(page->findChild<ImageButton *>("arrow_buttton")->icon(),
             QStringLiteral(":/res/home/ic_arrow_down.png"));
    // A new page already holds the adaptor's history, without waiting for a callback.
    QCOMPARE(page->history().size(), adaptor().currentCallHestoryList().size());
}

void TestShareScreenPage::arrowListsOwnRoomFirstAndOnce()
{
    auto page = makePage();
    page->findChild<ImageButton *>("arrow_buttton")->click();
    const QStringList numbers = popupNumbers(*page);
    QVERIFY(!numbers.isEmpty());
    QCOMPARE(numbers.first(), ownNumber);
    // Being first is not enough: the same number must not turn up a second time further down.
    QCOMPARE(numbers.count(ownNumber), 1);
    QVERIFY(numbers.contains(QStringLiteral("700001")));
    QCOMPARE(
        page->historyPopup()->model()->index(0, 0).data(Qt::UserRole + 1).value<RecentMeetingInfo>().name,
        ownName);
    QCOMPARE(page->findChild<ImageButton *>("arrow_buttton")->icon(),
             QStringLiteral(":/res/home/ic_arrow_up.png"));
}

void TestShareScreenPage::arrowTogglesTheList()
{
    auto page = makePage();
    auto *arrow = page->findChild<ImageButton *>("arrow_buttton");
    arrow->click();
    // Keeps an eye on the list itself. After the second click the page drops its list at once, but
    // the object may be deleted only when the event loop runs.
    QPointer<QListView> popup = page->historyPopup();
    QVERIFY(popup);
    arrow->click();
    QVERIFY(!page->historyPopup());
    QTRY_VERIFY(!popup);
    QCOMPARE(arrow->icon(), QStringLiteral(":/res/home/ic_arrow_down.png"));
}

void TestShareScreenPage::typingListsMatchesOnly_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("number part") << "7000" << QStringList{"700001", "700002"};
    // The typed text is matched against names as well as numbers. Letter case counts, so "Alice"
    // finds 700001 while "alice" finds nothing.
    QTest::newRow("name part, case-sensitive") << "Alice" << QStringList{"700001"};
    QTest::newRow("lower case misses") << "alice" << QStringList();
    // A match anywhere on the own number is enough, and the own room still comes first: 1002003 is
    // part of both 100200300 and 100200301.
    QTest::newRow("the own room by its number") << "1002003" << QStringList{"100200300", "100200301"};
    QTest::newRow("no match closes") << "xyz" << QStringList();
    // On its own a bracket is an unfinished regular expression. Here it has to act as plain text
    // that matches nothing.
    QTest::newRow("a bracket") << "(" << QStringList();
}

void TestShareScreenPage::typingListsMatchesOnly()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, listed);
    auto page = makePage();
    field(*page)->setText(typed);
    QCOMPARE(page->filterText(), typed);
    QCOMPARE(popupNumbers(*page), listed);
    // Without a match the list is closed, not shown empty.
    QCOMPARE(bool(page->historyPopup()), !listed.isEmpty());
}

void TestShareScreenPage::popupPlaceAndRows()
{
    auto page = makePage();
    field(*page)->setText(QStringLiteral("7000"));
    QListView *popup = page->historyPopup();
    QVERIFY(popup);
    const QFrame *frame = page->findChild<QFrame *>("frame");
    // The frame's lower left corner in the page's coordinates, since the frame's own position
    // counts from its parent. The list starts 4 pixels below it.
    const QPoint corner = frame->mapTo(page.get(), QPoint(0, frame->height()));
    QCOMPARE(popup->geometry(), QRect(corner.x(), corner.y() + 4, 360, 150));
    QVERIFY(qobject_cast<ShareScreenA::MuItemDelegate *>(popup->itemDelegate()));
    // With rows of 34 the 150 pixel list has room for four whole rows, 136 pixels, and part of a
    // fifth.
    QCOMPARE(popup->sizeHintForRow(0), 34);
    QCOMPARE(popup->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(popup->viewport()->testAttribute(Qt::WA_Hover));
    // A narrower text gives a new model to the same list; the old model goes.
    QPointer<QAbstractItemModel> model = popup->model();
    field(*page)->setText(QStringLiteral("70000"));
    QCOMPARE(page->historyPopup(), popup);
    // A view does not delete a model when it gets another one, so the page has to release the old
    // one. Without that, each typed character would leave a model behind.
    QTRY_VERIFY(!model);
}

void TestShareScreenPage::pickingAnEntryFillsTheField()
{
    auto page = makePage();
    field(*page)->setText(QStringLiteral("Bob"));
    QListView *popup = page->historyPopup();
    QVERIFY(popup);
    // The click goes to the viewport, and the row's rectangle is in the viewport's coordinates
    // too.
    const QRect row = popup->visualRect(popup->model()->index(0, 0));
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    QCOMPARE(field(*page)->text(), QStringLiteral("700002"));
    // The number now in the field would match a history entry by itself. Filling it in must
    // therefore not open the list again, as typed text does.
    QVERIFY(!page->historyPopup());
}

void TestShareScreenPage::pressOnThePageCloses()
{
    auto page = makePage();
    field(*page)->setText(QStringLiteral("7000"));
    QVERIFY(page->historyPopup());
    // A spot in the lower left corner of the 633 x 570 page, away from the field and the list.
    QTest::mousePress(page.get(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 560));
    QVERIFY(!page->historyPopup());
}

void TestShareScreenPage::emptyHistoryUpdateKeepsTheList()
{
    auto page = makePage();
    const int before = page->history().size();
    page->onCallHistoryCallback({});
    // An empty update is ignored by the page, so the entries it has stay.
    QCOMPARE(page->history().size(), before);
    // The adaptor lists the own room first when the engine's history lacks it.
    playHistory({{"Carol", "700009"}});
    QCOMPARE(page->history().size(), 2);
    QCOMPARE(page->history().at(0).number, ownNumber);
    QCOMPARE(page->history().at(1).number, QStringLiteral("700009"));
    QCOMPARE(page->history().at(1).name, QStringLiteral("Carol"));
}

void TestShareScreenPage::emptyStartShowsAToast()
{
    auto page = makePage();
    QSignalSpy started(page.get(), &ShareScreenPage::sigMeetingStart);
    page->findChild<QPushButton *>("pushButton")->click();
    QCOMPARE(started.count(), 0);
    // Without a number nothing is started, so a later call error must not be taken as an answer to
    // this page.
    QVERIFY(!page->isWatchingCallError());
    QCOMPARE(OvToast::instance()->currentToast()->label()->text(), QStringLiteral("请输入云会议号或终端号"));
}

void TestShareScreenPage::returnStarts()
{
    auto page = makePage();
    QSignalSpy started(page.get(), &ShareScreenPage::sigMeetingStart);
    field(*page)->setText(QStringLiteral("100200301"));
    QTest::keyClick(field(*page), Qt::Key_Return);
    QCOMPARE(started.count(), 1);
    QCOMPARE(started.first().at(0).toString(), QStringLiteral("100200301"));
    // The signal carries the number and the kind of start. The same signal reports a refusal
    // later, so a receiver has to look at the second argument.
    QCOMPARE(started.first().at(1).value<ShareScreenPage::MeetingStartType>(), ShareScreenPage::StartShare);
    // The field is emptied by the start, which is why the second start below needs a new number.
    QVERIFY(field(*page)->text().isEmpty());
    QVERIFY(page->isWatchingCallError());
    // A second start before any answer watches once.
    field(*page)->setText(QStringLiteral("100200302"));
    page->findChild<QPushButton *>("pushButton")->click();
    QCOMPARE(started.count(), 2);
    QVERIFY(page->isWatchingCallError());
}

// Two errors have a text of their own. An empty toast column means that the page stays silent and
// leaves the error to others.
void TestShareScreenPage::callErrors_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("toast");
    QTest::newRow("mobile number") << 1008 << "暂不支持与手机号共享桌面,请重新输入云会议室号或终端号";
    QTest::newRow("special service number") << 1009 << "暂不支持与特服号共享桌面，请重新输入云会议号或终端号";
    QTest::newRow("another error") << 1002 << QString();
}

void TestShareScreenPage::callErrors()
{
    QFETCH(int, error);
    QFETCH(QString, toast);
    auto page = makePage();
    QSignalSpy started(page.get(), &ShareScreenPage::sigMeetingStart);
    // Before any start an error is not the page's.
    playCallError(1008);
    QCOMPARE(started.count(), 0);
    field(*page)->setText(QStringLiteral("13800000000"));
    page->findChild<QPushButton *>("pushButton")->click();
    // Drops the signal of the start itself, so that the counts below contain only what the errors
    // cause.
    started.clear();
    playCallError(error);
    // The watch ends with the first error of either kind, including one for which the page shows
    // nothing.
    QVERIFY(!page->isWatchingCallError());
    if (toast.isEmpty()) {
        QCOMPARE(started.count(), 0);
    } else {
        QCOMPARE(started.count(), 1);
        // A refusal sends the start signal again, now with an empty number and ShareRefused.
        QVERIFY(started.first().at(0).toString().isEmpty());
        QCOMPARE(started.first().at(1).value<ShareScreenPage::MeetingStartType>(),
                 ShareScreenPage::ShareRefused);
        QCOMPARE(OvToast::instance()->currentToast()->label()->text(), toast);
    }
    // Only the first error after the start counts.
    playCallError(1009);
    // 1009 would bring its own toast and signal if the page were still watching. The count stays
    // at 1 after a refusal and at 0 after another error.
    QCOMPARE(started.count(), toast.isEmpty() ? 0 : 1);
}

// Only the pair 0 and 1 means this page and keeps the text. If either index differs, even as -1,
// the field is cleared.
void TestShareScreenPage::navigation_data()
{
    QTest::addColumn<int>("outer");
    QTest::addColumn<int>("conference");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("this page") << 0 << 1 << false;
    QTest::newRow("another conference page") << 0 << 0 << true;
    QTest::newRow("outer index alone") << 0 << -1 << true;
    QTest::newRow("conference index alone") << -1 << 1 << true;
}

void TestShareScreenPage::navigation()
{
    QFETCH(int, outer);
    QFETCH(int, conference);
    QFETCH(bool, cleared);
    auto page = makePage();
    field(*page)->setText(QStringLiteral("7000"));
    // The list has to be open first; otherwise its absence after the signal would prove nothing.
    QVERIFY(page->historyPopup());
    emit m_host.sigStackCurrentIndexChanged(outer, conference);
    QCOMPARE(field(*page)->text().isEmpty(), cleared);
    QCOMPARE(!page->historyPopup(), cleared);
}

void TestShareScreenPage::languageChangeEmptiesTheField()
{
    auto page = makePage();
    field(*page)->setText(QStringLiteral("100200301"));
    // Sent by hand with no translator changed, so the placeholder has to come back in the same
    // Chinese text while the typed number goes.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(page.get(), &change);
    QVERIFY(field(*page)->text().isEmpty());
    QCOMPARE(field(*page)->placeholderText(), QStringLiteral("请输入云会议号或终端号"));
}

void TestShareScreenPage::rowHighlightsTheFilter()
{
    auto page = makePage();
    // The delegate takes the text to highlight from the page. "12" occurs in both the number
    // 700012 and the name A12B, so both sides of the row should show it.
    field(*page)->setText(QStringLiteral("12"));
    QStandardItemModel model;
    auto *item = new QStandardItem;
    item->setData(
        QVariant::fromValue(RecentMeetingInfo::from(QStringLiteral("700012"), QStringLiteral("A12B"))),
        Qt::UserRole + 1);
    model.appendRow(item);
    ShareScreenA::MuItemDelegate delegate(page.get(), nullptr);
    // As large as one row of the list, 360 x 34, on white, so that pixels close to the highlight
    // colour come from the delegate.
    QImage image(360, 34, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QStyleOptionViewItem option;
    option.rect = image.rect();
    QPainter painter(&image);
    delegate.paint(&painter, option, model.index(0, 0));
    painter.end();
    // Counts the pixels near the blue #3876FF inside a box. Red and green may be off by less than
    // 40 and blue has to be above 220, which lets in the softened edges of the letters but neither
    // white nor dark text.
    const auto blueIn = [&image](const QRect &box) {
        int count = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                count += qAbs(c.red() - 0x38) < 40 && qAbs(c.green() - 0x76) < 40 && c.blue() > 220 ? 1 : 0;
            }
        return count;
    };
    QVERIFY(blueIn(QRect(17, 10, 100, 16)) > 3);
    // The right-hand text is looked for from x = 241 on, the left-hand one above from x = 17. More
    // than three pixels are asked for, so that a few stray ones do not pass as a highlight.
    QVERIFY(blueIn(QRect(359 - 118, 10, 100, 16)) > 3);
}

// The moc include below covers StackHost as well as the test class, since both use Q_OBJECT in
// this .cpp.
TAMARO_TEST_MAIN(TestShareScreenPage)
#include "tst_sharescreenpage.moc"
