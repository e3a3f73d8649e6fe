#pragma once

#include "iovmeetingrecordlayout.h"
#include "ovmeetingrecords.h"

#include <annotation.h>
#include <rooksdk.h>

#include <QWidget>

class MeetingLayout;
class OvRenderManager;
struct SDKVideoFrameWrapper;

// The meeting window's video grid: turns the engine's stream list into render-pool cells laid out by its
// MeetingLayout, and keeps the grid's layout state (mode and page live in the layout; last mode, saved page,
// paged flag and locked position here). Mode 8 is the locked state, mode 16 an empty grid. GUI thread only.
class OvVideoContainerWidget : public QWidget, public IOvMeetingRecordLayout
{
    Q_OBJECT
public:
    // Whether the speaker cell may show its active-speaker frame.
    static bool activeSpeakerFrameAllowed(int mode, int page, bool hasFullScreenCell);

    // pool null takes the process's render pool.
    explicit OvVideoContainerWidget(QWidget *parent, OvRenderManager *pool = nullptr);
    ~OvVideoContainerWidget() override;

    void setVideoStreamList(const QVector<RookSDK::OvVideoStreamInfo> &streams);
    void showLocalPreview(const OvLocalVideoInfo &record);
    void updateLocalCell(const OvLocalVideoInfo &record);
    void setWatermarkInfo(const RookSDK::OvWatermarkInfo &info);
    QString watermarkText() const;
    // The banner drawn over the native video surfaces; repainted after every layout.
    void setProxyWidget(QWidget *widget);
    void clearCells();
    void clearFaces();
    RookSDK::OvVideoStreamInfo fullScreenCellVideoInfo() const;
    RookSDK::OvVideoStreamInfo firstCellVideoInfo() const;
    void cellAt(const QPoint &globalPoint, QString &text, bool &isContent, int &positionIndex);
    int cellCount() const;
    void placeCell(QWidget *annotationHost, bool on, bool option);
    void setFullViewZoomEnabled(bool on);
    void setOverlayUpdatesSuppressed(bool on);
    void setPageCount(int count);
    void saveAnnotationSnapshots(const QString &folder);
    void recreateAnnotations();
    void closeFullScreenCellSaveDialog();
    void setFullScreenCellZoomMode(int mode);
    void setFocusCellOption(bool on);
    void deliverVideoFrame(const QString &dataSourceId, const SDKVideoFrameWrapper &frame);

    int layoutMode() const;
    int layoutPageNum() const;
    int pageCount() const;
    int lastLayoutMode() const { return m_lastMode; }
    int lockedPosition() const { return m_lockedPosition; }
    bool isPaged() const;
    int savedPage() const { return m_savedPage; }
    void setLockedPosition(int position) { m_lockedPosition = position; }
    void setLayoutMode(int mode, bool paged);
    void setPage(int page);
    // The layout button's step; true when the caller must ask the engine for the new layout.
    bool autoLayoutMode();
    void availableLayoutModes(QList<int> &modes, bool contentShown) const;
    int restoreLayout(int mode, bool requestLayout);
    // A local share takes the grid over; the gallery the user had chosen, with its page, comes back after it
    // unless another layout was chosen meanwhile.
    void rememberGalleryBeforeShare();
    bool galleryReturnsAfterShare() const;
    void returnToGalleryAfterShare();
    void pageToHome();
    bool nextPage();
    bool prevPage();

    MeetingLayout *gridLayout() const { return m_layout; }

    QRectF getVideoCellRectProportion(const QString &callUri, bool isContent) const override;
    VideoCell *recordFullScreenVideoCell() const override;
    QVector<VideoCell *> videoCells() const override;

signals:
    void sigVideoLayoutFinished();
    void sigPrepareLayoutFinish();
    void sigContentZoomEnable(bool enable, QString disPlayName);
    void sigUnlockedCell(bool requestLayout);
    void sigAnnotationCellAction(AnnotationAction action, bool isRaised);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void leaveLockedState(bool requestLayout);

    MeetingLayout *m_layout;
    OvRenderManager *m_pool;
    int m_lastMode = 16;
    RookSDK::OvWatermarkInfo m_watermark;
    OvLocalVideoInfo m_localRecord;
    int m_lockedPosition = -1;
    bool m_paged = false;
    int m_savedPage = 0;
    int m_galleryPageBeforeShare = 0;
    bool m_galleryPagedBeforeShare = false;
};
