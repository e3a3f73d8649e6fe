/*
 * Checks how OvAvatarCache finds a picture for a participant or a call record, using a fake engine
 * that records the calls it gets. Answers come back when a test emits a signal of the shared
 * RookSdkAdaptor, and the cache then reports with sigAvatarCacheFinished. Downloaded pictures pass
 * through the image folder, so a test writes the file before it emits the result. The folder, the
 * engine and the adaptor outlive a single test, so init() empties the folder, builds a new cache
 * and clears the recorded calls. Other tests call the static naming and drawing functions
 * directly.
 */
#include "edition.h"
#include "fakerooksdk.h"
#include "ovavatarcache.h"
#include "rooksdkadaptor.h"
#include "servicestestaccess.h"
#include "testenvironment.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QResource>
#include <QtTest>

#include <memory>

namespace {

const QColor kThemeB1(0x2e, 0x6b, 0xf5);

QColor testTheme(const QString &tag)
{
    return tag == QLatin1String("B1") ? kThemeB1 : QColor();
}

// The name is the MD5 of the URL's UTF-8 bytes as 32 lower-case hex digits, with no file
// extension. It must agree with the cache's own naming, or the pictures stored here would not be
// found.
QString digestOf(const QString &url)
{
    return QString::fromLatin1(QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Md5).toHex());
}

QString cacheFileOf(const QString &url)
{
    return imagesDir() + QLatin1Char('/') + digestOf(url);
}

// What the engine does for a download: the picture lands in the image folder under the URL's digest.
void storePicture(const QString &url, const QColor &colour)
{
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(colour);
    // The format is named because save() cannot guess it from a name without an extension. BMP
    // loses no colour, so exact pixel checks hold. A failing QVERIFY returns from this helper
    // only, and the calling test goes on.
    QVERIFY(picture.save(cacheFileOf(url), "BMP"));
}

RookSDK::OvCallableInfo participant(const char *callUri, const char *pictureUrl)
{
    RookSDK::OvCallableInfo info;
    info.callUri = callUri;
    info.pictureUrl = pictureUrl;
    return info;
}

// Status 2 is used below for a finished download, which makes the cache report, and 3 for a failed
// one, which does not.
RookSDK::OvDownloadStatusInfo download(const QString &url, int status)
{
    RookSDK::OvDownloadStatusInfo info;
    info.status = status;
    info.url = url.toUtf8().constData();
    return info;
}

OvCallRecord record(const QString &number, const QString &deviceType, const QString &picture)
{
    OvCallRecord model;
    model.number = number;
    model.deviceType = deviceType;
    model.picture = picture;
    return model;
}

int whitePixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == Qt::white)
                ++count;
        }
    }
    return count;
}

} // namespace

class TestOvAvatarCache : public QObject
{
    Q_OBJECT

private slots:
    // initTestCase() runs once; init() and cleanup() run around each test and also around each
    // data row.
    void initTestCase();
    void init();
    void cleanup();

    void participantIsQueriedOnce();
    void emptyCallUriIsNotQueried();
    void placeholderForCallUri_data();
    void placeholderForCallUri();
    void deviceAvatarKeepsTheQueryPending();
    void clearForgetsTheParticipants();
    void placeholderAvatarPath_data();
    void placeholderAvatarPath();
    void homePlaceholders_data();
    void homePlaceholders();
    void everyPlaceholderIsInTheMeetingKitBundle_data();
    void everyPlaceholderIsInTheMeetingKitBundle();
    void downloadedAvatarIsConvertedOnce();
    void avatarOnDiskIsNotDownloadedAgain();
    void failedDownloadIsNotRetried();
    void resultOfAnotherDownloadIsIgnored();
    void invalidUrlIsNotDownloaded();
    void recordsWithoutAPictureGetThePlaceholder_data();
    void recordsWithoutAPictureGetThePlaceholder();
    void avatarInitials_data();
    void avatarInitials();
    void textAvatar_data();
    void textAvatar();
    void cutCorners_data();
    void cutCorners();

private:
    FakeRookSdk engine;
    std::unique_ptr<OvAvatarCache> cache;
};

void TestOvAvatarCache::initTestCase()
{
    // Has to come before the first init(), which deletes the files in imagesDir().
    useTemporaryHome();
    useTestEngine(engine);
    // The lookup is set on the class, not on one cache, so it also serves the static
    // makeTextAvatar().
    OvAvatarCache::setThemeColorLookup(&testTheme);
    // The pictures in this bundle can be loaded only once it is registered. If that fails, Qt Test
    // does not run the tests at all.
    QVERIFY(QResource::registerResource(qEnvironmentVariable("TAMARO_BIN_DIR") + "/OvMeetingkit.rcc"));
}

void TestOvAvatarCache::init()
{
    QDir images(imagesDir());
    // entryList() returns a list of its own, so files can be removed during the loop. The _png
    // copies go too, which keeps a picture of one test from answering in the next.
    for (const QString &name : images.entryList(QDir::Files))
        images.remove(name);
    cache = OvAvatarCacheTestAccess::create();
    // Cleared last, so that a call recorded while the cache was built is not counted by a test.
    engine.clearCalls();
}

void TestOvAvatarCache::cleanup()
{
    // Ends the old cache before init() builds the next one; the assignment there would otherwise
    // create the new cache while the old one is still alive.
    cache.reset();
}

void TestOvAvatarCache::participantIsQueriedOnce()
{
    cache->cache(QStringLiteral("600200@SOFT"));
    cache->cache(QStringLiteral("600200@SOFT"));
    const QVector<FakeCall> queries = engine.callsNamed(QStringLiteral("queryParticipantInfo"));
    QCOMPARE(queries.size(), 1);
    QCOMPARE(queries[0].args, QVariantList{QByteArray("600200@SOFT")});
}

void TestOvAvatarCache::emptyCallUriIsNotQueried()
{
    cache->cache(QString());
    QVERIFY(engine.callsNamed(QStringLiteral("queryParticipantInfo")).isEmpty());
    QCOMPARE(cache->placeholderForCallUri(QString()), QString());
}

void TestOvAvatarCache::placeholderForCallUri_data()
{
    QTest::addColumn<QString>("callUri");
    QTest::addColumn<bool>("queried");
    QTest::addColumn<QByteArray>("answeredAvatar"); // null: no answer yet
    QTest::addColumn<QString>("placeholder");
    // A URI never passed to cache() gives an empty string, not a placeholder, so a caller can tell
    // the two cases apart.
    QTest::newRow("never queried") << "600200@SOFT" << false << QByteArray() << QString();
    QTest::newRow("telephone number, query pending")
        << "13800000000@PSTN" << true << QByteArray() << ":/res/meeting/meeting_avatar_pstn.svg";
    QTest::newRow("answer with an avatar")
        << "600200@SOFT" << true << QByteArray("https://img.example.invalid/a.png")
        << "https://img.example.invalid/a.png";
    // QByteArray("") is empty but not null, so an answer is sent for this row, while QByteArray()
    // in the pending rows sends none.
    QTest::newRow("answer without an avatar")
        << "600300@H323" << true << QByteArray("") << ":/res/meeting/meeting_avatar_323.svg";
    QTest::newRow("unknown device type")
        << "600400@WATCH" << true << QByteArray() << ":/res/meeting/contact_big.svg";
}

void TestOvAvatarCache::placeholderForCallUri()
{
    QFETCH(QString, callUri);
    QFETCH(bool, queried);
    QFETCH(QByteArray, answeredAvatar);
    QFETCH(QString, placeholder);
    QSignalSpy finished(cache.get(), &OvAvatarCache::sigAvatarCacheFinished);
    if (queried)
        cache->cache(callUri);
    if (!answeredAvatar.isNull()) {
        // The finished signal is checked straight after the emit without running an event loop, so
        // the cache must handle the answer within the emit itself.
        emit RookSdkAdaptor::getInstance()->sigGetParticipantInfo(
            participant(callUri.toUtf8().constData(), answeredAvatar.constData()));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toString(), callUri);
    }
    QCOMPARE(cache->placeholderForCallUri(callUri), placeholder);
}

// An answer whose URL has deviceavatars in its path is passed over: no finished signal follows,
// and the placeholder still comes from the type TALON. In the table above, a plain URL replaces
// the placeholder.
void TestOvAvatarCache::deviceAvatarKeepsTheQueryPending()
{
    QSignalSpy finished(cache.get(), &OvAvatarCache::sigAvatarCacheFinished);
    cache->cache(QStringLiteral("700100@TALON"));
    emit RookSdkAdaptor::getInstance()->sigGetParticipantInfo(
        participant("700100@TALON", "https://img.example.invalid/deviceavatars/talon.png"));
    QCOMPARE(finished.count(), 0);
    QCOMPARE(cache->placeholderForCallUri(QStringLiteral("700100@TALON")),
             QStringLiteral(":/res/meeting/meeting_avatar_me.svg"));
}

void TestOvAvatarCache::clearForgetsTheParticipants()
{
    cache->cache(QStringLiteral("600200@SOFT"));
    cache->clear();
    QCOMPARE(cache->placeholderForCallUri(QStringLiteral("600200@SOFT")), QString());
    cache->cache(QStringLiteral("600200@SOFT"));
    // One query before clear() and one after it make two; if the participant were still known, the
    // second cache() would add none, as in participantIsQueriedOnce().
    QCOMPARE(engine.callsNamed(QStringLiteral("queryParticipantInfo")).size(), 2);
}

void TestOvAvatarCache::placeholderAvatarPath_data()
{
    QTest::addColumn<QString>("deviceType");
    QTest::addColumn<QString>("path");
    const QString contact = QStringLiteral(":/res/meeting/contact_big.svg");
    QTest::newRow("SOFT") << "SOFT" << contact;
    QTest::newRow("DESK") << "DESK" << contact;
    QTest::newRow("unlisted") << "APP" << contact;
    QTest::newRow("empty") << "" << contact;
    QTest::newRow("TALON") << "TALON"
                           << ":/res/meeting/meeting_avatar_me.svg";
    QTest::newRow("ORVIN") << "ORVIN"
                           << ":/res/meeting/meeting_avatar_me20.svg";
    QTest::newRow("H323") << "H323"
                          << ":/res/meeting/meeting_avatar_323.svg";
    QTest::newRow("HARD") << "HARD"
                          << ":/res/meeting/meeting_avatar_ne.svg";
    QTest::newRow("ROOK") << "ROOK"
                          << ":/res/meeting/meeting_avatar_ne.svg";
    QTest::newRow("CONFERENCE") << "CONFERENCE"
                                << ":/res/meeting/cloud_big.svg";
    QTest::newRow("CONFNO") << "CONFNO"
                            << ":/res/meeting/cloud_big.svg";
    QTest::newRow("PSTN") << "PSTN"
                          << ":/res/meeting/meeting_avatar_pstn.svg";
    QTest::newRow("TEL") << "TEL"
                         << ":/res/meeting/meeting_avatar_pstn.svg";
    QTest::newRow("PSTNGW") << "PSTNGW"
                            << ":/res/meeting/meeting_avatar_pstn.svg";
    QTest::newRow("KADU") << "KADU"
                          << ":/res/meeting/meeting_avatar_monitor.svg";
    // The match is case-sensitive: TALON gets its own picture, talon the contact one.
    QTest::newRow("lower case is unlisted") << "talon" << contact;
}

void TestOvAvatarCache::placeholderAvatarPath()
{
    QFETCH(QString, deviceType);
    QFETCH(QString, path);
    QCOMPARE(OvAvatarCache::placeholderAvatarPath(deviceType), path);
}

void TestOvAvatarCache::homePlaceholders_data()
{
    QTest::addColumn<QString>("deviceType");
    QTest::addColumn<QString>("newStyle");
    QTest::addColumn<QString>("oldStyle");
    QTest::newRow("SOFT") << "SOFT"
                          << ":/res/home/new_contact_big.svg"
                          << ":/res/home/contact_big.png";
    QTest::newRow("TALON") << "TALON"
                           << ":/res/home/new_meeting_avatar_me.svg"
                           << ":/res/home/meeting_avatar_me.png";
    QTest::newRow("ORVIN") << "ORVIN"
                           << ":/res/home/new_meeting_avatar_me20.svg"
                           << ":/res/home/meeting_avatar_me20.png";
    QTest::newRow("H323") << "H323"
                          << ":/res/home/new_meeting_avatar_323.svg"
                          << ":/res/home/meeting_avatar_323.png";
    QTest::newRow("ROOK") << "ROOK"
                          << ":/res/home/new_meeting_avatar_ne.svg"
                          << ":/res/home/meeting_avatar_ne.png";
    QTest::newRow("CONFNO") << "CONFNO"
                            << ":/res/home/new_cloud_big.svg"
                            << ":/res/meeting/cloud_big.png";
    // PSTN and KADU have pictures of their own in the meeting table above, but both home styles
    // give them the contact picture.
    QTest::newRow("PSTN as unlisted") << "PSTN"
                                      << ":/res/home/new_contact_big.svg"
                                      << ":/res/home/contact_big.png";
    QTest::newRow("KADU as unlisted") << "KADU"
                                      << ":/res/home/new_contact_big.svg"
                                      << ":/res/home/contact_big.png";
}

void TestOvAvatarCache::homePlaceholders()
{
    QFETCH(QString, deviceType);
    QFETCH(QString, newStyle);
    QFETCH(QString, oldStyle);
    QCOMPARE(OvAvatarCacheTestAccess::homePlaceholderPath(deviceType, true), newStyle);
    QCOMPARE(OvAvatarCacheTestAccess::homePlaceholderPath(deviceType, false), oldStyle);
}

void TestOvAvatarCache::everyPlaceholderIsInTheMeetingKitBundle_data()
{
    QTest::addColumn<QString>("path");
    // Eight types times three styles give 24 rows. The types left out share a picture with a
    // listed one in the meeting table, such as TEL with PSTN and CONFNO with CONFERENCE.
    const QStringList types{"SOFT", "TALON", "ORVIN", "H323", "HARD", "CONFERENCE", "PSTN", "KADU"};
    for (const QString &type : types) {
        QTest::addRow("meeting %s", qPrintable(type)) << OvAvatarCache::placeholderAvatarPath(type);
        QTest::addRow("home %s", qPrintable(type))
            << OvAvatarCacheTestAccess::homePlaceholderPath(type, true);
        QTest::addRow("older home %s", qPrintable(type))
            << OvAvatarCacheTestAccess::homePlaceholderPath(type, false);
    }
}

void TestOvAvatarCache::everyPlaceholderIsInTheMeetingKitBundle()
{
    QFETCH(QString, path);
    // A null image means that the path is missing or its content cannot be decoded; for the .svg
    // paths, decoding also needs Qt's SVG image plugin.
    QVERIFY2(!QImage(path).isNull(), qPrintable(path));
}

void TestOvAvatarCache::downloadedAvatarIsConvertedOnce()
{
    const QString url = QStringLiteral("https://img.example.invalid/avatars/600200.jpg");
    QSignalSpy finished(cache.get(), &OvAvatarCache::sigAvatarCacheFinished);
    cache->cacheFromAvatarURL(url);
    cache->cacheFromAvatarURL(url);
    const QVector<FakeCall> downloads = engine.callsNamed(QStringLiteral("downloadFile"));
    QCOMPARE(downloads.size(), 1);
    QCOMPARE(downloads[0].args.at(0).toByteArray(), url.toUtf8());

    const OvCallRecord model = record(QStringLiteral("600200"), QStringLiteral("SOFT"), url);
    // Until the result arrives, the record gets the placeholder of its device type; true selects
    // the new home style in both calls.
    QCOMPARE(cache->getAvatar(model, true),
             QImage(OvAvatarCacheTestAccess::homePlaceholderPath("SOFT", true)));

    // The file is written before the signal, because the cache may read it as soon as the result
    // is reported.
    storePicture(url, Qt::blue);
    emit RookSdkAdaptor::getInstance()->sigDownloadResult(download(url, 2));
    QCOMPARE(finished.count(), 1);
    // For a download the signal carries the URL, whereas for a participant's answer it carries the
    // call URI.
    QCOMPARE(finished.at(0).at(0).toString(), url);

    const QImage first = cache->getAvatar(model, true);
    // The picture keeps its own 8 x 8 size. The file holds BMP data for a .jpg URL, so it has to
    // be recognised by its content.
    QCOMPARE(first.size(), QSize(8, 8));
    QCOMPARE(first.pixelColor(4, 4), QColor(Qt::blue));
    QVERIFY(QFile::exists(cacheFileOf(url) + QStringLiteral("_png")));

    // A later picture under the same name is not converted again: the PNG copy answers.
    storePicture(url, Qt::red);
    QCOMPARE(cache->getAvatar(model, true).pixelColor(4, 4), QColor(Qt::blue));
}

void TestOvAvatarCache::avatarOnDiskIsNotDownloadedAgain()
{
    const QString url = QStringLiteral("https://img.example.invalid/avatars/earlier-run.png");
    // The picture is there before the new cache hears of the URL, so the file alone must be
    // enough: no download and no result signal come first.
    storePicture(url, Qt::green);
    cache->cacheFromAvatarURL(url);
    QVERIFY(engine.callsNamed(QStringLiteral("downloadFile")).isEmpty());
    const QImage avatar =
        cache->getAvatar(record(QStringLiteral("600201"), QStringLiteral("SOFT"), url), false);
    QCOMPARE(avatar.pixelColor(0, 0), QColor(Qt::green));
}

void TestOvAvatarCache::failedDownloadIsNotRetried()
{
    const QString url = QStringLiteral("https://img.example.invalid/avatars/broken.png");
    QSignalSpy finished(cache.get(), &OvAvatarCache::sigAvatarCacheFinished);
    cache->cacheFromAvatarURL(url);
    emit RookSdkAdaptor::getInstance()->sigDownloadResult(download(url, 3));
    QCOMPARE(finished.count(), 0);
    cache->cacheFromAvatarURL(url);
    QCOMPARE(engine.callsNamed(QStringLiteral("downloadFile")).size(), 1);

    // Even a file that turns up later is not shown while the download counts as running.
    storePicture(url, Qt::blue);
    const OvCallRecord model = record(QStringLiteral("600202"), QStringLiteral("CONFERENCE"), url);
    QCOMPARE(cache->getAvatar(model, false), QImage(QStringLiteral(":/res/meeting/cloud_big.png")));
}

void TestOvAvatarCache::resultOfAnotherDownloadIsIgnored()
{
    QSignalSpy finished(cache.get(), &OvAvatarCache::sigAvatarCacheFinished);
    // The adaptor is shared, so a cache also hears results of downloads it did not ask for; even a
    // successful status must not make it report one.
    emit RookSdkAdaptor::getInstance()->sigDownloadResult(
        download(QStringLiteral("https://img.example.invalid/other.png"), 2));
    QCOMPARE(finished.count(), 0);
}

void TestOvAvatarCache::invalidUrlIsNotDownloaded()
{
    // The [ opens an IPv6 address that is never closed, so QUrl treats the URL as invalid.
    cache->cacheFromAvatarURL(QStringLiteral("http://[not a host/avatar.png"));
    QVERIFY(engine.callsNamed(QStringLiteral("downloadFile")).isEmpty());
    cache->cacheFromAvatarURL(QString());
    QVERIFY(engine.callsNamed(QStringLiteral("downloadFile")).isEmpty());
}

void TestOvAvatarCache::recordsWithoutAPictureGetThePlaceholder_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("deviceType");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("fileOnDisk");
    QTest::addColumn<QString>("placeholder");
    const QString url = QStringLiteral("https://img.example.invalid/avatars/100200300.png");
    const QString cloud = QStringLiteral(":/res/meeting/cloud_big.png");
    QTest::newRow("no avatar URL") << "100200300"
                                   << "CONFERENCE" << QString() << false << cloud;
    QTest::newRow("device picture") << "100200300"
                                    << "CONFERENCE"
                                    << "https://img.example.invalid/deviceavatars/room.png" << true << cloud;
    QTest::newRow("invalid URL") << "100200300"
                                 << "CONFERENCE"
                                 << "http://[broken" << false << cloud;
    QTest::newRow("never downloaded") << "100200300"
                                      << "CONFERENCE" << url << false << cloud;
    QTest::newRow("undecodable file") << "100200300"
                                      << "CONFERENCE" << url << true << cloud;
    // The number goes before the device type: SOFT alone would give the contact picture.
    QTest::newRow("service call number")
        << defaultServiceCallNumber() << "SOFT" << url << true << ":/res/avatar/service_call.png";
    QTest::newRow("service video number")
        << defaultServiceVideoNumber() << "SOFT" << QString() << false << ":/res/avatar/service_video.png";
}

void TestOvAvatarCache::recordsWithoutAPictureGetThePlaceholder()
{
    QFETCH(QString, number);
    QFETCH(QString, deviceType);
    QFETCH(QString, picture);
    QFETCH(bool, fileOnDisk);
    QFETCH(QString, placeholder);
    if (fileOnDisk) {
        // The file object ends with this block, which writes out its buffer and closes it before
        // getAvatar() looks at the file.
        QFile file(cacheFileOf(picture));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<html>not found</html>");
    }
    const QImage expected(placeholder);
    // Two null images compare equal, so a missing placeholder could otherwise let the next check
    // pass.
    QVERIFY(!expected.isNull());
    QCOMPARE(cache->getAvatar(record(number, deviceType, picture), false), expected);
    // A placeholder must not be saved as the converted copy, since later calls would take it for
    // the real picture.
    QVERIFY(!QFile::exists(cacheFileOf(picture) + QStringLiteral("_png")));
}

void TestOvAvatarCache::avatarInitials_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("initials");
    // Latin letters win over Chinese characters: the first letter is taken, in upper case.
    QTest::newRow("Chinese with Latin letters") << QStringLiteral("张三zhang") << "Z";
    QTest::newRow("Latin name") << "alice"
                                << "A";
    // Of the four characters the last two are kept: 欧阳娜娜 gives 娜娜.
    QTest::newRow("three Chinese characters") << QStringLiteral("欧阳娜娜") << QStringLiteral("娜娜");
    QTest::newRow("digits only") << "13800000000"
                                 << "1";
    // Dropping the dot and the brackets leaves 王小明研发, whose last two characters are 研发.
    QTest::newRow("punctuation removed") << QStringLiteral("王·小明（研发）") << QStringLiteral("研发");
    // The digit drops out when Chinese characters are present, and those on either side of it are
    // put together.
    QTest::newRow("runs joined") << QStringLiteral("陈1晨") << QStringLiteral("陈晨");
    // Nothing is left once the punctuation is removed, so the first character of the name as given
    // is used.
    QTest::newRow("only punctuation") << QStringLiteral("【】") << QStringLiteral("【");
    QTest::newRow("empty") << QString() << QString();
}

void TestOvAvatarCache::avatarInitials()
{
    QFETCH(QString, name);
    QFETCH(QString, initials);
    QCOMPARE(OvAvatarCache::avatarInitials(name), initials);
}

void TestOvAvatarCache::textAvatar_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("small");
    QTest::addColumn<QColor>("background");
    QTest::newRow("theme colour") << QSize(96, 96) << false << kThemeB1;
    QTest::newRow("small and grey") << QSize(36, 36) << true << QColor(0xd0, 0xd4, 0xdc);
    QTest::newRow("large") << QSize(300, 300) << false << kThemeB1;
}

void TestOvAvatarCache::textAvatar()
{
    QFETCH(QSize, size);
    QFETCH(bool, small);
    QFETCH(QColor, background);
    const QImage avatar = OvAvatarCache::makeTextAvatar(QStringLiteral("Alice"), size, small).toImage();
    QCOMPARE(avatar.size(), size);
    // No alpha channel means that the avatar is a full square; the two opposite corners checked
    // next show that the background reaches them unrounded.
    QVERIFY(!avatar.hasAlphaChannel());
    QCOMPARE(avatar.pixelColor(0, 0), background);
    QCOMPARE(avatar.pixelColor(size.width() - 1, size.height() - 1), background);
    QVERIFY(whitePixels(avatar) > 0); // the initial
    // QSize() is invalid, -1 by -1, and must give a null result rather than a picture.
    QVERIFY(OvAvatarCache::makeTextAvatar(QStringLiteral("Alice"), QSize(), small).isNull());
}

void TestOvAvatarCache::cutCorners_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("radius");
    QTest::addColumn<QSize>("result");
    QTest::addColumn<bool>("cornerCut");
    // 16 x 16 becomes 40 x 20, so the picture is stretched to the size asked for and its
    // proportions are not kept.
    QTest::newRow("scaled and rounded") << QSize(40, 20) << 10 << QSize(40, 20) << true;
    QTest::newRow("own size") << QSize() << 8 << QSize(16, 16) << true;
    QTest::newRow("negative radius is square") << QSize(20, 20) << -4 << QSize(20, 20) << false;
}

void TestOvAvatarCache::cutCorners()
{
    QFETCH(QSize, size);
    QFETCH(int, radius);
    QFETCH(QSize, result);
    QFETCH(bool, cornerCut);
    // RGB32 has no transparency, so cutCorners() has to turn the image it is given into a format
    // with alpha before a corner pixel can have alpha 0.
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::red);
    OvAvatarCache::cutCorners(&image, size, radius);
    QCOMPARE(image.size(), result);
    QCOMPARE(qAlpha(image.pixel(0, 0)), cornerCut ? 0 : 255);
    QCOMPARE(image.pixelColor(result.width() / 2, result.height() / 2), QColor(Qt::red));
    // A null pointer must be ignored; the test passes if the call returns.
    OvAvatarCache::cutCorners(nullptr, size, radius);
}

TAMARO_TEST_MAIN(TestOvAvatarCache)
#include "tst_ovavatarcache.moc"
