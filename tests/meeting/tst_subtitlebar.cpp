/*
 * Drives a subtitle bar through showSubtitle and reads back its geometry, label text, font, scroll
 * offset and style sheet. Table-driven cases get their rows from the matching _data slot, which Qt
 * Test runs first. The scrolling case calls onTimeout itself instead of waiting for a timer. The
 * last two cases cover the free functions that turn host strings into colours, positions and
 * sizes, and the parsed colours are also passed through a bar.
 */
#include "testenvironment.h"

#include <subtitlebar.h>

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

class TestSubtitleBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useTemporaryHome(); }

    void positionsPlaceTheBar_data();
    void positionsPlaceTheBar();
    void staticTextIsElidedScrollingTextIsWhole();
    void scrollWrapsAndRestartsAfterHide();
    void fontSizes_data();
    void fontSizes();
    void hostColoursAreCheckedAndClamped_data();
    void hostColoursAreCheckedAndClamped();
    void hostTextsChoosePositionAndSize_data();
    void hostTextsChoosePositionAndSize();
};

// The area is 400 high and the bar 50, so middle is (400 - 50) / 2 = 175 and bottom is 400 - 50 =
// 350. An unknown position such as 7 leaves the bar at the y it had, here 33.
void TestSubtitleBar::positionsPlaceTheBar_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("y");
    QTest::newRow("top") << 0 << 0;
    QTest::newRow("middle") << 1 << 175;
    QTest::newRow("bottom") << 2 << 350;
    QTest::newRow("other stays") << 7 << 33;
}

void TestSubtitleBar::positionsPlaceTheBar()
{
    QFETCH(int, position);
    QFETCH(int, y);
    QWidget area;
    area.resize(640, 400);
    auto *bar = new SubtitleBar(&area);
    // Gives the bar a y that no known position produces, so the "other stays" row can tell an
    // untouched bar from a placed one.
    bar->move(0, 33);
    QSignalSpy moved(bar, &SubtitleBar::positionChanged);
    bar->showSubtitle(position, false, 0, 640, 400, Qt::white, Qt::black, QStringLiteral("通知"));
    QCOMPARE(bar->y(), y);
    QCOMPARE(bar->size(), QSize(640, 50));
    QCOMPARE(bar->position(), position);
    // Position 0 emits nothing on a fresh bar. The unknown value 7 does count as a change and is
    // stored, although the bar does not move.
    QCOMPARE(moved.count(), position == 0 ? 0 : 1);
    QVERIFY(bar->isVisibleTo(&area));
    QVERIFY(bar->testAttribute(Qt::WA_TransparentForMouseEvents));
}

void TestSubtitleBar::staticTextIsElidedScrollingTextIsWhole()
{
    // Five characters repeated 40 times, 200 in all, far too wide for a bar of 300.
    const QString text = QString(QStringLiteral("很长的字幕")).repeated(40);
    SubtitleBar bar;
    bar.showSubtitle(2, false, 0, 300, 400, Qt::white, Qt::black, text);
    // U+2026 is the single-character ellipsis that eliding puts at the end.
    QVERIFY(bar.label()->text().endsWith(QChar(0x2026)));
    QVERIFY(!bar.isScrolling());
    // Static text is centred: half the bar width, 150, less half the label width.
    QCOMPARE(bar.label()->x(), 150 - bar.label()->width() / 2);
    bar.showSubtitle(2, true, 0, 300, 400, Qt::white, Qt::black, text);
    QCOMPARE(bar.label()->text(), text);
    QVERIFY(bar.isScrolling());
    // Scrolling text starts just outside the right edge, so x equals the bar width.
    QCOMPARE(bar.label()->x(), 300);
}

void TestSubtitleBar::scrollWrapsAndRestartsAfterHide()
{
    QWidget area;
    auto *bar = new SubtitleBar(&area);
    area.show();
    bar->showSubtitle(2, true, 0, 100, 400, Qt::white, Qt::black, QStringLiteral("滚动"));
    // One full pass. The label's x is the bar width minus the offset, so at this offset the text
    // has just left on the left side.
    const int span = bar->width() + bar->label()->width();
    bar->onTimeout();
    bar->onTimeout();
    // Each tick moves the text 3 pixels, so two ticks give 6.
    QCOMPARE(bar->scrollOffset(), 6);
    QCOMPARE(bar->label()->x(), 100 - 6);
    // A new subtitle without hiding goes on from the offset.
    bar->showSubtitle(2, true, 0, 100, 400, Qt::white, Qt::black, QStringLiteral("滚动"));
    QCOMPARE(bar->scrollOffset(), 6);
    // The counter starts at 2 because two ticks have already run.
    for (int tick = 2; tick * 3 < span; ++tick)
        bar->onTimeout();
    bar->onTimeout();
    QVERIFY(bar->scrollOffset() < span);
    QCOMPARE(bar->scrollOffset(), ((span / 3) + 1) * 3 % span);
    // Created only after the bar was shown, so entry 0 is the hide and entry 1 the next show.
    QSignalSpy visibility(bar, &SubtitleBar::visibleChanged);
    bar->hide();
    QCOMPARE(visibility.value(0).value(0).toBool(), false);
    QVERIFY(!bar->isScrolling());
    bar->showSubtitle(2, true, 0, 100, 400, Qt::white, Qt::black, QStringLiteral("滚动"));
    // Hiding resets the offset, unlike the repeated showSubtitle above, so the text enters from
    // the right edge again.
    QCOMPARE(bar->scrollOffset(), 0);
    QCOMPARE(bar->label()->x(), 100);
    QCOMPARE(visibility.value(1).value(0).toBool(), true);
}

void TestSubtitleBar::fontSizes_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("points");
    QTest::newRow("small") << 0 << 18;
    QTest::newRow("middle") << 1 << 22;
    QTest::newRow("large") << 2 << 26;
    // -2 is a marker of this table, not a size: the label is then expected to have the bar's own
    // point size.
    QTest::newRow("other") << 5 << -2;
}

void TestSubtitleBar::fontSizes()
{
    QFETCH(int, size);
    QFETCH(int, points);
    SubtitleBar bar;
    bar.showSubtitle(0, false, size, 300, 400, Qt::white, Qt::black, QStringLiteral("字"));
    QCOMPARE(bar.label()->font().pointSize(), points == -2 ? bar.font().pointSize() : points);
}

// Transparency is a percentage that becomes the background's alpha: 50 gives 255 * 50 / 100 =
// 127.5, cut to 127 or 7f. Values are clamped to 0 to 100 first, so 250 gives ff and -20 gives 00.
// The text colour stays opaque throughout.
void TestSubtitleBar::hostColoursAreCheckedAndClamped_data()
{
    QTest::addColumn<QString>("transparency");
    QTest::addColumn<QString>("background");
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("backgroundArgb");
    QTest::addColumn<QString>("textArgb");
    QTest::newRow("half") << "50"
                          << "#102030"
                          << "#FFFFFF"
                          << "#7f102030"
                          << "#ffffffff";
    QTest::newRow("above 100") << "250"
                               << "#102030"
                               << "#00FF00"
                               << "#ff102030"
                               << "#ff00ff00";
    QTest::newRow("below 0") << "-20"
                             << "#102030"
                             << "#00FF00"
                             << "#00102030"
                             << "#ff00ff00";
    // Each bad field falls back on its own: opaque for the transparency, black for the background,
    // white for the text. "red" is a name QColor itself knows, so this row also pins that colour
    // names are refused.
    QTest::newRow("malformed") << "abc"
                               << "red"
                               << "#12345"
                               << "#ff000000"
                               << "#ffffffff";
}

void TestSubtitleBar::hostColoursAreCheckedAndClamped()
{
    QFETCH(QString, transparency);
    QFETCH(QString, background);
    QFETCH(QString, font);
    QFETCH(QString, backgroundArgb);
    QFETCH(QString, textArgb);
    const SubtitleColours colours = subtitleColoursFrom(transparency, background, font);
    QCOMPARE(colours.background.name(QColor::HexArgb), backgroundArgb);
    QCOMPARE(colours.text.name(QColor::HexArgb), textArgb);
    SubtitleBar bar;
    bar.showSubtitle(0, false, 0, 300, 400, colours.text, colours.background, QStringLiteral("字"));
    QCOMPARE(bar.styleSheet(), QStringLiteral("background-color:%1;").arg(backgroundArgb));
}

void TestSubtitleBar::hostTextsChoosePositionAndSize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("top") << "top" << 0;
    QTest::newRow("middle") << "middle" << 1;
    QTest::newRow("bottom") << "bottom" << 2;
    // As a position "large" is unknown and must fall back to bottom, 2. The "bottom" row does the
    // same for sizes, where an unknown text gives large, also 2.
    QTest::newRow("large") << "large" << 2;
}

void TestSubtitleBar::hostTextsChoosePositionAndSize()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(subtitlePositionFrom(text), value);
    // One table serves both parsers. Just "top" needs replacing by "small", since an unknown size
    // text would give 2 and not 0.
    QCOMPARE(subtitleSizeFrom(text == QLatin1String("top") ? QStringLiteral("small") : text), value);
}

TAMARO_TEST_MAIN(TestSubtitleBar)
#include "tst_subtitlebar.moc"
