#pragma once

#include <aifacemanager.h>

#include <QList>
#include <QSize>
#include <QWidget>

// The face overlay of a video cell: keeps the faces the engine places on the cell's stream and the name
// plates of the conference, scaled from the stream's size. It draws nothing yet; the cell owns it through
// its overlay layer. GUI thread only.
class FaceView : public QWidget
{
    Q_OBJECT
public:
    explicit FaceView(QWidget *parent = nullptr);

    // The size of the stream the face positions refer to.
    void setSourceSize(int videoWidth, int videoHeight);
    QSize sourceSize() const { return m_sourceSize; }
    // all removes every face item; otherwise the name plates stay.
    void cleanUI(bool all);
    void updateFaceInfo(const QList<FaceInfo> &faces);
    void updateFacePosition(const RookSDK::OvFace &face, int kind, int mode);

    int faceCount() const { return m_faceCount; }
    QList<FaceInfo> faceInfo() const { return m_faceInfo; }
    int positionUpdates() const { return m_positionUpdates; }

private:
    QSize m_sourceSize;
    QList<FaceInfo> m_faceInfo;
    int m_faceCount = 0;
    int m_positionUpdates = 0;
};
