// The older call-list delegates: row heights, the release table of the call and enter buttons, one call per
// double click, and what they paint into an image: the hover buttons by record kind, the keyword in #3876FF,
// the own room without a time, the host rows' hover and right-aligned number.

#include "legacyhomefixture.h"

#include <callrecorditem.h>

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Starting at the origin makes mouse positions, button boxes and painted pixels share one set of
// coordinates.
const QRect rowRect(0, 0, 600, 52);

// The time text is set for own rooms as well, so a row painted without a time is the delegate's
// doing and not a gap in the data.
OvCallRecord record(const QString &name, const QString &number, bool ownRoom = false)
{
    OvCallRecord r;
    r.displayName = name;
    r.number = number;
    r.isOwnRoom = ownRoom;
    r.timeText = QStringLiteral("09:30");
    return r;
}

// Each channel must differ by less than the tolerance, and alpha is ignored: with 2, a red of 242
// accepts 241 to 243.
bool near(QRgb pixel, const QColor &colour, int tolerance = 24)
{
    return qAbs(qRed(pixel) - colour.red()) < tolerance && qAbs(qGreen(pixel) - colour.green()) < tolerance &&
           qAbs(qBlue(pixel) - colour.blue()) < tolerance;
}

// QRect's bottom() and right() are the last pixels inside, hence the <= in both loops: a box 1
// wide and 28 high is 28 pixels. The box must lie within the image.
int countNear(const QImage &image, const QRect &box, const QColor &colour, int tolerance = 24)
{
    int count = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            count += near(image.pixel(x, y), colour, tolerance) ? 1 : 0;
    return count;
}

QImage paintRow(QStyledItemDelegate &delegate, const QModelIndex &index, const QSize &size, bool hover)
{
    QImage image(size, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels; the white fill gives the counts a known background.
    image.fill(Qt::white);
    QStyleOptionViewItem option;
    option.rect = QRect(QPoint(0, 0), size);
    option.state = QStyle::State_Enabled | (hover ? QStyle::State_MouseOver : QStyle::State_None);
    QPainter painter(&image);
    delegate.paint(&painter, option, index);
    // Painting is ended explicitly so that no active painter is left on the image being returned.
    painter.end();
    return image;
}

void sendMouse(CallRecordItem &delegate, QAbstractItemModel &model, QEvent::Type type, QPoint at,
               Qt::MouseButton button, const QModelIndex &index)
{
    QStyleOptionViewItem option;
    option.rect = rowRect;
    QMouseEvent event(type, at, button, button, Qt::NoModifier);
    // The delegate has to report every event sent here as handled, clicks beside the buttons
    // included. A failing QVERIFY leaves just this helper; the calling test is marked failed but
    // runs on.
    QVERIFY(delegate.editorEvent(&event, &model, option, index));
}
} // namespace

// All tests share one model, and rows are only ever appended, so each test works on the index that
// add() hands it and not on fixed row numbers.
class TestCallRecordItem : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void rowHeights();
    void releases_data();
    void releases();
    void doubleClickStartsOneCall_data();
    void doubleClickStartsOneCall();
    void hoverButtonsByKind_data();
    void hoverButtonsByKind();
    void keywordIsBlue_data();
    void keywordIsBlue();
    void ownRoomShowsNoTime();
    void hostRows();

private:
    QModelIndex add(const OvCallRecord &r);
    QStandardItemModel m_model;
};

void TestCallRecordItem::initTestCase()
{
    // Called for its side effect: the first call sets up the process-wide adaptor and registers
    // the resource bundle before any delegate is created.
    LegacyHomeFixture::engine();
}

QModelIndex TestCallRecordItem::add(const OvCallRecord &r)
{
    auto *item = new QStandardItem(r.displayName + r.number);
    item->setData(QVariant::fromValue(r), Qt::UserRole + 1);
    // The model takes ownership of the item here. The index must be read after this step, because
    // an item outside a model has only an invalid index.
    m_model.appendRow(item);
    return item->index();
}

void TestCallRecordItem::rowHeights()
{
    QStyleOptionViewItem option;
    option.rect = rowRect;
    // The width follows the option while the height is the delegate's own: the host row answers 34
    // although the option is 52 high. No record is needed, as the index is invalid.
    QCOMPARE(CallRecordItem().sizeHint(option, QModelIndex()), QSize(600, 52));
    QCOMPARE(HostMeetingItem().sizeHint(option, QModelIndex()), QSize(600, 34));
}

void TestCallRecordItem::releases_data()
{
    QTest::addColumn<bool>("ownRoom");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("calls");
    QTest::addColumn<int>("items");
    // For a 600 px row: enter (499, 10) 80 x 28; call (419, 10) 80 x 32.
    QTest::newRow("own room, inside enter") << true << QPoint(520, 20) << int(Qt::LeftButton) << 1 << 0;
    // x 440 falls in the call box, but an own room offers only the enter button, so the release
    // counts as a click on the row.
    QTest::newRow("own room, over the call box") << true << QPoint(440, 20) << int(Qt::LeftButton) << 0 << 1;
    // Enter covers y 10 to 37 and the call box y 10 to 41, so y 40 misses the first and, in the
    // next row, still hits the second.
    QTest::newRow("own room, below enter") << true << QPoint(520, 40) << int(Qt::LeftButton) << 0 << 1;
    QTest::newRow("call, inside") << false << QPoint(440, 40) << int(Qt::LeftButton) << 1 << 0;
    // The call box starts at 419 and is 80 wide, so 498 is its last column and 499 the first one
    // outside.
    QTest::newRow("call, just right of it") << false << QPoint(499, 20) << int(Qt::LeftButton) << 0 << 1;
    QTest::newRow("call, on the row") << false << QPoint(100, 20) << int(Qt::LeftButton) << 0 << 1;
    QTest::newRow("right button inside") << false << QPoint(440, 20) << int(Qt::RightButton) << 0 << 1;
}

void TestCallRecordItem::releases()
{
    QFETCH(bool, ownRoom);
    QFETCH(QPoint, at);
    QFETCH(int, button);
    QFETCH(int, calls);
    QFETCH(int, items);
    const QModelIndex index = add(record(QStringLiteral("Room"), QStringLiteral("551002"), ownRoom));
    CallRecordItem delegate;
    QSignalSpy called(&delegate, &BaseQStyleItemDelegate::callButtonClicked);
    QSignalSpy clicked(&delegate, &BaseQStyleItemDelegate::itemClicked);
    // Counts are compared after both events, so a delegate that also signalled on the press would
    // show 2 and fail.
    sendMouse(delegate, m_model, QEvent::MouseButtonPress, at, Qt::MouseButton(button), index);
    sendMouse(delegate, m_model, QEvent::MouseButtonRelease, at, Qt::MouseButton(button), index);
    QCOMPARE(called.count(), calls);
    QCOMPARE(clicked.count(), items);
    // The signal's argument is looked at only when a call is expected, because first() on an empty
    // spy is not allowed.
    if (calls)
        QCOMPARE(called.first().first().toModelIndex(), index);
}

void TestCallRecordItem::doubleClickStartsOneCall_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("items");
    QTest::newRow("on the row") << QPoint(100, 20) << 1;
    QTest::newRow("on the call button") << QPoint(440, 20) << 0;
}

void TestCallRecordItem::doubleClickStartsOneCall()
{
    QFETCH(QPoint, at);
    QFETCH(int, items);
    const QModelIndex index = add(record(QStringLiteral("Room"), QStringLiteral("551002")));
    CallRecordItem delegate;
    QSignalSpy called(&delegate, &BaseQStyleItemDelegate::callButtonClicked);
    QSignalSpy clicked(&delegate, &BaseQStyleItemDelegate::itemClicked);
    // These four events are what Qt delivers for one double click. On the row they must add up to
    // one item click and one call; on the button, to one call and no item click, so the second
    // half must not start another.
    sendMouse(delegate, m_model, QEvent::MouseButtonPress, at, Qt::LeftButton, index);
    sendMouse(delegate, m_model, QEvent::MouseButtonRelease, at, Qt::LeftButton, index);
    sendMouse(delegate, m_model, QEvent::MouseButtonDblClick, at, Qt::LeftButton, index);
    sendMouse(delegate, m_model, QEvent::MouseButtonRelease, at, Qt::LeftButton, index);
    QCOMPARE(called.count(), 1);
    QCOMPARE(clicked.count(), items);
    // A later single click counts again.
    sendMouse(delegate, m_model, QEvent::MouseButtonRelease, QPoint(440, 20), Qt::LeftButton, index);
    // The lone release over the button raises the count from 1 to 2, so nothing remembered from
    // the double click may swallow it.
    QCOMPARE(called.count(), 2);
}

void TestCallRecordItem::hoverButtonsByKind_data()
{
    QTest::addColumn<bool>("ownRoom");
    QTest::addColumn<QPoint>("fill");
    QTest::addColumn<QColor>("fillColour");
    QTest::addColumn<QPoint>("outside");
    // The outside point lies where the other kind's button would be: 440 is in the call box, and
    // 540 in the next row is in the enter box. Hover grey there shows that just one button is
    // drawn.
    QTest::newRow("enter: white inside, blue outline")
        << true << QPoint(503, 14) << QColor(Qt::white) << QPoint(440, 14);
    // The fill point is 3 pixels from the call box's left edge and 2 above its last row, close to
    // where the gradient starts.
    QTest::newRow("call: gradient from #69AEFF at the bottom left")
        << false << QPoint(422, 39) << QColor(QStringLiteral("#69AEFF")) << QPoint(540, 14);
}

void TestCallRecordItem::hoverButtonsByKind()
{
    QFETCH(bool, ownRoom);
    QFETCH(QPoint, fill);
    QFETCH(QColor, fillColour);
    QFETCH(QPoint, outside);
    const QModelIndex index = add(record(QStringLiteral("Room"), QStringLiteral("551002"), ownRoom));
    CallRecordItem delegate;
    const QImage plain = paintRow(delegate, index, rowRect.size(), false);
    const QImage hover = paintRow(delegate, index, rowRect.size(), true);
    // Pixel (5, 5) is clear of text and buttons, so it shows the bare row background: white at
    // rest, grey under the pointer.
    QVERIFY(near(plain.pixel(5, 5), Qt::white, 2));
    QVERIFY(near(hover.pixel(5, 5), QColor(242, 244, 248), 2));
    QVERIFY2(near(hover.pixel(fill), fillColour, 30), qPrintable(QColor(hover.pixel(fill)).name()));
    QVERIFY(near(hover.pixel(outside), QColor(242, 244, 248), 2));
    // Column 499 is the enter button's left edge, 28 pixels high. Asking for more than 20 blue
    // ones leaves room for corner pixels of another shade.
    if (ownRoom)
        QVERIFY(countNear(hover, QRect(499, 10, 1, 28), QColor(56, 118, 255), 40) > 20);
}

void TestCallRecordItem::keywordIsBlue_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<bool>("nameBlue");
    QTest::addColumn<bool>("numberBlue");
    QTest::newRow("none") << QString() << false << false;
    QTest::newRow("in name and number") << QStringLiteral("12") << true << true;
    QTest::newRow("only in the number") << QStringLiteral("99") << false << true;
    QTest::newRow("absent") << QStringLiteral("xyz") << false << false;
}

void TestCallRecordItem::keywordIsBlue()
{
    QFETCH(QString, keyword);
    QFETCH(bool, nameBlue);
    QFETCH(bool, numberBlue);
    const QModelIndex index = add(record(QStringLiteral("A12B"), QStringLiteral("9912")));
    CallRecordItem delegate;
    delegate.setKeyword(keyword);
    const QImage image = paintRow(delegate, index, rowRect.size(), false);
    const QColor blue(QStringLiteral("#3876FF"));
    // More than 3 bluish pixels count as a highlight, and comparing with the expected bool also
    // catches blue where none belongs. For "99" the name A12B must stay plain while the number
    // 9912 is tinted.
    QCOMPARE(countNear(image, QRect(66, 10, 350, 17), blue, 40) > 3, nameBlue);
    QCOMPARE(countNear(image, QRect(66, 29, 350, 13), blue, 40) > 3, numberBlue);
    // Something is drawn in both boxes whatever the keyword.
    QVERIFY(countNear(image, QRect(66, 10, 350, 17), Qt::white, 8) < 350 * 17);
    // Without these two checks, the cases that expect no blue would also pass on an empty picture.
    QVERIFY(countNear(image, QRect(66, 29, 350, 13), Qt::white, 8) < 350 * 13);
}

void TestCallRecordItem::ownRoomShowsNoTime()
{
    CallRecordItem delegate;
    const QRect timeBox(479, 17, 100, 17);
    // Both rows have the same name, number and time text, so the own-room flag is the only
    // difference between the images.
    const QImage other =
        paintRow(delegate, add(record(QStringLiteral("Room"), QStringLiteral("1"))), rowRect.size(), false);
    const QImage own = paintRow(delegate, add(record(QStringLiteral("Room"), QStringLiteral("1"), true)),
                                rowRect.size(), false);
    // The ordinary row is the control: some of the box's 1700 pixels must be drawn on, which
    // proves the time belongs there, before the own room is required to leave all 1700 white.
    QVERIFY(countNear(other, timeBox, Qt::white, 8) < timeBox.width() * timeBox.height());
    QCOMPARE(countNear(own, timeBox, Qt::white, 8), timeBox.width() * timeBox.height());
}

void TestCallRecordItem::hostRows()
{
    const QModelIndex index = add(record(QStringLiteral("Alice"), QStringLiteral("700012")));
    HostMeetingItem delegate;
    const QSize size(600, 34);
    const QImage hover = paintRow(delegate, index, size, true);
    QVERIFY(near(hover.pixel(3, 3), QColor(QStringLiteral("#F2F4F8")), 2));
    delegate.setKeyword(QStringLiteral("12"));
    // Painted without hover because the blended blue below assumes a white background: (56 + 255)
    // / 2 is about 155 and (118 + 255) / 2 about 186.
    const QImage keyed = paintRow(delegate, index, size, false);
    // #3876FF at the number's opacity of 0.5 over white.
    const QColor blue(155, 186, 255);
    // The number is right-aligned in (437, 0) 150 x 34: the keyword ends at its right edge.
    QVERIFY(countNear(keyed, QRect(567, 0, 21, 34), blue, 30) > 3);
    // "Alice" does not contain the keyword, so no blue may appear on the name's side.
    QCOMPARE(countNear(keyed, QRect(12, 0, 300, 34), blue, 30), 0);
    QCOMPARE(countNear(keyed, QRect(0, 0, 10, 34), QColor(QStringLiteral("#F2F4F8")), 2), 0);
}

// The moc output is included after this because the Q_OBJECT class is defined in a source file and
// not in a header.
TAMARO_TEST_MAIN(TestCallRecordItem)
#include "tst_callrecorditem.moc"
