// On a real display with the meeting-kit bundle: the older join, host and share-screen pages at their form
// sizes, filled with the stand-in's call history through the fake engine, with "1002" typed and a row under
// the pointer, and the older common widgets. TAMARO_SCREENSHOT_DIR keeps a picture of each.

#include "legacyhomefixture.h"

#include <baselabel.h>
#include <baselineedit.h>
#include <basescrollbar.h>
#include <homeleftmenuitembutton.h>
#include <hostmeetingpage.h>
#include <joinmeetingpage.h>
#include <ovcache.h>
#include <sharescreenpage.h>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QListView>
#include <QListWidget>
#include <QScreen>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QTranslator>
#include <QTreeView>
#include <QVBoxLayout>
#include <QtTest>

using namespace LegacyHomeFixture;

namespace {
// The pages are built one by one, shown, filled and photographed, with each picture required to
// hold more than a set number of colours so that a blank page fails. They share the engine, the
// signed-in user and the call history that the first slot plays once; the pages themselves are
// local to their tests. Typing "1002" narrows the history to two rows, and the pointer is then
// placed on one of them for the hover look. The last test builds its pages before the translator
// is installed, so the texts must change in pages that already exist.
void pointAt(QWidget *widget, const QPoint &at)
{
    // The same point is used twice: mapped to the screen for the real cursor, and in the widget's
    // own coordinates for the test move.
    QCursor::setPos(widget->mapToGlobal(at));
    QTest::mouseMove(widget, at);
}
} // namespace

class TestLegacyHomePages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void joinPage();
    void hostPage();
    void sharePage();
    void commonWidgets();
    void englishPages();
};

void TestLegacyHomePages::initTestCase()
{
    engine();
    signIn();
    // The user is set before the history is played, so the entries arrive with this user current.
    OvCache::instance()->setUser(7302);
    playStandInHistory();
    const QDateTime start = QDateTime::currentDateTime().addSecs(3600);
    // The meeting starts one hour from now and ends an hour after that, both in milliseconds, so
    // it is still ahead whenever the test runs.
    playLatestMeeting(0, "产品周会", "100200300", "SCH-0001", start.toMSecsSinceEpoch(),
                      start.addSecs(3600).toMSecsSinceEpoch());
}

void TestLegacyHomePages::joinPage()
{
    JoinMeetingPage page;
    page.resize(954, 692);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The result is built by a lambda called on the spot and handed straight to the slot, so the
    // page gets its meeting without waiting for the engine.
    page.onLatestMeeting([] {
        RookSDK::OvTheLatestMeetingResult latest;
        latest.title = "产品周会";
        latest.entryKey = "100200300";
        latest.entryValue = "SCH-0001";
        latest.startTime = QDateTime::currentDateTime().addSecs(3600).toMSecsSinceEpoch();
        // 3600 * 1000 is 3,600,000 ms, one hour.
        latest.endTime = latest.startTime + 3600 * 1000;
        return latest;
    }());
    QVERIFY(page.findChild<QWidget *>("scheduleView")->isVisible());
    const QImage full = screenShot(page, QStringLiteral("legacy-join.png"));
    QVERIFY(colourCount(full) > 50);
    page.findChild<BaseLineEdit *>("et_meeting_number")->setText(QStringLiteral("1002"));
    // Both the content and the order are checked, which is what makes row 1 below a known entry.
    QCOMPARE(numbersOf(page.callFilter()), (QStringList{ownNumber, QStringLiteral("100200301")}));
    QTreeView *list = page.callList();
    pointAt(list->viewport(), list->visualRect(page.callFilter()->index(1, 0)).center());
    // The row is only drawn as hovered once the view knows the pointer is inside; the short wait
    // after it leaves time for the repaint.
    QTRY_VERIFY(list->viewport()->underMouse());
    QTest::qWait(50);
    const QImage typed = screenShot(page, QStringLiteral("legacy-join-1002.png"));
    QVERIFY(colourCount(typed) > 30);
}

void TestLegacyHomePages::hostPage()
{
    HostMeetingPage page;
    page.resize(682, 548);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QVERIFY(colourCount(screenShot(page, QStringLiteral("legacy-host.png"))) > 30);
    page.findChild<BaseLineEdit *>("number_input")->setText(QStringLiteral("1002"));
    QListView *list = page.historyList();
    // The list must be open before its row rectangles are used to place the pointer.
    QVERIFY(list->isVisible());
    QCOMPARE(page.historyFilter()->rowCount(), 2);
    pointAt(list->viewport(), list->visualRect(list->model()->index(1, 0)).center());
    QTest::qWait(50);
    const QImage image = screenShot(page, QStringLiteral("legacy-host-1002.png"));
    QVERIFY(colourCount(image) > 30);
}

void TestLegacyHomePages::sharePage()
{
    ShareScreenPage page;
    page.resize(633, 570);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The arrow opens the history with nothing typed, so this picture shows it before any
    // filtering.
    page.findChild<QPushButton *>("arrow_buttton")->click();
    QVERIFY(page.historyPopup());
    const QImage arrow = screenShot(page, QStringLiteral("legacy-share-arrow.png"));
    QVERIFY(colourCount(arrow) > 30);
    page.findChild<BaseLineEdit *>("number_lineEdit")->setText(QStringLiteral("1002"));
    // Asked for again after typing, so the test does not rely on the popup from the arrow step
    // still being the same object.
    QListView *popup = page.historyPopup();
    QVERIFY(popup);
    QCOMPARE(popup->model()->rowCount(), 2);
    pointAt(popup->viewport(), popup->visualRect(popup->model()->index(0, 0)).center());
    QTest::qWait(50);
    const QImage typed = screenShot(page, QStringLiteral("legacy-share-1002.png"));
    QVERIFY(colourCount(typed) > 30);
}

void TestLegacyHomePages::commonWidgets()
{
    QWidget window;
    // A style sheet without a selector reaches the children too, which is why the label and the
    // list below set colours of their own.
    window.setStyleSheet(QStringLiteral("background: #2B3442;"));
    window.resize(520, 240);
    auto *row = new QHBoxLayout(&window);
    auto *menu = new QVBoxLayout;
    auto *item = new HomeLeftMenuItemButton(&window);
    item->setTitle(QStringLiteral("加入会议"));
    item->setIconPath(QStringLiteral(":/res/home/conf_room.png"));
    item->setFixedSize(180, 48);
    menu->addWidget(item);
    auto *checkedButton = new HomeLeftMenuButton(&window);
    checkedButton->setNormalIcon(QStringLiteral(":/res/home/conf_room.png"));
    checkedButton->textLabel()->setText(QStringLiteral("主持会议"));
    checkedButton->setChecked(true);
    checkedButton->setFixedSize(180, 48);
    menu->addWidget(checkedButton);
    auto *label = new BaseLabel(&window);
    label->setText(QStringLiteral("https://meet.example.invalid/j/100200300"));
    label->setStyleSheet(QStringLiteral("color: white;"));
    menu->addWidget(label);
    row->addLayout(menu);
    auto *list = new QListWidget(&window);
    list->setStyleSheet(QStringLiteral("background: white;"));
    // Hiding the list's own bar leaves its range and value working, and the attached bar follows
    // those.
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Forty rows, "+1" to "+40", overflow the 240 px window; without a scroll range the value 10
    // set below would be clamped.
    for (int i = 0; i < 40; ++i)
        list->addItem(QStringLiteral("+%1 国家或地区").arg(i + 1));
    row->addWidget(list);
    auto *bar = new BaseScrollBar;
    bar->attachTo(list);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The width and the range settle only after the window is laid out, so both are polled.
    QTRY_COMPARE(bar->width(), 12);
    QTRY_COMPARE(bar->slider()->maximum(), list->verticalScrollBar()->maximum());
    list->verticalScrollBar()->setValue(10);
    // No polling here: the slider has to follow the list within the same call.
    QCOMPARE(bar->slider()->value(), 10);
    const QImage image = screenShot(window, QStringLiteral("legacy-widgets.png"));
    QVERIFY(colourCount(image) > 30);
}

void TestLegacyHomePages::englishPages()
{
    // Declared before the pages and so destroyed after them. A QTranslator also uninstalls itself
    // on destruction, which covers a check that fails before the removal at the end.
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(TAMARO_QM_DIR "/en_US.qm")));
    JoinMeetingPage join;
    join.resize(954, 692);
    ShareScreenPage share;
    share.resize(633, 570);
    HostMeetingPage host;
    host.resize(682, 548);
    QCoreApplication::installTranslator(&english);
    // The language change reaches the widgets through the event loop, so the first text is polled;
    // the other two pages are then compared at once.
    QTRY_COMPARE(join.findChild<QPushButton *>("bt_join_meeting")->text(), QStringLiteral("Join a Meeting"));
    QCOMPARE(share.findChild<QPushButton *>("pushButton")->text(), QStringLiteral("Start sharing"));
    QCOMPARE(host.findChild<QPushButton *>("list_host_btn")->text(), QStringLiteral("Host meeting"));
    // The check boxes keep their texts whole at their width.
    for (const char *name : {"cb_camera", "cb_mic"}) {
        auto *box = join.findChild<QCheckBox *>(name);
        // Leaves 20 px beside the text for the check mark: a text 60 px wide needs a box of at
        // least 80.
        QVERIFY(box->fontMetrics().horizontalAdvance(box->text()) + 20 <= box->width());
    }
    // One window on the screen at a time, so that each picture shows only its page.
    const QList<QPair<QWidget *, QString>> pages{{&join, QStringLiteral("legacy-join-en.png")},
                                                 {&share, QStringLiteral("legacy-share-en.png")},
                                                 {&host, QStringLiteral("legacy-host-en.png")}};
    for (const auto &page : pages) {
        page.first->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.first));
        QVERIFY(colourCount(screenShot(*page.first, page.second)) > 30);
        // Hidden before the next page is shown, so that two pages never overlap in a grab.
        page.first->hide();
    }
    // So does the share field's placeholder, inside its 12 px inset.
    auto *field = share.findChild<BaseLineEdit *>("number_lineEdit");
    // The comparison is strict: a placeholder 100 px wide needs a field of at least 113 px.
    QVERIFY(field->fontMetrics().horizontalAdvance(field->placeholderText()) + 12 < field->width());
    QCoreApplication::removeTranslator(&english);
}

TAMARO_TEST_MAIN(TestLegacyHomePages)
#include "tst_legacyhomepages.moc"
