#pragma once

#include <QLayout>
#include <QList>
#include <QRect>
#include <QRectF>
#include <QVector>

class VideoCell;
struct FaceInfo;

namespace RookSDK {
struct OvFace;
}

// The layout of one video grid. It does no grid arithmetic of its own: each cell's record carries the
// engine's normalised rectangle and position index, and the layout only chooses the 16:9 canvas they are
// resolved in, keeps the cells in position order and recycles cells that left. Accepts VideoCells only.
// GUI thread only.
class MeetingLayout : public QLayout
{
    Q_OBJECT
public:
    MeetingLayout(QWidget *parent, int margin);
    ~MeetingLayout() override;

    void addItem(QLayoutItem *item) override;
    int count() const override { return m_items.size(); }
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    QSize minimumSize() const override { return QSize(0, 0); }
    QSize sizeHint() const override { return QSize(0, 0); }
    void setGeometry(const QRect &rect) override;

    void setVideoCells(const QVector<VideoCell *> &cells);
    void updateAvailableRectByCell(VideoCell *cell, int cellCount);
    void updateLayout(bool repaintProxy);
    void clearItems();

    void setLayoutMode(int mode);
    void setLayoutPageNum(int page);
    // Lowers the current page when it lies beyond the new count.
    void setPageCount(int count);
    int layoutMode() const { return m_layoutMode; }
    int layoutPageNum() const { return m_pageNum; }
    int pageCount() const { return m_pageCount; }
    QRect availableRect() const { return m_availableRect; }

    VideoCell *localCell() const { return m_localCell; }
    VideoCell *fullScreenCell() const { return m_fullScreenCell; }
    VideoCell *speakerCell() const { return m_speakerCell; }
    VideoCell *firstCell() const;
    QVector<VideoCell *> cells(bool includeLocalPreview) const;

    // Outputs are left untouched when no cell lies under the global point.
    void cellAt(const QPoint &globalPoint, QString &text, bool &isContent, int &positionIndex);
    bool isLockedOnLocal() const { return m_lockedOnLocal; }
    // left, top, width and height of the matching cell as fractions of the parent widget; zeros when none.
    QRectF getVideoCellRectProportion(const QString &callUri, bool isContent) const;

    void setAnnotationState(QWidget *widget, bool on, bool option);
    void clearFaces();
    void setOverlayUpdatesSuppressed(bool on) { m_overlayUpdatesSuppressed = on; }
    void setFullViewZoomEnabled(bool on);
    void setDeferredGeometry(bool on) { m_deferredGeometry = on; }

signals:
    void sigDoLayoutFinished();
    void sigPrepareLayoutFinish();
    void sigContentZoomEnable(bool enable, QString disPlayName);

private:
    void onFaceChanged(const RookSDK::OvFace &face);
    void onFaceInfoChanged(const QList<FaceInfo> &faces);
    void onFDChanged(bool on);
    void onEBChanged(bool on);

    VideoCell *cellOf(int index) const;
    int indexOfCell(const VideoCell *cell) const;
    void insertCell(VideoCell *cell, int position);
    bool contentZoomFor(const VideoCell *cell) const;
    void repaintProxyWidget() const;
    void relayoutFromGeometry();

    QList<QLayoutItem *> m_items;
    int m_layoutMode = 16;
    int m_pageNum = 1;
    int m_pageCount = 0;
    bool m_lockedOnLocal = false;
    int m_faceDetectionMode = 0;
    QRect m_availableRect;
    VideoCell *m_speakerCell = nullptr;
    VideoCell *m_localCell = nullptr;
    VideoCell *m_fullScreenCell = nullptr;
    bool m_overlayUpdatesSuppressed = false;
    bool m_batchRunning = false;
    bool m_fullViewZoom = false;
    bool m_deferredGeometry = false;
    QList<QMetaObject::Connection> m_faceConnections;
};
