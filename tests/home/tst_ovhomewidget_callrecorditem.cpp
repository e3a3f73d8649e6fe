// The recent-call rows: the press table of the call button and the row, the button box that moves with the
// scroll-bar flag, and the highlighted drawing, read back from the painted pixels; also the number
// drop-down rows, whose highlight follows the typed text.

#include <ovhomewidget_callrecorditem.h>
#include <ovthemeconfig.h>
#include <recentmeetingpopup.h>
#include <rooksdkmetatypes.h>
#include <rooksdkqtrecords.h>

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

namespace {
// The row starts at the origin, so the positions in the mouse tests are row coordinates and widget
// coordinates at once.
const QRect rowOption(0, 0, 600, 64);

OvCallRecord textAvatarRecord(const QString &name, const QString &number)
{
    OvCallRecord record;
    record.displayName = name;
    record.number = number;
    record.deviceType = QStringLiteral("DESK");
    // Names under .invalid are reserved and do not resolve, so no real picture can come from this
    // address.
    record.picture = QStringLiteral("https://example.invalid/noicon.png");
    record.timeText = QStringLiteral("09:30");
    return record;
}

// Text edges are smoothed, so an exact comparison would miss most glyph pixels. Each channel may
// differ by up to 23: against a red of 57, a red of 80 still counts and 81 does not.
bool nearColour(QRgb pixel, const QColor &colour)
{
    return qAbs(qRed(pixel) - colour.red()) < 24 && qAbs(qGreen(pixel) - colour.green()) < 24 &&
           qAbs(qBlue(pixel) - colour.blue()) < 24;
}

// The x range of pixels near colour inside the rows top..bottom, from x on; an empty pair when none.
QPair<int, int> colourSpan(const QImage &image, const QColor &colour, int fromX, int top, int bottom)
{
    // -1 stands for "nothing found yet", since a real column is 0 or more. Callers test first < 0
    // to say that the colour is absent.
    int first = -1;
    int last = -1;
    for (int y = top; y <= bottom; ++y) {
        for (int x = fromX; x < image.width(); ++x) {
            if (!nearColour(image.pixel(x, y), colour))
                continue;
            // The scan goes row by row, so a lower row can still hold a pixel further left than
            // the first one found. Both ends are therefore kept as a minimum and a maximum.
            first = first < 0 ? x : qMin(first, x);
            last = qMax(last, x);
        }
    }
    return {first, last};
}

QImage paintRow(QStyledItemDelegate &delegate, const QModelIndex &index, QStyle::State state, int height)
{
    QImage image(600, height, QImage::Format_ARGB32);
    // The white ground lets callers treat any other colour as something the delegate drew.
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 600, height);
    option.state = state;
    delegate.paint(&painter, option, index);
    return image;
}
} // namespace

class TestOvHomeWidgetCallRecordItem : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void mouseTable_data();
    void mouseTable();
    void doubleClickCallsOnce();
    void scrollBarFlagMovesTheButton();
    void highlightOnlyOverTheMatch();
    void ownRoomShowsStartNotTime();
    void dropDownHighlightsTheTypedNumber();
    void dropDownTextsStandLevelWithTheIcon();

private:
    // Holds one ordinary record and is shared by the tests that do not depend on the record's
    // kind. Tests that need the own room or a drop-down row build a model of their own.
    QStandardItemModel m_model;
};

void TestOvHomeWidgetCallRecordItem::initTestCase()
{
    registerRookSdkMetaTypes();
    QVERIFY(OvThemeConfig::instance()->color(QStringLiteral("B1")).isValid());
    auto *item = new QStandardItem;
    // The delegate is given its record under this role. The drop-down rows use the same role
    // number with a RecentMeetingInfo, so the stored type has to suit the delegate under test.
    item->setData(
        QVariant::fromValue(textAvatarRecord(QStringLiteral("Alpha Beta"), QStringLiteral("100200301"))),
        Qt::UserRole + 1);
    m_model.appendRow(item);
}

// The stateAfter column shows that a left release inside the box moves the button state to 2,
// while a release outside it, or with the right button, leaves the 1 set by the press.
void TestOvHomeWidgetCallRecordItem::mouseTable_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("releaseButton");
    QTest::addColumn<int>("calls");
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("stateAfter");
    // The button box is (510, 20) 56 x 24 for a 600 px row.
    QTest::newRow("release inside the button") << QPoint(530, 30) << int(Qt::LeftButton) << 1 << 0 << 2;
    QTest::newRow("release outside the button") << QPoint(200, 30) << int(Qt::LeftButton) << 0 << 1 << 1;
    QTest::newRow("right release does nothing") << QPoint(530, 30) << int(Qt::RightButton) << 0 << 0 << 1;
    // The box starts at 510 and is 56 wide, so its last column is 565 and 566 is the first one
    // outside. The release there counts as a click on the row.
    QTest::newRow("edge just outside") << QPoint(566, 30) << int(Qt::LeftButton) << 0 << 1 << 1;
}

// Sends a press and a release to the delegate without a view. The two spies together show that a
// release gives either a call or a row click, or neither for the right button, but not both.
void TestOvHomeWidgetCallRecordItem::mouseTable()
{
    QFETCH(QPoint, at);
    QFETCH(int, releaseButton);
    QFETCH(int, calls);
    QFETCH(int, items);
    QFETCH(int, stateAfter);
    OvHomeWidget_CallRecordItem delegate(nullptr);
    QSignalSpy called(&delegate, &BaseQStyleItemDelegate::callButtonClicked);
    QSignalSpy clicked(&delegate, &BaseQStyleItemDelegate::itemClicked);
    QStyleOptionViewItem option;
    option.rect = rowOption;
    const QModelIndex index = m_model.index(0, 0);
    QMouseEvent press(QEvent::MouseButtonPress, at, Qt::MouseButton(releaseButton),
                      Qt::MouseButton(releaseButton), Qt::NoModifier);
    QVERIFY(delegate.editorEvent(&press, &m_model, option, index));
    // Expected in every row, so the press sets the state wherever it lands and whichever of the
    // two buttons is used.
    QCOMPARE(delegate.buttonState(), 1);
    // Qt reports the released button as the cause but no longer among the held ones, hence
    // NoButton as the fourth argument.
    QMouseEvent release(QEvent::MouseButtonRelease, at, Qt::MouseButton(releaseButton), Qt::NoButton,
                        Qt::NoModifier);
    QVERIFY(delegate.editorEvent(&release, &m_model, option, index));
    QCOMPARE(called.count(), calls);
    QCOMPARE(clicked.count(), items);
    QCOMPARE(delegate.buttonState(), stateAfter);
}

void TestOvHomeWidgetCallRecordItem::doubleClickCallsOnce()
{
    OvHomeWidget_CallRecordItem delegate(nullptr);
    QSignalSpy called(&delegate, &BaseQStyleItemDelegate::callButtonClicked);
    QStyleOptionViewItem option;
    option.rect = rowOption;
    // The position lies far left of the button box, so the double click calls from the row itself.
    QMouseEvent twice(QEvent::MouseButtonDblClick, QPoint(100, 30), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    delegate.editorEvent(&twice, &m_model, option, m_model.index(0, 0));
    QCOMPARE(called.count(), 1);
}

void TestOvHomeWidgetCallRecordItem::scrollBarFlagMovesTheButton()
{
    OvHomeWidget_CallRecordItem delegate(nullptr);
    QSignalSpy cursor(&delegate, &BaseQStyleItemDelegate::useHandCusor);
    QCOMPARE(delegate.buttonRect(rowOption), QRect(510, 20, 56, 24));
    delegate.setScrollBarShown(true);
    // With the scroll bar the box moves 6 px to the right, from 510 to 516; its size and height in
    // the row stay the same.
    QCOMPARE(delegate.buttonRect(rowOption), QRect(516, 20, 56, 24));
    QStyleOptionViewItem option;
    option.rect = rowOption;
    // (570, 30) lies in the moved box only.
    QMouseEvent move(QEvent::MouseMove, QPoint(570, 30), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    delegate.editorEvent(&move, &m_model, option, m_model.index(0, 0));
    QCOMPARE(cursor.count(), 1);
    QCOMPARE(cursor.last().value(0).toBool(), true);
    // The pointer inside the box gives state 0, and moving it away, below, gives 2. With the box
    // unmoved, columns 510 to 565, x = 570 would already count as away.
    QCOMPARE(delegate.buttonState(), 0);
    QMouseEvent away(QEvent::MouseMove, QPoint(100, 30), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    delegate.editorEvent(&away, &m_model, option, m_model.index(0, 0));
    QCOMPARE(cursor.last().value(0).toBool(), false);
    QCOMPARE(delegate.buttonState(), 2);
}

void TestOvHomeWidgetCallRecordItem::highlightOnlyOverTheMatch()
{
    OvHomeWidget_CallRecordItem delegate(nullptr);
    const QColor b1 = OvThemeConfig::instance()->color(QStringLiteral("B1"));
    const QModelIndex index = m_model.index(0, 0);
    // Before a highlight text is set, the text area holds no "B1" at all. Any "B1" pixel found
    // later therefore comes from the highlight.
    QVERIFY(colourSpan(paintRow(delegate, index, QStyle::State_None, 64), b1, 66, 12, 46).first < 0);

    delegate.setHighlightText(QStringLiteral("Beta"));
    const QImage image = paintRow(delegate, index, QStyle::State_None, 64);
    // The measuring font has to equal the one the delegate draws the name with, 12 px here, or the
    // computed match edges shift. The name starts at x = 66.
    QFont font;
    font.setPixelSize(12);
    const QFontMetrics metrics(font);
    const int matchLeft = 66 + metrics.horizontalAdvance(QStringLiteral("Alpha "));
    const int matchRight = matchLeft + metrics.horizontalAdvance(QStringLiteral("Beta"));
    // Rows 12 to 30 take in the name's line and leave out the number below it, which is checked
    // separately.
    const QPair<int, int> span = colourSpan(image, b1, 66, 12, 30);
    // One pixel of slack on each side allows for smoothed glyph edges. An absent highlight fails
    // too, because its -1 is less than matchLeft - 1.
    QVERIFY2(span.first >= matchLeft - 1 && span.second <= matchRight + 1,
             qPrintable(QStringLiteral("%1..%2 outside %3..%4")
                            .arg(span.first)
                            .arg(span.second)
                            .arg(matchLeft)
                            .arg(matchRight)));
    // The number holds no match and keeps its plain colour.
    QVERIFY(colourSpan(image, b1, 66, 34, 47).first < 0);
}

// A row for the user's own room has no time text, and under the pointer it shows a bordered button
// where other rows have their call button.
void TestOvHomeWidgetCallRecordItem::ownRoomShowsStartNotTime()
{
    OvHomeWidget_CallRecordItem delegate(nullptr);
    QStandardItemModel model;
    OvCallRecord own = textAvatarRecord(QStringLiteral("演示用户的会议室"), QStringLiteral("100200300"));
    own.isOwnRoom = true;
    auto *item = new QStandardItem;
    item->setData(QVariant::fromValue(own), Qt::UserRole + 1);
    model.appendRow(item);
    const QColor b1 = OvThemeConfig::instance()->color(QStringLiteral("B1"));
    // The colour of the time text, written out here and not taken from the theme, so it has to
    // follow a change in the delegate.
    const QColor timeColour(57, 57, 70);
    const QImage plain = paintRow(delegate, model.index(0, 0), QStyle::State_None, 64);
    QVERIFY(colourSpan(plain, timeColour, 460, 17, 34).first < 0);
    const QImage hovered = paintRow(delegate, model.index(0, 0), QStyle::State_MouseOver, 64);
    // A white box with a "B1" border.
    const QPair<int, int> span = colourSpan(hovered, b1, 480, 20, 43);
    // The button box covers columns 510 to 565; the limits leave one pixel on either side.
    QVERIFY(span.first >= 509 && span.second <= 566 && span.first >= 0);
    // A point 4 px inside the box's left and top edges: white there means the button is outlined
    // and not filled.
    QCOMPARE(hovered.pixel(514, 24), qRgb(255, 255, 255));
}

void TestOvHomeWidgetCallRecordItem::dropDownHighlightsTheTypedNumber()
{
    QString typed = QStringLiteral("1002");
    // The first function is asked for the typed text and the second for the own room's number. The
    // first captures typed by reference, so changing the variable later changes what the same
    // delegate highlights.
    JoinMeeting::MuItemDelegate delegate(nullptr, {[&typed] { return typed; }, [] { return QString(); }});
    QStandardItemModel model;
    auto *item = new QStandardItem;
    item->setData(
        QVariant::fromValue(RecentMeetingInfo::from(QStringLiteral("551002"), QStringLiteral("Room"))),
        Qt::UserRole + 1);
    model.appendRow(item);
    const QColor b1 = OvThemeConfig::instance()->color(QStringLiteral("B1"));
    QFont font;
    font.setPixelSize(14);
    const QFontMetrics metrics(font);
    // The number ends 14 px before the row's right edge (600 - 8 + 4 - 1).
    const int numberLeft = 595 - metrics.horizontalAdvance(QStringLiteral("551002")) - 14;
    // "1002" begins after the two leading digits of "551002", so the highlight must leave "55"
    // plain.
    const int matchLeft = numberLeft + metrics.horizontalAdvance(QStringLiteral("55"));
    const QPair<int, int> span =
        colourSpan(paintRow(delegate, model.index(0, 0), QStyle::State_None, 38), b1, 0, 8, 36);
    QVERIFY2(span.first >= matchLeft - 1 && span.second <= matchLeft + metrics.horizontalAdvance(typed) + 1,
             qPrintable(QStringLiteral("%1..%2 from %3").arg(span.first).arg(span.second).arg(matchLeft)));
    // With nothing typed no part of the number may be highlighted, although an empty string is
    // contained in any text.
    typed.clear();
    QVERIFY(colourSpan(paintRow(delegate, model.index(0, 0), QStyle::State_None, 38), b1, 0, 8, 36).first <
            0);
}

// The own room's row: name, icon and number share one middle line, well inside the drawn row.
void TestOvHomeWidgetCallRecordItem::dropDownTextsStandLevelWithTheIcon()
{
    const QString own = QStringLiteral("100200300");
    // Nothing is typed, so no highlight colour mixes into the pixels; the second function makes
    // this row the own room.
    JoinMeeting::MuItemDelegate delegate(nullptr, {[] { return QString(); }, [&own] { return own; }});
    QStandardItemModel model;
    auto *item = new QStandardItem;
    item->setData(QVariant::fromValue(RecentMeetingInfo::from(own, QStringLiteral("Room"))),
                  Qt::UserRole + 1);
    model.appendRow(item);
    const QImage row = paintRow(delegate, model.index(0, 0), QStyle::State_None, 38);
    QFont font;
    font.setPixelSize(14);
    const QFontMetrics metrics(font);
    // The name starts at x = 16 and the icon follows 3 px after its end. Both depend on the font
    // width, so the ranges are computed and not fixed.
    const int nameRight = 16 + metrics.horizontalAdvance(QStringLiteral("Room"));
    const int iconLeft = nameRight + 3;
    // The rows (top, bottom) where a column range holds anything but white.
    const auto inkRows = [&row](int fromX, int toX) {
        int top = -1;
        int bottom = -1;
        for (int y = 0; y < row.height(); ++y) {
            for (int x = fromX; x < toX; ++x) {
                if (row.pixel(x, y) != qRgb(255, 255, 255)) {
                    top = top < 0 ? y : top;
                    bottom = y;
                    // One coloured pixel is enough to count the row, so the rest of it is skipped.
                    break;
                }
            }
        }
        return qMakePair(top, bottom);
    };
    const auto name = inkRows(16, nameRight);
    const auto icon = inkRows(iconLeft, iconLeft + 20);
    // The number's right edge is 595 - 14 = 581. The upper bound of inkRows is exclusive, hence
    // 582.
    const auto number = inkRows(595 - metrics.horizontalAdvance(own) - 14, 582);
    // Rules out the -1 of an empty range first; otherwise two missing parts would seem to share a
    // middle line.
    QVERIFY(name.first >= 0 && icon.first >= 0 && number.first >= 0);
    // Dividing by 2.0 keeps half pixels: rows 12 to 23 have their middle at 17.5.
    const auto middle = [](const QPair<int, int> &span) { return (span.first + span.second) / 2.0; };
    QVERIFY2(qAbs(middle(name) - middle(icon)) <= 3, qPrintable(QStringLiteral("name %1..%2, icon %3..%4")
                                                                    .arg(name.first)
                                                                    .arg(name.second)
                                                                    .arg(icon.first)
                                                                    .arg(icon.second)));
    // Name and number are both text of one size, so they get 1 px of tolerance where the icon gets
    // 3.
    QVERIFY(qAbs(middle(number) - middle(name)) <= 1);
    // The drawn row ends 2 px above the cell's foot; the text keeps clear of it.
    QVERIFY2(name.second <= 38 - 2 - 6, qPrintable(QString::number(name.second)));
}

TAMARO_TEST_MAIN(TestOvHomeWidgetCallRecordItem)
#include "tst_ovhomewidget_callrecorditem.moc"
