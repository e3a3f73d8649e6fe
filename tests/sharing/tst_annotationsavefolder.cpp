/*
 * Drives the folder dialog that decides where annotation pictures are saved. A folder is picked in
 * the tree, OK makes a new folder inside it, and saveFileFolderPath carries the path of that new
 * folder, or an empty string when nothing is to be saved. Signal spies record these reports, and
 * the tests then compare them with what is really on disk. The new folder's name comes from
 * folderNameFor, which is tested apart with a fixed time.
 */
#include "testenvironment.h"

#include <annotation_toolbar_save.h>

#include <QDateTime>
#include <QDir>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

class TestAnnotationSaveFolder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void folderNames_data();
    void folderNames();
    void theWindowOpensOnTheHomeFolder();
    void okMakesANewFolderInsideTheClickedOne();
    void okBeforeAnyClickSavesIntoTheFolderTheTreeStandsOn();
    void cancelReportsAnEmptyPath_data();
    void cancelReportsAnEmptyPath();
    void aFolderNotMadeIsNotReported();
};

void TestAnnotationSaveFolder::initTestCase()
{
    useTemporaryHome();
}

void TestAnnotationSaveFolder::folderNames_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("name");
    // The last part is the time as year, month, day, hour, minute and second, each padded with
    // zeros: 9:30:05 on 1 January 2024 gives 20240101093005.
    QTest::newRow("meeting name") << "Weekly sync"
                                  << "Weekly sync_标注图片_20240101093005";
    QTest::newRow("no name") << ""
                             << "_标注图片_20240101093005";
    // Slash, backslash and colon each turn into one underscore, so a name can't add a path level
    // of its own.
    QTest::newRow("separators") << "a/b\\c:d"
                                << "a_b_c_d_标注图片_20240101093005";
    // Two rules meet here. The slashes give ".._.._etc", then the leading dot is replaced as well,
    // which gives "_._.._etc". Dots further in stay.
    QTest::newRow("climbing out") << "../../etc"
                                  << "_._.._etc_标注图片_20240101093005";
}

void TestAnnotationSaveFolder::folderNames()
{
    QFETCH(QString, prefix);
    QFETCH(QString, name);
    const QDateTime at(QDate(2024, 1, 1), QTime(9, 30, 5));
    QCOMPARE(annotation_toolbar_save::folderNameFor(prefix, at), name);
}

// Clicks the folder in the chooser's tree, as the user does.
void clickFolder(annotation_toolbar_save &dialog, const QString &path)
{
    // The dialog works with indexes of its model, so the path is looked up there first; an invalid
    // index means that the model does not know the folder.
    const QModelIndex index = dialog.folderModel()->index(path);
    QVERIFY(index.isValid());
    dialog.clickFolder(index);
}

void TestAnnotationSaveFolder::theWindowOpensOnTheHomeFolder()
{
    annotation_toolbar_save dialog;
    QCOMPARE(dialog.size(), QSize(400, 424));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("label_3"))->text(), QStringLiteral("浏览文件夹"));
    QTreeView *tree = dialog.folderTree();
    QVERIFY(tree->isExpanded(dialog.folderModel()->index(QStringLiteral("/"))));
    // Home can only be seen in the tree when the folder above it is expanded.
    QVERIFY(tree->isExpanded(dialog.folderModel()->index(QDir::homePath()).parent()));
    // The tree stands on home, nothing selected yet.
    QCOMPARE(tree->currentIndex(), dialog.folderModel()->index(QDir::homePath()));
    // Current and selected are separate states in Qt: the current index marks where OK would save,
    // while no row is highlighted.
    QVERIFY(tree->selectionModel()->selectedIndexes().isEmpty());
    for (int column = 1; column <= 3; ++column)
        QVERIFY(tree->isColumnHidden(column));
}

void TestAnnotationSaveFolder::okMakesANewFolderInsideTheClickedOne()
{
    QTemporaryDir chosen;
    QVERIFY(chosen.isValid());
    annotation_toolbar_save dialog;
    // The prefix tries to climb out of the chosen folder. The checks below show that the result
    // still lies directly inside it, under a cleaned name.
    dialog.setFolderNamePrefix(QStringLiteral("../Weekly sync"));
    QSignalSpy reported(&dialog, &annotation_toolbar_save::saveFileFolderPath);
    dialog.show();
    clickFolder(dialog, chosen.path());
    dialog.findChild<QPushButton *>(QStringLiteral("right"))->click();
    QVERIFY(dialog.isHidden());
    QCOMPARE(reported.size(), 1);
    const QFileInfo made(reported.at(0).at(0).toString());
    QVERIFY(made.isDir());
    QCOMPARE(made.absoluteDir(), QDir(chosen.path()));
    QVERIFY(made.fileName().startsWith(QStringLiteral("_._Weekly sync_标注图片_")));

    // Without a new click the same folder is reported again, and no second one is made.
    dialog.on_right_clicked();
    QCOMPARE(reported.size(), 2);
    QCOMPARE(reported.at(1).at(0).toString(), reported.at(0).at(0).toString());
    // Counting the entries proves that the second OK reused the folder; a second one with a later
    // time in its name would make this 2.
    QCOMPARE(QDir(chosen.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
}

void TestAnnotationSaveFolder::okBeforeAnyClickSavesIntoTheFolderTheTreeStandsOn()
{
    QTemporaryDir gone;
    QVERIFY(gone.isValid());
    {
        // The inner block ends this dialog's life before the next one is made, so the second half
        // starts with no remembered folder.
        annotation_toolbar_save dialog;
        dialog.setFolderNamePrefix(QStringLiteral("M1"));
        QSignalSpy reported(&dialog, &annotation_toolbar_save::saveFileFolderPath);
        dialog.show();
        dialog.on_right_clicked();
        QCOMPARE(reported.size(), 1);
        const QFileInfo made(reported.at(0).at(0).toString());
        QVERIFY(made.isDir());
        QCOMPARE(made.absolutePath(), QDir::homePath());
        QVERIFY(made.fileName().startsWith(QStringLiteral("M1_标注图片_")));
        // This folder was made in home, outside any QTemporaryDir, so the test has to remove it
        // itself.
        QVERIFY(QDir(made.absoluteFilePath()).removeRecursively());
    }
    // The keys moved the tree to another folder: that one takes the picture.
    annotation_toolbar_save dialog;
    QSignalSpy reported(&dialog, &annotation_toolbar_save::saveFileFolderPath);
    // Only the current index moves, as with the arrow keys; clickFolder is not called, so OK must
    // read the tree's position.
    dialog.folderTree()->setCurrentIndex(dialog.folderModel()->index(gone.path()));
    dialog.on_right_clicked();
    QCOMPARE(QFileInfo(reported.at(0).at(0).toString()).absolutePath(), QDir(gone.path()).absolutePath());
}

void TestAnnotationSaveFolder::cancelReportsAnEmptyPath_data()
{
    QTest::addColumn<QString>("button");
    // The values are the object names by which the test finds the two buttons.
    QTest::newRow("cancel") << "cancel";
    QTest::newRow("title close") << "title_cancel";
}

void TestAnnotationSaveFolder::cancelReportsAnEmptyPath()
{
    QFETCH(QString, button);
    QTemporaryDir chosen;
    annotation_toolbar_save dialog;
    QSignalSpy reported(&dialog, &annotation_toolbar_save::saveFileFolderPath);
    dialog.show();
    clickFolder(dialog, chosen.path());
    dialog.findChild<QPushButton *>(button)->click();
    QVERIFY(dialog.isHidden());
    // Cancelling still reports once, so a receiver waiting for the path always gets an answer.
    QCOMPARE(reported.size(), 1);
    QVERIFY(reported.at(0).at(0).toString().isEmpty());
    // The click is remembered for the next OK.
    dialog.on_right_clicked();
    QCOMPARE(QFileInfo(reported.at(1).at(0).toString()).absolutePath(), QDir(chosen.path()).absolutePath());
}

void TestAnnotationSaveFolder::aFolderNotMadeIsNotReported()
{
    QTemporaryDir chosen;
    const QString gone = QDir(chosen.path()).filePath(QStringLiteral("gone"));
    QVERIFY(QDir().mkdir(gone));
    annotation_toolbar_save dialog;
    QSignalSpy reported(&dialog, &annotation_toolbar_save::saveFileFolderPath);
    // The click has to come while the folder exists, because a missing folder has no valid index.
    clickFolder(dialog, gone);
    // The folder goes away before OK: nothing can be made inside it.
    QVERIFY(QDir(gone).removeRecursively());
    dialog.on_right_clicked();
    QCOMPARE(reported.size(), 1);
    // A failed attempt looks the same to the receiver as a cancelled one: one report with an empty
    // path.
    QVERIFY(reported.at(0).at(0).toString().isEmpty());
    // The missing parent must not be created again on the way to making the new folder.
    QVERIFY(!QFileInfo::exists(gone));
}

TAMARO_TEST_MAIN(TestAnnotationSaveFolder)
#include "tst_annotationsavefolder.moc"
