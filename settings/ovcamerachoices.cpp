/*
 * Hands a picked camera to the engine and the cache, and lets cloud values steer the camera-off
 * box, checking it only while the cache holds no choice made by a click.
 */
#include "ovcamerachoices.h"

#include "ovvideosettingsengine.h"

#include <cachekeys.h>
#include <ovcache.h>

#include <QCheckBox>

namespace {
const QString showVideoSettingsKey = QStringLiteral("showVideoSettings");
const QString videoMuteDefaultKey = QStringLiteral("videoMuteDefault");
} // namespace

void chooseCamera(OvVideoSettingsEngine *engine, const OvVideoCamera &camera)
{
    engine->selectCamera(camera.devId);
    OvCache *cache = OvCache::instance();
    cache->set(camera.devName, cacheKeyDeviceConfigVideoDeviceName());
    cache->set(camera.devId, cacheKeyCaptureVideo());
}

QStringList cameraDefaultCloudKeys()
{
    return {showVideoSettingsKey, videoMuteDefaultKey};
}

void applyCameraDefaultCloudConfig(QCheckBox *box, const QMap<QString, QString> &values)
{
    // Other keys are skipped, and a value other than exactly "true" counts as off.
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const bool on = it.value() == QLatin1String("true");
        if (it.key() == showVideoSettingsKey)
            box->setVisible(on);
        else if (it.key() == videoMuteDefaultKey &&
                 !OvCache::instance()->contains(cacheKeyCameraMuteDefault()))
            box->setChecked(on);
    }
}

void storeCameraDefaultOnClick(QCheckBox *box)
{
    // clicked stays silent on setChecked, so a default applied from the cloud is not stored as the
    // user's choice.
    QObject::connect(box, &QCheckBox::clicked,
                     [](bool checked) { OvCache::instance()->set(checked, cacheKeyCameraMuteDefault()); });
}
