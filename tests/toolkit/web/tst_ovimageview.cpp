// The picture view through the engine: fake engine, real adaptor, the download presenter and the view.
// Cache hits and misses, broken cache files, results for other or older addresses, the fallback, the
// circle crop and the settling signal of every request.

#include "adaptorfixture.h"
#include "ovimagedownloadpresenter.h"
#include "testenvironment.h"

#include <ovimageview.h>
#include <rooksdkadaptor.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QtTest>

using namespace RookSDK;

namespace {
const QString avatarUrl = QStringLiteral("https://demo.example/avatars/ann.png");

// Makes a solid red picture, so that the crop tests can tell picture pixels from transparent ones
// by colour. Returns false when the file cannot be written.
bool writePicture(const QString &path, const QSize &size = QSize(8, 8))
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::red);
    return image.save(path, "PNG");
}

// Empty input counts as success: opening creates the file, and writing nothing returns 0, which
// equals the size. The zero size cache case depends on that.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The length is passed along with the UTF-8 bytes, so the text does not rely on a terminating
// zero.
OvString imageViewText(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    return OvString(bytes.constData(), std::size_t(bytes.size()));
}
} // namespace

// The tests share one pattern: build a view on the presenter, spy on its settling signal, call
// setUrl, then play the engine's answer with finishDownload. The numbers compared with state() are
// 0 while a request is waiting, 1 once a picture is shown and 2 for the fallback.
class TestOvImageView : public QObject, private AdaptorFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void missDownloadsAndTheNextViewHitsTheCache();
    void brokenCacheFilesAreDownloadedAgain_data();
    void brokenCacheFilesAreDownloadedAgain();
    void resultsForOtherAddressesAreIgnored();
    void viewsOfOnePictureShareOneDownload();
    void failedDownloadShowsTheFallback();
    void emptyAddressSettlesAtOnce();
    void localPicturesSettleEverywhere_data();
    void localPicturesSettleEverywhere();
    void firstFallbackStays();
    void circleCropUsesTheLongerSide();
    void circleCropFillsTheCircleWithAScaledScreensGrab();
    void contactPictureBecomesTheTextAvatar();

private:
    // Plays one download result through the engine's callbacks. The tests use status 2 together
    // with a file that exists for a finished download, and status 5 with an empty path for a
    // failed one. It does not create the file, so a test must put it in place first.
    void finishDownload(int status, const QString &path, const QString &url, bool fromWorker = false);

    std::unique_ptr<OvImageDownloadPresenter> presenter;
    // Source picture written once for the whole run. Tests copy it or load it in place and must
    // leave it unchanged for the ones that follow.
    QString picturePath;
};

void TestOvImageView::initTestCase()
{
    useTemporaryHome();
    picturePath = QDir::temp().filePath(QStringLiteral("ovimageview-source.png"));
    QVERIFY(writePicture(picturePath));
}

void TestOvImageView::init()
{
    startAdaptor();
    presenter = std::make_unique<OvImageDownloadPresenter>(m_adaptor.get());
}

void TestOvImageView::cleanup()
{
    // The presenter holds the adaptor's raw pointer and therefore goes first.
    presenter.reset();
    stopAdaptor();
    // Most tests use the same address and so the same cache file. Without this removal, a picture
    // left by one test would turn the next test's expected miss into a hit, and QFile::copy would
    // fail because it does not overwrite an existing target.
    QDir(OvImageView().cacheFolder()).removeRecursively();
}

void TestOvImageView::finishDownload(int status, const QString &path, const QString &url, bool fromWorker)
{
    // The lambda captures by value, so it keeps its own copies of the texts when the step is
    // played on another thread.
    const QVector<FakeRookSdk::Step> steps{[=](IRookSDKCallbacks &callbacks) {
        OvDownloadStatusInfo info;
        info.status = status;
        info.filePath = imageViewText(path);
        info.url = imageViewText(url);
        callbacks.onDownloadStatusChanged(info);
    }};
    // A result from the worker thread reaches the view later, so those callers wait with
    // QTRY_COMPARE. After a plain play the tests compare at once, without running the event loop.
    if (fromWorker)
        m_engine->playOnWorkerThread(steps);
    else
        m_engine->play(steps);
}

void TestOvImageView::missDownloadsAndTheNextViewHitsTheCache()
{
    OvImageView view(nullptr, presenter.get());
    QSignalSpy settled(&view, &OvImageView::sigImageLoadFinished);
    view.setUrl(avatarUrl);
    QCOMPARE(view.state(), 0);
    // A miss must not settle the view yet: the signal belongs to the answer, not to the request.
    QCOMPARE(settled.count(), 0);
    const QVector<FakeCall> downloads = m_engine->callsNamed(QStringLiteral("downloadFile"));
    QCOMPARE(downloads.size(), 1);
    QCOMPARE(downloads.at(0).args.at(0).toByteArray(), avatarUrl.toUtf8());

    // The engine writes the file under the MD5 name and reports from its own thread.
    const QString cached = view.cachePath(avatarUrl);
    // The file has to be in place before the result is reported, because the view loads it from
    // there when the result arrives.
    QVERIFY(QFile::copy(picturePath, cached));
    finishDownload(2, cached, avatarUrl, true);
    QTRY_COMPARE(settled.count(), 1);
    QCOMPARE(view.state(), 1);
    QVERIFY(!view.currentPicture().isNull());

    OvImageView again(nullptr, presenter.get());
    QSignalSpy againSettled(&again, &OvImageView::sigImageLoadFinished);
    again.setUrl(avatarUrl);
    // A hit settles inside setUrl, so no waiting is needed here. The download count below stays at
    // 1, which shows that the second view did not ask the engine again.
    QCOMPARE(againSettled.count(), 1);
    QCOMPARE(again.state(), 1);
    QCOMPARE(m_engine->callsNamed(QStringLiteral("downloadFile")).size(), 1);
}

void TestOvImageView::brokenCacheFilesAreDownloadedAgain_data()
{
    QTest::addColumn<QByteArray>("content");
    // Two kinds of broken file: one with nothing in it, and one with content that cannot be
    // decoded as a picture, such as an error page saved under the picture's name.
    QTest::newRow("zero size") << QByteArray();
    QTest::newRow("not a picture") << QByteArray("<html>502 Bad Gateway</html>");
}

void TestOvImageView::brokenCacheFilesAreDownloadedAgain()
{
    QFETCH(QByteArray, content);
    OvImageView view(nullptr, presenter.get());
    QSignalSpy settled(&view, &OvImageView::sigImageLoadFinished);
    const QString cached = view.cachePath(avatarUrl);
    // The broken file must be there before setUrl, which is when the cache is looked up.
    QVERIFY(writeBytes(cached, content));
    view.setUrl(avatarUrl);
    QCOMPARE(m_engine->callsNamed(QStringLiteral("downloadFile")).size(), 1);
    QCOMPARE(settled.count(), 0);
    // Removal is checked for the undecodable file only; for the empty one the test asks just for
    // the new download.
    if (!content.isEmpty())
        QVERIFY(!QFile::exists(cached));
}

void TestOvImageView::resultsForOtherAddressesAreIgnored()
{
    OvImageView view(nullptr, presenter.get());
    QSignalSpy settled(&view, &OvImageView::sigImageLoadFinished);
    const QString older = QStringLiteral("https://demo.example/avatars/old.png");
    // The second setUrl replaces the first while its download is still open, so from here on only
    // a result for avatarUrl may settle the view.
    view.setUrl(older);
    view.setUrl(avatarUrl);
    const QString cached = view.cachePath(older);
    QVERIFY(QFile::copy(picturePath, cached));
    // This result is successful and its file is a valid picture, so the address alone has to be
    // the reason for ignoring it. The next one carries an address that this view never asked for.
    finishDownload(2, cached, older);
    finishDownload(2, cached, QStringLiteral("https://demo.example/avatars/bob.png"));
    QCOMPARE(settled.count(), 0);
    QCOMPARE(view.state(), 0);
    // Another view's download of the same address settles this one as well.
    const QString current = view.cachePath(avatarUrl);
    QVERIFY(QFile::copy(picturePath, current));
    finishDownload(2, current, avatarUrl);
    QCOMPARE(settled.count(), 1);
    QCOMPARE(view.state(), 1);
}

// Two views of one address wait for one download: a second would rewrite the file while the first
// view reads it. Once answered, the address may be asked for again.
void TestOvImageView::viewsOfOnePictureShareOneDownload()
{
    OvImageView first(nullptr, presenter.get());
    OvImageView second(nullptr, presenter.get());
    QSignalSpy firstSettled(&first, &OvImageView::sigImageLoadFinished);
    QSignalSpy secondSettled(&second, &OvImageView::sigImageLoadFinished);
    first.setUrl(avatarUrl);
    second.setUrl(avatarUrl);
    // The second request joins the open one. The single answer below must then settle both views,
    // each exactly once.
    QCOMPARE(m_engine->callsNamed(QStringLiteral("downloadFile")).size(), 1);
    const QString cached = first.cachePath(avatarUrl);
    QVERIFY(QFile::copy(picturePath, cached));
    finishDownload(2, cached, avatarUrl, true);
    QTRY_COMPARE(firstSettled.count(), 1);
    QTRY_COMPARE(secondSettled.count(), 1);
    QCOMPARE(first.state(), 1);
    QCOMPARE(second.state(), 1);

    // With the cached file gone the next view has to miss. The count rising from 1 to 2 shows that
    // the answered address is no longer held as pending; if it were, this view would wait for an
    // answer that never comes.
    QVERIFY(QFile::remove(cached));
    OvImageView later(nullptr, presenter.get());
    later.setUrl(avatarUrl);
    QCOMPARE(m_engine->callsNamed(QStringLiteral("downloadFile")).size(), 2);
}

void TestOvImageView::failedDownloadShowsTheFallback()
{
    OvImageView view(nullptr, presenter.get());
    QSignalSpy settled(&view, &OvImageView::sigImageLoadFinished);
    view.setUrl(avatarUrl);
    // A failure settles the request too, so code waiting for the signal is not left hanging; only
    // the state tells it apart from a success.
    finishDownload(5, QString(), avatarUrl);
    QCOMPARE(settled.count(), 1);
    QCOMPARE(view.state(), 2);
}

void TestOvImageView::emptyAddressSettlesAtOnce()
{
    OvImageView view(nullptr, presenter.get());
    QSignalSpy settled(&view, &OvImageView::sigImageLoadFinished);
    // With nothing to download, the signal comes within setUrl itself and the view falls back to
    // the text avatar.
    view.setUrl(QString());
    QCOMPARE(settled.count(), 1);
    QCOMPARE(view.state(), 2);
    QVERIFY(view.showsTextAvatar());
    QVERIFY(m_engine->callsNamed(QStringLiteral("downloadFile")).isEmpty());
}

void TestOvImageView::localPicturesSettleEverywhere_data()
{
    // The same picture is loaded from its temporary place and from an ovprofile folder under the
    // working directory. Both have to settle exactly once, without an engine result.
    QTest::addColumn<bool>("inProfileFolder");
    QTest::newRow("any folder") << false;
    QTest::newRow("profile folder") << true;
}

void TestOvImageView::localPicturesSettleEverywhere()
{
    QFETCH(bool, inProfileFolder);
    QString path = picturePath;
    if (inProfileFolder) {
        const QString folder = QDir::current().filePath(QStringLiteral("ovprofile"));
        QVERIFY(QDir().mkpath(folder));
        path = QDir(folder).filePath(QStringLiteral("me.png"));
        // QFile::copy refuses to overwrite. A run that failed a check returns before the removal
        // at the end, so an older copy may still be here.
        QFile::remove(path);
        QVERIFY(QFile::copy(picturePath, path));
    }
    OvImageView view(nullptr, presenter.get());
    QSignalSpy settled(&view, &OvImageView::sigImageLoadFinished);
    // Native separators are backslashes on Windows, so the view has to recognise that form as a
    // local file as well.
    view.setUrl(QDir::toNativeSeparators(path));
    QCOMPARE(settled.count(), 1);
    QCOMPARE(view.state(), 1);
    if (inProfileFolder)
        QDir(QFileInfo(path).absolutePath()).removeRecursively();
}

void TestOvImageView::firstFallbackStays()
{
    OvImageView view(nullptr, presenter.get());
    view.setFailedPixmap(QStringLiteral(":/res/first.png"));
    // The second call must have no effect: the first fallback path wins.
    view.setFailedPixmap(QStringLiteral(":/res/second.png"));
    QCOMPARE(view.fallbackPath(), QStringLiteral(":/res/first.png"));
}

void TestOvImageView::circleCropUsesTheLongerSide()
{
    OvImageView view(nullptr, presenter.get());
    view.enableCircleCrop();
    // Crop and size are set before the address, because a local picture is loaded and cropped
    // within setUrl. For 40 by 60 the longer side gives a 60 by 60 result, to which the 8 by 8
    // source is scaled up.
    view.resize(40, 60);
    view.setUrl(picturePath);
    QCOMPARE(view.currentPicture().size(), QSize(60, 60));
    const QImage picture = view.currentPicture().toImage();
    // The corner lies outside the circle and must be fully transparent, while the centre at (30,
    // 30) keeps the picture's colour.
    QCOMPARE(qAlpha(picture.pixel(0, 0)), 0);
    QCOMPARE(picture.pixelColor(30, 30), QColor(Qt::red));
}

// The avatar editor's preview takes a grab of its crop area, which carries the screen's pixel ratio.
void TestOvImageView::circleCropFillsTheCircleWithAScaledScreensGrab()
{
    OvImageView view(nullptr, presenter.get());
    view.enableCircleCrop();
    view.resize(60, 60);
    QPixmap grabbed(80, 80);
    grabbed.fill(Qt::red);
    // At ratio 2 the 80 by 80 pixels count as only 40 by 40 in logical units. If the ratio were
    // carried into the crop, a picture scaled to 60 pixels would be drawn 30 wide and leave the
    // right and lower parts of the circle empty.
    grabbed.setDevicePixelRatio(2);
    view.setSucceedPixmap(grabbed);
    const QImage picture = view.currentPicture().toImage();
    QCOMPARE(picture.size(), QSize(60, 60));
    // The points (55, 30), (30, 55) and (5, 30) lie 25 from the centre, inside the radius of 30.
    // The first two would be missed by a picture covering only the upper left quarter.
    for (const QPoint &at : {QPoint(30, 30), QPoint(55, 30), QPoint(30, 55), QPoint(5, 30)})
        QCOMPARE(picture.pixelColor(at), QColor(Qt::red));
    // (59, 59) is about 41 from the centre, so it lies outside the circle.
    QCOMPARE(qAlpha(picture.pixel(59, 59)), 0);
}

void TestOvImageView::contactPictureBecomesTheTextAvatar()
{
    // The enterprise configuration's avatar mode 0 (the engine's default record) asks for text avatars.
    OvImageView view(nullptr, presenter.get());
    QSignalSpy settled(&view, &OvImageView::sigImageLoadFinished);
    view.setDisplayName(QStringLiteral("陈晨"));
    view.setImageSize(QSize(40, 40));
    // This resource path is treated as a request for an avatar and not as a picture to show, so it
    // settles at once and needs no download.
    view.setUrl(QStringLiteral(":/res/meeting/contact_big.svg"));
    QCOMPARE(settled.count(), 1);
    QVERIFY(view.showsTextAvatar());
    QCOMPARE(view.size(), QSize(40, 40));
    QVERIFY(m_engine->callsNamed(QStringLiteral("downloadFile")).isEmpty());
    // The avatar is drawn inside the circle only; the corner keeps the background.
    const QImage picture = view.grab().toImage();
    // In the 40 by 40 view the circle has its centre at (20, 20) and a radius of 20. The point
    // (20, 3) is 17 away and so inside, while (0, 0) is about 28 away and outside.
    QVERIFY(picture.pixel(20, 3) != picture.pixel(0, 0));
}

TAMARO_TEST_MAIN(TestOvImageView)
#include "tst_ovimageview.moc"
