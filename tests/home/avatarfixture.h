#pragma once

// What the avatar units share: an account service answering set values and recording uploads, and
// pictures written into a temporary folder.

#include <ovavatarservice.h>

#include <QImage>
#include <QStringList>

class FakeAvatarService : public OvAvatarService
{
public:
    QString displayName() const override { return name; }
    QString profilePicture() const override { return picture; }
    void setProfilePicture(const QString &url) override { picture = url; }
    QString accountText() const override { return account; }
    QString phoneText() const override { return phone; }
    int userId() const override { return id; }
    QString enterpriseId() const override
    {
        return enterprise ? QStringLiteral("ENT-VELMORA-DEMO") : QString();
    }
    bool inEnterprise() const override { return enterprise; }
    QString enterpriseName() const override { return enterpriseTitle; }
    bool nameAvatarsForbidden() const override { return forbidden; }
    void updateProfilePicture(const QString &path) override { uploads << path; }

    QString name = QStringLiteral("演示用户");
    QString picture;
    QString account = QStringLiteral("demo@velmora.invalid");
    QString phone = QStringLiteral("86-13800000000");
    int id = 600100;
    bool enterprise = false;
    QString enterpriseTitle;
    bool forbidden = false;
    QStringList uploads;
};

// A horizontal gradient from black to red, so that a pixel's red value tells its column.
inline QImage gradientPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int x = 0; x < width; ++x) {
        const int red = width > 1 ? x * 255 / (width - 1) : 0;
        for (int y = 0; y < height; ++y)
            image.setPixel(x, y, qRgb(red, 0, 0));
    }
    return image;
}
