#pragma once

#include "rooksdk.h"
#include "rooksdkqtrecords.h"

#include <QColor>
#include <QImage>
#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class RookSdkAdaptor;

// The picture to show for a person or a device: participants' avatars by call URI, avatars of call-history
// and contact records downloaded through the engine into the image folder (each converted once into a PNG
// copy), placeholder icons by device type and generated avatars with initials.
class OvAvatarCache : public QObject
{
    Q_OBJECT
    friend struct OvAvatarCacheTestAccess;

public:
    // The theme's colour of a tag such as "B1"; installed by the theme once it is loaded. Without it the
    // colour is invalid and paints black, as an unknown tag does.
    using ThemeColorLookup = QColor (*)(const QString &tag);
    static void setThemeColorLookup(ThemeColorLookup lookup);

    static OvAvatarCache *instance();

    // Asks the engine once for a participant's information.
    void cache(const QString &callUri);
    // The avatar URL once known; the meeting placeholder of the URI's device type while the query runs or
    // when the participant has none; empty for an empty or never-queried URI.
    QString placeholderForCallUri(const QString &callUri) const;
    static QString placeholderAvatarPath(const QString &deviceType);
    // Makes sure the image of an avatar URL is on disk; a failed download is not retried in this process.
    void cacheFromAvatarURL(const QString &url);
    QImage getAvatar(const OvCallRecord &record, bool newStyle);
    static QPixmap makeTextAvatar(const QString &name, const QSize &size, bool small);
    static QString avatarInitials(const QString &name);
    // Scales the image to size (when valid) and cuts its corners to radius on a transparent background.
    static void cutCorners(QImage *image, const QSize &size, int radius);
    // Forgets the participants' answers; called when the meeting window closes.
    void clear();

public slots:
    void onGetParticipantInfoResult(RookSDK::OvCallableInfo info);
    void onDownloadResult(RookSDK::OvDownloadStatusInfo result);

signals:
    // A participant's information arrived (callUri is the call URI) or an avatar download finished (the
    // avatar URL).
    void sigAvatarCacheFinished(QString callUri);

private:
    explicit OvAvatarCache(RookSdkAdaptor *adaptor);

    static QString homePlaceholderPath(const QString &deviceType, bool newStyle);
    static QString servicePicturePath(const QString &number);
    QString cacheFilePath(const QString &url) const;
    QByteArray readCacheFile(const QString &path) const;

    QMap<QString, QVariantMap> requests;
    QString cacheDir;
    QStringList pendingDownloads;
    QMap<QString, QVariantMap> downloads;
    RookSdkAdaptor *m_adaptor;
};
