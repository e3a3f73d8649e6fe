#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

// A round avatar: the picture of a local file or resource, else the fallback picture, else (when text
// avatars are on) the initials of the display name. Setting the picture already shown loads nothing.
// Network addresses are not fetched here; their owner downloads them and sets the local copy. GUI thread.
class OvImageView : public QWidget
{
    Q_OBJECT
public:
    explicit OvImageView(QWidget *parent = nullptr);

    void setUrl(const QString &address);
    void setFailedPixmap(const QString &path);
    void setDisplayName(const QString &name);
    void setImageSize(const QSize &size);
    void enableTextAvatar();

    QString url() const { return m_url; }
    QString displayName() const { return m_name; }
    // Whether the last address gave a picture of its own.
    bool hasPicture() const { return !m_picture.isNull(); }

signals:
    void sigImageLoadFinished();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    static QPixmap readPicture(const QString &address);
    QString initials() const;

    QString m_url;
    QString m_failedPath;
    QString m_name;
    QPixmap m_picture;
    QPixmap m_failed;
    bool m_textAvatar = false;
};
