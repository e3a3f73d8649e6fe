#pragma once

#include <QEvent>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <QWindow>

class QImage;
class QMouseEvent;

// A frameless, transparent tool window kept exactly over a host widget: native video covers every Qt
// widget of its own window, so what must appear above video lives here. It follows the host window's
// moves, resizes, screen and state changes, and can carry widgets over the host (or over a follow widget).
// It shapes itself to what its widgets draw: without a compositing manager translucent pixels would paint
// black over the video, and with one X still hands presses on clear pixels to the window that shows them.
// Hosts publish it in "ov.video.proxy.widget". GUI thread only.
class OvContainerWidget : public QWidget
{
    Q_OBJECT
public:
    enum Option {
        RespectWindowState = 4,
        RaiseOnZOrderChange = 8,
        SnapBackOnOwnMove = 16,
        WaitForOwnShow = 32,
    };
    enum StateBit {
        ShowAfterStateChange = 4,
        HiddenForMaximise = 8,
        ShowPending = 16,
    };

    static OvContainerWidget *create(QWidget *host, QWidget *followWidget = nullptr);
    static OvContainerWidget *containerOf(QWidget *host);
    static QWidget *createVideoWidget(QWidget *parent, bool hover);
    ~OvContainerWidget() override;

    void addWidget(QWidget *widget);
    void removeWidget(QWidget *widget);
    bool containsWidget(QWidget *widget) const;
    QWidget *widgetAt(int index) const;
    void setHideFlag(int bit, bool on);
    void refreshGeometry();
    void computeContainerMargins();
    void computeWidgetMargins(QWidget *widget);
    void updateWidgetPos(QWidget *widget);

    int options() const { return m_options; }
    int state() const { return m_state; }
    bool isMoving() const { return m_moving; }
    QWidget *host() const { return m_host; }

    static constexpr QEvent::Type ToastAboveEvent = QEvent::Type(2004);
    // The pixels of a premultiplied ARGB image that are at least half opaque, as an alpha mask keeps them.
    static QRegion opaqueRegion(const QImage &image);
    // The widget pixels inside area that are at least half opaque, of a premultiplied ARGB image of the
    // window's pixels at its device pixel ratio whose first pixel is the window's device pixel deviceOrigin.
    static QRegion opaqueRegion(const QImage &image, const QRect &area,
                                const QPoint &deviceOrigin = QPoint());
    // A widget with this property set to true belongs to the shape with its whole rectangle, its
    // translucent pixels included (text on a translucent background stays readable; an annotation overlay
    // sets it while its all but transparent fill takes the pointer).
    static constexpr const char *WholeShapeProperty = "ovWholeShape";
    // A widget with this property set to true takes the pointer over its whole rectangle, also where the
    // shape leaves nothing of it shown: without a compositing manager an annotation overlay shows only its
    // strokes, and the window system catches the pointer around them for it.
    static constexpr const char *CatchesPointerProperty = "ovCatchesPointer";

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    OvContainerWidget(QWidget *host, QWidget *followWidget);

    void handleShow();
    void followHostWindow(const QPoint &windowTopLeft, bool force);
    void updateAllWidgetPos();
    void raiseCarried();
    bool reachesBeyondShape(const QWidget *widget) const;
    bool filterHost(QEvent *event);
    bool filterHostWindow(QEvent *event);
    void raiseOverHost();
    void watchHostWindowPresses();
    void filterFollowWidget(QEvent *event);
    void filterCarried(QEvent *event);
    void noticeToast(QWidget *toast);
    void watchForShape(QObject *object);
    void scheduleShape();
    void refreshShape();
    void refreshShapeWherePainted();
    QRegion renderedShape(const QRect &area);
    void applyShape(QRegion region);
    QRegion wholeShapes();
    void findMarkedWidgets();
    QRegion pointerCatching() const;
    void refreshPointerCatcher();
    bool handOnPointer(QMouseEvent *event);
    void sendQueuedRequests();

    QPointer<QWidget> m_host;
    bool m_moving = false;
    QList<QPointer<QWidget>> m_carried;
    QPointer<QWidget> m_follow;
    QPointer<QWidget> m_filteredWindow;
    QPointer<QWindow> m_pressWindow;
    int m_options = 1;
    int m_state = 1;
    bool m_hostActive = true;
    bool m_rendering = false;
    QTimer m_shapeTimer;
    QRegion m_shapeDirty;                       // painted since the shape was last cut
    QList<QPointer<QWidget>> m_wholeWidgets;    // those marked with WholeShapeProperty
    QList<QPointer<QWidget>> m_catchingWidgets; // those marked with CatchesPointerProperty
    bool m_wholeWidgetsKnown = false;
    QRegion m_caught;                  // where the window system catches the pointer for this window
    QPointer<QWidget> m_pointerTarget; // the marked widget that took the last press beyond the shape
};
