#include "testenvironment.h"

#include <contenttoolmenu.h>
#include <contenttoolmenudelegate.h>
#include <contenttoolwidget.h>

#include <QLabel>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace {

// Describes a menu of two sections, where section 0 has a title but no entries and section 1 has
// four entries named "0" to "3".
class MenuAnswers : public ContentToolMenuDelegate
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
    // True means that annotation is not available, so the menu disables its title.
    bool contentToolMenuAnnotationState() override { return annotationUnavailable; }

    QList<QPair<int, int>> clicks;
    bool annotationUnavailable = false;
};

} // namespace

class TestContentToolMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useTemporaryHome(); }

    void entriesComeFromTheDelegate();
    void annotationTitleFollowsItsAvailability();
    void toolBarNamesTheSharer();
};

void TestContentToolMenu::entriesComeFromTheDelegate()
{
    // The delegate is declared before the menu and so destroyed after it, which keeps the pointer
    // valid for the menu's whole life.
    MenuAnswers answers;
    ContentToolMenu menu;
    menu.setDelegate(&answers);
    // Section 0 reports no entries, yet its title can be reached as item 0,0 and clicked. For
    // section 1 the title sits at index -1.
    QVERIFY(menu.item(0, 0));
    QCOMPARE(menu.item(1, -1)->text(), QStringLiteral("共享缩放"));
    for (int index = 0; index < 4; ++index)
        QVERIFY(menu.item(1, index));
    QVERIFY(!menu.item(1, 4));
    menu.item(0, 0)->click();
    menu.item(1, 2)->click();
    QCOMPARE(answers.clicks, (QList<QPair<int, int>>{{0, 0}, {1, 2}}));
    menu.setItemChecked(1, 3);
    QVERIFY(menu.item(1, 3)->isChecked());
    // Entry 2 was clicked just before; checking entry 3 must leave only that one marked.
    QVERIFY(!menu.item(1, 2)->isChecked());
}

void TestContentToolMenu::annotationTitleFollowsItsAvailability()
{
    MenuAnswers answers;
    answers.annotationUnavailable = true;
    ContentToolMenu menu;
    menu.setDelegate(&answers);
    QVERIFY(!menu.item(0, 0)->isEnabled());
}

void TestContentToolMenu::toolBarNamesTheSharer()
{
    ContentToolWidget bar;
    bar.setSharerName(QStringLiteral("Alice Zhang"));
    QCOMPARE(bar.sharerName(), QStringLiteral("Alice Zhang"));
    // Only the start of the label is compared, while sharerName must return the name in full.
    QVERIFY(bar.findChild<QLabel *>(QStringLiteral("lb_sharer"))->text().startsWith(QStringLiteral("Alice")));
    QSignalSpy clicked(&bar, &ContentToolWidget::sigtoolButtonClicked);
    bar.toolButton()->click();
    QCOMPARE(clicked.size(), 1);
}

TAMARO_TEST_MAIN(TestContentToolMenu)
#include "tst_contenttoolmenu.moc"
