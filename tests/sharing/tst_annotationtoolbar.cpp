/*
 * Exercises the annotation toolbar through its buttons and watches the two signals that carry its
 * state out, one for actions and one for colours. Tool clicks pass a lock that takes one per
 * second, clearing first opens a question window, and colours arrive as numbers from a picker that
 * shows on hover. The tests click real child widgets found by object name, but feed hover events
 * and timer ticks in by hand, so the results don't depend on the pointer's position. Delays are
 * shortened for all tests before the first one runs.
 */
#include "testenvironment.h"

#include <annotation_toolbar.h>
#include <imagebutton.h>
#include <painttoolbar.h>
#include <uidelay.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace {
// Turns the recorded signals into plain numbers in the order of emission, so that one comparison
// checks both which actions came and their order.
QList<int> actions(const QSignalSpy &spy)
{
    QList<int> result;
    for (const QList<QVariant> &arguments : spy)
        result.append(int(arguments.at(0).value<AnnotationAction>()));
    return result;
}
} // namespace

class TestAnnotationToolBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void theFormHasItsColumns();
    void aToolIsTakenOnceASecond();
    void theSelectedToolClickedAgainEmitsNothingButLocks();
    void clearingAsksFirst_data();
    void clearingAsksFirst();
    void aHiddenToolbarTakesItsQuestionAlong();
    void pickerNumbersBecomeColours_data();
    void pickerNumbersBecomeColours();
    void thePickerFollowsHoverAndHidesOnAMove();
    void resetGivesPencilAndRed();
    void closeAndSaveAreCommands();
    void theCloseCrossFillsItsIcon();
};

void TestAnnotationToolBar::initTestCase()
{
    useTemporaryHome();
    // The second in which a tool is taken once runs ten times faster.
    setUiDelayScale(0.1);
}

void TestAnnotationToolBar::theFormHasItsColumns()
{
    Annotation_ToolBar bar;
    QCOMPARE(bar.size(), QSize(432, 78));
    QCOMPARE(bar.minimumSize(), QSize(432, 78));
    // The three lists run in parallel: entry i of each belongs to the same column, so a new column
    // needs an entry in all of them and a higher loop bound.
    const QStringList captions{"鼠标", "铅笔", "荧光笔", "擦除", "清除", "颜色", "保存"};
    const char *const labels[] = {"lb_mouse", "lb_pencil", "lb_markPen", "lb_eraser",
                                  "lb_clean", "lb_color",  "lb_save"};
    const char *const buttons[] = {"bt_mouse", "bt_pencil", "bt_markPen", "bt_eraser",
                                   "bt_clean", "bt_color",  "bt_save"};
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(bar.findChild<QLabel *>(QLatin1String(labels[i]))->text(), captions.at(i));
        // Icon-only buttons are named for assistive tools as their tooltips read.
        QToolButton *button = bar.button(buttons[i]);
        QCOMPARE(button->accessibleName(), captions.at(i));
        QCOMPARE(button->toolTip(), captions.at(i));
    }
    // The closing brace and the hover rule in the text pin the selected picture to the normal
    // state, not to hover. A new toolbar starts with the pencil selected.
    QVERIFY(bar.button("bt_pencil")
                ->styleSheet()
                .contains(QStringLiteral(
                    "image: url(:/res/AnnotationBoard/pencil_selected.png);}QToolButton:hover")));
    QVERIFY(bar.button("bt_mouse")
                ->styleSheet()
                .startsWith(QStringLiteral(
                    "QToolButton{border: 0px; image: url(:/res/AnnotationBoard/mouse.png);}")));
    QVERIFY(bar.button("bt_color")->styleSheet().contains(QStringLiteral("red.png")));
    QCOMPARE(bar.findChild<ImageButton *>(QStringLiteral("bt_close"))->accessibleName(),
             QStringLiteral("关闭"));
    QVERIFY(bar.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(bar.windowFlags().testFlag(Qt::BypassWindowManagerHint));
}

void TestAnnotationToolBar::aToolIsTakenOnceASecond()
{
    Annotation_ToolBar bar;
    QSignalSpy emitted(&bar, &Annotation_ToolBar::sigAnnotationAction);
    // Three clicks fall into the same second. Only the first is taken, and the other two are
    // dropped rather than queued, whether they name the same tool or another.
    bar.button("bt_eraser")->click();
    bar.button("bt_eraser")->click();
    bar.button("bt_markPen")->click();
    QCOMPARE(actions(emitted), QList<int>{Eraser});
    QCOMPARE(bar.currentAction(), Eraser);
    // The comma expression clicks again at each poll until the lock has run out. Polling stops at
    // the first click that gets through, so exactly one MarkPen is added.
    QTRY_VERIFY_WITH_TIMEOUT((bar.button("bt_markPen")->click(), emitted.size() == 2), 3000);
    QCOMPARE(actions(emitted), (QList<int>{Eraser, MarkPen}));
    QVERIFY(bar.findChild<QLabel *>(QStringLiteral("lb_markPen"))
                ->styleSheet()
                .contains(QStringLiteral("color:#")));
    QCOMPARE(bar.findChild<QLabel *>(QStringLiteral("lb_eraser"))->styleSheet(),
             QStringLiteral("QLabel{color:white; font-size: 13px;}"));
}

void TestAnnotationToolBar::theSelectedToolClickedAgainEmitsNothingButLocks()
{
    Annotation_ToolBar bar;
    QSignalSpy emitted(&bar, &Annotation_ToolBar::sigAnnotationAction);
    // The pencil is already selected, so this click emits nothing, yet it starts the lock that
    // swallows the mouse click after it.
    bar.button("bt_pencil")->click();
    bar.button("bt_mouse")->click();
    QVERIFY(emitted.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT((bar.button("bt_mouse")->click(), emitted.size() == 1), 3000);
    QCOMPARE(actions(emitted), QList<int>{Mouse});
}

void TestAnnotationToolBar::clearingAsksFirst_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QList<int>>("emitted");
    // Opening the question emits Mouse and ending it emits Pencil, however it ends. The answer
    // then adds its own action: Clean when confirmed, a second Pencil when cancelled, nothing when
    // closed.
    QTest::newRow("confirmed") << "pushButton" << QList<int>{Mouse, Pencil, Clean};
    QTest::newRow("cancelled") << "pushButton_2" << QList<int>{Mouse, Pencil, Pencil};
    QTest::newRow("closed") << "bt_close" << QList<int>{Mouse, Pencil};
}

void TestAnnotationToolBar::clearingAsksFirst()
{
    QFETCH(QString, answer);
    Annotation_ToolBar bar;
    QSignalSpy emitted(&bar, &Annotation_ToolBar::sigAnnotationAction);
    bar.button("bt_clean")->click();
    paint_toolbar_notice *notice = bar.clearNotice();
    QVERIFY(notice);
    QCOMPARE(notice->kind(), int(paint_toolbar_notice::ClearAnnotation));
    QVERIFY(notice->isVisible());
    // A second click while the question is open asks nothing more.
    bar.button("bt_clean")->click();
    QCOMPARE(bar.clearNotice(), notice);
    // The toolbar forgets the window at once, but the object itself goes later in the event loop.
    // The guarded pointer turns null at that moment, which the last check waits for.
    QPointer<paint_toolbar_notice> watched(notice);
    notice->findChild<QPushButton *>(answer)->click();
    QTEST(actions(emitted), "emitted");
    QVERIFY(!bar.clearNotice());
    QTRY_VERIFY(!watched);
}

void TestAnnotationToolBar::aHiddenToolbarTakesItsQuestionAlong()
{
    Annotation_ToolBar bar;
    bar.show();
    QSignalSpy emitted(&bar, &Annotation_ToolBar::sigAnnotationAction);
    bar.button("bt_clean")->click();
    QPointer<paint_toolbar_notice> notice(bar.clearNotice());
    bar.hide();
    QVERIFY(!bar.clearNotice());
    QTRY_VERIFY(!notice);
    // Hiding the toolbar is no answer: neither the Pencil that follows a closed question nor Clean
    // is emitted.
    QCOMPARE(actions(emitted), QList<int>{Mouse});
}

void TestAnnotationToolBar::pickerNumbersBecomeColours_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("colour");
    QTest::addColumn<QString>("image");
    // Picker numbers start at 1 and have no need to match the values of the colour enum, which is
    // why both columns exist.
    QTest::newRow("black") << 1 << int(Black) << "black.png";
    QTest::newRow("blue") << 2 << int(Blue) << "blue.png";
    QTest::newRow("red") << 3 << int(Red) << "red.png";
    QTest::newRow("yellow") << 4 << int(Yellow) << "yellow.png";
}

void TestAnnotationToolBar::pickerNumbersBecomeColours()
{
    QFETCH(int, number);
    QFETCH(QString, image);
    Annotation_ToolBar bar;
    QSignalSpy colours(&bar, &Annotation_ToolBar::sigAnnotationColor);
    bar.onRecvColorFlag(number);
    QCOMPARE(colours.size(), 1);
    QTEST(int(colours.at(0).at(0).value<AnnotationColor>()), "colour");
    QVERIFY(bar.button("bt_color")->styleSheet().contains(image));
    // An unknown number changes nothing but repeats the colour.
    bar.onRecvColorFlag(9);
    // Number 9 matches no colour, so the second signal must carry the same colour as the first.
    QTEST(int(colours.at(1).at(0).value<AnnotationColor>()), "colour");
}

void TestAnnotationToolBar::thePickerFollowsHoverAndHidesOnAMove()
{
    Annotation_ToolBar bar;
    bar.move(300, 300);
    bar.show();
    QToolButton *colour = bar.button("bt_color");
    // The event is sent straight to the button, so no real pointer has to be over it.
    QHoverEvent hover(QEvent::HoverMove, QPointF(5, 5), QPointF(4, 4));
    QCoreApplication::sendEvent(colour, &hover);
    paint_toolbar_color *picker = bar.colorPicker();
    QVERIFY(picker && picker->isVisible());
    const QPoint corner = colour->mapToGlobal(QPoint(0, 0));
    // The picker's left edge lies one button width to the left of the button and its top 5 pixels
    // below it. A 30 x 30 button at 400,310 would put it at 370,345.
    QCOMPARE(picker->pos(), QPoint(corner.x() - colour->width(), corner.y() + colour->height() + 5));
    QSignalSpy colours(&bar, &Annotation_ToolBar::sigAnnotationColor);
    picker->findChild<QPushButton *>(QStringLiteral("bt_yellow"))->click();
    QCOMPARE(int(colours.at(0).at(0).value<AnnotationColor>()), int(Yellow));
    // Up for at least two of its three seconds, clicked or not.
    bar.onTimerEvent();
    bar.onTimerEvent();
    QVERIFY(picker->isVisible());
    bar.onTimerEvent();
    QVERIFY(picker->isHidden());
    QCoreApplication::sendEvent(colour, &hover);
    QVERIFY(picker->isVisible());
    // The picker is a window placed in screen coordinates, so it would stay behind if the bar
    // moved without hiding it.
    bar.move(320, 300);
    QVERIFY(picker->isHidden());
}

void TestAnnotationToolBar::resetGivesPencilAndRed()
{
    Annotation_ToolBar bar;
    // Eraser and blue move the bar away from its defaults before the spies are attached, so that
    // they record only what reset emits.
    bar.button("bt_eraser")->click();
    bar.onRecvColorFlag(2);
    QSignalSpy tools(&bar, &Annotation_ToolBar::sigAnnotationAction);
    QSignalSpy colours(&bar, &Annotation_ToolBar::sigAnnotationColor);
    bar.reset();
    // Pencil arrives although the eraser was clicked just before, so reset is not held back by the
    // lock on tool clicks.
    QCOMPARE(actions(tools), QList<int>{Pencil});
    QCOMPARE(int(colours.at(0).at(0).value<AnnotationColor>()), int(Red));
    QCOMPARE(bar.currentAction(), Pencil);
    QCOMPARE(bar.colorIndex(), Red);
}

void TestAnnotationToolBar::closeAndSaveAreCommands()
{
    Annotation_ToolBar bar;
    bar.show();
    QSignalSpy emitted(&bar, &Annotation_ToolBar::sigAnnotationAction);
    QHoverEvent hover(QEvent::HoverMove, QPointF(5, 5), QPointF(4, 4));
    QCoreApplication::sendEvent(bar.button("bt_color"), &hover);
    bar.button("bt_save")->click();
    bar.findChild<ImageButton *>(QStringLiteral("bt_close"))->click();
    // Save and Close come through directly after one another, unlike two tool clicks within a
    // second.
    QCOMPARE(actions(emitted), (QList<int>{Save, Close}));
    QVERIFY(bar.colorPicker()->isHidden());
    // Neither command becomes the current tool, so the pencil is still selected afterwards.
    QCOMPARE(bar.currentAction(), Pencil);
}

// The cross is drawn over most of the 12 x 12 icon, not shrunk from a title-bar sized picture.
void TestAnnotationToolBar::theCloseCrossFillsItsIcon()
{
    Annotation_ToolBar bar;
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    auto *close = bar.findChild<ImageButton *>(QStringLiteral("bt_close"));
    QCOMPARE(close->size(), QSize(24, 24));
    QImage picture(close->size(), QImage::Format_ARGB32);
    // A black ground makes the light strokes of the cross the only pixels that pass the brightness
    // test below.
    picture.fill(Qt::black);
    close->render(&picture);
    QRect cross;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Each bright pixel widens the rectangle until it bounds them all. Pixels at 8,8 and
            // 15,15 alone would already give 8 x 8, the smallest span accepted.
            if (qGray(picture.pixel(x, y)) > 128)
                cross |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY2(cross.width() >= 8 && cross.height() >= 8,
             qPrintable(QStringLiteral("the cross spans %1 x %2").arg(cross.width()).arg(cross.height())));
}

TAMARO_TEST_MAIN(TestAnnotationToolBar)
#include "tst_annotationtoolbar.moc"
