#pragma once

#include <annotation.h>
#include <rooksdk.h>

#include <QDateTime>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

class AudioNameView;
class CellState;
class FaceView;
class OvBlueRectWidget;
class OvVideoCoverProxyWidget;
class OvVideoRenderWidget;
class OvWatermark;
struct FaceInfo;

// One tile of engine-drawn video. Cells are made only by the render pool and reused for the life of the
// process; a recycled cell is hidden and parentless, back in the pool. GUI thread only.
class OvVideoCell : public QWidget
{
    Q_OBJECT
public:
    // withoutZoom gives a render surface without content zoom.
    static OvVideoCell *create(QWidget *parent, bool withoutZoom);

    // The engine draws natively; frames handed over this way are not drawn.
    virtual void onVideoFrame(const RookSDK::OvVideoFrame &frame, bool mirror) = 0;
    virtual quint32 renderId() = 0;
    // true returns the cell to the pool, false marks it in use.
    virtual void setRecycle(bool recycle) = 0;
    virtual void setLocalPreview(bool on) = 0;
    virtual void setVideoInfo(RookSDK::OvVideoStreamInfo info) = 0;
    virtual bool isRecycled() const = 0;

protected:
    explicit OvVideoCell(QWidget *parent);
};

// The only cell implementation: the render surface below, and the overlays (state with avatar, name strip,
// watermark, speaker frame, face and annotation overlays, border) in one layer that moves onto the host's
// transparent proxy window ("ov.video.proxy.widget") while video shows, because native video covers every
// widget of its own window. Records apply at once while live, or wait between begin and commit.
class VideoCell : public OvVideoCell
{
    Q_OBJECT
public:
    // The signed-in user, for the local preview's avatar; the render pool installs where it comes from.
    struct LocalUser
    {
        QString callUri;
        QString avatarUrl;
    };
    using LocalUserSource = std::function<LocalUser()>;
    static void setLocalUserSource(LocalUserSource source);

    VideoCell(QWidget *parent, bool withoutZoom);
    ~VideoCell() override;

    void onVideoFrame(const RookSDK::OvVideoFrame &frame, bool mirror) override;
    quint32 renderId() override;
    void setRecycle(bool recycle) override;
    void setLocalPreview(bool on) override;
    void setVideoInfo(RookSDK::OvVideoStreamInfo info) override;
    bool isRecycled() const override { return m_recycled; }

    RookSDK::OvVideoStreamInfo videoInfo() const;
    QString dataSourceId() const;
    // Places the cell by its record's normalised rectangle and border mask; an empty canvas does nothing.
    void placeIn(const QRect &canvas);
    // Moves the picture's native window to where placeIn will put it, ahead of the widgets; placeIn then
    // finds it in place.
    void placeNativeWindowIn(const QRect &canvas);
    static QRect placementFor(const RookSDK::OvVideoStreamInfo &info, const QRect &canvas);
    void beginInfoUpdate();
    void commitInfoUpdate();
    bool positionChanged() const;
    bool activeSpeakerChanged() const;
    bool contentChanged() const;
    bool isLocalPreview() const { return m_localPreviewRecord; }
    bool isLive() const { return m_live; }
    bool isStale() const { return m_stale; }
    void setStale(bool stale) { m_stale = stale; }
    bool isVideoShown() const { return m_videoShown; }

    void attachProxyAndRaise();
    void attachProxyWidget();
    void detachProxyWidget();

    void setNameStripVisible(bool visible);
    void setDisplayName(const QString &name);
    void setAudioMuted(bool muted);
    void setAudioLevel(int level);
    void setAvatarAllowed(bool allowed);
    void setAvatarVisible(bool visible);
    void setStateBackgroundStyle(bool normal);
    void setBorderVisible(bool visible);
    void setFocusActiveSpeaker(bool focus);
    void setBackgroundForced(bool on);
    bool isBackgroundForced() const { return m_backgroundForced; }

    void setWatermark(const QString &text, bool forced);
    void setWatermarkVisible(bool on);
    void setWatermarkCorner(bool on);
    QRect watermarkCorner() const { return m_watermarkCorner; }

    void setContentZoomEnabled(bool on);
    void setContentZoomMode(int mode);
    void setZoomPanBlocked(bool on);

    void setAnnotationState(QWidget *host, bool on, bool option);
    void setAnnotationVisible(bool visible);
    void recreateAnnotation();
    void setSnapshotOff(bool off) { m_snapshotOff = off; }
    // Writes video and watermark as a PNG into the folder; the written path, or empty.
    QString saveSnapshot(const QString &folder);
    // The file the snapshot of that name and time goes to: the name cleaned of path and reserved characters,
    // and "(n)" added until no file of that name exists.
    static QString snapshotFilePath(const QString &folder, const QString &displayName, const QDateTime &time);
    void closeSaveDialog();

    void cleanFaceUI(bool all);
    void updateFaceInfo(const QList<FaceInfo> &faces);
    // The faces of a report that belong to this cell's stream.
    void updateFaces(const RookSDK::OvFace &face, int mode);

    OvVideoRenderWidget *renderWidget() const { return m_renderWidget; }
    OvVideoCoverProxyWidget *overlayLayer() const { return m_layer; }
    CellState *cellState() const { return m_cellState; }
    AudioNameView *nameStrip() const { return m_nameStrip; }
    OvBlueRectWidget *speakerFrame() const { return m_speakerFrame; }
    QWidget *borderFrame() const { return m_border; }
    OvWatermark *watermark() const { return m_watermark; }
    FaceView *faceOverlay() const { return m_faceView; }
    Annotation *annotationOverlay() const { return m_annotation; }

signals:
    void sigAnnotationCellAction(AnnotationAction action, bool isRaised);

public slots:
    void onAnnotationCellAction(AnnotationAction action);
    void onAvatarCacheFinished(QString callUri);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setVideoShown(bool shown);
    void updateVisibility();
    void _queryAndSetAvatar();
    void requestAvatarWhenShown();
    void showStateMessage(const QString &text, const QString &picture);
    void relayout();
    QRect layerArea() const;
    void placeLayer();
    void relayoutAnnotation();
    void resetOverlays();
    void annotation(QWidget *host, bool option);
    void closeAnnotation();
    void raiseAnnotation();
    FaceView *faceView();
    QImage composeSnapshot();
    QWidget *proxyHost() const;

    OvVideoRenderWidget *m_renderWidget = nullptr;
    OvVideoCoverProxyWidget *m_layer = nullptr;
    CellState *m_cellState = nullptr;
    AudioNameView *m_nameStrip = nullptr;
    OvWatermark *m_watermark = nullptr;
    OvBlueRectWidget *m_speakerFrame = nullptr;
    FaceView *m_faceView = nullptr;
    Annotation *m_annotation = nullptr;
    QWidget *m_border = nullptr;
    RookSDK::OvVideoStreamInfo m_info;
    RookSDK::OvVideoStreamInfo m_pending;
    QPointer<QWidget> m_annotationHost;
    QPointer<QWidget> m_filteredWindow;
    QRect m_watermarkCorner;
    bool m_annotationOn = false;
    bool m_nameStripSet = false;
    bool m_localPreviewRecord = false;
    bool m_annotationOption = false;
    bool m_snapshotOff = false;
    bool m_backgroundForced = false;
    bool m_recycled = false;
    bool m_frameAllowed = false;
    bool m_videoShown = false;
    bool m_layerAttached = false;
    bool m_placing = false; // inside placeIn's setGeometry
    bool m_placingLayer = false;
    bool m_layerAskedAgain = false;
    bool m_avatarAllowed = true;
    bool m_live = true;
    // Something was drawn besides the record: the next committed record is drawn even when it equals it.
    bool m_refreshWanted = true;
    int m_zoomX = 0;
    int m_zoomY = 0;
    QSize m_zoomedSize;
    int m_zoomMode = 0;
    bool m_stale = false;
    bool m_localPreview = false;
    bool m_watermarkForced = false;
    QTimer m_requestTimer;
};
