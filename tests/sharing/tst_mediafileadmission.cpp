/*
 * Checks which chosen files may be played as shared media. A fake engine is given a type and size
 * per path, then filterUnsupportedMediaFiles asks it about each file and returns those that pass,
 * in their order, with a number for why others were dropped. The fake also records its calls, so
 * the tests can see what was asked. One test uses an adaptor that was never started.
 */
#include "adaptorfixture.h"
#include "testenvironment.h"

#include <mediafileadmission.h>

#include <QtTest>

class TestMediaFileAdmission : public QObject, private AdaptorFixture
{
    Q_OBJECT

private slots:
    // Runs before every data row, so answers and recorded calls from one row never reach the next.
    void init() { startAdaptor(); }
    void cleanup() { stopAdaptor(); }
    void filesPassByTypeAndSize_data();
    void filesPassByTypeAndSize();
    void pathsTooLongForTheEngineAreNotMedia();
    void withoutAnEngineNothingPasses();

private:
    // Each answer reads "type width height".
    void answer(const QString &path, const QString &info)
    {
        const QStringList parts = info.split(' ');
        RookSDK::OvMediaFileInfo answer;
        answer.mediaType = parts.value(0).toInt();
        answer.width = parts.value(1).toInt();
        answer.height = parts.value(2).toInt();
        m_engine->mediaFileInfos.insert(path, answer);
    }
};

void TestMediaFileAdmission::filesPassByTypeAndSize_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("kept");
    // The reason is 1 for a picture that is too large and 2 for a file that is not usable media;
    // -1 shows that nothing was written.
    QTest::addColumn<int>("reason");
    const QString a = QStringLiteral("/m/a.mp4");
    const QString b = QStringLiteral("/m/b.mp3");
    const QString c = QStringLiteral("/m/会议 记录.mkv");
    QTest::newRow("empty") << QStringList{} << QStringList{} << QStringList{} << -1;
    QTest::newRow("1080p") << QStringList{a} << QStringList{"3 1920 1080"} << QStringList{a} << -1;
    // The limit is on the number of pixels, not on each side: 1080 x 1920 is as many as 1920 x
    // 1080. One more column gives 2074680 instead of 2073600 and fails.
    QTest::newRow("portrait 1080p") << QStringList{a} << QStringList{"3 1080 1920"} << QStringList{a} << -1;
    QTest::newRow("one column over") << QStringList{a} << QStringList{"3 1921 1080"} << QStringList{} << 1;
    QTest::newRow("audio") << QStringList{b} << QStringList{"1 0 0"} << QStringList{b} << -1;
    QTest::newRow("not media") << QStringList{a} << QStringList{"0 0 0"} << QStringList{} << 2;
    QTest::newRow("4k and audio") << QStringList{a, b} << QStringList{"3 3840 2160", "1 0 0"}
                                  << QStringList{b} << 1;
    // Each dropped file overwrites the reason, so the order of the files decides it: here 1 from
    // the first is replaced by 2 from the third.
    QTest::newRow("last reason wins")
        << QStringList{a, b, c} << QStringList{"3 3840 2160", "1 0 0", "0 0 0"} << QStringList{b} << 2;
    QTest::newRow("last reason wins, other order")
        << QStringList{c, a} << QStringList{"0 0 0", "3 3840 2160"} << QStringList{} << 1;
    // 65536 x 65536 is 2 to the power of 32, which would wrap to 0 in 32 bits and slip under the
    // limit.
    QTest::newRow("product beyond 32 bits")
        << QStringList{a} << QStringList{"3 65536 65536"} << QStringList{} << 1;
    // The two minus signs cancel out to 2073600, exactly the limit, so the sign of each side has
    // to be checked before the product.
    QTest::newRow("both sizes negative")
        << QStringList{a} << QStringList{"3 -1920 -1080"} << QStringList{} << 2;
    QTest::newRow("negative width") << QStringList{a} << QStringList{"3 -1 0"} << QStringList{} << 2;
    // Answers are stored by path, so two of them serve three files, and both copies of the first
    // path are dropped.
    QTest::newRow("same path twice, dropped")
        << QStringList{a, b, a} << QStringList{"0 0 0", "1 0 0"} << QStringList{b} << 2;
    QTest::newRow("same path twice, kept")
        << QStringList{a, a} << QStringList{"3 1280 720"} << QStringList{a, a} << -1;
    QTest::newRow("wide name") << QStringList{c} << QStringList{"3 1280 720"} << QStringList{c} << -1;
}

void TestMediaFileAdmission::filesPassByTypeAndSize()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, kept);
    QFETCH(int, reason);
    for (int i = 0; i < answers.size(); ++i)
        answer(files.at(i), answers.at(i));
    // The caller's value stays when nothing is dropped.
    int got = -1;
    QCOMPARE(filterUnsupportedMediaFiles(m_adaptor.get(), files, &got), kept);
    QCOMPARE(got, reason);
    // One question per chosen file, with the path as chosen.
    const QVector<FakeCall> calls = m_engine->callsNamed(QStringLiteral("getMediaFileType"));
    // A path chosen twice is asked about twice; answers are not remembered between files.
    QCOMPARE(calls.size(), files.size());
    for (int i = 0; i < files.size(); ++i)
        QCOMPARE(calls.at(i).args.value(0).toString(), files.at(i));
    // The reason is optional: a null pointer must give the same list.
    QCOMPARE(filterUnsupportedMediaFiles(m_adaptor.get(), files, nullptr), kept);
}

void TestMediaFileAdmission::pathsTooLongForTheEngineAreNotMedia()
{
    // This answer serves paths without an entry of their own. It would let both files pass, so
    // only the length can drop the second one.
    m_engine->mediaFileInfo.mediaType = RookSDK::OvMediaFileType_Video;
    m_engine->mediaFileInfo.width = 1280;
    m_engine->mediaFileInfo.height = 720;
    // 1023 units leave room for the terminator; 1024 do not.
    const QString fits = QLatin1Char('/') + QString(1018, QLatin1Char('x')) + QStringLiteral(".mp4");
    const QString tooLong = fits + QLatin1Char('4');
    QCOMPARE(fits.size(), 1023);
    int reason = 0;
    QCOMPARE(filterUnsupportedMediaFiles(m_adaptor.get(), {fits, tooLong}, &reason), QStringList{fits});
    QCOMPARE(reason, 2);
    // The long path is dropped before the engine is asked, so only the path that fits shows up in
    // the calls.
    QCOMPARE(m_engine->callsNamed(QStringLiteral("getMediaFileType")).size(), 1);
}

void TestMediaFileAdmission::withoutAnEngineNothingPasses()
{
    // This adaptor is separate from the one made in init and has no engine running, so both files
    // are dropped with reason 2.
    const std::unique_ptr<RookSdkAdaptor> idle = RookSdkAdaptorTestAccess::create();
    int reason = 0;
    QCOMPARE(filterUnsupportedMediaFiles(idle.get(), {"/m/a.mp4", "/m/b.mp3"}, &reason), QStringList{});
    QCOMPARE(reason, 2);
}

TAMARO_TEST_GUILESS_MAIN(TestMediaFileAdmission)
#include "tst_mediafileadmission.moc"
