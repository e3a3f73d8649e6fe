/*
 * Exercises the frameless dialog and widget bases with real windows on top of a fake window
 * system. Each test builds a window, hands it a title bar through setTitleBar and then checks
 * placement, dimming, dragging, title bar hits or size. Compositing is off unless a test turns it
 * on, so windows normally keep the size they are given; the shadow tests show how that size grows.
 * Drag and hit tests reach the frameless helper through small subclasses that make it public.
 */
#include <baseframelessdialog.h>
#include <baseframelesswidget.h>
#include <basetitlebar.h>
#include <fakewindowsystem.h>
#include <ovframelesshelper.h>

#include <QPushButton>
#include <QScreen>
#include <QtTest>

namespace {

class BasesTestWindow : public BaseFramelessWidget
{
public:
    using OvFramelessHosterWrapper::framelessHelper;
};

class BasesTestDialog : public BaseFramelessDialog
{
public:
    using BaseFramelessDialog::BaseFramelessDialog;
    using OvFramelessHosterWrapper::framelessHelper;
};

// Whole-number halves: a 300 by 200 window in a 1920 by 1080 area at the origin goes to (810,
// 440).
QPoint basesCentreOf(const QRect &area, const QSize &size)
{
    return QPoint((area.width() - size.width()) / 2 + area.x(),
                  (area.height() - size.height()) / 2 + area.y());
}

} // namespace

class TestBaseFrameless : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void dialogIsCentredOnEachShow_data();
    void dialogIsCentredOnEachShow();
    void dialogIsCentredOverItsParent();
    void escapeLeavesTheDialogOpen();
    void dimMaskCoversTheParentWhileShown();
    void dimmingDialogCannotBeDragged();
    void titleBarButtonsAreExcluded_data();
    void titleBarButtonsAreExcluded();
    void titleBarSignalsDriveTheWindow();
    void contentSizeLeavesOutTheShadow();
    void eachTitleBarGrowsAShadowedWindowAgain();
    void activationAsksTheWindowManager();

private:
    std::unique_ptr<FakeWindowSystem> m_windowSystem;
};

void TestBaseFrameless::init()
{
    // In place before the test creates its windows, and dropped after they are gone, as they are
    // locals of the test.
    m_windowSystem = std::make_unique<FakeWindowSystem>();
    m_windowSystem->setCompositing(false);
}

void TestBaseFrameless::cleanup()
{
    m_windowSystem.reset();
}

void TestBaseFrameless::dialogIsCentredOnEachShow_data()
{
    QTest::addColumn<bool>("centreOnShow");
    QTest::newRow("centred") << true;
    QTest::newRow("left where it was") << false;
}

void TestBaseFrameless::dialogIsCentredOnEachShow()
{
    QFETCH(bool, centreOnShow);
    BaseFramelessDialog dialog;
    dialog.setCenterOnShow(centreOnShow);
    // The dialog acts as its own title bar, so no separate bar widget is needed.
    dialog.setTitleBar(&dialog);
    dialog.resize(300, 200);
    dialog.move(10, 10);
    // Taken after the resize, because the centre depends on the dialog's final size.
    const QPoint centre = basesCentreOf(QGuiApplication::primaryScreen()->availableGeometry(), dialog.size());
    // The dialog is moved away between the rounds, so the second show proves that centring happens
    // again and not just the first time.
    for (int round = 0; round < 2; ++round) {
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.pos(), centreOnShow ? centre : QPoint(10, 10));
        dialog.hide();
        dialog.move(10, 10);
    }
}

void TestBaseFrameless::dialogIsCentredOverItsParent()
{
    QWidget parent;
    parent.setGeometry(100, 100, 500, 400);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    BaseFramelessDialog dialog(&parent);
    dialog.setTitleBar(&dialog);
    // Odd sizes make both differences 299, half of which is 149.5. Cutting off would give 149, so
    // the expected 150 shows the rounding.
    dialog.resize(201, 101);
    dialog.show();
    // Half of the differences, halves rounded up.
    QCOMPARE(dialog.pos(), QPoint(100 + 150, 100 + 150));
}

void TestBaseFrameless::escapeLeavesTheDialogOpen()
{
    BaseFramelessDialog dialog;
    dialog.setTitleBar(&dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // A plain QDialog is rejected by Escape. Its result would be 0 then as well, so visibility is
    // the check that tells the two apart.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), 0);
    QTest::keyClick(&dialog, Qt::Key_A);
    QVERIFY(dialog.isVisible());
}

void TestBaseFrameless::dimMaskCoversTheParentWhileShown()
{
    QWidget parent;
    // Uneven margins set the contents apart from the full area: at 500 by 400 the mask belongs at
    // (5, 6) with size 488 by 386.
    parent.setContentsMargins(5, 6, 7, 8);
    parent.resize(500, 400);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    BaseFramelessDialog dialog(&parent);
    dialog.setTitleBar(&dialog);
    dialog.setDimParent(true);
    dialog.show();
    // A guarded pointer, which turns null when the mask is deleted and so shows its end without
    // touching freed memory.
    QPointer<QWidget> mask = dialog.dimMask();
    QVERIFY(mask);
    QCOMPARE(mask->parentWidget(), &parent);
    QVERIFY(mask->isVisible());
    QCOMPARE(mask->geometry(), parent.contentsRect());
    parent.resize(640, 480);
    // After the parent's resize the mask should be 628 by 466, still at (5, 6).
    QCOMPARE(mask->geometry(), parent.contentsRect());
    dialog.hide();
    // The dialog forgets its mask at once, while the widget itself may be deleted later from the
    // event loop, hence the retrying check.
    QVERIFY(!dialog.dimMask());
    QTRY_VERIFY(!mask);

    // Showing again makes a new mask; closing removes it too.
    dialog.show();
    mask = dialog.dimMask();
    QVERIFY(mask);
    dialog.close();
    QTRY_VERIFY(!mask);

    // Without a parent there is nothing to dim.
    BaseFramelessDialog orphan;
    orphan.setTitleBar(&orphan);
    orphan.setDimParent(true);
    orphan.show();
    QVERIFY(!orphan.dimMask());
}

void TestBaseFrameless::dimmingDialogCannotBeDragged()
{
    BasesTestDialog dialog;
    dialog.setTitleBar(&dialog);
    dialog.setDimParent(true);
    // Dimming takes the Moveable attribute away, and turning it off gives it back.
    QVERIFY(!dialog.testFramelessAttribute(OvFL::Moveable));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The same press at the same point starts a move further down, so the refusal here comes from
    // dimming and not from the position.
    QTest::mousePress(&dialog, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QVERIFY(!dialog.framelessHelper()->isMoving());
    QTest::mouseRelease(&dialog, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    dialog.setDimParent(false);
    QVERIFY(dialog.testFramelessAttribute(OvFL::Moveable));
    QTest::mousePress(&dialog, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QVERIFY(dialog.framelessHelper()->isMoving());
    QTest::mouseRelease(&dialog, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
}

void TestBaseFrameless::titleBarButtonsAreExcluded_data()
{
    QTest::addColumn<bool>("standardBar");
    QTest::addColumn<bool>("excludeButtons");
    QTest::addColumn<bool>("buttonIsTitle");
    // The standard bar keeps its own buttons out of the title area even when excludeButtons is
    // false; another bar does so only on request.
    QTest::newRow("standard bar") << true << false << false;
    QTest::newRow("other bar") << false << false << true;
    QTest::newRow("other bar, buttons excluded") << false << true << false;
}

void TestBaseFrameless::titleBarButtonsAreExcluded()
{
    QFETCH(bool, standardBar);
    QFETCH(bool, excludeButtons);
    QFETCH(bool, buttonIsTitle);
    BasesTestWindow window;
    window.resize(400, 300);
    QWidget *bar = standardBar ? new BaseTitleBar(&window) : new QWidget(&window);
    bar->setGeometry(0, 0, 400, 41);
    QWidget *button = nullptr;
    if (standardBar) {
        button = static_cast<BaseTitleBar *>(bar)->actionButtons().values().first();
    } else {
        // The button sits one level deeper than the bar's direct children, so the exclusion has to
        // search the whole subtree.
        auto *nested = new QWidget(bar);
        nested->setGeometry(300, 0, 100, 41);
        button = new QPushButton(nested);
        button->setGeometry(10, 5, 40, 30);
    }
    window.setTitleBar(bar, excludeButtons);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // For the plain bar this point is (315, 10) in bar coordinates, inside the bar, so only the
    // exclusion can keep it from counting as title.
    QCOMPARE(window.framelessHelper()->hitTitleTest(button->mapToGlobal(QPoint(5, 5))), buttonIsTitle);
    QVERIFY(window.framelessHelper()->hitTitleTest(bar->mapToGlobal(QPoint(20, 20))));
}

void TestBaseFrameless::titleBarSignalsDriveTheWindow()
{
    BaseFramelessWidget window;
    auto *bar = new BaseTitleBar(&window);
    window.setTitleBar(bar, false);
    window.resize(400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *maximise = bar->findChild<QPushButton *>(QStringLiteral("bt_maximize"));
    QVERIFY(maximise);
    maximise->click();
    QTRY_VERIFY(window.isMaximized());
    // The same button restores a maximised window.
    maximise->click();
    QTRY_VERIFY(!window.isMaximized());
    // The argument is the state the window is in, not the one wanted: false maximises, true
    // restores.
    window.onMaximized(false);
    QTRY_VERIFY(window.isMaximized());
    window.onMaximized(true);
    QTRY_VERIFY(!window.isMaximized());
    bar->findChild<QPushButton *>(QStringLiteral("bt_minimize"))->click();
    QTRY_VERIFY(window.isMinimized());
    window.showNormal();
    bar->findChild<QPushButton *>(QStringLiteral("bt_close"))->click();
    QVERIFY(!window.isVisible());
}

void TestBaseFrameless::contentSizeLeavesOutTheShadow()
{
    // Turned on before the window exists, so that it gets a shadow.
    m_windowSystem->setCompositing(true);
    BaseFramelessWidget window;
    window.resize(400, 300);
    window.setTitleBar(new BaseTitleBar(&window), false);
    // The title bar adds 8 to the width for the shadow, 400 to 408; the content size leaves that
    // out again.
    QCOMPARE(window.width(), 408);
    QCOMPARE(window.contentWidth(), 400);
    QCOMPARE(window.contentHeight(), 300);
}

void TestBaseFrameless::eachTitleBarGrowsAShadowedWindowAgain()
{
    m_windowSystem->setCompositing(true);
    BaseFramelessWidget window;
    window.resize(400, 300);
    auto *bar = new BaseTitleBar(&window);
    window.setTitleBar(bar, false);
    // Passing the same bar again still adds another 8 each way: 400 by 300, then 408 by 308, then
    // 416 by 316. Code that needs a fixed size should set the bar once.
    window.setTitleBar(bar, false);
    QCOMPARE(window.size(), QSize(416, 316));
}

void TestBaseFrameless::activationAsksTheWindowManager()
{
    BaseFramelessWidget window;
    window.setTitleBar(new BaseTitleBar(&window), false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    // Exactly one request is expected, so showing the window must not have sent one of its own.
    QCOMPARE(m_windowSystem->activationRequests(), QList<WId>({window.winId()}));
}

TAMARO_TEST_MAIN(TestBaseFrameless)
#include "tst_baseframeless.moc"
