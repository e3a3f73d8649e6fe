// The older windows' country-code pop-up: its pinyin order and names, the dial-code match, clicks and
// presses outside it, its row drawing and its scroll bar.

#include "loginfixture.h"
#include "pages/loginpagetesthelpers.h"
#include "phoneareaselect.h"
#include "testenvironment.h"

#include <applanguage.h>
#include <basescrollbar.h>

#include <QListView>
#include <QScrollBar>
#include <QSlider>
#include <QStandardItemModel>
#include <QtTest>

namespace {
// Reads a row through the model under the role Qt::UserRole + 1, the same one the drawing test
// fills for the delegate. A row out of range gives a default-constructed item, not a crash.
PhoneAreaItem rowItem(const PhoneAreaSelect &popup, int row)
{
    return popup.listView()->model()->index(row, 0).data(Qt::UserRole + 1).value<PhoneAreaItem>();
}
} // namespace

class TestPhoneAreaSelect : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void firstRowsFollowPinyinOrder();
    void namesFollowTheLanguage_data();
    void namesFollowTheLanguage();
    void matchTakesTheFirstCodeInListOrder_data();
    void matchTakesTheFirstCodeInListOrder();
    void clickReportsTheCountryAndHides();
    void pressOutsideHidesAndIsSwallowed();
    void rowsAreDrawnInTheirBoxes();
    void scrollBarMovesTheList();
};

void TestPhoneAreaSelect::initTestCase()
{
    useTemporaryHome();
}

void TestPhoneAreaSelect::cleanup()
{
    // The language is state of the whole process. Qt Test runs this after a failed test too, so a
    // row that set another language cannot change the names the next test sees.
    setCurrentAppLanguage(QStringLiteral("zh_CN"));
}

void TestPhoneAreaSelect::firstRowsFollowPinyinOrder()
{
    PhoneAreaSelect popup(0, nullptr);
    QCOMPARE(popup.size(), QSize(260, 244));
    // The codes are in neither rising nor falling order, 355 before 213, 93 and 54, because the
    // rows are sorted by the pinyin of the country name.
    const QList<int> codes{rowItem(popup, 0).code, rowItem(popup, 1).code, rowItem(popup, 2).code,
                           rowItem(popup, 3).code};
    QCOMPARE(codes, (QList<int>{355, 213, 93, 54}));
    QCOMPARE(rowItem(popup, 0).name, QStringLiteral("阿尔巴尼亚"));
    // The full count catches a country that is lost or added while the first rows stay right.
    QCOMPARE(popup.listView()->model()->rowCount(), 227);
}

void TestPhoneAreaSelect::namesFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    QTest::newRow("simplified") << "zh_CN"
                                << "阿尔巴尼亚";
    QTest::newRow("english") << "en_US"
                             << "Albania";
    QTest::newRow("traditional") << "zh_TW"
                                 << "阿爾巴尼亞";
    // A language with no names of its own falls back to the traditional Chinese ones, not to
    // English.
    QTest::newRow("other language") << "fr_FR"
                                    << "阿爾巴尼亞";
}

void TestPhoneAreaSelect::namesFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, name);
    // Set before the pop-up is built, so this covers the names chosen at construction.
    setCurrentAppLanguage(language);
    PhoneAreaSelect popup(0, nullptr);
    QCOMPARE(rowItem(popup, 0).name, name);
}

void TestPhoneAreaSelect::matchTakesTheFirstCodeInListOrder_data()
{
    // The number starts with the dial code itself, without a plus sign or leading zeros. An empty
    // code means that no match is expected.
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("code");
    QTest::newRow("china") << "8613800138000"
                           << "86";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("no code") << "0000"
                             << "";
    // Not the longest match: the first code beginning the number in pinyin order.
    QTest::newRow("north america") << "12642345678"
                                   << "1264";
}

void TestPhoneAreaSelect::matchTakesTheFirstCodeInListOrder()
{
    QFETCH(QString, number);
    QFETCH(QString, code);
    PhoneAreaSelect popup(0, nullptr);
    QCOMPARE(popup.matchAreaCode(number), code);
}

void TestPhoneAreaSelect::clickReportsTheCountryAndHides()
{
    PhoneAreaSelect popup(0, nullptr);
    // Collects every report, so the size check below also catches a click that is reported twice.
    QList<QPair<int, QString>> chosen;
    popup.areaSelected = [&chosen](int code, const QString &name) { chosen.append({code, name}); };
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    saveLoginPageShot(popup, QStringLiteral("phoneareaselect.png"));
    // Row 1 is the country with code 213 in the order checked above. visualRect() gives viewport
    // coordinates, which is why the click goes to the viewport and not to the list view.
    const QRect second = popup.listView()->visualRect(popup.listView()->model()->index(1, 0));
    QTest::mouseClick(popup.listView()->viewport(), Qt::LeftButton, {}, second.center());
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.first().first, 213);
    QVERIFY(popup.isHidden());
}

void TestPhoneAreaSelect::pressOutsideHidesAndIsSwallowed()
{
    QWidget other;
    // Far from the pop-up, which covers x 100 to 359 and y 100 to 343 once moved, so a press here
    // is clearly outside it.
    other.setGeometry(700, 500, 100, 60);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    PhoneAreaSelect popup(0, nullptr);
    popup.move(100, 100);
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));

    // A press on its own list keeps it.
    QTest::mousePress(popup.listView()->viewport(), Qt::LeftButton, {}, QPoint(20, 40));
    QVERIFY(popup.isVisible());
    QTest::mouseRelease(popup.listView()->viewport(), Qt::LeftButton, {}, QPoint(20, 40));
    // The release completes a click on a row, and such a click hides the pop-up, so it is shown
    // again for the second half.
    popup.show();

    bool pressedThrough = false;
    // Records whether a press gets as far as the other widget. Filters on the application run
    // before those on a single object, so a press swallowed there never reaches this one.
    struct Watcher : QObject
    {
        bool *pressed;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::MouseButtonPress)
                *pressed = true;
            // Only observes; the event goes on to the widget.
            return false;
        }
    } watcher;
    // Set before the filter is installed, because eventFilter() writes through this pointer.
    watcher.pressed = &pressedThrough;
    other.installEventFilter(&watcher);
    QTest::mousePress(&other, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(popup.isHidden());
    QVERIFY(!pressedThrough);
    // Hidden, it no longer watches the application.
    QTest::mousePress(&other, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(pressedThrough);
}

void TestPhoneAreaSelect::rowsAreDrawnInTheirBoxes()
{
    MuItemDelegate delegate(nullptr);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 260, 25);
    // Asked with an invalid index, so the size must not depend on the data of a row.
    QCOMPARE(delegate.sizeHint(option, QModelIndex()), QSize(260, 25));

    QStandardItemModel model;
    auto *item = new QStandardItem;
    // Stored under the role that rowItem() reads from the real list. The model takes ownership of
    // the item when it is appended.
    item->setData(QVariant::fromValue(PhoneAreaItem{86, QStringLiteral("中国")}), Qt::UserRole + 1);
    model.appendRow(item);
    for (int layout : {0, 1, 2}) {
        delegate.layout = layout;
        QImage image(260, 25, QImage::Format_ARGB32);
        // On a plain white ground any pixel of another colour counts as ink.
        image.fill(Qt::white);
        QPainter painter(&image);
        delegate.paint(&painter, option, model.index(0, 0));
        // Painting is finished before the image is read.
        painter.end();
        // Layout 0 puts the code right-aligned in the box ending at x = 238; layout 2 draws no text.
        bool inkRight = false;
        bool inkLeft = false;
        // Looks at rows 5 to 19 only, leaving out the top and bottom edges. Columns 16 to 115
        // stand for the name, 139 to 239 for the code, and 240 to 259 must stay white in every
        // layout.
        for (int y = 5; y < 20; ++y) {
            for (int x = 16; x < 116; ++x)
                inkLeft = inkLeft || image.pixel(x, y) != qRgb(255, 255, 255);
            for (int x = 139; x < 240; ++x)
                inkRight = inkRight || image.pixel(x, y) != qRgb(255, 255, 255);
            for (int x = 240; x < 260; ++x)
                QVERIFY2(image.pixel(x, y) == qRgb(255, 255, 255), "nothing right of the code box");
        }
        // Layouts 0 and 1 both put ink on both sides; layout 2 must leave both empty.
        QCOMPARE(inkLeft, layout != 2);
        QCOMPARE(inkRight, layout != 2);
    }
}

void TestPhoneAreaSelect::scrollBarMovesTheList()
{
    PhoneAreaSelect popup(0, nullptr);
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    auto *bar = popup.listView()->findChild<BaseScrollBar *>();
    QVERIFY(bar);
    // The list's own bar is never displayed but still holds the scroll position, which is why the
    // comparisons below read it.
    QCOMPARE(popup.listView()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // The range is known only after the list has been laid out, so it is waited for. It must be
    // above 0, or the comparison at the end of the list would hold without any movement.
    QTRY_VERIFY(bar->slider()->maximum() > 0);
    bar->slider()->setValue(bar->slider()->maximum());
    QCOMPARE(popup.listView()->verticalScrollBar()->value(),
             popup.listView()->verticalScrollBar()->maximum());
    // The other direction: scrolling the list itself must bring the slider along.
    popup.listView()->verticalScrollBar()->setValue(0);
    QCOMPARE(bar->slider()->value(), 0);
}

TAMARO_TEST_MAIN(TestPhoneAreaSelect)
#include "tst_phoneareaselect.moc"
