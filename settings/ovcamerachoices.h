#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

class OvVideoSettingsEngine;
class QCheckBox;
struct OvVideoCamera;

// What the camera pages of both generations do alike with the chosen camera and the join's camera-off
// default. GUI thread only.

// The chosen camera goes to the engine and is stored as the device choice.
void chooseCamera(OvVideoSettingsEngine *engine, const OvVideoCamera &camera);

// The cloud configuration's keys that steer the camera-off default's box.
QStringList cameraDefaultCloudKeys();
// "showVideoSettings" shows or hides the box; "videoMuteDefault" checks it until the user has chosen.
void applyCameraDefaultCloudConfig(QCheckBox *box, const QMap<QString, QString> &values);
// A click stores the user's choice, so that the cloud's default keeps applying until then.
void storeCameraDefaultOnClick(QCheckBox *box);
