#pragma once

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVector>

#include <rooksdk.h>

class RookSdkAdaptor;

struct OvVideoCapture
{
    QString devId;
    QString devName;
    bool isSelected = false;
    QString extra;
};
Q_DECLARE_METATYPE(OvVideoCapture)

// Keeps the cameras the engine reports and decides which one is current when cameras come and go: a single
// new camera takes over, a vanished current camera gives way to the engine's first. Switching restarts the
// running camera or settings preview on the new device. GUI thread; the adaptor's signals arrive queued.
class VideoCaptureManager : public QObject
{
    Q_OBJECT
public:
    // The process adaptor's cameras.
    static VideoCaptureManager *instance();
    // The cameras of adaptor: one manager per adaptor, made at the first ask and owned by the adaptor.
    static VideoCaptureManager *of(RookSdkAdaptor *adaptor);

    // Tests use adaptors of their own; the program uses instance().
    explicit VideoCaptureManager(RookSdkAdaptor *adaptor, QObject *parent = nullptr);

    QList<OvVideoCapture> cameraList() const { return m_cameraList; }
    bool contains(const QString &devId) const;
    void selectCamera(const QString &devId);
    QString currentId() const { return m_currentId; }

signals:
    void sigCameraListUpdated(int count);
    void sigPreviewChanged(bool bOpen);

public slots:
    void deviceChanged(RookSDK::OvMediaDevType type);
    void confStateChanged(const RookSDK::OvCallStateInfo &info);

private:
    struct Device
    {
        QString devId;
        QString devName;
        bool isSelected = false;
    };

    void refresh();
    void makeCurrent(const Device &device);
    void updateCapture(const QString &devId, const QString &devName, bool changed);
    static bool listHas(const QVector<Device> &list, const QString &devId);
    static const Device &keptOrFirst(const QVector<Device> &list);

    RookSdkAdaptor *m_adaptor;
    bool m_idleCall = false;
    QList<OvVideoCapture> m_cameraList;
    QVector<Device> m_deviceList;
    QString m_currentId;
    QString m_currentName;
};
