#pragma once

#include <rooksdk.h>

#include <QPoint>
#include <QSize>
#include <QTimer>
#include <QWidget>

class QScrollArea;
class QWindow;

// The render surface of a video cell: owns one native window, embedded through a window container, whose
// id the engine draws into. A zoomable surface shows shared content larger than itself in a scroll area
// and lets the user drag it. Mouse input on the native window is passed on to the top-level window, which
// otherwise would never see it. GUI thread only.
class OvVideoRenderWidget : public QWidget
{
    Q_OBJECT
public:
    struct ScrollRange
    {
        int maxX = 0;
        int minX = 0;
        int maxY = 0;
        int minY = 0;
    };

    explicit OvVideoRenderWidget(QWidget *parent);
    ~OvVideoRenderWidget() override;

    void init(bool zoomable);
    // The native window's id in 32 bits; a re-created window is logged and its new id reported.
    quint32 renderId();
    void setStreamInfo(const RookSDK::OvVideoStreamInfo &stream);
    void _setZoomMulti(int w, int h, float factor, bool reveal);
    void setContentZoomMode(int mode, bool reveal, bool force);
    void setZoomEnabled(bool on);
    void setPanBlocked(bool on);
    void setDetachWhenHidden(bool on);
    // Gives the native window the geometry the window container will ask for once this surface fills
    // `area` (in the top-level window's coordinates). Only an unzoomed window embedded straight into the
    // top-level window is placed; any other is left to the container.
    void placeNativeWindow(const QRect &area);

    QWidget *nativeContainer() const { return m_container; }
    QWindow *nativeWindow() const { return m_window; }
    ScrollRange scrollRange() const { return m_range; }
    QPoint scrollPosition() const { return m_scrollPosition; }

signals:
    void sigContentZoomRect(QSize &rect);
    void sigContentZoomMove(QPoint &point);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool panPossible() const;
    float fillFactor(int w, int h) const;
    void reapplyPlacement();
    void resendToWindow(QEvent *event);
    void dragTo(const QPoint &globalPosition);
    void fitUnzoomed(const QSize &size);
    void emitZoomRectLater();
    void emitZoomMoveLater();
    void setGrabCursor(bool on);

    QWindow *m_window = nullptr;
    QWidget *m_container = nullptr;
    quintptr m_cachedRenderId = 0;
    bool m_detachWhenHidden = false;
    bool m_zoomable = false;
    RookSDK::OvVideoStreamInfo m_stream;
    QScrollArea *m_scrollArea = nullptr;
    bool m_dragging = false;
    QPoint m_lastMousePosition;
    bool m_zoomEnabled = false;
    bool m_panBlocked = false;
    QPoint m_scrollPosition;
    ScrollRange m_range;
    QTimer m_zoomRectTimer;
    QTimer m_zoomMoveTimer;
};
