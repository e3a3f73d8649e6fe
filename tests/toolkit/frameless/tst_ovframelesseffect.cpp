/*
 * Checks the margins, corner style sheets, drawn shadow and placement of frameless windows, and
 * how they react to suspend, resume and display changes. A fake window system lets each test set
 * compositing, taskbar hiding and native screen rectangles. Many tests prepare m_window, call its
 * helper, and then read sizes, the records kept by FramelessTestWindow, or the log lines gathered
 * in m_lines. Others go straight to OvUiCompat, roundCornerStyleSheet or decideWindowPlacement
 * with widgets or values of their own. The fake has to exist before the window and outlive it.
 */
#include "framelesstestwindow.h"

#include <fakewindowsystem.h>
#include <logging.h>
#include <ovsysteminfo.h>
#include <ovuicompat.h>
#include <ovwindowplacement.h>

#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QtTest>

namespace {

// Appends the helper's log lines to a list it does not own. The list must last as long as the
// printer is in use, which cleanup ends by setting a null printer.
class EffectTestPrinter : public ILogPrinter
{
public:
    explicit EffectTestPrinter(QStringList *lines)
        : m_lines(lines)
    {}
    void logPrint(const QString &text) override { m_lines->append(text); }

private:
    QStringList *m_lines;
};

// Paints a bordered look through OvUiCompat on every paint.
class EffectBorderWidget : public QWidget
{
public:
    // The 3 is the width added on each side: paintBorderGrowsTheWidgetOnce expects 100 x 50 to
    // become 106 x 56.
    void paintEvent(QPaintEvent *) override { OvUiCompat::paintBorder(this, Qt::white, Qt::gray, 3, 4); }
};

// Paints the drawn shadow through OvUiCompat on its transparent ground, as the pop-up panels do.
class EffectShadowWidget : public QWidget
{
public:
    EffectShadowWidget()
    {
        // The transparent ground lets the shadow fade into what lies behind, and the white palette
        // is the panel colour the test looks for in the middle.
        setAttribute(Qt::WA_TranslucentBackground);
        QPalette white = palette();
        white.setColor(QPalette::Window, Qt::white);
        setPalette(white);
    }
    void paintEvent(QPaintEvent *) override { OvUiCompat::effectPaint(this, 4, 4); }
};

QRect effectScreenGeometry()
{
    return QGuiApplication::primaryScreen()->geometry();
}

} // namespace

class TestOvFramelessEffect : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void shadowGrowsTheWindowAndDisablingShrinksIt();
    void shadowRaisesTooSmallMaximumSizes();
    void withoutCompositionTheBorderEffectApplies_data();
    void withoutCompositionTheBorderEffectApplies();
    void maximisedWindowDropsTheMargins();
    void cornerStyleSheets_data();
    void cornerStyleSheets();
    void shadowRingsFadeOutwards();
    void drawnShadowNeedsACompositingManagerOnAWindow_data();
    void drawnShadowNeedsACompositingManagerOnAWindow();
    void paintBorderGrowsTheWidgetOnce_data();
    void paintBorderGrowsTheWidgetOnce();
    void placementDecision_data();
    void placementDecision();
    void autoHideTaskbarMaximisesToFullScreen();
    void suspendMinimisesAndResumeRestores_data();
    void suspendMinimisesAndResumeRestores();
    void windowTakingOverDormancyStopsTheHelper();
    void screenGeometryChangeUsesTheNativeRectangle_data();
    void screenGeometryChangeUsesTheNativeRectangle();
    void displayCheckRemembersTheNativeRectangle();
    void displayChangeRestoresTheSizeASecondLater();
    void centringOnTheScreen();
    void placementOverAReferenceWidget_data();
    void placementOverAReferenceWidget();

private:
    void showWindow(const QSize &size);
    std::unique_ptr<FakeWindowSystem> m_windowSystem;
    std::unique_ptr<FramelessTestWindow> m_window;
    QStringList m_lines;
};

// The fake comes first so that the window meets it from its construction on. The pointer is parked
// at (1, 1), outside a window that showWindow puts at (100, 100).
void TestOvFramelessEffect::init()
{
    m_windowSystem = std::make_unique<FakeWindowSystem>();
    QCursor::setPos(QPoint(1, 1));
    m_window = std::make_unique<FramelessTestWindow>();
    OvFramelessHelper::setLoginPrinter(new EffectTestPrinter(&m_lines));
    m_lines.clear();
}

// The window goes while the fake still exists. The composition switch is an application property
// and would carry over to the next test if it were not removed here.
void TestOvFramelessEffect::cleanup()
{
    m_window.reset();
    OvFramelessHelper::setLoginPrinter(nullptr);
    qApp->setProperty("__tamaro_wm_compose", QVariant());
    m_windowSystem.reset();
}

// The size is the one before the title bar is set. With the shadow on, setTitleBar adds 4 pixels
// on each side, so 400 x 300 is shown as 408 x 308. A failed QVERIFY here returns to the test,
// which goes on.
void TestOvFramelessEffect::showWindow(const QSize &size)
{
    m_window->resize(size);
    m_window->setTitleBar(m_window->titleBar);
    m_window->move(100, 100);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

// The shadow's 4 pixels lie outside the requested size: 400 + 2 * 4 = 408 and 300 + 2 * 4 = 308,
// while the content stays 400 wide. Switching the shadow off must take the same amount away again.
void TestOvFramelessEffect::shadowGrowsTheWindowAndDisablingShrinksIt()
{
    m_window->resize(400, 300);
    m_window->setTitleBar(m_window->titleBar);
    QCOMPARE(m_window->helper()->effect(), OvFramelessHelper::RoundCorner);
    QCOMPARE(m_window->size(), QSize(408, 308));
    QCOMPARE(m_window->contentsMargins(), QMargins(4, 4, 4, 4));
    QCOMPARE(m_window->shadowOffset(), 4);
    QVERIFY(m_window->testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(m_window->contentWidth(), 400);
    m_window->enableShadowEffect(false);
    QCOMPARE(m_window->size(), QSize(400, 300));
    QCOMPARE(m_window->contentsMargins(), QMargins());
    QCOMPARE(m_window->shadowOffset(), 0);
    QVERIFY(!m_window->testFramelessAttribute(OvFL::Effect));
}

// setFixedSize caps the maximum at 400 x 300, and Qt would clamp the growth to it. The maximum
// therefore has to rise to 408 x 308 along with the size.
void TestOvFramelessEffect::shadowRaisesTooSmallMaximumSizes()
{
    m_window->setFixedSize(400, 300);
    m_window->setTitleBar(m_window->titleBar);
    QCOMPARE(m_window->maximumSize(), QSize(408, 308));
    QCOMPARE(m_window->size(), QSize(408, 308));
}

// Composition is missing in two ways: no manager, or a manager with the application's switch off.
// FixedBorderEffectMargin decides whether the border takes a margin of 1 or 0.
void TestOvFramelessEffect::withoutCompositionTheBorderEffectApplies_data()
{
    QTest::addColumn<bool>("compositor");
    QTest::addColumn<bool>("fixedMargin");
    QTest::addColumn<int>("margin");
    QTest::newRow("no compositing manager") << false << true << 1;
    QTest::newRow("no compositing manager, no fixed margin") << false << false << 0;
    QTest::newRow("composition switched off") << true << true << 1;
}

void TestOvFramelessEffect::withoutCompositionTheBorderEffectApplies()
{
    QFETCH(bool, compositor);
    QFETCH(bool, fixedMargin);
    QFETCH(int, margin);
    m_windowSystem->setCompositing(compositor);
    if (compositor)
        OvHDPIScaling::setWMCompositionEnable(false);
    QCOMPARE(OvHDPIScaling::isCompositionEnabled(), false);
    m_window->setFramelessAttribute(OvFL::FixedBorderEffectMargin, fixedMargin);
    m_window->resize(400, 300);
    m_window->setTitleBar(m_window->titleBar);
    QCOMPARE(m_window->helper()->effect(), OvFramelessHelper::Border);
    QCOMPARE(m_window->size(), QSize(400, 300));
    QCOMPARE(m_window->contentsMargins(), QMargins(margin, margin, margin, margin));
    QCOMPARE(m_window->shadowOffset(), margin);
    QVERIFY(!m_window->testFramelessAttribute(OvFL::Effect));
    QVERIFY(!m_window->testAttribute(Qt::WA_TranslucentBackground));
    // The border lies inside the window: switching it off keeps the size.
    m_window->enableShadowEffect(false);
    QCOMPARE(m_window->size(), QSize(400, 300));
}

// Margins and radii go to 0 while the window is maximised and come back with showNormal. The title
// bar gets its own sheet first, with a rule for "#titleBar", and the corner rules are then written
// into that rule.
void TestOvFramelessEffect::maximisedWindowDropsTheMargins()
{
    m_window->titleBar->setStyleSheet(QStringLiteral("#titleBar { color: red;\n}"));
    showWindow(QSize(400, 300));
    QVERIFY(m_window->titleBar->styleSheet().contains(QStringLiteral("border-top-left-radius:4px;")));
    m_window->showMaximized();
    QTRY_VERIFY(m_window->isMaximized());
    QCOMPARE(m_window->contentsMargins(), QMargins());
    QVERIFY(m_window->titleBar->styleSheet().contains(QStringLiteral("border-top-left-radius:0px;")));
    m_window->showNormal();
    QCOMPARE(m_window->contentsMargins(), QMargins(4, 4, 4, 4));
    QVERIFY(m_window->titleBar->styleSheet().contains(QStringLiteral("border-top-left-radius:4px;")));
}

// The key of a sheet is "#" plus the object name, or the class name for an unnamed widget. The
// rows differ in whether the sheet has a rule for that key and how the rule ends.
void TestOvFramelessEffect::cornerStyleSheets_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("styleSheet");
    QTest::addColumn<int>("corners");
    QTest::addColumn<QString>("expected");
    const QString tops = QStringLiteral("\nborder-top-left-radius:4px;\nborder-top-right-radius:4px;\n");
    const QString bottoms =
        QStringLiteral("\nborder-bottom-left-radius:4px;\nborder-bottom-right-radius:4px;\n");
    // The corner rules go right before the brace closing the key's rule, whatever stands before it.
    QTest::newRow("line break before the brace")
        << "bar"
        << "#bar { color: red;\n}" << int(OvFL::LeftTop | OvFL::RightTop)
        << QStringLiteral("#bar { color: red;\n") + tops + "}";
    QTest::newRow("semicolon right before the brace")
        << "bar"
        << "#bar{color:red;}" << int(OvFL::LeftTop | OvFL::RightTop)
        << QStringLiteral("#bar{color:red;") + tops + "}";
    QTest::newRow("blank before the brace")
        << "bottom_bar"
        << "#bottom_bar{background:rgb(32,33,35); }" << int(OvFL::LeftBottom | OvFL::RightBottom)
        << QStringLiteral("#bottom_bar{background:rgb(32,33,35); ") + bottoms + "}";
    // A missing semicolon is added first; otherwise the corner rules would run into the value
    // "red".
    QTest::newRow("last declaration without semicolon")
        << "bar"
        << "#bar{color:red}" << int(OvFL::LeftTop | OvFL::RightTop)
        << QStringLiteral("#bar{color:red;") + tops + "}";
    QTest::newRow("empty rule") << "bar"
                                << "#bar{}" << int(OvFL::LeftTop | OvFL::RightTop)
                                << QStringLiteral("#bar{") + tops + "}";
    // The brace that counts is the one closing the key's own rule, not the last in the sheet.
    QTest::newRow("later rules untouched")
        << "bar"
        << "#bar{a:1;}\nQLabel{b:2;}" << int(OvFL::LeftTop | OvFL::RightTop)
        << QStringLiteral("#bar{a:1;") + tops + "}\nQLabel{b:2;}";
    // Declarations without a selector are wrapped in a rule for the key, corners first.
    QTest::newRow("bare declarations") << "content"
                                       << "color: red;" << int(OvFL::LeftTop | OvFL::RightTop)
                                       << QStringLiteral("#content {") + tops + "color: red;\n}";
    QTest::newRow("rules of other widgets only") << "bar"
                                                 << "#lb_title{a:1;}" << int(OvFL::LeftTop | OvFL::RightTop)
                                                 << QStringLiteral("#lb_title{a:1;}\n#bar {") + tops + "}";
    QTest::newRow("empty sheet") << "content"
                                 << "" << int(OvFL::RightBottom)
                                 << QStringLiteral("#content {\nborder-bottom-right-radius:4px;\n}");
    // The order is fixed: left top, left bottom, right top, right bottom.
    QTest::newRow("all four in order")
        << "bar"
        << "#bar{x:1;\n}" << int(OvFL::All)
        << QStringLiteral("#bar{x:1;\n\nborder-top-left-radius:4px;\nborder-bottom-left-"
                          "radius:4px;\nborder-top-right-radius:4px;\nborder-bottom-"
                          "right-radius:4px;\n}");
    QTest::newRow("class name as key")
        << ""
        << "QLabel { color: red;\n}" << int(OvFL::LeftBottom)
        << QStringLiteral("QLabel { color: red;\n\nborder-bottom-left-radius:4px;\n}");
    // No name and no sheet leave nothing to extend, so the result stays empty.
    QTest::newRow("unnamed, empty") << ""
                                    << "" << int(OvFL::All) << "";
    // An unclosed rule offers no place to insert, so the sheet comes back unchanged.
    QTest::newRow("no closing brace") << "bar"
                                      << "#bar { color: red;" << int(OvFL::LeftTop) << "#bar { color: red;";
}

void TestOvFramelessEffect::cornerStyleSheets()
{
    QFETCH(QString, objectName);
    QFETCH(QString, styleSheet);
    QFETCH(int, corners);
    QFETCH(QString, expected);
    QLabel widget;
    widget.setObjectName(objectName);
    QCOMPARE(
        OvFramelessHelper::roundCornerStyleSheet(&widget, styleSheet, 4, OvFL::RoundCornerDirects(corners)),
        expected);
}

void TestOvFramelessEffect::shadowRingsFadeOutwards()
{
    m_window->setBackgroundColor(Qt::white);
    showWindow(QSize(200, 100));
    // The window is 208 x 108 with its shadow, so y is 54 and the row crosses the left margin: x 0
    // to 3 are the four rings and x 4 is the first pixel of the body.
    const QImage image = m_window->grab().toImage();
    const int y = image.height() / 2;
    QList<int> alphas;
    for (int x = 0; x <= 4; ++x)
        alphas.append(qAlpha(image.pixel(x, y)));
    // Antialiased one-pixel rings of alpha 100, 50, 30 and 14 from the inside out, then the opaque body.
    QVERIFY2(alphas[0] < alphas[1] && alphas[1] < alphas[2] && alphas[2] < alphas[3],
             qPrintable(
                 QStringLiteral("%1 %2 %3 %4").arg(alphas[0]).arg(alphas[1]).arg(alphas[2]).arg(alphas[3])));
    QVERIFY(alphas[0] > 0);
    // Even the innermost ring stays below half opacity, which a solid border would fail.
    QVERIFY(alphas[3] < 128);
    QCOMPARE(qAlpha(image.pixel(image.width() / 2, y)), 255);
}

// The framed column marks the row that expects a grey line instead of a shadow: a separate window
// without a manager. Inside another window the transparent pixels show the owner, so the shadow
// stays.
void TestOvFramelessEffect::drawnShadowNeedsACompositingManagerOnAWindow_data()
{
    QTest::addColumn<bool>("ownWindow");
    QTest::addColumn<bool>("manager");
    QTest::addColumn<bool>("framed");
    QTest::newRow("window, compositing manager") << true << true << false;
    QTest::newRow("window, no compositing manager") << true << false << true;
    QTest::newRow("inside a window, no compositing manager") << false << false << false;
}

void TestOvFramelessEffect::drawnShadowNeedsACompositingManagerOnAWindow()
{
    QFETCH(bool, ownWindow);
    QFETCH(bool, manager);
    QFETCH(bool, framed);
    m_windowSystem->setCompositing(manager);
    QWidget owner;
    auto *widget = new EffectShadowWidget;
    // Qt::Tool makes the widget a window although it has a parent, so owner deletes it in both
    // cases.
    widget->setParent(&owner, ownWindow ? Qt::Tool | Qt::FramelessWindowHint : Qt::Widget);
    widget->resize(128, 68);
    QCOMPARE(widget->isWindow(), ownWindow);
    const QImage image = widget->grab().toImage();
    const int y = image.height() / 2;
    QCOMPARE(image.pixelColor(image.width() / 2, y), QColor(Qt::white));
    if (!framed) {
        // The shadow fades out towards the edge and leaves the corner clear.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QVERIFY(qAlpha(image.pixel(0, y)) < qAlpha(image.pixel(3, y)));
        return;
    }
    // An X server without a compositing manager shows a window's transparent pixels black: none is left,
    // and a thin grey line frames the white panel.
    for (int py = 0; py < image.height(); ++py) {
        for (int px = 0; px < image.width(); ++px)
            QVERIFY2(qAlpha(image.pixel(px, py)) == 255,
                     qPrintable(QStringLiteral("see-through at %1,%2").arg(px).arg(py)));
    }
    const QColor edge = image.pixelColor(0, y);
    QVERIFY2(edge.lightness() > 150 && edge.lightness() < 235, qPrintable(edge.name()));
    QCOMPARE(image.pixelColor(2, y), QColor(Qt::white));
}

void TestOvFramelessEffect::paintBorderGrowsTheWidgetOnce_data()
{
    QTest::addColumn<bool>("fixed");
    QTest::newRow("resizable") << false;
    QTest::newRow("fixed size") << true;
}

void TestOvFramelessEffect::paintBorderGrowsTheWidgetOnce()
{
    QFETCH(bool, fixed);
    EffectBorderWidget widget;
    if (fixed)
        widget.setFixedSize(100, 50);
    else
        widget.resize(100, 50);
    // grab paints the widget, and the first paint enlarges it by 2 * 3 in each direction: 100 to
    // 106, 50 to 56. Since the resize comes from painting, a paint that added the border again
    // would make the widget grow with each repaint.
    widget.grab();
    QCOMPARE(widget.size(), QSize(106, 56));
    widget.grab();
    widget.grab();
    QCOMPARE(widget.size(), QSize(106, 56));
    // A fixed size must stay fixed at its new value, and a resizable widget must not become fixed.
    QCOMPARE(widget.minimumSize() == widget.maximumSize(), fixed);
}

void TestOvFramelessEffect::placementDecision_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("primary");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("autoHide");
    QTest::addColumn<bool>("stayOnTop");
    QTest::addColumn<QRect>("nativeRect");
    QTest::addColumn<int>("addedState");
    const int max = int(Qt::WindowMaximized);
    const int full = int(Qt::WindowFullScreen);
    // Secondary screen at (1920, 0), available 1920 x 1040; the window is 800 wide, its normal geometry
    // (2000, 100, 800, 600).
    QTest::newRow("maximised on the primary screen") << max << true << 1.0 << false << false << QRect() << 0;
    // The available 1920 x 1040 times 1.5 gives 2880 x 1560; the origin (1920, 0) is not scaled.
    QTest::newRow("maximised on a secondary screen")
        << max << false << 1.5 << false << false << QRect(1920, 0, 2880, 1560) << max;
    QTest::newRow("maximised, auto-hide taskbar") << max << true << 1.0 << true << false << QRect() << full;
    QTest::newRow("full screen at scale 2") << full << false << 2.0 << false << false << QRect() << 0;
    // At scale 3 the whole screen counts, not the available part: 1920 * 3 = 5760 and 1080 * 3 =
    // 3240. The row before expects no rectangle at scale 2.
    QTest::newRow("full screen at scale 3")
        << full << true << 3.0 << false << false << QRect(1920, 0, 5760, 3240) << full;
    // 800 * 3 = 2400 and 600 * 3 = 1800, at the unscaled position. This is the one row that also
    // expects resetState; the same window staying on top is left alone.
    QTest::newRow("normal at scale 3")
        << 0 << true << 3.0 << false << false << QRect(2000, 100, 2400, 1800) << 0;
    QTest::newRow("normal at scale 3, stays on top") << 0 << true << 3.0 << false << true << QRect() << 0;
    QTest::newRow("minimised at scale 3")
        << int(Qt::WindowMinimized) << false << 3.0 << false << false << QRect() << 0;
}

void TestOvFramelessEffect::placementDecision()
{
    QFETCH(int, state);
    QFETCH(bool, primary);
    QFETCH(qreal, ratio);
    QFETCH(bool, autoHide);
    QFETCH(bool, stayOnTop);
    QFETCH(QRect, nativeRect);
    QFETCH(int, addedState);
    // The screens exist as plain values, so secondary screens and high scales are tested without
    // such a display.
    OvWindowPlacementInput input;
    input.state = Qt::WindowStates(state);
    input.primaryScreen = primary;
    input.ratio = ratio;
    input.taskbarAutoHide = autoHide;
    input.stayOnTop = stayOnTop;
    input.screenGeometry = QRect(1920, 0, 1920, 1080);
    input.availableGeometry = QRect(1920, 0, 1920, 1040);
    input.width = 800;
    input.normalGeometry = QRect(2000, 100, 800, 600);
    const OvWindowPlacement placement = decideWindowPlacement(input);
    QCOMPARE(placement.nativeRect, nativeRect);
    QCOMPARE(int(placement.addedState), addedState);
    QCOMPARE(placement.resetState, state == 0 && !nativeRect.isNull());
}

// Full screen is added to the maximised state, not put in its place, as in the "maximised,
// auto-hide taskbar" row of placementDecision.
void TestOvFramelessEffect::autoHideTaskbarMaximisesToFullScreen()
{
    m_windowSystem->setTaskbarAutoHide(true);
    showWindow(QSize(400, 300));
    m_window->showMaximized();
    QTRY_VERIFY(m_window->isMaximized());
    QVERIFY(m_window->windowState().testFlag(Qt::WindowFullScreen));
    // The only screen is the primary one: Qt's maximising is all.
    QVERIFY(m_windowSystem->placements().isEmpty());
}

void TestOvFramelessEffect::suspendMinimisesAndResumeRestores_data()
{
    QTest::addColumn<bool>("maximisedBefore");
    QTest::addColumn<bool>("forgetSize");
    QTest::newRow("normal window") << false << false;
    QTest::newRow("maximised window") << true << false;
    QTest::newRow("no dormancy size") << false << true;
}

// Suspending stores the current size and minimises. Resuming leaves the window neither minimised
// nor maximised, one pixel larger each way than the stored size: 400 x 300 comes back as 401 x
// 301. A window maximised before returns as a normal one of its maximised size plus that pixel.
// The shadow is off so that its margins do not enter the sums.
void TestOvFramelessEffect::suspendMinimisesAndResumeRestores()
{
    QFETCH(bool, maximisedBefore);
    QFETCH(bool, forgetSize);
    m_window->enableShadowEffect(false);
    showWindow(QSize(400, 300));
    const QSize normalSize = m_window->size();
    if (maximisedBefore) {
        m_window->showMaximized();
        QTRY_VERIFY(m_window->isMaximized());
    }
    const QSize before = m_window->size();
    OvFramelessHelper *helper = m_window->helper();
    helper->handleDormancy(true);
    QVERIFY(m_window->isSystemDormancy());
    QCOMPARE(m_window->dormancySize(), before);
    QVERIFY(m_window->isMinimized());
    if (forgetSize) {
        // A window suspended while it had no size yet resumes at its normal size.
        helper->handleDormancy(false);
        helper->handleDormancy(true);
    }
    QTRY_VERIFY(m_window->isMinimized());
    helper->handleDormancy(false);
    QVERIFY(!m_window->isSystemDormancy());
    QVERIFY(!m_window->isMinimized() && !m_window->isMaximized());
    // After the additional resume and suspend the size is taken from dormancySize, not from the
    // one noted before them.
    const QSize expected = (forgetSize ? m_window->dormancySize() : before) + QSize(1, 1);
    QTRY_COMPARE(m_window->size(), expected);
    QCOMPARE(m_window->dormancyNotices.last(), false);
    QVERIFY(m_lines.contains(QStringLiteral("[OvFrameless] (system notify ) testWindow update resize (%1,%2)")
                                 .arg(expected.width() - 1)
                                 .arg(expected.height() - 1)));
    Q_UNUSED(normalSize)
}

// Returning true from onDormancyStateChanged claims the event: the dormancy flag is still set, but
// the helper neither stores a size nor minimises.
void TestOvFramelessEffect::windowTakingOverDormancyStopsTheHelper()
{
    showWindow(QSize(400, 300));
    m_window->takeOverDormancy = true;
    m_window->helper()->handleDormancy(true);
    QVERIFY(m_window->isSystemDormancy());
    QVERIFY(!m_window->isMinimized());
    QVERIFY(!m_window->dormancySize().isValid());
}

// Width and height may differ from Qt's by up to 4 pixels; 5 count as a change. The position has
// no such tolerance, so a shift by 1 counts.
void TestOvFramelessEffect::screenGeometryChangeUsesTheNativeRectangle_data()
{
    QTest::addColumn<QRect>("native");
    QTest::addColumn<bool>("changed");
    const QRect qt = effectScreenGeometry();
    QTest::newRow("as Qt sees it") << qt << false;
    QTest::newRow("4 pixels wider") << qt.adjusted(0, 0, 4, 0) << false;
    QTest::newRow("5 pixels wider") << qt.adjusted(0, 0, 5, 0) << true;
    QTest::newRow("5 pixels lower") << qt.adjusted(0, 0, 0, -5) << true;
    QTest::newRow("moved") << qt.translated(1, 0) << true;
}

void TestOvFramelessEffect::screenGeometryChangeUsesTheNativeRectangle()
{
    QFETCH(QRect, native);
    QFETCH(bool, changed);
    QScreen *screen = QGuiApplication::primaryScreen();
    m_windowSystem->setNativeScreenRect(screen->name(), native);
    QCOMPARE(OvUiCompat::screenGeometry(screen), native);
    QCOMPARE(OvUiCompat::isScreenGeometryChanged(screen), changed);
    QCOMPARE(OvUiCompat::screenGeometry(nullptr), QRect());
    QVERIFY(!OvUiCompat::isScreenGeometryChanged(nullptr));
}

void TestOvFramelessEffect::displayCheckRemembersTheNativeRectangle()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    const QRect qt = screen->geometry();
    showWindow(QSize(400, 300));
    OvFramelessHelper *helper = m_window->helper();

    // Four checks give four records. The first rectangle matches Qt's and the second is 10 pixels
    // wider. The third, 2 pixels wider, is within tolerance of Qt's but differs from the
    // remembered one, so it counts as changed. The fourth repeats the third and does not.
    helper->handleDisplayChange();
    m_windowSystem->setNativeScreenRect(screen->name(), qt.adjusted(0, 0, 10, 0));
    helper->handleDisplayChange();
    // Within the 5-pixel tolerance, but different from the rectangle the last change left.
    m_windowSystem->setNativeScreenRect(screen->name(), qt.adjusted(0, 0, 2, 0));
    helper->handleDisplayChange();
    helper->handleDisplayChange();
    const QList<QPair<bool, QRect>> expected = {{false, qt},
                                                {true, qt.adjusted(0, 0, 10, 0)},
                                                {true, qt.adjusted(0, 0, 2, 0)},
                                                {false, qt.adjusted(0, 0, 2, 0)}};
    QCOMPARE(m_window->displayChecks, expected);
    QVERIFY(
        m_lines.last().startsWith(QStringLiteral("[OvFrameless] onScreenDisplayChanged testWindow name:")));
    // The 0 is the false that the window returned, so the helper kept the work.
    QVERIFY(m_lines.last().endsWith(QStringLiteral(" intercept:0")));
}

// handleDisplayChange raises the state flag and handleDeviceChange clears it. The 300 x 200 size
// is left alone at first and the old size comes back after a delay, so the test checks both
// moments; the 3000 ms limit leaves room for that delay.
void TestOvFramelessEffect::displayChangeRestoresTheSizeASecondLater()
{
    m_window->setFramelessAttribute(OvFL::DisplayScreenChanged, true);
    showWindow(QSize(400, 300));
    const QSize size = m_window->size();
    m_window->takeOverDisplay = true;
    m_window->helper()->handleDisplayChange();
    QVERIFY(m_window->helper()->state().testFlag(OvFramelessHelper::FS_DisplayScreenChanged));
    m_window->resize(300, 200);
    m_window->helper()->handleDeviceChange();
    QVERIFY(!m_window->helper()->state().testFlag(OvFramelessHelper::FS_DisplayScreenChanged));
    QCOMPARE(m_window->size(), QSize(300, 200));
    QTRY_COMPARE_WITH_TIMEOUT(m_window->size(), size, 3000);
    // A window that took over ignores DPI changes until a later check gives the helper back.
    const int before = m_window->size().width();
    m_window->helper()->onLogicalDotsPerInchChanged();
    QCOMPARE(m_window->size().width(), before);
}

void TestOvFramelessEffect::centringOnTheScreen()
{
    // With the effect off the size stays 401 x 301 and no margins enter the sums.
    m_window->setFramelessAttribute(OvFL::Effect, false);
    m_window->resize(401, 301);
    m_window->setTitleBar(m_window->titleBar);
    m_window->move(0, 0);
    m_window->moveToScreenCenter();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // Integer division drops the half pixel: with an available area of 1920 x 1040 at (0, 0), x is
    // 1519 / 2 = 759 and y is 739 / 2 = 369.
    QCOMPARE(m_window->pos(), QPoint((available.width() - m_window->width()) / 2 + available.x(),
                                     (available.height() - m_window->height()) / 2 + available.y()));
    QCOMPARE(m_window->size(), QSize(401, 301));
}

void TestOvFramelessEffect::placementOverAReferenceWidget_data()
{
    QTest::addColumn<bool>("window");
    QTest::addColumn<int>("position");
    QTest::addColumn<QPoint>("expected");
    // The reference is a 400 x 300 window at (200, 100); the placed widget is 100 x 40.
    QTest::newRow("window at the top") << true << 0 << QPoint(350, 100);
    // x is 200 + (400 - 100) / 2 = 350. At the bottom y is 100 + 300 - 40 - 50 = 310, which leaves
    // 50 pixels below the widget; in the centre it is 100 + (300 - 40) / 2 = 230.
    QTest::newRow("window at the bottom") << true << 1 << QPoint(350, 310);
    QTest::newRow("window in the centre") << true << 2 << QPoint(350, 230);
    // A child is placed in the reference's own coordinates, so each result is smaller by (200,
    // 100).
    QTest::newRow("child at the top") << false << 0 << QPoint(150, 0);
    QTest::newRow("child at the bottom") << false << 1 << QPoint(150, 210);
    QTest::newRow("child in the centre") << false << 2 << QPoint(150, 130);
}

void TestOvFramelessEffect::placementOverAReferenceWidget()
{
    QFETCH(bool, window);
    QFETCH(int, position);
    QFETCH(QPoint, expected);
    QWidget reference;
    reference.setGeometry(200, 100, 400, 300);
    reference.show();
    QVERIFY(QTest::qWaitForWindowExposed(&reference));
    // Declared after reference and so destroyed first: as a child it leaves its parent before the
    // parent would try to delete it.
    QWidget placed(window ? nullptr : &reference, window ? Qt::Tool : Qt::Widget);
    placed.resize(100, 40);
    OvFramelessHelper::moveToFrameLessWidgetPosition(&placed, &reference, position, QPoint());
    QCOMPARE(placed.pos(), expected);
    // The offset is added last: (350, 100) becomes (353, 98).
    OvFramelessHelper::moveToFrameLessWidgetPosition(&placed, &reference, position, QPoint(3, -2));
    QCOMPARE(placed.pos(), expected + QPoint(3, -2));
    if (position == 2) {
        OvFramelessHelper::moveToFrameLessCenter(&placed, &reference, QPoint());
        QCOMPARE(placed.pos(), expected);
    }
}

TAMARO_TEST_MAIN(TestOvFramelessEffect)
#include "tst_ovframelesseffect.moc"
