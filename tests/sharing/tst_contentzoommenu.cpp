/*
 * Checks the fixed tables behind the zoom menu: which mode an entry selects, and which title each
 * section and entry has. The functions are static and need no menu object, so each row is a plain
 * lookup. Rows outside the tables matter as much as those inside, since a wrong index must give a
 * harmless default.
 */
#include "testenvironment.h"

#include <contentzoommenu.h>

#include <QtTest>

class TestContentZoomMenu : public QObject
{
    Q_OBJECT

private slots:
    void entriesSelectTheirZoomMode_data();
    void entriesSelectTheirZoomMode();
    void titles_data();
    void titles();
};

void TestContentZoomMenu::entriesSelectTheirZoomMode_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("mode");
    QTest::newRow("fit") << 0 << 0;
    QTest::newRow("150%") << 2 << 2;
    QTest::newRow("200%") << 3 << 3;
    // Indexes past either end fall back to mode 0, the same as the fit entry.
    QTest::newRow("beyond the table") << 7 << 0;
    QTest::newRow("negative") << -1 << 0;
}

void TestContentZoomMenu::entriesSelectTheirZoomMode()
{
    QFETCH(int, index);
    QFETCH(int, mode);
    QCOMPARE(ContentZoomMenu::zoomModeOf(index), mode);
}

void TestContentZoomMenu::titles_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("title");
    // An index of -1 is this table's mark for the section's own title and makes the test call
    // sectionTitle instead of entryTitle.
    QTest::newRow("annotation heading") << 0 << -1 << "标注";
    QTest::newRow("zoom heading") << 1 << -1 << "共享缩放";
    QTest::newRow("no third section") << 2 << -1 << "";
    QTest::newRow("fit") << 1 << 0 << "100%适应窗口";
    QTest::newRow("width or height") << 1 << 1 << "适应宽度/高度";
    QTest::newRow("150%") << 1 << 2 << "150%";
    QTest::newRow("past the last entry") << 1 << 4 << "";
    QTest::newRow("annotation has no entries") << 0 << 0 << "";
}

void TestContentZoomMenu::titles()
{
    QFETCH(int, section);
    QFETCH(int, index);
    QFETCH(QString, title);
    QCOMPARE(ContentZoomMenu::sectionCount(), 2);
    // Only section 1 has entries; the rows for sections 0 and 2 expect a count of 0.
    QCOMPARE(ContentZoomMenu::entryCount(section), section == 1 ? 4 : 0);
    QCOMPARE(index < 0 ? ContentZoomMenu::sectionTitle(section) : ContentZoomMenu::entryTitle(section, index),
             title);
}

TAMARO_TEST_APPLESS_MAIN(TestContentZoomMenu)
#include "tst_contentzoommenu.moc"
