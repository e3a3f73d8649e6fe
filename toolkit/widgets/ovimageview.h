#pragma once

#include <QPixmap>
#include <QSvgRenderer>
#include <QWidget>

class OvImageDownloads;

// Shows an avatar or picture from a local file, a resource or a web address. Web pictures are downloaded
// once into the images folder under the MD5 of their address; a failure shows the fallback picture, and
// with the enterprise's text-avatar mode a name's initials stand in. Every request ends with
// sigImageLoadFinished, once; results for another or an older address are ignored. GUI thread only.
class OvImageView : public QWidget
{
    Q_OBJECT
public:
    // downloads: the engine's downloads; the installed one when null.
    explicit OvImageView(QWidget *parent = nullptr, OvImageDownloads *downloads = nullptr);

    void setUrl(const QString &url, bool localOnly = false, bool keepTextAvatarOff = false);
    void setFailedPixmap(const QString &path);
    void setDisplayName(const QString &name);
    void setImageSize(const QSize &size);
    void enableCircleCrop() { circleCrop = true; }
    void setRadius(int radius) { this->radius = radius; }

    int state() const { return loadState; }
    bool showsTextAvatar() const { return _bShowTextAvatar; }
    QPixmap currentPicture() const { return picture; }
    QString imageUrl() const { return url; }
    QString fallbackPath() const { return failedPath; }
    QString cacheFolder() const { return cacheDir; }
    // The cache file of a web address.
    QString cachePath(const QString &url) const;

signals:
    void sigImageLoadFinished();

public slots:
    void setSucceedPixmap(const QPixmap &pixmap);
    void onDownloadResult(int status, const QString &localPath, const QString &sourceUrl);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void refreshUserAvatarMode();
    void loadLocal(const QString &url);
    void loadNetwork(const QString &url);
    // The decoded file, or a null pixmap.
    static QPixmap decodeFile(const QString &path);

    QSvgRenderer svgRenderer;
    QPixmap picture;
    QString failedPath;
    int loadState = 0;
    QString url;
    QString cacheDir;
    int radius = 0;
    bool circleCrop = false;
    bool userAvatarMode = false;
    bool _bShowTextAvatar = false;
    bool svgLoaded = false;
    QString displayName;
    QPixmap textAvatar;
    bool failedPathPending = true;
    OvImageDownloads *downloads = nullptr;
};
