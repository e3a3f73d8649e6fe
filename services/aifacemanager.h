#pragma once

#include "rooksdk.h"

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QString>

class RookSdkAdaptor;

// One face the engine recognised, as the name plates over the video show it: text1 is the name, text5
// (when not empty) a second line.
struct FaceInfo
{
    int faceId = 0;
    QString text1;
    QString text2;
    QString text3;
    QString text4;
    QString text5;
    QString text6;
    int tail = 0;
};
Q_DECLARE_METATYPE(FaceInfo)

// The state of the engine's AI face features during a meeting: whether the enterprise may use them, the
// user's face-detection ("FD") and name-plate ("EB") switches, and the faces recognised in the current
// conference. Turns the switches into engine requests and switches EB on when a conference connects.
class AIFaceManager : public QObject
{
    Q_OBJECT
    friend struct AIFaceManagerTestAccess;

public:
    static AIFaceManager *instance();

    bool isFaceAuthorized() const;
    bool isFaceFeatureActive() const;
    // Authorised and the user's stored EB switch on.
    bool isFaceDetectEnabled() const;
    // kind 0 face detection, 2 EB; refused while not authorised.
    void startAIFace(bool start, int kind);
    void notiFDMode(int m);

public slots:
    void switchEB(bool enable);
    void lfdChecked(bool c);
    void lebChecked(bool c);
    void onRecvFaceInfo(const RookSDK::OvFace &face);

signals:
    void sigFaceChanged(RookSDK::OvFace face);
    // Every face of the conference, in ascending id order.
    void sigFaceInfoChanged(QList<FaceInfo> data);
    void sigFaceAuthChanged(bool enable);
    void sigFaceEBChanged(bool enable);
    void sigFDChanged(bool on);
    void sigEBChanged(bool on);
    void sigFDMode(int m);

private slots:
    void onConfStateChanged(RookSDK::OvCallStateInfo callStateInfo);
    void onCanUseFaceRecognition(bool value, const QString &enterprise);

private:
    explicit AIFaceManager(RookSdkAdaptor *adaptor);

    void logNotAuthorized(const char *operation);

    bool fdChecked = false;
    bool inConference = false;
    bool authorized = false;
    bool fdStarted = false;
    QMap<int, FaceInfo> faces;
    int fdMode = -1;
    RookSdkAdaptor *m_adaptor;
};
