#include "ovvideocell.h"

#include "ovvideorenderwidget.h"

#include <cstring>

OvVideoCell::OvVideoCell(QWidget *parent)
    : QWidget(parent)
{}

OvVideoCell *OvVideoCell::create(QWidget *parent, bool withoutZoom)
{
    return new VideoCell(parent, withoutZoom);
}

VideoCell::VideoCell(QWidget *parent, bool withoutZoom)
    : OvVideoCell(parent)
    , m_renderWidget(new OvVideoRenderWidget(this))
{
    m_renderWidget->init(!withoutZoom);
}

quint32 VideoCell::renderId()
{
    return m_renderWidget->renderId();
}

void VideoCell::setRecycle(bool recycle)
{
    m_recycled = recycle;
    if (!recycle)
        return;
    // Leaving the parent also takes the cell out of the parent's layout.
    hide();
    setParent(nullptr);
}

void VideoCell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_renderWidget->setGeometry(rect());
}

void VideoCell::setVideoInfo(RookSDK::OvVideoStreamInfo info)
{
    m_localPreviewRecord = std::strcmp(info.dataSourceId.c_str(), "LocalPreviewID") == 0;
    if (!m_live) {
        m_pending = info;
        return;
    }
    m_current = info;
}

void VideoCell::commitInfoUpdate()
{
    if (m_live)
        return;
    m_live = true;
    setVideoInfo(m_pending);
    m_pending = RookSDK::OvVideoStreamInfo();
}

bool VideoCell::positionChanged() const
{
    return !qFuzzyCompare(m_pending.x, m_current.x) || !qFuzzyCompare(m_pending.y, m_current.y) ||
           !qFuzzyCompare(m_pending.width, m_current.width) ||
           !qFuzzyCompare(m_pending.height, m_current.height);
}

void VideoCell::placeIn(const QRect &canvas)
{
    if (canvas.width() == 0 || canvas.height() == 0)
        return;
    const RookSDK::OvVideoStreamInfo info = videoInfo();
    int left = canvas.x() + qRound(float(canvas.width()) * info.x);
    int top = canvas.y() + qRound(float(canvas.height()) * info.y);
    int width = qRound(float(canvas.width()) * info.width);
    int height = qRound(float(canvas.height()) * info.height);
    if (info.borderMask & 1) {
        ++left;
        --width;
    }
    if (info.borderMask & 2) {
        ++top;
        --height;
    }
    if (info.borderMask & 4)
        --width;
    if (info.borderMask & 8)
        --height;
    setGeometry(left, top, width, height);
}
