// The drop-down box and its pop-up list: list height, placement, entry clicks, closing on an outside press,
// the elide report and bad indexes.

#include <ovlineedit.h>
#include <ovlineeditdropbox.h>
#include <ovpushbutton.h>
#include <ovthemeconfig.h>

#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QtTest>

namespace {
// Numbers the entries from 0, so the text of an entry tells its row: "entry 2" is row 2.
QVariantList dropEntries(int count)
{
    QVariantList values;
    for (int i = 0; i < count; ++i)
        values << QStringLiteral("entry %1").arg(i);
    return values;
}

// visualRect() is in viewport coordinates, so the click goes to the viewport and not to the list
// view itself. The row must exist and be in sight, or the click misses it.
void clickDropRow(OvLineEditDropListView *view, int row)
{
    QListView *list = view->listView();
    const QRect rect = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
}
} // namespace

class TestOvLineEditDropBox : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void listHeightFollowsEntries_data();
    void listHeightFollowsEntries();
    void opensBelowOrAbove_data();
    void opensBelowOrAbove();
    void entryClickShowsTextAndCloses();
    void outsidePressCloses();
    void escapeClosesOnlyTheList();
    void listClosesWithItsWindow();
    void emptyListAndBadIndexChangeNothing();
    void elideReportsFullText();

private:
    // Created anew by init() before each test and deleted by cleanup(), so no test sees the
    // entries or the open list of another. It owns the box and the button, and all three pointers
    // are stale between the two calls.
    QWidget *window = nullptr;
    OvLineEditDropBox *box = nullptr;
    QPushButton *other = nullptr;
};

void TestOvLineEditDropBox::initTestCase()
{
    // The theme registers the meeting-kit bundle beside the test.
    QVERIFY(OvThemeConfig::instance()->color(QStringLiteral("B1")).isValid());
}

void TestOvLineEditDropBox::init()
{
    window = new QWidget;
    // The window is 400 high, and opensBelowOrAbove() depends on that height and on the size given
    // to the box below.
    window->setGeometry(100, 100, 400, 400);
    box = new OvLineEditDropBox(window);
    box->setGeometry(40, 20, 320, 40);
    other = new QPushButton(QStringLiteral("other"), window);
    other->setGeometry(40, 340, 100, 30);
    window->show();
    // Positions on the screen and visibility are checked later, so the window has to be exposed
    // first.
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void TestOvLineEditDropBox::cleanup()
{
    delete window;
}

void TestOvLineEditDropBox::listHeightFollowsEntries_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("height");
    // Each entry takes 32 pixels and the list adds 16 around them: 48 for one entry, 112 for
    // three.
    QTest::newRow("one") << 1 << 32 + 16;
    QTest::newRow("three") << 3 << 96 + 16;
    // Six entries would need 6 * 32 + 16 = 208, so the expected 184 shows that the height is
    // capped.
    QTest::newRow("six") << 6 << 184;
}

void TestOvLineEditDropBox::listHeightFollowsEntries()
{
    QFETCH(int, count);
    QFETCH(int, height);
    // In read-only mode a click anywhere on the box opens the list. Tests that leave it editable
    // click the arrow instead.
    box->setReadOnly(true);
    box->setDropListData(dropEntries(count));
    QTest::mouseClick(box, Qt::LeftButton);
    OvLineEditDropListView *view = box->dropListView();
    QVERIFY(view->isVisible());
    // The list is a top-level window without a parent, so Qt's parent and child rules neither hide
    // nor move it along with the box.
    QVERIFY(view->parent() == nullptr);
    QVERIFY(box->isExpanded());
    QCOMPARE(view->height(), height);
    // The list is 8 wider than the box, 328 for 320, which opensBelowOrAbove() meets again as an
    // offset of -4.
    QCOMPARE(view->width(), box->width() + 8);
    // Holds for the capped row too: six entries do not fit, yet the scroll bar stays out of sight.
    QVERIFY(!view->listView()->verticalScrollBar()->isVisible());
}

void TestOvLineEditDropBox::opensBelowOrAbove_data()
{
    QTest::addColumn<int>("boxY");
    QTest::addColumn<bool>("below");
    // Three entries make a list 112 high. Under a box at 20 it covers 62 to 174 of the window,
    // which leaves plenty of room.
    QTest::newRow("top of window") << 20 << true;
    // Under a box at 300 the list would start at 342 and end at 454, past the window's 400. Placed
    // above, it starts at 300 - 112 - 8 = 180.
    QTest::newRow("bottom of window") << 300 << false;
}

void TestOvLineEditDropBox::opensBelowOrAbove()
{
    QFETCH(int, boxY);
    QFETCH(bool, below);
    box->move(40, boxY);
    // The arrow is hidden while there are no entries, so they must be set before the click on it.
    box->setDropListData(dropEntries(3));
    QTest::mouseClick(box->findChild<OvPushButton *>(QStringLiteral("dropIndicator")), Qt::LeftButton);
    OvLineEditDropListView *view = box->dropListView();
    QVERIFY(view->isVisible());
    const QPoint origin = box->mapToGlobal(QPoint(0, 0));
    QCOMPARE(view->x(), origin.x() + (box->width() - view->width()) / 2);
    // The gap is 2 below the box and 8 above it.
    QCOMPARE(view->y(), below ? origin.y() + box->height() + 2 : origin.y() - view->height() - 8);
}

void TestOvLineEditDropBox::entryClickShowsTextAndCloses()
{
    box->setReadOnly(true);
    box->setDropListData(dropEntries(4));
    QSignalSpy clicked(box, &OvLineEditDropBox::sigItemClick);
    QTest::mouseClick(box, Qt::LeftButton);
    clickDropRow(box->dropListView(), 2);
    QCOMPARE(clicked.count(), 1);
    // The signal carries the text first and then the row counted from 0.
    QCOMPARE(clicked.first(), (QVariantList{QStringLiteral("entry 2"), 2}));
    QCOMPARE(box->text(), QStringLiteral("entry 2"));
    QCOMPARE(box->findChild<OvLineEdit *>(QStringLiteral("lineEdit"))->text(), QStringLiteral("entry 2"));
    QVERIFY(!box->dropListView()->isVisible());
    QVERIFY(!box->isExpanded());
    // Reopening marks the shown entry.
    QTest::mouseClick(box, Qt::LeftButton);
    // The delegate has to know the row again after the list was closed and reopened.
    QCOMPARE(box->dropListView()->itemDelegate()->currentRow(), 2);
}

void TestOvLineEditDropBox::outsidePressCloses()
{
    box->setReadOnly(true);
    box->setDropListData(dropEntries(3));
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(box->dropListView()->isVisible());
    // A press on the box itself keeps the list to the box's own toggling; a press elsewhere closes it.
    QTest::mouseClick(other, Qt::LeftButton);
    QVERIFY(!box->dropListView()->isVisible());
    QVERIFY(!box->isExpanded());
    // The arrow's "expand" property must go back along with the list, or the arrow would still
    // stand for an open one.
    QCOMPARE(box->findChild<OvPushButton *>(QStringLiteral("dropIndicator"))->property("expand").toBool(),
             false);
}

void TestOvLineEditDropBox::escapeClosesOnlyTheList()
{
    box->setReadOnly(true);
    box->setDropListData(dropEntries(3));
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(box->dropListView()->isVisible());
    // The key reaches the list, not the window that has the focus under it.
    QSignalSpy clicks(other, &QPushButton::clicked);
    other->setFocus();
    QTest::keyClick(other, Qt::Key_Escape);
    QVERIFY(!box->dropListView()->isVisible());
    QVERIFY(window->isVisible());
    // With the list closed, keys reach the window's widgets again.
    QTest::keyClick(other, Qt::Key_Space);
    // Space clicks a focused push button, so exactly one click shows that the key got through and
    // that Escape caused none.
    QCOMPARE(clicks.size(), 1);
}

void TestOvLineEditDropBox::listClosesWithItsWindow()
{
    box->setReadOnly(true);
    box->setDropListData(dropEntries(3));
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(box->dropListView()->isVisible());
    // Hiding a window does not hide another top-level one, so the box has to close the list
    // itself.
    window->hide();
    QVERIFY(!box->dropListView()->isVisible());
}

void TestOvLineEditDropBox::emptyListAndBadIndexChangeNothing()
{
    box->setReadOnly(true);
    auto *arrow = box->findChild<OvPushButton *>(QStringLiteral("dropIndicator"));
    QVERIFY(!arrow->isVisible());
    // With no entries the click must not bring up an empty list, not even in read-only mode.
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(!box->dropListView()->isVisible());

    box->setDropListData(dropEntries(2));
    QVERIFY(arrow->isVisible());
    box->setCurrentIndex(1);
    QCOMPARE(box->text(), QStringLiteral("entry 1"));
    // With two entries the valid indexes are 0 and 1. One past the end and -1 must both leave the
    // shown text alone.
    box->setCurrentIndex(2);
    box->setCurrentIndex(-1);
    QCOMPARE(box->text(), QStringLiteral("entry 1"));
    // An index outside the list yields an item with empty text.
    QCOMPARE(box->dropListItem(5).text, QString());
    box->setDropListData({});
    QVERIFY(!arrow->isVisible());
}

void TestOvLineEditDropBox::elideReportsFullText()
{
    // The delegate is used on its own, without a view: the hover calls below pass the option and
    // the index by hand.
    OvLineEditDropSimpleListDelegate delegate;
    delegate.setElideMode(Qt::ElideRight);
    QStandardItemModel model;
    // 200 characters cannot fit into the 200 pixels of the row below and get cut, while "short"
    // fits.
    for (const QString &text : {QString(200, QLatin1Char('x')), QStringLiteral("short")}) {
        auto *item = new QStandardItem;
        item->setData(QVariant::fromValue(OvLineDropBoxData{text, QString()}), Qt::DisplayRole);
        model.appendRow(item);
    }
    QSignalSpy reports(&delegate, &OvLineEditDropSimpleListDelegate::sigMoreInfoHoverChanged);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 200, 32);
    delegate.onHoverChanged(nullptr, option, model.index(0, 0));
    QCOMPARE(reports.count(), 1);
    // A cut entry reports its full text and the bottom right corner of its row. QRect counts that
    // corner inside the rectangle, so 200 by 32 from the origin gives 199, 31.
    QCOMPARE(reports.last(), (QVariantList{QPoint(199, 31), QString(200, QLatin1Char('x'))}));
    delegate.onHoverChanged(nullptr, option, model.index(0, 0));
    // Hovering over the same entry again reports nothing new.
    QCOMPARE(reports.count(), 1);
    delegate.onHoverChanged(nullptr, option, model.index(1, 0));
    QCOMPARE(reports.count(), 2);
    // Moving to an entry that fits takes the report back with a zero point and an empty text.
    QCOMPARE(reports.last(), (QVariantList{QPoint(0, 0), QString()}));
    delegate.onHoverChanged(nullptr, option, QModelIndex());
    // Leaving the rows is silent here because the report was already taken back.
    QCOMPARE(reports.count(), 2);
    delegate.onHoverChanged(nullptr, option, model.index(0, 0));
    delegate.onHoverChanged(nullptr, option, QModelIndex());
    // Two more signals: the cut entry is reported once more, and leaving it directly for no row
    // takes that back.
    QCOMPARE(reports.count(), 4);
    QCOMPARE(reports.last(), (QVariantList{QPoint(0, 0), QString()}));
}

TAMARO_TEST_MAIN(TestOvLineEditDropBox)
#include "tst_ovlineeditdropbox.moc"
