/*
 * Checks which choices the layout pop-up offers, where it stands, when it closes and what a choice
 * does to the grid. Most tests build a ChooserRoad, put the container into a starting mode and, as
 * a rule, open the pop-up through the view controller. Mouse and key events then go to the real
 * widgets, and the outcome is read back from the container, the banner's notices and the layout
 * state. The tests of filtering, painting and tile colours use a bare chooser without a meeting
 * behind it.
 */
#include "gridfixture.h"

#include <ovlayoutbanner.h>
#include <ovlayoutchooseritemwidget.h>
#include <ovlayoutchooserwidget.h>
#include <ovlayoutcontroller.h>
#include <ovmeetingcontroller.h>
#include <ovmeetingdataprovider.h>
#include <ovmeetingviewcontroller.h>
#include <ovthemeconfig.h>
#include <ovvideocontainerwidget.h>

#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QtTest>

namespace {

// The order matters: shownItems() reports names in this order, so the expected lists in the tests
// must follow it.
const char *const kItemNames[] = {"speaker",     "smallContent", "focus",
                                  "contentOnly", "contentAndAS", "gallery"};

// Asks isVisibleTo() rather than isVisible(), so the answer is also right for a chooser that has
// not been shown itself. The result of item() is used unchecked, so a name in kItemNames that the
// chooser does not know would crash here.
QStringList shownItems(const OvLayoutChooserWidget &chooser)
{
    QStringList names;
    for (const char *name : kItemNames) {
        if (chooser.item(QString::fromLatin1(name))->isVisibleTo(&chooser))
            names << QString::fromLatin1(name);
    }
    return names;
}

// Remembers just which notices are up, as a set: showing one twice and hiding it once leaves none.
class SilentBanner : public OvLayoutBanner
{
public:
    void showNotify(int type) override { notices.insert(type); }
    void hideNotify(int type) override { notices.remove(type); }
    void setPageText(const QString &) override {}
    void setPageButtonStyle(int) override {}
    void setHomeButtonVisible(bool) override {}
    void onPreButton(bool) override {}
    void onNextButton(bool) override {}
    QSet<int> notices;
};

// The window side of the chooser: a meeting window stand-in with its layout button, the grid and the
// view controller.
struct ChooserRoad
{
    // The geometry is fixed because the tests calculate with it. The container takes the upper 720
    // of 800 pixels and the bar the lower 80. The button spans 600 to 680 in the bar, so its
    // centre is at x = 640.
    ChooserRoad()
    {
        controller = std::make_unique<OvMeetingController>(grid.kit.adaptor.get());
        grid.host.resize(1280, 800);
        container = new OvVideoContainerWidget(&grid.host, grid.pool.get());
        container->setGeometry(0, 0, 1280, 720);
        auto *bar = new QWidget(&grid.host);
        bar->setGeometry(0, 720, 1280, 80);
        button = new QPushButton(QStringLiteral("窗口布局"), bar);
        button->setGeometry(600, 20, 80, 40);
        // Stands at the far left, below the container, clear of the centred pop-up, so a press on
        // it is really a press elsewhere.
        outside = new QPushButton(QStringLiteral("other"), &grid.host);
        outside->setGeometry(10, 740, 80, 40);
        layout = std::make_unique<OvLayoutController>(container);
        layout->setController(controller.get());
        layout->setNotifyWidget(&banner);
        view.setController(controller.get());
        view.setLayoutController(layout.get());
        RookSDK::OvConfInfo info;
        info.totalEpCount = 3;
        info.totalDisplayPeopleNum = 3;
        controller->dataProvider()->setConfMember(OvConfSummary::of(info));
        grid.host.show();
    }
    // Closes the pop-up while the host window and the button it was opened from still exist; the
    // members go after this body has run.
    ~ChooserRoad() { view.closeLayoutChooser(); }

    void setContent(bool content)
    {
        // Starts from a copy of the present conference info, so the endpoint and participant
        // counts set in the constructor survive the change.
        RookSDK::OvConfInfo info = controller->dataProvider()->callInfo().conf.info;
        info.hasContent = content ? 1 : 0;
        controller->dataProvider()->setConfMember(OvConfSummary::of(info));
    }
    // Returns null when there is no chooser or when it does not become visible in time.
    // showLayoutChooser() is a toggle, so calling this while the pop-up is open closes it and ends
    // in null after the wait.
    OvLayoutChooserWidget *open()
    {
        view.showLayoutChooser(&grid.host, button);
        OvLayoutChooserWidget *chooser = view.chooser();
        if (chooser && !QTest::qWaitFor([chooser] { return chooser->isVisible(); }))
            return nullptr;
        return chooser;
    }

    // Members are destroyed from the last to the first: the view goes before the layout controller
    // it was given, that one before the meeting controller, and the grid, whose host is the parent
    // of the buttons, goes last.
    GridFixture grid;
    std::unique_ptr<OvMeetingController> controller;
    OvVideoContainerWidget *container = nullptr;
    QPushButton *button = nullptr;
    QPushButton *outside = nullptr;
    std::unique_ptr<OvLayoutController> layout;
    SilentBanner banner;
    OvMeetingViewController view;
};

} // namespace

class TestOvLayoutChooser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { MeetingKitEngine::prepareProcess(); }

    void choicesFollowTheContent_data();
    void choicesFollowTheContent();
    void modesAboveSixAreSkipped();
    void variantModeSharesTheFirstChoice();
    void choosingWhileLockedUnlocks();
    void galleryStartsOnPage2();
    void pressesOutsideClose_data();
    void pressesOutsideClose();
    void layoutButtonToggles();
    void escapeCloses_data();
    void escapeCloses();
    void backgroundIsPaintedOverWhatLiesBelow();
    void tileColoursFollowTheState();
};

// The line between the choices is expected only with content, when the four content layouts join
// speaker and gallery.
void TestOvLayoutChooser::choicesFollowTheContent_data()
{
    QTest::addColumn<bool>("content");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<bool>("line");
    QTest::newRow("without content") << false << QStringList{"speaker", "gallery"} << false;
    QTest::newRow("with content") << true << QStringList{"speaker",     "smallContent", "focus",
                                                         "contentOnly", "contentAndAS", "gallery"}
                                  << true;
}

void TestOvLayoutChooser::choicesFollowTheContent()
{
    QFETCH(bool, content);
    QFETCH(QStringList, items);
    QFETCH(bool, line);

    ChooserRoad road;
    road.setContent(content);
    road.container->setLayoutMode(0, false);
    OvLayoutChooserWidget *chooser = road.open();
    QVERIFY(chooser);
    QCOMPARE(shownItems(*chooser), items);
    QCOMPARE(chooser->findChild<QLabel *>(QStringLiteral("line"))->isVisibleTo(chooser), line);
    // Row: the spacer's minimum width (none) + count x spacing + the items' minimum widths, plus the
    // chooser's margins.
    QCOMPARE(chooser->width(), items.size() * 12 + items.size() * 86 + 40);
    // Two choices give 2 x 12 + 2 x 86 + 40 = 236 pixels, six give 628. With the centre at 640,
    // the left edge is therefore expected at 522 or 326.
    QCOMPARE(chooser->checkedMode(), 0);
    QCOMPARE(chooser->findChild<QLabel *>(QStringLiteral("title"))->text(), QStringLiteral("布局"));
    // Centred on the layout button, its bottom 8 pixels above the bar holding the button.
    QCOMPARE(chooser->geometry().bottom() + 1, 720 - 8);
    QCOMPARE(chooser->x(), 640 - chooser->width() / 2);
}

void TestOvLayoutChooser::modesAboveSixAreSkipped()
{
    OvLayoutChooserWidget chooser;
    // Modes 8 and 16 have no tile of their own; they must be dropped without hiding the valid
    // modes before and after them.
    chooser.setModes({0, 8, 16, 1});
    QCOMPARE(shownItems(chooser), (QStringList{"speaker", "gallery"}));
}

void TestOvLayoutChooser::variantModeSharesTheFirstChoice()
{
    ChooserRoad road;
    road.container->setLayoutMode(2, false);
    OvLayoutChooserWidget *chooser = road.open();
    QVERIFY(chooser);
    OvLayoutChooserItemWidget *speaker = chooser->item(QStringLiteral("speaker"));
    // The speaker tile stands for both modes 0 and 2 and takes over the one in force. If it kept
    // 0, the click below would count as a new choice and switch the grid from 2 to 0.
    QCOMPARE(speaker->layoutMode(), 2);
    QVERIFY(speaker->isChecked());
    road.grid.kit.engine->clearCalls();

    // A click on the tile already checked closes the pop-up but announces nothing, so the grid is
    // not laid out again.
    QSignalSpy chosen(chooser, &OvLayoutChooserWidget::sigChooseLayout);
    QTest::mouseClick(speaker, Qt::LeftButton);
    QVERIFY(!chooser->isVisible());
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(road.container->layoutMode(), 2);
}

void TestOvLayoutChooser::choosingWhileLockedUnlocks()
{
    ChooserRoad road;
    // Mode 1 comes first so that the lock, mode 8, has a mode to go back to. The notice is raised
    // by hand because setting the mode on the container does not pass through the layout
    // controller's own locking.
    road.container->setLayoutMode(1, false);
    road.container->setLayoutMode(8, false);
    road.banner.showNotify(OvLayoutBanner::Notify_ScreenLocked);
    road.controller->dataProvider()->layoutState().pending = 1;
    OvLayoutChooserWidget *chooser = road.open();
    QVERIFY(chooser);
    // The mode in force before the lock is the selected one.
    QCOMPARE(chooser->checkedMode(), 1);

    // Choosing speaker must do three things at once: leave mode 8 for 0, take down the lock
    // notice, and move the pending value from 1 to 2, as unlocking by double click also does.
    QTest::mouseClick(chooser->item(QStringLiteral("speaker")), Qt::LeftButton);
    QCOMPARE(road.container->layoutMode(), 0);
    QVERIFY(road.banner.notices.isEmpty());
    QCOMPARE(road.controller->dataProvider()->layoutState().pending, 2);
}

void TestOvLayoutChooser::galleryStartsOnPage2()
{
    ChooserRoad road;
    road.container->setLayoutMode(0, false);
    // Calls the slot directly, without a pop-up. Page 1 belongs to the speaker layout, so the
    // gallery begins at 2, and a gallery chosen this way does not count as paged.
    road.view.onChooseLayout(1);
    QCOMPARE(road.container->layoutMode(), 1);
    QCOMPARE(road.container->layoutPageNum(), 2);
    QVERIFY(!road.container->isPaged());

    // No layout is never chosen.
    road.view.onChooseLayout(16);
    QCOMPARE(road.container->layoutMode(), 1);
}

void TestOvLayoutChooser::pressesOutsideClose_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("stays");
    QTest::newRow("elsewhere in the application") << "outside" << false;
    QTest::newRow("on the pop-up") << "chooser" << true;
    QTest::newRow("on the title") << "title" << true;
}

void TestOvLayoutChooser::pressesOutsideClose()
{
    QFETCH(QString, target);
    QFETCH(bool, stays);
    ChooserRoad road;
    road.container->setLayoutMode(0, false);
    OvLayoutChooserWidget *chooser = road.open();
    QVERIFY(chooser);
    // The casts give the branches a common type: QLabel and the chooser class are both widgets,
    // but neither pointer converts to the other.
    QWidget *widget = target == "outside" ? static_cast<QWidget *>(road.outside)
                      : target == "title" ? chooser->findChild<QLabel *>(QStringLiteral("title"))
                                          : static_cast<QWidget *>(chooser);
    // Sends a press without a release, since the press alone must decide whether the pop-up
    // closes.
    QTest::mousePress(widget, Qt::LeftButton);
    QCOMPARE(chooser->isVisible(), stays);
}

void TestOvLayoutChooser::layoutButtonToggles()
{
    ChooserRoad road;
    road.container->setLayoutMode(0, false);
    // This pointer is used again after the pop-up has been closed and reopened, so the test counts
    // on the view keeping the same chooser object.
    OvLayoutChooserWidget *chooser = road.open();
    QVERIFY(chooser);
    road.view.showLayoutChooser(&road.grid.host, road.button);
    QVERIFY(!chooser->isVisible());

    // A new stream list comes while the chooser is open, and the button closes it before the refreshed
    // chooser shows again: it stays closed.
    QVERIFY(road.open());
    emit road.layout->sigLayoutChanged();
    road.view.showLayoutChooser(&road.grid.host, road.button);
    QVERIFY(!chooser->isVisible());
    // Waits 300 ms for something that must not happen: qWaitFor() returns early with true if a
    // delayed refresh brings the chooser back.
    QVERIFY(!QTest::qWaitFor([chooser] { return chooser->isVisible(); }, 300));

    // No modes: the chooser stays hidden.
    OvLayoutChooserWidget lone;
    lone.setModes({});
    QVERIFY(!lone.isVisible());
}

void TestOvLayoutChooser::escapeCloses_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("closes");
    QTest::newRow("in the meeting window") << "button" << true;
    QTest::newRow("in another window") << "other" << false;
}

void TestOvLayoutChooser::escapeCloses()
{
    QFETCH(QString, target);
    QFETCH(bool, closes);
    ChooserRoad road;
    // The meeting window's own Esc shortcut must not take the key from the pop-up.
    int shortcuts = 0;
    auto *shortcut = new QShortcut(QKeySequence(Qt::Key_Escape), &road.grid.host);
    connect(shortcut, &QShortcut::activated, [&shortcuts] { ++shortcuts; });
    // A second top-level window of the same application; Esc pressed there must leave the pop-up
    // open.
    QWidget other;
    other.show();
    road.container->setLayoutMode(0, false);
    OvLayoutChooserWidget *chooser = road.open();
    QVERIFY(chooser);
    QTest::keyClick(target == "button" ? static_cast<QWidget *>(road.button) : &other, Qt::Key_Escape);
    QCOMPARE(chooser->isVisible(), !closes);
    if (closes)
        QCOMPARE(shortcuts, 0);
}

void TestOvLayoutChooser::backgroundIsPaintedOverWhatLiesBelow()
{
    QWidget below;
    below.resize(700, 200);
    // Declared after its parent, so it is destroyed first. In the other order the parent would try
    // to delete a child living on the stack.
    OvLayoutChooserWidget chooser(&below);
    chooser.setGeometry(0, 0, 629, 146);
    below.show();
    QVERIFY(QTest::qWaitForWindowExposed(&below));
    QImage image(chooser.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Without DrawWindowBackground, a pixel the chooser does not paint itself stays transparent,
    // so the alpha check below would notice a missing background.
    chooser.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // Inside the rounded corners, beside the title: the dark background itself.
    const QColor inside = image.pixelColor(chooser.width() - 20, chooser.height() / 2);
    QVERIFY2(inside.alpha() > 200, qPrintable(QString::number(inside.alpha())));
    QVERIFY(inside.red() < 60 && inside.green() < 60 && inside.blue() < 60);
}

void TestOvLayoutChooser::tileColoursFollowTheState()
{
    OvLayoutChooserWidget chooser;
    OvLayoutChooserItemWidget &item = *chooser.item(QStringLiteral("gallery"));
    QVERIFY(QFile::exists(QStringLiteral(":/res/layout/ic_layout_gallery_checked.svg")));
    const QColor b1 = OvThemeConfig::instance()->color(QStringLiteral("B1"));
    // Guards the border check below: two invalid colours would compare equal and hide a missing
    // theme entry.
    QVERIFY(b1.isValid());
    const QColor b7 = OvThemeConfig::instance()->color(QStringLiteral("B7"));
    QCOMPARE(item.fillColor(), QColor(255, 255, 255, 25));
    QCOMPARE(item.borderColor(), QColor(Qt::transparent));

    QSignalSpy chosen(&item, &OvLayoutChooserItemWidget::sigChooseItem);
    // The tile reports this number when clicked. Mode 1 also differs from the 0 that
    // chosen.value(0).value(0) yields when no signal came, so a missing signal fails the test.
    item.setLayoutMode(1);
    QTest::mousePress(&item, Qt::LeftButton);
    QCOMPARE(item.fillColor(), b7);
    QCOMPARE(item.borderColor(), b1);
    QTest::mouseRelease(&item, Qt::LeftButton);
    QCOMPARE(chosen.value(0).value(0).toInt(), 1);
    // The click alone does not check the tile; its colours fall back on release, and setChecked()
    // makes the highlight stay.
    QCOMPARE(item.fillColor(), QColor(255, 255, 255, 25));

    item.setChecked(true);
    QCOMPARE(item.fillColor(), b7);
    QCOMPARE(item.currentIcon(), QStringLiteral(":/res/layout/ic_layout_gallery_checked.svg"));
}

TAMARO_TEST_MAIN(TestOvLayoutChooser)
#include "tst_ovlayoutchooser.moc"
