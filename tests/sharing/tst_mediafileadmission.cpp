#include "testenvironment.h"

#include <mediafileadmission.h>

#include <QtTest>

class TestMediaFileAdmission : public QObject
{
    Q_OBJECT

private slots:
    void knownTypesStay_data();
    void knownTypesStay();
};

void TestMediaFileAdmission::knownTypesStay_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<int>("reason");
    QTest::newRow("all known") << QStringList{"/m/a.mp4", "/m/b.MP3"} << QStringList{"/m/a.mp4", "/m/b.MP3"}
                               << -1;
    QTest::newRow("one unknown") << QStringList{"/m/a.txt", "/m/b.wav"} << QStringList{"/m/b.wav"} << 2;
    QTest::newRow("none left") << QStringList{"/m/a", "/m/b.doc"} << QStringList{} << 2;
    QTest::newRow("empty") << QStringList{} << QStringList{} << -1;
}

void TestMediaFileAdmission::knownTypesStay()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, kept);
    QFETCH(int, reason);
    // The caller's value stays when nothing is dropped.
    int got = -1;
    QCOMPARE(filterUnsupportedMediaFiles(files, &got), kept);
    QCOMPARE(got, reason);
    QCOMPARE(filterUnsupportedMediaFiles(files, nullptr), kept);
}

TAMARO_TEST_APPLESS_MAIN(TestMediaFileAdmission)
#include "tst_mediafileadmission.moc"
