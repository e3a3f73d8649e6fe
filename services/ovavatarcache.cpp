/*
 * Finds the picture to show for a participant or a call record, with a built-in placeholder when
 * there is no usable one. It keeps two separate records: requests, keyed by call URI, for avatar
 * URLs asked of the engine, and downloads, keyed by a URL's digest, for picture files on disk.
 * cache() and cacheFromAvatarURL() start the work, the engine's signals bring the results, and
 * sigAvatarCacheFinished tells listeners to look again, carrying a call URI in the first case and
 * a URL in the second. getAvatar() reads the downloaded file through a PNG copy. The last
 * functions draw avatars from names and round off corners.
 */
#include "ovavatarcache.h"

#include "edition.h"
#include "engineconnect.h"
#include "logging.h"
#include "ovimagefile.h"
#include "rooksdkadaptor.h"
#include "rooksdkconvert.h"
#include "rooksdkmetatypes.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QUrl>

namespace {

// Stored as uint in a QVariantMap. A missing entry would read as 0, the same as StatusKnown, so
// lookups check contains() before they trust the status.
enum StatusValue : uint {
    StatusKnown = 0,   // requests: avatar URL known; downloads: the file is on disk
    StatusPending = 1, // requests: query sent; downloads: download started
    StatusNoAvatar = 2,
};
constexpr int kDownloadFinished = 2;

const QString kStatus = QStringLiteral("status");
const QString kAvatar = QStringLiteral("avatar");
const QString kDeviceAvatars = QStringLiteral("deviceavatars");

OvAvatarCache::ThemeColorLookup g_themeColorLookup = nullptr;
// These two counters feed only the log; clear() sets them back to zero.
int reqCount = 0;
int rspCount = 0;

// The digest is 32 hexadecimal characters, so it can serve as a file name whatever characters the
// URL holds. It depends on the URL's text alone, not on the picture behind it.
QString digestOf(const QString &url)
{
    return QString::fromLatin1(QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Md5).toHex());
}

// Takes what follows the last "@", so "100@site@H323" gives "H323". Without an "@" the result is
// empty, which endpointOf() maps to Soft.
QString deviceTypeOf(const QString &callUri)
{
    const int at = callUri.lastIndexOf(QLatin1Char('@'));
    return at < 0 ? QString() : callUri.mid(at + 1);
}

// The kinds of endpoint the placeholder icons tell apart.
enum class Endpoint { Soft, Talon, Orvin, H323, Hardware, Conference, Telephone, Monitor };

// The match is exact and case-sensitive; an unlisted type, "h323" included, counts as Soft and
// gets the plain contact picture.
Endpoint endpointOf(const QString &deviceType)
{
    static const QMap<QString, Endpoint> kinds{{QStringLiteral("TALON"), Endpoint::Talon},
                                               {QStringLiteral("ORVIN"), Endpoint::Orvin},
                                               {QStringLiteral("H323"), Endpoint::H323},
                                               {QStringLiteral("HARD"), Endpoint::Hardware},
                                               {QStringLiteral("ROOK"), Endpoint::Hardware},
                                               {QStringLiteral("CONFERENCE"), Endpoint::Conference},
                                               {QStringLiteral("CONFNO"), Endpoint::Conference},
                                               {QStringLiteral("PSTN"), Endpoint::Telephone},
                                               {QStringLiteral("TEL"), Endpoint::Telephone},
                                               {QStringLiteral("PSTNGW"), Endpoint::Telephone},
                                               {QStringLiteral("KADU"), Endpoint::Monitor}};
    return kinds.value(deviceType, Endpoint::Soft);
}

QByteArray logText(const QString &text)
{
    return text.toUtf8();
}

QByteArray logUrl(const QString &url)
{
    return RookSdkConvert::redactedUrl(url).toUtf8();
}

} // namespace

void OvAvatarCache::setThemeColorLookup(ThemeColorLookup lookup)
{
    g_themeColorLookup = lookup;
}

OvAvatarCache *OvAvatarCache::instance()
{
    static OvAvatarCache *const cache = new OvAvatarCache(RookSdkAdaptor::getInstance());
    return cache;
}

OvAvatarCache::OvAvatarCache(RookSdkAdaptor *adaptor)
    : cacheDir(imagesDir())
    , m_adaptor(adaptor)
{
    // The built-in pictures are compiled into this static library; their resources need registering by hand.
    Q_INIT_RESOURCE(servicesresources);
    connectEngine(adaptor, &RookSdkAdaptor::sigDownloadResult, this, &OvAvatarCache::onDownloadResult);
    connectEngine(adaptor, &RookSdkAdaptor::sigGetParticipantInfo, this,
                  &OvAvatarCache::onGetParticipantInfoResult);
}

// --- Participants ---

void OvAvatarCache::cache(const QString &callUri)
{
    // An entry of any status stops a second query, so a URI is asked for once until clear()
    // empties the map.
    if (requests.contains(callUri))
        return;
    if (callUri.isEmpty()) {
        logMessage("UI", 1, "%s callUri is Empty", "OvAvatarCache::cache");
        return;
    }
    ++reqCount;
    logMessage("UI", 1, "%s =====> reqCount=%d", "OvAvatarCache::cache", reqCount);
    m_adaptor->queryParticipantInfo(callUri.toUtf8().constData());
    requests.insert(callUri, QVariantMap{{kStatus, uint(StatusPending)}});
}

void OvAvatarCache::onGetParticipantInfoResult(RookSDK::OvCallableInfo info)
{
    const QString avatar = RookSdkConvert::fromUtf8(info.pictureUrl);
    // Device pictures are not avatars: the placeholder of the device type stays.
    if (avatar.contains(kDeviceAvatars))
        return;
    const QString callUri = RookSdkConvert::fromUtf8(info.callUri);
    // Replaces the pending entry. An answer for a URI that was not asked about through cache() is
    // stored as well.
    requests.insert(callUri, QVariantMap{{kStatus, uint(avatar.isEmpty() ? StatusNoAvatar : StatusKnown)},
                                         {kAvatar, avatar}});
    emit sigAvatarCacheFinished(callUri);
    ++rspCount;
    logMessage("UI", 1, "%s =====> rspCount=%d", "OvAvatarCache::onGetParticipantInfoResult", rspCount);
}

// The result is one of three things: empty when nothing is recorded for the URI, the avatar's URL
// when it is known, or a resource path while the query is pending or when there is no avatar. For
// example, "100@TALON" gives the Talon picture until its URL arrives.
QString OvAvatarCache::placeholderForCallUri(const QString &callUri) const
{
    if (callUri.isEmpty() || !requests.contains(callUri))
        return QString();
    const QVariantMap request = requests.value(callUri);
    if (request.value(kStatus).toUInt() == StatusKnown)
        return request.value(kAvatar).toString();
    return placeholderAvatarPath(deviceTypeOf(callUri));
}

QString OvAvatarCache::placeholderAvatarPath(const QString &deviceType)
{
    switch (endpointOf(deviceType)) {
    case Endpoint::Talon:
        return QStringLiteral(":/res/meeting/meeting_avatar_me.svg");
    case Endpoint::Orvin:
        return QStringLiteral(":/res/meeting/meeting_avatar_me20.svg");
    case Endpoint::H323:
        return QStringLiteral(":/res/meeting/meeting_avatar_323.svg");
    case Endpoint::Hardware:
        return QStringLiteral(":/res/meeting/meeting_avatar_ne.svg");
    case Endpoint::Conference:
        return QStringLiteral(":/res/meeting/cloud_big.svg");
    case Endpoint::Telephone:
        return QStringLiteral(":/res/meeting/meeting_avatar_pstn.svg");
    case Endpoint::Monitor:
        return QStringLiteral(":/res/meeting/meeting_avatar_monitor.svg");
    // Soft leaves the switch for the contact picture below. Every enumerator is listed and there
    // is no default label, so a compiler can point out a new one that is not handled.
    case Endpoint::Soft:
        break;
    }
    return QStringLiteral(":/res/meeting/contact_big.svg");
}

// Unlike placeholderAvatarPath(), this set has no pictures for telephones and monitors; they share
// the contact picture with Soft.
QString OvAvatarCache::homePlaceholderPath(const QString &deviceType, bool newStyle)
{
    switch (endpointOf(deviceType)) {
    case Endpoint::Talon:
        return newStyle ? QStringLiteral(":/res/home/new_meeting_avatar_me.svg")
                        : QStringLiteral(":/res/home/meeting_avatar_me.png");
    case Endpoint::Orvin:
        return newStyle ? QStringLiteral(":/res/home/new_meeting_avatar_me20.svg")
                        : QStringLiteral(":/res/home/meeting_avatar_me20.png");
    case Endpoint::H323:
        return newStyle ? QStringLiteral(":/res/home/new_meeting_avatar_323.svg")
                        : QStringLiteral(":/res/home/meeting_avatar_323.png");
    case Endpoint::Hardware:
        return newStyle ? QStringLiteral(":/res/home/new_meeting_avatar_ne.svg")
                        : QStringLiteral(":/res/home/meeting_avatar_ne.png");
    case Endpoint::Conference:
        return newStyle ? QStringLiteral(":/res/home/new_cloud_big.svg")
                        : QStringLiteral(":/res/meeting/cloud_big.png");
    case Endpoint::Telephone:
    case Endpoint::Monitor:
    case Endpoint::Soft:
        break;
    }
    return newStyle ? QStringLiteral(":/res/home/new_contact_big.svg")
                    : QStringLiteral(":/res/home/contact_big.png");
}

// The customer-service numbers have pictures of their own; empty for every other number.
QString OvAvatarCache::servicePicturePath(const QString &number)
{
    if (number == defaultServiceCallNumber())
        return QStringLiteral(":/res/avatar/service_call.png");
    if (number == defaultServiceVideoNumber())
        return QStringLiteral(":/res/avatar/service_video.png");
    return QString();
}

// Forgets the participant queries only. The download records stay, so avatar files already fetched
// remain usable, and an answer still on its way adds its entry again.
void OvAvatarCache::clear()
{
    requests.clear();
    reqCount = 0;
    rspCount = 0;
}

// --- Downloaded avatars ---

QString OvAvatarCache::cacheFilePath(const QString &url) const
{
    return cacheDir + QLatin1Char('/') + digestOf(url);
}

void OvAvatarCache::cacheFromAvatarURL(const QString &url)
{
    const char *method = "OvAvatarCache::cacheFromAvatarURL";
    if (url.isEmpty())
        return;
    const QString digest = digestOf(url);
    // An entry of either status ends the call here: the file is already there, or its download was
    // started before.
    if (downloads.contains(digest))
        return;
    // A file left by an earlier run counts as downloaded, so it is not fetched again.
    if (QFileInfo::exists(cacheFilePath(url))) {
        downloads.insert(digest, QVariantMap{{kStatus, uint(StatusKnown)}});
        logMessage("UI", 1, "CallHistory: %s already in cache: %s", method, logText(digest).constData());
        return;
    }
    // An invalid URL gets no entry in downloads; each later call checks and logs it anew.
    if (!QUrl(url).isValid()) {
        logMessage("UI", 1, "CallHistory: %s url is invalid, url=%s", method, logUrl(url).constData());
        return;
    }
    logMessage("UI", 1, "CallHistory: %s download avatar begin, url=%s", method, logUrl(url).constData());
    // Noted before the engine is called, because onDownloadResult() accepts only URLs in this
    // list.
    pendingDownloads.append(url);
    // The engine stores the file in cacheDir under the URL's digest.
    m_adaptor->downloadFile(url, cacheDir);
    downloads.insert(digest, QVariantMap{{kStatus, uint(StatusPending)}});
}

void OvAvatarCache::onDownloadResult(RookSDK::OvDownloadStatusInfo result)
{
    const QString url = RookSdkConvert::fromUtf8(result.url);
    // The signal can also report URLs that this class did not request; removeOne() finds none of
    // those and they are ignored. The comparison is by exact text, so the URL has to come back as
    // it was sent.
    if (!pendingDownloads.removeOne(url))
        return;
    if (result.status == kDownloadFinished) {
        logMessage("UI", 1, "CallHistory: %s download avatar success, url=%s",
                   "OvAvatarCache::onDownloadResult", logUrl(url).constData());
        downloads.insert(digestOf(url), QVariantMap{{kStatus, uint(StatusKnown)}});
        emit sigAvatarCacheFinished(url);
        return;
    }
    // The entry keeps its pending status, so the URL is not downloaded again in this process.
    logMessage("UI", 2, "%s download failed, status=%d, url=%s", "OvAvatarCache::onDownloadResult",
               result.status, logUrl(url).constData());
}

// A missing file, one that cannot be opened and an empty one all give an empty array, so callers
// need only test isEmpty().
QByteArray OvAvatarCache::readCacheFile(const QString &path) const
{
    const char *method = "OvAvatarCache::_readFile";
    QFile file(path);
    if (!file.exists()) {
        logMessage("UI", 1, "%s file dose not exists, cacheDir=%s", method, logText(path).constData());
        return QByteArray();
    }
    if (!file.open(QIODevice::ReadOnly)) {
        logMessage("UI", 2, "%s file open failed, cacheDir=%s", method, logText(path).constData());
        return QByteArray();
    }
    return file.readAll();
}

// Starts no download itself: it shows what is on disk, and cacheFromAvatarURL() has to fetch the
// rest. The service numbers keep their own picture even when the record carries a URL.
QImage OvAvatarCache::getAvatar(const OvCallRecord &record, bool newStyle)
{
    const QString servicePicture = servicePicturePath(record.number);
    // Loaded first because each exit below falls back to it.
    const QImage placeholder(servicePicture.isEmpty() ? homePlaceholderPath(record.deviceType, newStyle)
                                                      : servicePicture);
    const QString &url = record.picture;
    if (url.contains(kDeviceAvatars))
        return placeholder;
    if (!servicePicture.isEmpty() || url.isEmpty() || !QUrl(url).isValid()) {
        logMessage("UI", 1, "%s avatarUrl is Empty model.meetingNumber %s", "OvAvatarCache::getAvatar",
                   logText(record.number).constData());
        return placeholder;
    }
    const QString digest = digestOf(url);
    // A URL with a pending entry is not looked up on disk, since its file may still be being
    // written. A URL without any entry goes on, so a file from an earlier run is used even if
    // cacheFromAvatarURL() was not called for it.
    if (downloads.contains(digest) && downloads.value(digest).value(kStatus).toUInt() != StatusKnown)
        return placeholder;

    const QString cacheFile = cacheFilePath(url);
    if (readCacheFile(cacheFile).isEmpty())
        return placeholder;
    // Every picture format is converted once into a PNG copy beside the downloaded file.
    const QString pngFile = cacheFile + QStringLiteral("_png");
    int width = 0;
    int height = 0;
    QByteArray pixels;
    bool ready = false;
    // An existing PNG copy is loaded here only to check that it can be read; the picture returned
    // is read from the file again below. Otherwise the downloaded file has to load and the copy
    // has to be saved before the avatar counts as ready.
    if (QFileInfo::exists(pngFile))
        ready = loadImageFile(pngFile, width, height, pixels);
    else
        ready = loadImageFile(cacheFile, width, height, pixels) &&
                saveImageFile(pngFile, "image/png", width, height, pixels);
    if (!ready || pixels.isEmpty())
        return placeholder;
    // The file name has no extension Qt could go by, so QImage recognises the format from the
    // content.
    const QImage avatar(pngFile);
    return avatar.isNull() ? placeholder : avatar;
}

// --- Generated avatars ---

QPixmap OvAvatarCache::makeTextAvatar(const QString &name, const QSize &size, bool small)
{
    // True when either side is zero or less, where there would be nothing to paint on.
    if (size.isEmpty())
        return QPixmap();
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QColor fill = small ? QColor(QStringLiteral("#D0D4DC"))
                              : (g_themeColorLookup ? g_themeColorLookup(QStringLiteral("B1")) : QColor());
    painter.setPen(QPen(fill, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(fill);
    // A new QImage has undefined pixels, so the rectangle has to cover the whole image. Pen and
    // brush share one colour, so no border shows.
    painter.drawRect(image.rect());

    // The widest limit is tested first: a width of 320 gives 107, 100 gives 32, 80 gives 24, and
    // anything under 72 keeps 18. A small avatar takes 14 whatever its width.
    int pixelSize = 18;
    if (small)
        pixelSize = 14;
    else if (size.width() >= 300)
        pixelSize = 107;
    else if (size.width() >= 96)
        pixelSize = 32;
    else if (size.width() >= 72)
        pixelSize = 24;
    QFont font;
    font.setPixelSize(pixelSize);
    font.setWeight(57);
    painter.setFont(font);
    painter.setPen(QColor(QStringLiteral("#FFFFFF")));
    painter.drawText(image.rect(), Qt::AlignCenter, avatarInitials(name));
    painter.end();
    return QPixmap::fromImage(image);
}

// Tries three sources in turn. The first ASCII letter anywhere wins, in upper case, so "7 room"
// gives "R". Without one, the last two characters from the range below are used, so a name of four
// Chinese characters gives the third and fourth. Failing that it is the first character: "123"
// gives "1", and an empty name gives an empty text.
QString OvAvatarCache::avatarInitials(const QString &name)
{
    for (const QChar c : name) {
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
            (c >= QLatin1Char('A') && c <= QLatin1Char('Z')))
            return QString(c.toUpper());
    }
    // U+04BB to U+FFFD takes in the Chinese characters and the full-width punctuation.
    static const QString removed = QStringLiteral(
        "\u00B7 \u3001\uFF01\uFFE5%\u2026&*\uFF08\uFF09\u2014+=\u3010\u3011\uFF5B\uFF5D\uFF1B\uFF1A"
        "\u201C\u201D\u2018\u2019\u300A\u300B\uFF1F\uFF0C\u3002\uFF5E@#");
    QString collected;
    for (const QChar c : name) {
        // The range also holds punctuation such as U+3001, which must not become an initial; the
        // removed string takes it out.
        if (c.unicode() >= 0x04BB && c.unicode() <= 0xFFFD && !removed.contains(c))
            collected.append(c);
    }
    if (!collected.isEmpty())
        return collected.right(2);
    return name.left(1);
}

void OvAvatarCache::cutCorners(QImage *image, const QSize &size, int radius)
{
    if (!image || image->isNull())
        return;
    // A default-constructed QSize is invalid and leaves the image at its own size. Scaling
    // stretches to exactly the given size and comes before the rounding, so that the radius is in
    // pixels of the final image.
    if (size.isValid())
        *image = image->scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // A size with a zero side is valid, but scaling to it yields a null image.
    if (image->isNull())
        return;
    // A negative radius is taken as 0, which gives square corners.
    const qreal r = qMax(radius, 0);
    QImage rounded(image->size(), QImage::Format_ARGB32_Premultiplied);
    // The corners are never painted, so they keep this fill; without it they would hold undefined
    // pixels. The format has an alpha channel for the same reason.
    rounded.fill(Qt::transparent);
    QPainter painter(&rounded);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath path;
    path.addRoundedRect(QRectF(rounded.rect()), r, r);
    painter.setPen(Qt::NoPen);
    // The image becomes a texture that starts at the top left corner. As the path has the image's
    // own size, each pixel lands where it was and only the corners are left out.
    painter.setBrush(QBrush(*image));
    painter.drawPath(path);
    painter.end();
    *image = rounded;
}
