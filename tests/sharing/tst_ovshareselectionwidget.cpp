#include "testenvironment.h"

#include <cachekeys.h>
#include <fakerooksdk.h>
#include <fakewindowsystem.h>
#include <modalrun.h>
#include <ovcache.h>
#include <ovdialog.h>
#include <ovshareselectioncell.h>
#include <ovshareselectionwidget.h>
#include <ovshareselectionwidgetdatasource.h>
#include <rooksdkadaptor.h>
#include <sharesources.h>
#include <sharingdefaults.h>
#include <svgcheckbox.h>
#include <svglabel.h>
#include <uidelay.h>

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Supplies no screens or windows of its own, so those the tests see in the picker come from
// QGuiApplication and the fake window system. Only the extra sources, a whiteboard unless a test
// changes them, come from here.
class PickerSource : public OvShareSelectionWidgetDataSource
{
public:
    QVector<ShareSource> screenSources() override { return {}; }
    QVector<ShareSource> extraSources() override { return extra; }
    QVector<ShareSource> windowSources() override { return {}; }
    int shareOptions() override { return options; }
    bool needsReplaceConfirmation(const ShareSource &source) override
    {
        // Keeps each source it is asked about, so that a test can check both how often the picker
        // asks and which source it means.
        asked.append(source);
        return replace;
    }

    QVector<ShareSource> extra{makeShareSourceItem(ShareSourceType::Whiteboard)};
    int options = 0;
    bool replace = false;
    QVector<ShareSource> asked;
};

// Windows share one pid and one program name unless a test passes another pid, so only id and
// title tell them apart. The picture is left unset; a test that needs one fills it in afterwards.
FakeWindowSystem::NativeWindow nativeWindow(WId id, const QString &title, qint64 pid = 4711)
{
    FakeWindowSystem::NativeWindow window;
    window.info = TopLevelWindow(title, pid, id, QStringLiteral("editor"));
    return window;
}

// Finds a tile by its place on the current page, not by its index in sources(). Rows hold four
// tiles: index 5 is shareItem1_1 and index 11, the last, is shareItem2_3. Any index outside 0 to
// 11 finds no child, and the callers use the result without a null check.
OvShareSelectionCell *cell(const QWidget &picker, int index)
{
    return picker.findChild<OvShareSelectionCell *>(
        QStringLiteral("shareItem%1_%2").arg(index / 4).arg(index % 4));
}

// isVisibleTo() tells whether a tile would show if the picker were shown, so the count also works
// before show() and after the picker has hidden itself.
int shownCells(const QWidget &picker)
{
    int shown = 0;
    for (int i = 0; i < 12; ++i)
        shown += cell(picker, i)->isVisibleTo(&picker) ? 1 : 0;
    return shown;
}

// Hidden tiles are left out even if they are still selected. The titles come in tile order, and
// comparing the whole list also catches a second mark left behind by mistake.
QStringList checkedTitles(const QWidget &picker)
{
    QStringList titles;
    for (int i = 0; i < 12; ++i) {
        if (cell(picker, i)->isVisibleTo(&picker) && cell(picker, i)->isSelected())
            titles << cell(picker, i)->titleLabel()->text();
    }
    return titles;
}

} // namespace

class TestOvShareSelectionWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void formHasThePickersSizes();
    void tilesAndTheScreensPictureAreReadyBeforeThePickerShows();
    void pagesHoldTwelveTiles_data();
    void pagesHoldTwelveTiles();
    void aClosedWindowOnTheLastPageReturnsToThePageBefore();
    void firstSourceIsSelectedAndClicksMoveTheMark();
    void aTileClickedJustBeforeSharingIsShared();
    void windowsOfOneProgramWithOneTitleAreToldApart();
    void windowTitlesShowTheDocument();
    void optionsRefreshWithoutTheSmoothnessBit();
    void optionChangesReportAllBits();
    void monoSpeakerAsksWhenSoundIsCaptured_data();
    void monoSpeakerAsksWhenSoundIsCaptured();
    void replacingAnotherShareAsksFirst_data();
    void replacingAnotherShareAsksFirst();
    void whiteboardOnlyListsNoScreensNorWindows();
    void nothingToShareHidesThePicker();
    void windowTilesPaintTheWindowsPicture();
    void badSourcesLeaveTilesWithoutPicture();
    void shareableWindowFilter_data();
    void shareableWindowFilter();
    void thumbnailDestinationKeepsTheAspect_data();
    void thumbnailDestinationKeepsTheAspect();
    void largeScreensShowTheIcon_data();
    void largeScreensShowTheIcon();
    void fixedTilesCarryTheirTextsAndIcons_data();
    void fixedTilesCarryTheirTextsAndIcons();
    void deviceTypeCodes_data();
    void deviceTypeCodes();
    void joinDefaultsFollowTheStoredSetting_data();
    void joinDefaultsFollowTheStoredSetting();

private:
    // Handed to the adaptor by address in initTestCase(), so it has to outlive the adaptor's use
    // of it. Tests change what the picker learns about the speaker by writing to pcmFormat.
    FakeRookSdk m_engine;
    std::unique_ptr<FakeWindowSystem> m_windows;
};

void TestOvShareSelectionWidget::initTestCase()
{
    useTemporaryHome();
    // A window tile's picture, refreshed every second, is refreshed ten times as often.
    setUiDelayScale(0.1);
    RookSdkAdaptor::getInstance()->initWithEngine(&m_engine, OvMeetingKitConfigs());
}

// Shuts the adaptor down while m_engine, a member of this object, still exists.
void TestOvShareSelectionWidget::cleanupTestCase()
{
    RookSdkAdaptor::getInstance()->shutdown();
}

void TestOvShareSelectionWidget::init()
{
    // The old fake has to go first. With the assignment below alone, the new one would be built
    // while the old one is alive, and the old one's destructor would run last.
    m_windows.reset();
    m_windows = std::make_unique<FakeWindowSystem>();
    // Stereo keeps the mono speaker question out of the tests that are not about it. It is set
    // again each time because a row of the mono test may have left one channel.
    m_engine.pcmFormat.numChannels = 2;
}

void TestOvShareSelectionWidget::formHasThePickersSizes()
{
    PickerSource source;
    OvShareSelectionWidget picker(nullptr, &source, false);
    QCOMPARE(picker.size(), QSize(916, 656));
    QCOMPARE(picker.objectName(), QStringLiteral("OvShareSelectionWidget"));
    // Index 11 is the last tile of the page, so this also proves that the grid is complete.
    QCOMPARE(cell(picker, 11)->size(), QSize(201, 146));
    QCOMPARE(picker.findChild<QPushButton *>(QStringLiteral("shareButton"))->text(),
             QStringLiteral("开始共享"));
    QCOMPARE(picker.findChild<QPushButton *>(QStringLiteral("shareButton"))->size(), QSize(104, 36));
    // The picker is never shown here, so isVisible() would be false for every child. isHidden()
    // tells whether the box itself was hidden.
    QVERIFY(picker.findChild<SvgCheckBox *>(QStringLiteral("checkBox_fluent"))->isHidden());
    QVERIFY(!picker.findChild<SvgCheckBox *>(QStringLiteral("checkBox_forbid"))->isHidden());
    // With true as the last argument the box checkBox_forbid is hidden; with false, as above, it
    // is offered.
    OvShareSelectionWidget live(nullptr, &source, true);
    QVERIFY(live.findChild<SvgCheckBox *>(QStringLiteral("checkBox_forbid"))->isHidden());
}

// The first paint shows every tile in its place: the screens' pictures are taken before the picker covers
// them.
void TestOvShareSelectionWidget::tilesAndTheScreensPictureAreReadyBeforeThePickerShows()
{
    PickerSource source;
    OvShareSelectionWidget picker(nullptr, &source, false);
    QVERIFY(!picker.isVisible());
    // Counted instead of assumed to be one, so this test holds on a machine with several screens
    // as long as all the tiles fit on one page.
    const int screens = QGuiApplication::screens().size();
    QCOMPARE(picker.sources().size(), screens + 1);
    // Screens come first in the list and the extra sources follow, so the whiteboard sits right
    // behind the last screen.
    QCOMPARE(picker.sources().at(screens).type, int(ShareSourceType::Whiteboard));
    QCOMPARE(shownCells(picker), screens + 1);
}

// The column nextPages counts clicks on the next button, not the page that is reached.
void TestOvShareSelectionWidget::pagesHoldTwelveTiles_data()
{
    QTest::addColumn<int>("windows");
    QTest::addColumn<int>("nextPages");
    QTest::addColumn<int>("shownOnPage");
    QTest::addColumn<bool>("previous");
    QTest::addColumn<bool>("next");
    // Beside the windows: the screen and the whiteboard.
    QTest::newRow("one page") << 10 << 0 << 12 << false << false;
    QTest::newRow("a thirteenth source") << 11 << 0 << 12 << false << true;
    QTest::newRow("the second page") << 11 << 1 << 1 << true << false;
    // 11 windows make 13 sources and so two pages. The first click reaches the second page with
    // its single tile, and the other two clicks must change nothing.
    QTest::newRow("next stops on the last page") << 11 << 3 << 1 << true << false;
    // 24 windows make 26 sources, on pages of 12, 12 and 2 tiles. One click leads to the middle
    // page, which is full and has neighbours on both sides.
    QTest::newRow("three pages, the middle one") << 24 << 1 << 12 << true << true;
}

void TestOvShareSelectionWidget::pagesHoldTwelveTiles()
{
    QFETCH(int, windows);
    QFETCH(int, nextPages);
    QFETCH(int, shownOnPage);
    QFETCH(bool, previous);
    QFETCH(bool, next);
    for (int i = 0; i < windows; ++i)
        m_windows->addWindow(nativeWindow(WId(0x3a00001 + i), QStringLiteral("Editor %1").arg(i)));
    PickerSource source;
    OvShareSelectionWidget picker(nullptr, &source, false);
    picker.show();
    // The windows may be listed only after show(), so this waits. Paging before the list is
    // complete would count pages of a shorter list.
    QTRY_COMPARE(picker.sources().size(), windows + 2);
    auto *nextButton = picker.findChild<QPushButton *>(QStringLiteral("nextBtn"));
    auto *previousButton = picker.findChild<QPushButton *>(QStringLiteral("previousBtn"));
    // Calls the slot instead of clicking the button, because a hidden button could not be clicked
    // and the clicks beyond the last page would not be tried.
    for (int i = 0; i < nextPages; ++i)
        picker.on_nextBtn_clicked();
    QCOMPARE(shownCells(picker), shownOnPage);
    QTRY_COMPARE(previousButton->isVisible(), previous);
    QCOMPARE(nextButton->isVisible(), next);
}

void TestOvShareSelectionWidget::aClosedWindowOnTheLastPageReturnsToThePageBefore()
{
    // 11 windows, the screen and the whiteboard make 13 sources, so exactly one window stands
    // alone on the second page.
    for (int i = 0; i < 11; ++i)
        m_windows->addWindow(nativeWindow(WId(0x3a00001 + i), QStringLiteral("Editor %1").arg(i)));
    PickerSource source;
    OvShareSelectionWidget picker(nullptr, &source, false);
    picker.show();
    QTRY_COMPARE(picker.sources().size(), 13);
    picker.on_nextBtn_clicked();
    QCOMPARE(picker.page(), 1);
    // The ids start at 0x3a00001, so 0x3a0000b is the eleventh window, the one on the second page.
    m_windows->removeWindow(WId(0x3a0000b));
    picker.scheduleRefresh();
    QTRY_COMPARE(picker.sources().size(), 12);
    // The remaining 12 sources fill one page. Had the picker stayed on page 1, it would show an
    // empty page.
    QCOMPARE(picker.page(), 0);
    QCOMPARE(shownCells(picker), 12);
    QVERIFY(!picker.findChild<QPushButton *>(QStringLiteral("nextBtn"))->isVisible());
}

void TestOvShareSelectionWidget::firstSourceIsSelectedAndClicksMoveTheMark()
{
    m_windows->addWindow(nativeWindow(WId(0x3a00007), QStringLiteral("Editor")));
    PickerSource source;
    OvShareSelectionWidget picker(nullptr, &source, false);
    picker.show();
    // The order is the screen at 0, the whiteboard at 1 and the window at 2; the tile indexes
    // below depend on it.
    QTRY_COMPARE(picker.sources().size(), 3);
    QCOMPARE(picker.selection().type, int(ShareSourceType::Monitor));
    QCOMPARE(checkedTitles(picker), QStringList{QStringLiteral("当前屏幕")});
    // Besides isSelected(), the tile carries its mark as the status property of a child widget, so
    // both have to change together.
    QCOMPARE(
        cell(picker, 0)->findChild<QWidget *>(QStringLiteral("trueWidget"))->property("status").toString(),
        QStringLiteral("checked"));

    QSignalSpy shared(&picker, &OvShareSelectionWidget::onShareClick);
    QTest::mouseClick(cell(picker, 2), Qt::LeftButton);
    // Waits because a tile reports a single click with a delay. The click moves the selection but
    // must not share anything, which the empty spy shows below.
    QTRY_COMPARE(picker.selection().windowId, quintptr(0x3a00007));
    QCOMPARE(checkedTitles(picker), QStringList{QStringLiteral("Editor")});
    QVERIFY(shared.isEmpty());
    // The mark survives a reload.
    picker.scheduleRefresh();
    // A fixed wait, since the expected title is already there before the refresh runs.
    // QTRY_COMPARE would pass at once and prove nothing about the reload.
    QTest::qWait(150);
    QCOMPARE(checkedTitles(picker), QStringList{QStringLiteral("Editor")});
    // A double click shares at once.
    QTest::mouseDClick(cell(picker, 1), Qt::LeftButton);
    // Checked without waiting: the signal has to be out by the time the double click returns.
    QCOMPARE(shared.size(), 1);
    QCOMPARE(qvariant_cast<ShareSource>(shared.at(0).at(0)).type, int(ShareSourceType::Whiteboard));
}

// The tile's click reports 200 ms later (a double click may follow); sharing at once shares that tile.
void TestOvShareSelectionWidget::aTileClickedJustBeforeSharingIsShared()
{
    PickerSource source;
    OvShareSelectionWidget picker(nullptr, &source, false);
    picker.show();
    QTRY_VERIFY(picker.sources().size() >= 2);
    QCOMPARE(picker.selection().type, int(ShareSourceType::Monitor));
    QSignalSpy shared(&picker, &OvShareSelectionWidget::onShareClick);
    QTest::mouseClick(cell(picker, 1), Qt::LeftButton);
    // No event loop runs between the click and this call, so the tile's delayed report cannot have
    // arrived. The picker has to take over the clicked tile itself; otherwise it would share the
    // screen selected at the start.
    picker.on_shareButton_clicked();
    QCOMPARE(shared.size(), 1);
    QCOMPARE(qvariant_cast<ShareSource>(shared.at(0).at(0)).type, int(ShareSourceType::Whiteboard));
    // The screen's tile has to lose its mark when the whiteboard gets one.
    QCOMPARE(checkedTitles(picker).size(), 1);
}

// Both windows have the same title, pid and program, so only the window id differs. If the picker
// compared anything else, selecting tile 3 would mark tile 2 as well.
void TestOvShareSelectionWidget::windowsOfOneProgramWithOneTitleAreToldApart()
{
    m_windows->addWindow(nativeWindow(WId(0x3a00007), QStringLiteral("Terminal")));
    m_windows->addWindow(nativeWindow(WId(0x3a00009), QStringLiteral("Terminal")));
    PickerSource source;
    OvShareSelectionWidget picker(nullptr, &source, false);
    picker.show();
    QTRY_COMPARE(picker.sources().size(), 4);
    // Selects directly, without a mouse click and so without the click's delay.
    cell(picker, 3)->selectSelf();
    QVERIFY(cell(picker, 3)->isSelected());
    QVERIFY(!cell(picker, 2)->isSelected());
    QCOMPARE(picker.selection().windowId, quintptr(0x3a00009));
}

// Uses a tile without a picker. The title keeps the part before the program's name, and a title
// too long for the label is cut.
void TestOvShareSelectionWidget::windowTitlesShowTheDocument()
{
    OvShareSelectionCell tile;
    ShareSource window;
    window.type = ShareSourceType::AppWindow;
    window.windowId = 0x3a00007;
    window.name = QStringLiteral("report.odt - Writer");
    tile.setSource(window);
    QCOMPARE(tile.titleLabel()->text(), QStringLiteral("report.odt"));
    window.windowId = 0x3a00009;
    window.name = QString(200, QLatin1Char('x'));
    tile.setSource(window);
    // U+2026 is the ellipsis. The width is measured with the label's own font, so the check does
    // not depend on which font is installed.
    QVERIFY(tile.titleLabel()->text().endsWith(QChar(0x2026)));
    QVERIFY(tile.titleLabel()->fontMetrics().horizontalAdvance(tile.titleLabel()->text()) <=
            tile.titleLabel()->width());
}

void TestOvShareSelectionWidget::optionsRefreshWithoutTheSmoothnessBit()
{
    PickerSource source;
    // Bit 1 stands for sound, 2 for smoothness, 4 for the forbid box and 8 for hiding windows. The
    // sum of 11 comes back as 9, because the picker drops bit 2 from what the data source answers.
    source.options = 1 | 2 | 8;
    OvShareSelectionWidget picker(nullptr, &source, false);
    QVERIFY(picker.findChild<SvgCheckBox *>(QStringLiteral("checkBox_audio"))->isChecked());
    QVERIFY(!picker.findChild<SvgCheckBox *>(QStringLiteral("checkBox_fluent"))->isChecked());
    QVERIFY(!picker.findChild<SvgCheckBox *>(QStringLiteral("checkBox_forbid"))->isChecked());
    QVERIFY(picker.findChild<SvgCheckBox *>(QStringLiteral("checkBox_hideWin"))->isChecked());
    QCOMPARE(picker.options(), 9);
    // Every show asks again; an unchanged answer reports nothing.
    QSignalSpy changed(&picker, &OvShareSelectionWidget::onShareOptionChanged);
    picker.show();
    // The constructor has already read the options. show() reads 11 again and reduces it to the
    // same 9, so there is no change to report.
    QVERIFY(changed.isEmpty());
    // show() on a visible widget does nothing, so the picker has to be hidden before it can ask
    // again.
    picker.hide();
    source.options = 4;
    picker.show();
    // Going from 9 to 4 changes three boxes, so several signals may come. Only the last is sure to
    // carry the final value.
    QCOMPARE(changed.last().at(0).toInt(), 4);
}

// Each signal carries the whole value, not the changed bit: 1 with forbid gives 1 | 4 = 5, and
// taking sound away leaves 4. takeFirst() removes the signal it reads, so the second check sees
// the next one.
void TestOvShareSelectionWidget::optionChangesReportAllBits()
{
    PickerSource source;
    source.options = 1;
    OvShareSelectionWidget picker(nullptr, &source, false);
    QSignalSpy changed(&picker, &OvShareSelectionWidget::onShareOptionChanged);
    picker.findChild<SvgCheckBox *>(QStringLiteral("checkBox_forbid"))->setChecked(true);
    QCOMPARE(changed.takeFirst().at(0).toInt(), 5);
    picker.findChild<SvgCheckBox *>(QStringLiteral("checkBox_audio"))->setChecked(false);
    QCOMPARE(changed.takeFirst().at(0).toInt(), 4);
}

// The answer is the result the dialog returns. Only 1 goes on to share; 0 and -1, for cancelling
// and closing, both stop. In rows where nobody asks, the answer is not used.
void TestOvShareSelectionWidget::monoSpeakerAsksWhenSoundIsCaptured_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<bool>("capture");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("shared");
    QTest::newRow("mono, cancelled") << 1 << true << 0 << true << false;
    QTest::newRow("mono, still shared") << 1 << true << 1 << true << true;
    QTest::newRow("mono, closed") << 1 << true << -1 << true << false;
    QTest::newRow("mono without sound") << 1 << false << 0 << false << true;
    QTest::newRow("stereo") << 2 << true << 0 << false << true;
}

void TestOvShareSelectionWidget::monoSpeakerAsksWhenSoundIsCaptured()
{
    QFETCH(int, channels);
    QFETCH(bool, capture);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, shared);
    m_engine.pcmFormat.numChannels = channels;
    PickerSource source;
    source.options = capture ? 1 : 0;
    OvShareSelectionWidget picker(nullptr, &source, false);
    picker.show();
    QTRY_COMPARE(picker.sources().size(), 2);
    QStringList prompts;
    // Has to be in place before the share button's slot runs, since the dialog is answered inside
    // that call. It holds prompts by reference, so prompts is declared first and destroyed after
    // it.
    ScopedModalRunner runner([&prompts, answer](QDialog *dialog) {
        prompts << dialog->findChild<QLabel *>(QStringLiteral("lb_subTitle_p1"))->text();
        return answer;
    });
    QSignalSpy started(&picker, &OvShareSelectionWidget::onShareClick);
    picker.on_shareButton_clicked();
    // Comparing the whole list checks the text and also that the question comes once at most.
    QCOMPARE(prompts, asked ? QStringList{QStringLiteral("建议使用双声道扬声器")} : QStringList());
    QCOMPARE(started.size(), shared ? 1 : 0);
    // The picker stays open whatever the answer: sharing only emits the signal and does not hide
    // the widget.
    QVERIFY(picker.isVisible());
}

void TestOvShareSelectionWidget::replacingAnotherShareAsksFirst_data()
{
    QTest::addColumn<bool>("replace");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("prompts");
    QTest::addColumn<bool>("shared");
    QTest::newRow("nobody shares") << false << 0 << 0 << true;
    QTest::newRow("cancelled") << true << 0 << 1 << false;
    QTest::newRow("confirmed") << true << 1 << 1 << true;
}

// Runs with stereo from init() and without the sound option, so the mono speaker question cannot
// add to the number of dialogs.
void TestOvShareSelectionWidget::replacingAnotherShareAsksFirst()
{
    QFETCH(bool, replace);
    QFETCH(int, answer);
    QFETCH(int, prompts);
    QFETCH(bool, shared);
    PickerSource source;
    source.replace = replace;
    OvShareSelectionWidget picker(nullptr, &source, false);
    picker.show();
    QTRY_COMPARE(picker.sources().size(), 2);
    int runs = 0;
    ScopedModalRunner runner([&runs, answer](QDialog *dialog) {
        ++runs;
        // A dialog with any other subtitle gets -2, which no row uses, so it is not confirmed by
        // mistake with the row's answer.
        return dialog->findChild<QLabel *>(QStringLiteral("lb_subTitle_p1"))->text() ==
                       QStringLiteral("发起共享")
                   ? answer
                   : -2;
    });
    QSignalSpy started(&picker, &OvShareSelectionWidget::onShareClick);
    picker.on_shareButton_clicked();
    QCOMPARE(runs, prompts);
    QCOMPARE(started.size(), shared ? 1 : 0);
    // The data source is asked once in every row, even if nobody else shares, and about the source
    // that is selected, here the screen.
    QCOMPARE(source.asked.size(), 1);
    QCOMPARE(source.asked.first().type, int(ShareSourceType::Monitor));
}

void TestOvShareSelectionWidget::whiteboardOnlyListsNoScreensNorWindows()
{
    m_windows->addWindow(nativeWindow(WId(0x3a00007), QStringLiteral("Editor")));
    PickerSource source;
    OvShareSelectionWidget picker(nullptr, &source, false);
    picker.show();
    QTRY_COMPARE(picker.sources().size(), 3);
    // The two values differ only in the lowest bit. With it set, only the extra sources remain;
    // with 0x100 alone, the screen and the window come back.
    picker.setCurrentShareState(0x101);
    QTRY_COMPARE(picker.sources().size(), 1);
    QCOMPARE(picker.sources().first().type, int(ShareSourceType::Whiteboard));
    QCOMPARE(shownCells(picker), 1);
    picker.setCurrentShareState(0x100);
    QTRY_COMPARE(picker.sources().size(), 3);
}

void TestOvShareSelectionWidget::nothingToShareHidesThePicker()
{
    PickerSource source;
    // Without extra sources, and with the lowest state bit removing screens and windows, the list
    // is empty. The picker then hides itself after being shown.
    source.extra.clear();
    OvShareSelectionWidget picker(nullptr, &source, false);
    picker.setCurrentShareState(1);
    picker.show();
    QTRY_VERIFY(!picker.isVisible());
    QVERIFY(picker.sources().isEmpty());
    QCOMPARE(shownCells(picker), 0);
    // Nothing is selected, so nothing is handed on.
    QSignalSpy started(&picker, &OvShareSelectionWidget::onShareClick);
    picker.on_shareButton_clicked();
    QVERIFY(started.isEmpty());
}

void TestOvShareSelectionWidget::windowTilesPaintTheWindowsPicture()
{
    FakeWindowSystem::NativeWindow editor = nativeWindow(WId(0x3a00007), QStringLiteral("Editor"));
    editor.picture = QPixmap(400, 300);
    editor.picture.fill(Qt::red);
    m_windows->addWindow(editor);
    PickerSource source;
    OvShareSelectionWidget picker(nullptr, &source, false);
    picker.show();
    QTRY_COMPARE(picker.sources().size(), 3);
    SvgLabel *picture = cell(picker, 2)->imageLabel();
    QTRY_VERIFY(!picture->pixmap(Qt::ReturnByValue).isNull());
    const QImage painted = picture->pixmap(Qt::ReturnByValue).toImage();
    // pixelColor() counts device pixels, so points given in the label's own coordinates are
    // multiplied by this ratio.
    const qreal ratio = painted.devicePixelRatio();
    // A 4:3 picture in the 177 x 94 rectangle: full height, bands left and right.
    QCOMPARE(painted.pixelColor(QPoint(88, 47) * ratio), QColor(Qt::red));
    // At a height of 94 the picture is 94 * 4 / 3 = 125.3 wide, which leaves (177 - 125.3) / 2 =
    // 25.8 on either side. x = 5 lies in the left band, which has to be transparent.
    QCOMPARE(painted.pixelColor(QPoint(5, 47) * ratio).alpha(), 0);
    // What the tile shows on the screen.
    QCOMPARE(cell(picker, 2)->grab().toImage().pixelColor(QPoint(100, 60) * ratio), QColor(Qt::red));
    // The window changes its picture: the next second shows it; a window that is gone shows none.
    FakeWindowSystem::NativeWindow changed = editor;
    // The copy keeps the window id, so the same tile is meant. Filling it detaches the shared
    // pixmap, and editor keeps its red picture for use further down.
    changed.picture.fill(Qt::blue);
    m_windows->addWindow(changed);
    QTRY_COMPARE_WITH_TIMEOUT(picture->pixmap(Qt::ReturnByValue).toImage().pixelColor(QPoint(88, 47) * ratio),
                              QColor(Qt::blue), 3000);
    m_windows->removeWindow(WId(0x3a00007));
    QTRY_VERIFY_WITH_TIMEOUT(picture->pixmap(Qt::ReturnByValue).isNull(), 3000);
    // A hidden tile lets its picture go.
    m_windows->addWindow(editor);
    // The picture has to be back before hide(). Otherwise the null check after it would pass even
    // if hiding released nothing.
    QTRY_VERIFY_WITH_TIMEOUT(!picture->pixmap(Qt::ReturnByValue).isNull(), 3000);
    picker.hide();
    QVERIFY(picture->pixmap(Qt::ReturnByValue).isNull());
}

void TestOvShareSelectionWidget::badSourcesLeaveTilesWithoutPicture()
{
    // A tile of no kind, a screen nobody has, a window gone before its first picture.
    PickerSource source;
    ShareSource noScreen;
    noScreen.type = ShareSourceType::Monitor;
    noScreen.name = QStringLiteral("no-such-screen");
    ShareSource gone;
    gone.type = ShareSourceType::AppWindow;
    gone.windowId = 0x3a00042;
    gone.name = QStringLiteral("Gone");
    // The id of gone was never given to the window system. Behind the screen at index 0, the three
    // sources take tiles 1 to 3; the picker keeps them in the list instead of dropping them.
    source.extra = {ShareSource(), noScreen, gone};
    OvShareSelectionWidget picker(nullptr, &source, false);
    picker.show();
    QTRY_COMPARE(picker.sources().size(), 4);
    QCOMPARE(shownCells(picker), 4);
    // A source without a kind gets three spaces as its title.
    QCOMPARE(cell(picker, 1)->titleLabel()->text(), QStringLiteral("   "));
    QVERIFY(cell(picker, 2)->imageLabel()->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(cell(picker, 2)->titleLabel()->text(), QStringLiteral("no-such-screen"));
    QVERIFY(cell(picker, 3)->imageLabel()->pixmap(Qt::ReturnByValue).isNull());
    // Nothing is compared after these double clicks; the test only needs them to return without a
    // crash.
    QTest::mouseDClick(cell(picker, 1), Qt::LeftButton);
    QTest::mouseDClick(cell(picker, 3), Qt::LeftButton);
}

// The first row is a window that passes, and most refused rows change a single value of it, so a
// failure points at one rule.
void TestOvShareSelectionWidget::shareableWindowFilter_data()
{
    QTest::addColumn<bool>("viewable");
    QTest::addColumn<bool>("iconic");
    QTest::addColumn<bool>("transient");
    QTest::addColumn<bool>("overrideRedirect");
    QTest::addColumn<bool>("skipTaskbar");
    QTest::addColumn<qint64>("pid");
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<bool>("shareable");
    const QStringList normal{QStringLiteral("_NET_WM_WINDOW_TYPE_NORMAL")};
    QTest::newRow("a normal window") << true << false << false << false << false << qint64(42) << normal
                                     << true;
    // A missing type and a pid of 0 are no reason to refuse a window; not all programs set them.
    QTest::newRow("no type, no pid") << true << false << false << false << false << qint64(0) << QStringList()
                                     << true;
    // An iconified window is not viewable and still passes. The next row has both flags off and is
    // refused, so it takes one of the two.
    QTest::newRow("iconified") << false << true << false << false << false << qint64(42) << normal << true;
    QTest::newRow("unmapped") << false << false << false << false << false << qint64(42) << normal << false;
    QTest::newRow("a dialog of another window")
        << true << false << true << false << false << qint64(42) << normal << false;
    QTest::newRow("override-redirect")
        << true << false << false << true << false << qint64(42) << normal << false;
    QTest::newRow("skips the taskbar")
        << true << false << false << false << true << qint64(42) << normal << false;
    QTest::newRow("our own") << true << false << false << false << false << QCoreApplication::applicationPid()
                             << normal << false;
    // The dialog type alone is accepted. What refuses a dialog is being transient for another
    // window, as in the row further up, even with the normal type.
    QTest::newRow("a dialog type") << true << false << false << false << false << qint64(42)
                                   << QStringList{QStringLiteral("_NET_WM_WINDOW_TYPE_DIALOG")} << true;
    // Each of these types is followed by the normal type, which must not rescue the window.
    for (const char *type : {"DESKTOP", "DOCK", "TOOLBAR", "MENU", "UTILITY", "SPLASH", "DROPDOWN_MENU",
                             "POPUP_MENU", "TOOLTIP", "NOTIFICATION", "COMBO", "DND"}) {
        QTest::newRow(type) << true << false << false << false << false << qint64(42)
                            << QStringList{QStringLiteral("_NET_WM_WINDOW_TYPE_") + QLatin1String(type),
                                           QStringLiteral("_NET_WM_WINDOW_TYPE_NORMAL")}
                            << false;
    }
}

void TestOvShareSelectionWidget::shareableWindowFilter()
{
    QFETCH(bool, viewable);
    QFETCH(bool, iconic);
    QFETCH(bool, transient);
    QFETCH(bool, overrideRedirect);
    QFETCH(bool, skipTaskbar);
    QFETCH(qint64, pid);
    QFETCH(QStringList, types);
    QFETCH(bool, shareable);
    TopLevelWindow window(QStringLiteral("Editor"), pid, WId(0x3a00007));
    window.viewable = viewable;
    window.iconic = iconic;
    window.transient = transient;
    window.overrideRedirect = overrideRedirect;
    window.skipTaskbar = skipTaskbar;
    window.windowTypes = types;
    QCOMPARE(isShareableWindow(window, QCoreApplication::applicationPid()), shareable);

    // The list keeps the window system's order and untitled windows.
    FakeWindowSystem::NativeWindow native;
    native.info = window;
    m_windows->addWindow(native);
    m_windows->addWindow(nativeWindow(WId(0x3a00009), QString()));
    // The list starts with an entry on purpose. The sizes expected below count windows only, so
    // listShareableWindows() has to replace the old contents rather than append.
    QVector<ShareSource> listed{makeShareSourceItem(ShareSourceType::Whiteboard)};
    listShareableWindows(listed);
    QCOMPARE(listed.size(), shareable ? 2 : 1);
    // The untitled window was added last and is listed in every row, whether or not the one before
    // it was refused.
    QCOMPARE(listed.last().windowId, quintptr(0x3a00009));
    QCOMPARE(listed.last().type, int(ShareSourceType::AppWindow));
    if (shareable) {
        QCOMPARE(listed.first().name, QStringLiteral("Editor"));
        QCOMPARE(listed.first().processId, quint32(pid));
    }
}

void TestOvShareSelectionWidget::thumbnailDestinationKeepsTheAspect_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QSize>("source");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QRect>("destination");
    const QRect tile(10, 20, 177, 94);
    // Edges inclusive: right = 10 + 177 - 1, bottom = 20 + 94 - 1.
    QTest::newRow("portrait: bands left and right")
        << tile << QSize(300, 600) << 1.0 << QRect(QPoint(75, 20), QPoint(121, 113)); // dx 65
    // With exact proportions the picture would be 94 * 16 / 9 = 167 wide, with bands of about 5.
    // The full rectangle is expected, so bands this narrow are dropped and the picture is
    // stretched slightly.
    QTest::newRow("16:9 fills the rectangle")
        << tile << QSize(1920, 1080) << 1.0 << QRect(QPoint(10, 20), QPoint(186, 113));
    // The height is 177 / 3 = 59, so dy = (94 - 59) / 2 = 17.5. The top at 37.5 rounds to 38 and
    // the bottom, 37.5 + 59 - 1 = 95.5, to 96.
    QTest::newRow("wide: bands above and below")
        << tile << QSize(3000, 1000) << 1.0 << QRect(QPoint(10, 38), QPoint(186, 96)); // dy 17.5
    QTest::newRow("4:3: too tall for bands, so left and right")
        << tile << QSize(400, 300) << 1.0 << QRect(QPoint(36, 20), QPoint(160, 113)); // dx 25.8
    // The inclusive edges are multiplied, not the size: right is 186 * 2 = 372 and bottom 113 * 2
    // = 226. Scaling the width to 354 would give a right edge of 373.
    QTest::newRow("scaled by the device pixel ratio")
        << tile << QSize(1920, 1080) << 2.0 << QRect(QPoint(20, 40), QPoint(372, 226));
    // An empty picture has no proportions to divide by; the result is a null rectangle.
    QTest::newRow("an empty picture") << tile << QSize(0, 0) << 1.0 << QRect();
}

void TestOvShareSelectionWidget::thumbnailDestinationKeepsTheAspect()
{
    QFETCH(QRect, rect);
    QFETCH(QSize, source);
    QFETCH(qreal, scale);
    QFETCH(QRect, destination);
    QCOMPARE(thumbnailDestination(rect, source, scale), destination);
}

// Both limits are inclusive and each side is tested by itself: 4921 x 2000 has fewer pixels than
// 4920 x 3080 and still fails.
void TestOvShareSelectionWidget::largeScreensShowTheIcon_data()
{
    QTest::addColumn<QSize>("physical");
    QTest::addColumn<bool>("screenshot");
    QTest::newRow("full HD") << QSize(1920, 1080) << true;
    QTest::newRow("the largest") << QSize(4920, 3080) << true;
    QTest::newRow("too wide") << QSize(4921, 2000) << false;
    QTest::newRow("too tall") << QSize(3000, 3081) << false;
}

void TestOvShareSelectionWidget::largeScreensShowTheIcon()
{
    QFETCH(QSize, physical);
    QFETCH(bool, screenshot);
    QCOMPARE(screenPictureFits(physical), screenshot);
}

// Icon paths are compared as text, so the spellings ":res/" and ":/res/" are not interchangeable
// here. An empty name marks a type for which no item is built.
void TestOvShareSelectionWidget::fixedTilesCarryTheirTextsAndIcons_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("icon");
    QTest::newRow("region") << 2 << "屏幕的部分区域"
                            << ":/res/meeting/share/ic_share_region.svg";
    QTest::newRow("whiteboard") << 3 << "白板"
                                << ":res/meeting/share/ic_share_white_board.svg";
    QTest::newRow("media") << 4 << "音视频文件"
                           << ":/res/meeting/share/ic_share_audio_video.svg";
    QTest::newRow("other source") << 6 << "其他视频源"
                                  << ":res/meeting/share/ic_share_other_video.svg";
    QTest::newRow("screen is not built here") << 1 << ""
                                              << "";
    QTest::newRow("no kind") << 0 << ""
                             << "";
}

void TestOvShareSelectionWidget::fixedTilesCarryTheirTextsAndIcons()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(QString, icon);
    const ShareSource item = makeShareSourceItem(type);
    // For a type it does not build, makeShareSourceItem() returns an item of type 0 instead of
    // echoing the number it was given.
    QCOMPARE(item.type, name.isEmpty() ? 0 : type);
    QCOMPARE(item.name, name);
    QVERIFY(item.title.isEmpty());
    QCOMPARE(item.icon, icon);
    QCOMPARE(item.windowId, quintptr(0));
    QCOMPARE(item.processId, quint32(0));
    if (name.isEmpty())
        return;
    OvShareSelectionCell tile;
    tile.setSource(item);
    QCOMPARE(tile.titleLabel()->text(), name);
    QCOMPARE(tile.imageLabel()->icon(), icon);
}

// Matching is case-sensitive, so "TALON" gives 8 and "talon" 0. Several codes may share a number,
// and an unknown, empty or null code gives 0.
void TestOvShareSelectionWidget::deviceTypeCodes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("number");
    const QList<QPair<const char *, int>> codes{
        {"APP", 1},   {"SOFT", 1},   {"ROOK", 2}, {"VIRTUALROOK", 2}, {"CONFERENCE", 3},
        {"PSTN", 4},  {"DESK", 6},   {"H323", 7}, {"TALON", 8},       {"TVBOX", 9},
        {"talon", 0}, {"MOBILE", 0}, {"", 0}};
    for (const auto &entry : codes)
        QTest::newRow(*entry.first ? entry.first : "empty")
            << QString::fromLatin1(entry.first) << entry.second;
    // Needs a row of its own, because fromLatin1("") in the loop gives an empty string that is not
    // null.
    QTest::newRow("null") << QString() << 0;
}

void TestOvShareSelectionWidget::deviceTypeCodes()
{
    QFETCH(QString, code);
    QFETCH(int, number);
    QCOMPARE(deviceTypeFromString(code), number);
}

// An invalid QVariant means that nothing is stored. Only the row with false can tell a stored
// value from the default, since the other two both give true.
void TestOvShareSelectionWidget::joinDefaultsFollowTheStoredSetting_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("muted");
    // The cloud's built-in defaults are "true".
    QTest::newRow("nothing stored: the cloud default") << QVariant() << true;
    QTest::newRow("stored off wins over the cloud") << QVariant(false) << false;
    QTest::newRow("stored on") << QVariant(true) << true;
}

void TestOvShareSelectionWidget::joinDefaultsFollowTheStoredSetting()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, muted);
    OvCache *cache = OvCache::instance();
    cache->setUser(42);
    // OvCache is shared, so values outlast a row. Without a stored value the loop therefore writes
    // a null string instead of skipping the write, which would leave an older value in place.
    for (const QString &key : {cacheKeyMicMuteDefault(), cacheKeyCameraMuteDefault()}) {
        if (stored.isValid())
            cache->set(stored.toBool(), key);
        else
            cache->set(static_cast<const char *>(nullptr), key);
    }
    QCOMPARE(isMicMuteDefault(), muted);
    QCOMPARE(isCameraMuteDefault(), muted);
}

TAMARO_TEST_MAIN(TestOvShareSelectionWidget)
#include "tst_ovshareselectionwidget.moc"
