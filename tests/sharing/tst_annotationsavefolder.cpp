#include "testenvironment.h"

#include <annotation_toolbar_save.h>
#include <filechooser.h>

#include <QDateTime>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestAnnotationSaveFolder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void folderNames_data();
    void folderNames();
    void chosenFolderGetsANewFolderInside();
    void cancelReportsAnEmptyPath();
};

void TestAnnotationSaveFolder::initTestCase()
{
    useTemporaryHome();
}

void TestAnnotationSaveFolder::folderNames_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("name");
    QTest::newRow("meeting name") << "Weekly sync"
                                  << "Weekly sync_标注图片_20240101093005";
    QTest::newRow("no name") << ""
                             << "_标注图片_20240101093005";
    QTest::newRow("separators") << "a/b\\c:d"
                                << "a_b_c_d_标注图片_20240101093005";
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

void TestAnnotationSaveFolder::chosenFolderGetsANewFolderInside()
{
    QTemporaryDir chosen;
    QVERIFY(chosen.isValid());
    FakeFileChooser chooser;
    chooser.folder = chosen.path();
    annotation_toolbar_save dialog;
    dialog.setFolderNamePrefix(QStringLiteral("../Weekly sync"));
    QSignalSpy reported(&dialog, &annotation_toolbar_save::saveFileFolderPath);
    dialog.showModal();
    QCOMPARE(reported.size(), 1);
    const QFileInfo made(reported.at(0).at(0).toString());
    QVERIFY(made.isDir());
    QCOMPARE(made.absoluteDir(), QDir(chosen.path()));
    QVERIFY(made.fileName().startsWith(QStringLiteral("_._Weekly sync_标注图片_")));
    QVERIFY(!dialog.isShown());
    QCOMPARE(chooser.requests.size(), 1);
    QCOMPARE(chooser.requests.at(0).kind, QStringLiteral("folder"));
}

void TestAnnotationSaveFolder::cancelReportsAnEmptyPath()
{
    FakeFileChooser chooser;
    annotation_toolbar_save dialog;
    QSignalSpy reported(&dialog, &annotation_toolbar_save::saveFileFolderPath);
    dialog.showModal();
    QCOMPARE(reported.size(), 1);
    QVERIFY(reported.at(0).at(0).toString().isEmpty());
}

TAMARO_TEST_GUILESS_MAIN(TestAnnotationSaveFolder)
#include "tst_annotationsavefolder.moc"
