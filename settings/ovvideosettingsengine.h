#pragma once

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class QWidget;

// One camera as the video page lists it.
struct OvVideoCamera
{
    QString devId;
    QString devName;
    bool isSelected = false;
};
Q_DECLARE_METATYPE(OvVideoCamera)

// What the video page asks of the engine, the camera manager and the render pool. Render ids are those of
// the preview cell the pool lends. GUI thread only.
class OvVideoSettingsEngine : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QList<OvVideoCamera> cameras() const = 0;
    virtual void selectCamera(const QString &devId) = 0;

    // The pool's local cell kept for this preview, switched to preview mode; null when the pool has none.
    virtual QWidget *borrowPreviewCell() = 0;
    // Back to the pool: hidden and parentless.
    virtual void recyclePreviewCell(QWidget *cell) = 0;
    virtual quint32 renderId(QWidget *cell) = 0;

    virtual void startPreview(quint32 renderId) = 0;
    virtual void stopPreview(quint32 renderId) = 0;
    virtual void openOtherLocalPreview(quint32 renderId) = 0;
    virtual void closeOtherLocalPreview(quint32 renderId) = 0;
    virtual void clearLocalPreview() = 0;
    virtual void clearOtherLocalPreview(quint32 renderId) = 0;
    virtual void setLocalPreviewFlip(bool mirror) = 0;
    virtual void setVideoDenoiserOptions(bool enabled, int mode, int level) = 0;
    virtual void setVideoLowLightEnhanceOptions(bool enabled, int mode, int level) = 0;

    virtual bool isCameraClosed() const = 0;
    virtual void stopCamera(int index) = 0;
    virtual bool aiVideoCanUse() const = 0;

signals:
    void camerasChanged();
    // The camera manager opens (true) or closes the preview.
    void previewChanged(bool open);
    // type 0 cameras, 1 microphones, 2 speakers.
    void deviceError(int type, int ordinal, int error);
};
