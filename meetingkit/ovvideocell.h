#pragma once

#include <QWidget>

class OvVideoRenderWidget;

// One tile of engine-drawn video. Cells are made only by the render pool and reused for the life of the
// process; a recycled cell is hidden and parentless, back in the pool. GUI thread only.
class OvVideoCell : public QWidget
{
    Q_OBJECT
public:
    // withoutZoom gives a render surface without content zoom.
    static OvVideoCell *create(QWidget *parent, bool withoutZoom);

    virtual quint32 renderId() = 0;
    // true returns the cell to the pool, false marks it in use.
    virtual void setRecycle(bool recycle) = 0;
    virtual bool isRecycled() const = 0;

protected:
    explicit OvVideoCell(QWidget *parent);
};

// The only cell implementation.
class VideoCell : public OvVideoCell
{
    Q_OBJECT
public:
    VideoCell(QWidget *parent, bool withoutZoom);

    quint32 renderId() override;
    void setRecycle(bool recycle) override;
    bool isRecycled() const override { return m_recycled; }

    OvVideoRenderWidget *renderWidget() const { return m_renderWidget; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    OvVideoRenderWidget *m_renderWidget;
    bool m_recycled = false;
};
