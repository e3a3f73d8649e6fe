#include "ovvideocell.h"

#include "ovvideorenderwidget.h"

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
