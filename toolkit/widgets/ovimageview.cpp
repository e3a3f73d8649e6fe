/*
 * Turns an address into a picture and paints it. setUrl settles empty addresses and text-avatar
 * contacts at once and sends the rest to loadLocal or loadNetwork; a started download comes back
 * through onDownloadResult. Decoded pictures pass through setSucceedPixmap, which applies the
 * circle crop. loadState steers paintEvent: 0 is waiting, 1 has a picture, 2 draws the fallback in
 * failedPath. A text avatar goes before all three when _bShowTextAvatar, the enterprise mode and a
 * name come together.
 */
#include "ovimageview.h"

#include "ovimagedownloads.h"
#include "roundedrectpath.h"
#include "svgcolorizer.h"

#include <edition.h>
#include <logging.h>
#include <ovavatarcache.h>
#include <ovimagefile.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>
#include <QUrl>

namespace {
const char *const contactPicture = ":/res/meeting/contact_big";
}

// Without a cache folder there is nowhere to download to, so downloads is set to null: setUrl then
// treats each address as local and the text-avatar mode stays off. The parameter hides the member
// of the same name, hence this->downloads.
OvImageView::OvImageView(QWidget *parent, OvImageDownloads *downloads)
    : QWidget(parent)
    , cacheDir(imagesDir())
    , downloads(downloads ? downloads : OvImageDownloads::current())
{
    if (!QDir().mkpath(cacheDir)) {
        logMessage("UI", 1, "%s mkdir failed, cacheDir=%s", "OvImageView::OvImageView",
                   qUtf8Printable(cacheDir));
        this->downloads = nullptr;
        return;
    }
    refreshUserAvatarMode();
    if (this->downloads)
        connect(this->downloads, &OvImageDownloads::downloadResult, this, &OvImageView::onDownloadResult);
}

// Re-read by the constructor, setFailedPixmap and setDisplayName. setUrl, setImageSize and
// paintEvent work with the value read last.
void OvImageView::refreshUserAvatarMode()
{
    userAvatarMode = downloads && downloads->userAvatarMode();
}

// The hash gives a flat name of 32 hex digits whatever slashes or query the address holds, and the
// same address maps to the same file each time.
QString OvImageView::cachePath(const QString &url) const
{
    const QByteArray digest = QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Md5).toHex();
    return cacheDir + QDir::separator() + QString::fromLatin1(digest);
}

QPixmap OvImageView::decodeFile(const QString &path)
{
    int width = 0;
    int height = 0;
    QByteArray pixels;
    if (!loadImageFile(path, width, height, pixels) || pixels.isEmpty())
        return QPixmap();
    // The QImage only borrows the bytes of pixels, which are freed on return, so copy() has to
    // give the picture its own. A row is 4 bytes per pixel without padding: a width of 100 makes
    // 400 bytes.
    const QImage image(reinterpret_cast<const uchar *>(pixels.constData()), width, height, 4 * width,
                       QImage::Format_ARGB32);
    return QPixmap::fromImage(image.copy());
}

void OvImageView::setUrl(const QString &url, bool localOnly, bool keepTextAvatarOff)
{
    // It chose the look of an undecodable cache file, which is now downloaded again instead.
    Q_UNUSED(keepTextAvatarOff)
    this->url = url;
    logMessage("UI", 2, "%s  url=%s name=%s", "OvImageView::setUrl", qUtf8Printable(url),
               qUtf8Printable(displayName));
    // Needs no loading, so loadState stays as it was. Until a display name is set, paintEvent
    // still goes by loadState.
    if (url.contains(QLatin1String(contactPicture)) && userAvatarMode) {
        _bShowTextAvatar = true;
        update();
        emit sigImageLoadFinished();
        return;
    }
    if (url.isEmpty()) {
        _bShowTextAvatar = true;
        loadState = 2;
        update();
        emit sigImageLoadFinished();
        return;
    }
    const QUrl address(url);
    const bool local = address.isLocalFile() || QFileInfo::exists(url) ||
                       address.scheme() == QLatin1String("file") || !address.isValid() || localOnly ||
                       !downloads;
    if (local)
        loadLocal(url);
    else
        loadNetwork(url);
}

void OvImageView::loadLocal(const QString &url)
{
    logMessage("UI", 2, "%s, isLocalFile LoadPicture: %s", "OvImageView::setUrl", qUtf8Printable(url));
    // An svg address is not decoded here; state 2 makes paintEvent draw the fallback.
    if (url.contains(QLatin1String(".svg"))) {
        loadState = 2;
        update();
    } else if (url.contains(QLatin1String(":/res/"))) {
        const QPixmap resource(url);
        if (resource.isNull()) {
            loadState = 2;
            update();
        } else {
            _bShowTextAvatar = false;
            setSucceedPixmap(resource);
        }
    } else {
        const QString path = QUrl(url).isLocalFile() ? QUrl(url).toLocalFile() : url;
        const QPixmap decoded = decodeFile(path);
        if (decoded.isNull()) {
            loadState = 2;
            update();
        } else {
            // The flag may be set after the picture, because update() only schedules the repaint.
            setSucceedPixmap(decoded);
            _bShowTextAvatar = false;
        }
    }
    update();
    // Every request is settled, pictures of the profile folder included: owners wait for it.
    emit sigImageLoadFinished();
}

void OvImageView::loadNetwork(const QString &url)
{
    logMessage("UI", 2, "%s, isNetFile LoadPicture: %s", "OvImageView::setUrl", qUtf8Printable(url));
    const QString path = QDir::toNativeSeparators(cachePath(url));
    const QFileInfo cached(path);
    // An empty file counts as no cache entry, and the picture is fetched again.
    if (cached.exists() && cached.size() != 0) {
        const QPixmap decoded = decodeFile(path);
        if (!decoded.isNull()) {
            _bShowTextAvatar = false;
            setSucceedPixmap(decoded);
            update();
            emit sigImageLoadFinished();
            return;
        }
        // An undecodable file (an error page, a cut-off download) would be a hit for ever.
        QFile::remove(path);
        logMessage("UI", 1, "%s, dropped an undecodable cache file: %s", "OvImageView::setUrl",
                   qUtf8Printable(path));
    }
    // picture is not cleared, so the former one stays on show while the download runs.
    loadState = 0;
    update();
    logMessage("UI", 2, "%s, url: %s", "OvImageView::setUrl", qUtf8Printable(url));
    downloads->downloadFile(url, cacheDir);
}

void OvImageView::onDownloadResult(int status, const QString &localPath, const QString &sourceUrl)
{
    // The signal carries results for all requested addresses, so a view picks out its own; a
    // result for an address replaced in the meantime is dropped here as well.
    if (sourceUrl != url)
        return;
    if (status == 2) {
        logMessage("UI", 2, "%s, 0000 LoadPicture: %s", "OvImageView::onDownloadResult",
                   qUtf8Printable(localPath));
        const QPixmap decoded = decodeFile(localPath);
        if (decoded.isNull()) {
            loadState = 2;
            _bShowTextAvatar = true;
            // Only the view's own cache file is removed, never a file reported from elsewhere.
            // Absolute paths are compared because cachePath may mix separators.
            if (QFileInfo(localPath).absoluteFilePath() == QFileInfo(cachePath(url)).absoluteFilePath())
                QFile::remove(localPath);
            update();
        } else {
            setSucceedPixmap(decoded);
            _bShowTextAvatar = false;
        }
    } else {
        loadState = 2;
        update();
    }
    emit sigImageLoadFinished();
}

void OvImageView::setSucceedPixmap(const QPixmap &pixmap)
{
    picture = pixmap;
    loadState = 1;
    if (circleCrop && !picture.isNull()) {
        // The circle takes the longer side of the widget as it is now: 40 x 30 gives r = 20 and a
        // 40 x 40 pixmap, which paintEvent then stretches to the widget's rectangle.
        const int r = int(qMax(width(), height()) * 0.5);
        QPixmap round(2 * r, 2 * r);
        round.fill(Qt::transparent);
        QPainter painter(&round);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        QPainterPath clip;
        clip.addEllipse(0, 0, 2 * r, 2 * r);
        painter.setClipPath(clip);
        // Into a rectangle, so that a picture grabbed on a scaled screen (device pixel ratio above 1) fills
        // the whole circle rather than its upper-left part.
        painter.drawPixmap(QRect(0, 0, 2 * r, 2 * r), picture);
        painter.end();
        picture = round;
    }
    update();
}

void OvImageView::setFailedPixmap(const QString &path)
{
    // The first path that is not a null string stays for good; later calls return here. That is
    // also why paintEvent may load the svg fallback just once.
    if (!failedPathPending && !failedPath.isNull())
        return;
    refreshUserAvatarMode();
    logMessage("UI", 2, "%s  url=%s name: %s, _bShowTextAvatar: %d", "OvImageView::setFailedPixmap",
               qUtf8Printable(path), qUtf8Printable(displayName), int(_bShowTextAvatar));
    if (path.contains(QLatin1String(contactPicture)) && userAvatarMode && picture.isNull()) {
        _bShowTextAvatar = true;
        update();
    }
    failedPath = path;
    failedPathPending = false;
}

void OvImageView::setDisplayName(const QString &name)
{
    refreshUserAvatarMode();
    logMessage("UI", 2, "%s oldName: %s, new name: %s, userAvatarMode: %d", "OvImageView::setDisplayName",
               qUtf8Printable(displayName), qUtf8Printable(name), int(userAvatarMode));
    // The same name is skipped only if its avatar exists already, so a missing avatar is still
    // made.
    if (name == displayName && !textAvatar.isNull())
        return;
    textAvatar = OvAvatarCache::makeTextAvatar(name, size(), false);
    if (name != displayName) {
        update();
        displayName = name;
    }
}

void OvImageView::setImageSize(const QSize &size)
{
    // With a text avatar in use even an unchanged size goes on, so that the avatar is drawn anew
    // for it.
    if (!(userAvatarMode && !displayName.isEmpty()) && size == this->size())
        return;
    setFixedSize(size);
    textAvatar = OvAvatarCache::makeTextAvatar(displayName, size, false);
    update();
}

void OvImageView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QRect area = rect();
    // The mode and the name are tested again here, since _bShowTextAvatar is also set when either
    // is missing.
    if (_bShowTextAvatar && userAvatarMode && !displayName.isEmpty()) {
        QPainterPath clip;
        clip.addEllipse(area);
        painter.setClipPath(clip);
        painter.drawPixmap(area, textAvatar);
        return;
    }
    // An empty failedPath lands here too; its null pixmap draws nothing.
    if (loadState == 2 && !failedPath.contains(QLatin1String("svg"))) {
        if (radius > 0)
            painter.setClipPath(makeRoundedRectPath(area, radius, 15));
        painter.drawPixmap(area, QPixmap(failedPath));
        return;
    }
    if (loadState == 2) {
        QWidget::paintEvent(event);
        if (!svgLoaded) {
            svgRenderer.load(SvgColorizer::instance()->loadCircleColoredSvg(failedPath));
            svgLoaded = true;
        }
        svgRenderer.render(&painter);
        return;
    }
    if (radius > 0)
        painter.setClipPath(makeRoundedRectPath(area, radius, 15));
    if (!picture.isNull())
        painter.drawPixmap(area, picture);
}
