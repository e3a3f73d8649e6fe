/*
 * Covers the sharing bar, its drop-down menu and the content window that acts as the menu's
 * delegate. The bar is tested by measuring its sentence with the same font and comparing widths.
 * The menu is tested against a recording delegate, then the real window is asked the same delegate
 * questions directly. The remaining cases follow zoom choices into the shared OvContentZoomManager
 * and check how the window handles close, minimise and maximise requests.
 */
#include "testenvironment.h"

#include <applanguage.h>
#include <basetitlebar.h>
#include <contenttoolmenu.h>
#include <contenttoolmenudelegate.h>
#include <contenttoolwidget.h>
#include <dualwindow.h>
#include <ovcontentzoommanager.h>

#include <QLabel>
#include <QtTest>

namespace {

// The widths below are compared exactly, so this must measure with the same font and pixel size as
// the bar's title.
int sentenceAdvance(const QString &sentence)
{
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(12);
    return QFontMetrics(font).horizontalAdvance(sentence);
}

// The shortest name of repeated letters whose full sentence measures at least the given advance.
QString nameMeasuring(int advance)
{
    QString name;
    while (sentenceAdvance(QStringLiteral("您正在观看") + name + QStringLiteral("的共享")) < advance)
        name += QLatin1Char('m');
    return name;
}

// Stands in for the content window: two sections, of which just section 1 has entries, four of
// them titled "0" to "3". Clicks are stored as section and index pairs in the order they arrive.
class RecordingMenuDelegate : public ContentToolMenuDelegate
{
public:
    int contentToolMenuSectionNumber() override { return 2; }
    QString contentToolMenuSectionTitle(int section) override
    {
        return section == 0 ? QStringLiteral("标注") : QStringLiteral("共享缩放");
    }
    int contentToolMenuIndexNumberOfSection(int section) override { return section == 1 ? 4 : 0; }
    QString contentToolMenuIndexTitleOfSection(int, int index) override { return QString::number(index); }
    int contentToolMenuLineOfSection(int) override { return 0; }
    void contentToolMenuIndexPathClicked(int section, int index) override { clicks.append({section, index}); }
    bool contentToolMenuAnnotationState() override { return annotating; }

    QList<QPair<int, int>> clicks;
    bool annotating = false;
};

} // namespace

class TestContentTool : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useTemporaryHome(); }
    // The language is shared by the whole process, so a case that switches to English must not
    // leak into the next one.
    void cleanup() { setCurrentAppLanguage(QStringLiteral("zh_CN")); }

    void barWidthFollowsTheSentence_data();
    void barWidthFollowsTheSentence();
    void englishSentenceStartsWithTheName();
    void menuReportsClicksAndTicksTheEntry();
    void annotationHeadingIsPlainWhileAnnotating();
    void nullDelegateBuildsNothing();
    void contentWindowAnswersTheMenu_data();
    void contentWindowAnswersTheMenu();
    void zoomIndexOutsideTheTableSelectsFit();
    void closeRequestsKeepTheWindowOpen();
    void floatingWindowShrinksInsteadOfMinimising();
};

// The names aim at the three branches of the test. With the 92 pixels added around the text, 250
// gives 342 or slightly more, which still fits in 356, while 300 gives at least 392 and forces
// shortening.
void TestContentTool::barWidthFollowsTheSentence_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("short") << QStringLiteral("Bob");
    QTest::newRow("about 250") << nameMeasuring(250);
    QTest::newRow("about 300") << nameMeasuring(300);
}

void TestContentTool::barWidthFollowsTheSentence()
{
    QFETCH(QString, name);
    ContentToolWidget bar;
    const int width = bar.setSharerName(name);
    QCOMPARE(bar.width(), width);
    // The title label takes the bar's width less 44 pixels.
    QCOMPARE(bar.findChild<QLabel *>(QStringLiteral("title_label"))->width(), width - 44);
    // The bar needs the sentence plus 92 pixels, held between 256 and 356. A sentence narrower
    // than 164 therefore gets the minimum, and one wider than 264 is shortened.
    const int full = sentenceAdvance(QStringLiteral("您正在观看") + name + QStringLiteral("的共享")) + 92;
    if (full < 256) {
        QCOMPARE(width, 256);
        QCOMPARE(bar.sentence(), QStringLiteral("您正在观看") + name + QStringLiteral("的共享"));
    } else if (full <= 356) {
        QCOMPARE(width, full);
        QCOMPARE(bar.sentence(), QStringLiteral("您正在观看") + name + QStringLiteral("的共享"));
    } else {
        // The longest prefix of the name that fits with "...".
        const QString shown = bar.sentence();
        QVERIFY(shown.endsWith(QStringLiteral("...的共享")));
        QCOMPARE(width, sentenceAdvance(shown) + 92);
        QVERIFY(width <= 356);
        // Takes off the 5 characters before the name and the 6 after it ("..." and the three that
        // follow), leaving the number of letters kept.
        const int kept = shown.size() - 5 - 6;
        const QString longer =
            QStringLiteral("您正在观看") + name.left(kept + 1) + QStringLiteral("...的共享");
        // One more letter would pass the limit, which proves the bar did not cut the name too
        // early.
        QVERIFY(sentenceAdvance(longer) + 92 > 356);
    }
}

void TestContentTool::englishSentenceStartsWithTheName()
{
    setCurrentAppLanguage(QStringLiteral("en_US"));
    ContentToolWidget bar;
    // A name that looks like markup has to appear literally, hence the check for plain text below.
    // With automatic detection a label could render it as bold.
    bar.setSharerName(QStringLiteral("<b>Ann</b>"));
    QVERIFY(bar.sentence().startsWith(QStringLiteral("<b>Ann</b>")));
    QCOMPARE(bar.findChild<QLabel *>(QStringLiteral("title_label"))->textFormat(), Qt::PlainText);
}

void TestContentTool::menuReportsClicksAndTicksTheEntry()
{
    RecordingMenuDelegate delegate;
    ContentToolMenu menu;
    // The menu asks the delegate for its sections and entries here, so the delegate's answers must
    // be ready before this call.
    menu.setMenuItems(&delegate);
    QCOMPARE(menu.size(), QSize(143, 255));
    QCOMPARE(menu.sectionItems().size(), 2);
    QCOMPARE(menu.entryItems(1).size(), 4);
    menu.setItemChecked(1, 2);
    QVERIFY(menu.entryItems(1).at(2)->isCheckMarkVisible());
    QVERIFY(!menu.entryItems(1).at(0)->isCheckMarkVisible());
    QTest::mouseClick(menu.sectionItems().at(1), Qt::LeftButton);
    QTest::mouseClick(menu.entryItems(1).at(3), Qt::LeftButton);
    // A click on a section heading is reported with index 0, the same pair that a click on the
    // section's first entry would give.
    QCOMPARE(delegate.clicks, (QList<QPair<int, int>>{{1, 0}, {1, 3}}));
    QVERIFY(menu.entryItems(1).at(3)->isCheckMarkVisible());
    // A section has one tick at a time: the click on entry 3 ticks it and clears the one set on
    // entry 2 by setItemChecked.
    QVERIFY(!menu.entryItems(1).at(2)->isCheckMarkVisible());
}

void TestContentTool::annotationHeadingIsPlainWhileAnnotating()
{
    RecordingMenuDelegate delegate;
    // Set before setMenuItems, as the heading's style is checked right after the menu is built.
    delegate.annotating = true;
    ContentToolMenu menu;
    menu.setMenuItems(&delegate);
    ContentToolMenuItem *heading = menu.sectionItems().at(0);
    // While annotating the heading loses its hover effect, yet a click on it is still reported.
    QVERIFY(!heading->styleSheet().contains(QStringLiteral(":hover")));
    QTest::mouseClick(heading, Qt::LeftButton);
    QCOMPARE(delegate.clicks, (QList<QPair<int, int>>{{0, 0}}));
}

void TestContentTool::nullDelegateBuildsNothing()
{
    ContentToolMenu menu;
    menu.setMenuItems(nullptr);
    // With nothing built, ticking an entry must be harmless, even for an index no section has.
    menu.setItemChecked(1, 9);
    QVERIFY(menu.sectionItems().isEmpty());
}

// Index -1 asks for the section's own title, other values for an entry's title. Section 2 and
// entry 4 lie one past the end and must give an empty string.
void TestContentTool::contentWindowAnswersTheMenu_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("title");
    QTest::newRow("annotation") << 0 << -1 << "标注";
    QTest::newRow("zoom") << 1 << -1 << "共享缩放";
    QTest::newRow("unknown section") << 2 << -1 << "";
    QTest::newRow("fit") << 1 << 0 << "100%适应窗口";
    QTest::newRow("width or height") << 1 << 1 << "适应宽度/高度";
    QTest::newRow("200") << 1 << 3 << "200%";
    QTest::newRow("beyond") << 1 << 4 << "";
}

void TestContentTool::contentWindowAnswersTheMenu()
{
    QFETCH(int, section);
    QFETCH(int, index);
    QFETCH(QString, title);
    DualWindow window(1, false);
    QCOMPARE(window.contentToolMenuSectionNumber(), 2);
    QCOMPARE(window.contentToolMenuIndexNumberOfSection(section), section == 1 ? 4 : 0);
    QCOMPARE(window.contentToolMenuLineOfSection(section), 0);
    QVERIFY(!window.contentToolMenuAnnotationState());
    if (index < 0)
        QCOMPARE(window.contentToolMenuSectionTitle(section), title);
    else
        QCOMPARE(window.contentToolMenuIndexTitleOfSection(section, index), title);
}

void TestContentTool::zoomIndexOutsideTheTableSelectsFit()
{
    DualWindow window(1, false);
    QSignalSpy annotate(&window, &DualWindow::sigAnnotationButtonClicked);
    // Picks a mode other than 0 first, so that the fallback to fit is a visible change. The mode
    // lives in a shared instance, not in the window.
    window.contentToolMenuIndexPathClicked(1, 2);
    QCOMPARE(OvContentZoomManager::instance()->mode, 2);
    // The zoom table has four entries, 0 to 3, so 7 is out of range and selects 0 rather than
    // being ignored.
    window.contentToolMenuIndexPathClicked(1, 7);
    QCOMPARE(OvContentZoomManager::instance()->mode, 0);
    // Section 0 does not touch the zoom but emits the annotation signal. The count of 1 also shows
    // that the two zoom clicks emitted none.
    window.contentToolMenuIndexPathClicked(0, 0);
    QCOMPARE(annotate.size(), 1);
}

void TestContentTool::closeRequestsKeepTheWindowOpen()
{
    DualWindow window(1, false);
    QSignalSpy closes(&window, &DualWindow::sigCloseAction);
    window.show();
    // close() returns false when the widget refuses the close event, so the window stays and just
    // announces the request.
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
    window.onCloseAction();
    QCOMPARE(closes.size(), 2);
    // The argument tells the two routes apart: false for a close through the window system or
    // close(), true for onCloseAction.
    QCOMPARE(closes.at(0).value(0).toBool(), false);
    QCOMPARE(closes.at(1).value(0).toBool(), true);
    QVERIFY(window.isVisible());
    // The one call here that really takes the window down. It emits no further sigCloseAction, so
    // the count stays at 2.
    window.closeForGood();
    QVERIFY(!window.isVisible());
    QCOMPARE(closes.size(), 2);
    // The shadow is drawn inside the widget on both sides, so it counts twice in every size.
    const int shadow = 2 * window.shadowOffset();
    QCOMPARE(window.minimumSize(), QSize(960 + shadow, 570 + shadow));
}

void TestContentTool::floatingWindowShrinksInsteadOfMinimising()
{
    // Built with 2 the window takes its floating form: a tool window of 512 x 318 plus shadow.
    DualWindow window(2, false);
    // Given before show(), which has to bring the window up at this point.
    window.setStartPosition(QPoint(40, 60));
    window.setSharerName(QStringLiteral("Ann"));
    window.show();
    const int shadow = 2 * window.shadowOffset();
    QCOMPARE(window.pos(), QPoint(40, 60));
    QCOMPARE(window.size(), QSize(512 + shadow, 318 + shadow));
    QVERIFY(window.windowFlags() & Qt::Tool);
    // Minimising is turned into a compact size of 240 x 165 plus shadow, and maximising leads back
    // to the normal floating size instead of filling the screen.
    window.showMinimized();
    QVERIFY(window.isCompact());
    QVERIFY(!window.isMinimized());
    QCOMPARE(window.size(), QSize(240 + shadow, 165 + shadow));
    window.showMaximized();
    QVERIFY(!window.isCompact());
    QCOMPARE(window.size(), QSize(512 + shadow, 318 + shadow));
}

TAMARO_TEST_MAIN(TestContentTool)
#include "tst_contenttool.moc"
