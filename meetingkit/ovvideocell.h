#pragma once

#include <rooksdk.h>

#include <QList>
#include <QWidget>

class OvVideoRenderWidget;
struct FaceInfo;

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

    void setVideoInfo(RookSDK::OvVideoStreamInfo info);
    RookSDK::OvVideoStreamInfo videoInfo() const { return m_live ? m_current : m_pending; }
    bool isLocalPreview() const { return m_localPreviewRecord; }
    void beginInfoUpdate() { m_live = false; }
    void commitInfoUpdate();
    bool positionChanged() const;
    bool activeSpeakerChanged() const { return m_pending.isActiveSpeaker != m_current.isActiveSpeaker; }
    bool contentChanged() const { return m_pending.isContent != m_current.isContent; }
    bool isStale() const { return m_stale; }
    void setStale(bool stale) { m_stale = stale; }
    void attachProxyAndRaise() { raise(); }
    void placeIn(const QRect &canvas);
    void setNameStripVisible(bool) {}
    void setWatermarkVisible(bool) {}
    void setFocusActiveSpeaker(bool) {}
    void setBorderVisible(bool) {}
    void setContentZoomEnabled(bool) {}
    void setWatermarkCorner(bool) {}
    void setAnnotationState(QWidget *, bool, bool) {}
    void cleanFaceUI(bool) {}
    void updateFaces(const RookSDK::OvFace &, int, int) {}
    void updateFaceInfo(const QList<FaceInfo> &) {}
    void setAvatarAllowed(bool) {}
    void setStateBackgroundStyle(bool) {}
    void setWatermark(const QString &, bool) {}
    void setAudioMuted(bool) {}
    void setAudioLevel(int) {}
    void setDisplayName(const QString &) {}
    void setAvatarVisible(bool) {}
    void saveSnapshot(const QString &) {}
    void recreateAnnotation() {}
    void closeSaveDialog() {}
    void setContentZoomMode(int) {}
    void setZoomPanBlocked(bool) {}
    void onVideoFrame(const RookSDK::OvVideoFrame &, bool) {}

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    OvVideoRenderWidget *m_renderWidget;
    bool m_recycled = false;
    RookSDK::OvVideoStreamInfo m_current;
    RookSDK::OvVideoStreamInfo m_pending;
    bool m_live = true;
    bool m_stale = false;
    bool m_localPreviewRecord = false;
};
