#include "faceview.h"

FaceView::FaceView(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
}

void FaceView::setSourceSize(int videoWidth, int videoHeight)
{
    m_sourceSize = QSize(videoWidth, videoHeight);
}

void FaceView::cleanUI(bool all)
{
    m_faceCount = 0;
    if (all)
        m_faceInfo.clear();
}

void FaceView::updateFaceInfo(const QList<FaceInfo> &faces)
{
    m_faceInfo = faces;
}

void FaceView::updateFacePosition(const RookSDK::OvFace &face, int, int)
{
    m_faceCount = int(face.details.size());
    ++m_positionUpdates;
}
