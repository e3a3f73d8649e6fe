#pragma once

#include "ovframelessdefs.h"

#include <QColor>
#include <QCursor>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSet>

class ILogPrinter;
class OvFramelessHoster;
class QHoverEvent;
class QMouseEvent;
class QPainter;
class QResizeEvent;
class QScreen;
class QWidget;
class QWindowStateChangeEvent;

// The behaviour a missing system frame would give one frameless window: moving by the title area,
// resizing by the edges, the title double click, window states, the painted shadow or border, rounded
// corners, and the corrections after screen, DPI, display and power events. It works as an event filter
// on the window and its title bar, owned by the window's hoster wrapper, and is inert until setHoster.
// GUI thread only.
class OvFramelessHelper : public QObject
{
    Q_OBJECT
public:
    enum FramelessState {
        FS_NoState = 0,
        FS_Disable = 1,
        FS_Resizing = 2,
        FS_Moving = 4,
        FS_Pressed = 8,
        FS_TestEdge = 16,
        FS_EnterSizeMoveScreenChanged = 32,
        FS_CallMoveFuncToScreenChanged = 64,
        FS_RestoreWindowByTitle = 128,
        FS_SystemOperate = 256,
        FS_FixedScreenChangedEffect = 512,
        FS_CombineWindowStartMove = 1024,
        FS_SystemDormancy = 2048,
        FS_SystemToScreenChanged = 4096,
        FS_WMFullScreenHasBorder = 8192,
        FS_FixedWindowFullScreen = 16384,
        FS_DisplayScreenChanged = 32768,
    };
    Q_DECLARE_FLAGS(FramelessStates, FramelessState)

    enum FramelessEffect { NoEffect = 1, Border = 2, RoundCorner = 3 };

    OvFramelessHelper();
    ~OvFramelessHelper() override;

    // Set-up and switches.
    void setHoster(QWidget *hoster);
    QWidget *hoster() const { return m_hoster; }
    void setTitleBar(QWidget *titleBar);
    QWidget *titleBar() const { return m_titleBar; }
    void setContentContainer(QWidget *container);
    void setFramelessAttributes(OvFL::FramelessAttributes attributes) { m_attributes = attributes; }
    OvFL::FramelessAttributes framelessAttributes() const { return m_attributes; }
    void setMoveEnable(bool enable);
    void setResizeEnable(bool enable);
    void setDblClickToMax(bool enable);
    void addExcludeItem(QWidget *item);
    void addExcludeItems(const QSet<QWidget *> &items);
    void removeExcludeItem(QWidget *item);
    void addIncludeItem(QWidget *item);
    void addIncludeItems(const QSet<QWidget *> &items);
    void removeIncludeItem(QWidget *item);
    void setBackgroundColor(const QColor &color) { m_backgroundColor = color; }
    void setTitleBarColor(const QColor &color) { m_titleBarColor = color; }

    FramelessStates state() const { return m_state; }
    FramelessEffect effect() const { return m_effect; }
    bool isMoving() const;
    bool isTestResizing() const;
    bool isResizable() const;

    // Hit tests over global points.
    bool hitTitleTest(const QPoint &global) const;
    Qt::Edges testResizeEdge(const QPoint &global) const;
    static bool containsPos(const QWidget *widget, const QPoint &global);

    // Window states: the four show operations of the hoster.
    void updateWindowState(Qt::WindowStates state);

    // Shadow, border and corners.
    void enableShadowEffect(bool enable);
    void refreshEffectState(bool on);
    void drawEffect() const;
    int shadowOffset() const;
    bool isEffect() const { return m_effect != NoEffect; }
    void roundCorner(QWidget *widget, OvFL::RoundCornerDirects corners) const;
    static QString roundCornerStyleSheet(const QWidget *widget, const QString &styleSheet, int radius,
                                         OvFL::RoundCornerDirects corners);
    // Where the corner rules go: the "}" closing the rule at the key's first occurrence; -1 without one.
    static int findStyleInsertIndex(const QString &styleSheet, const QString &key);

    // Placement.
    void moveToScreenCenter(QScreen *screen = nullptr);
    static void moveToFrameLessCenter(QWidget *widget, QWidget *relativeTo = nullptr,
                                      QPoint offset = QPoint());
    static void moveToFrameLessWidgetPosition(QWidget *widget, QWidget *relativeTo, int position,
                                              QPoint offset = QPoint());

    // The bases offer each event of the window here first; true means it is consumed.
    bool handleHosterEvent(const QEvent *event);
    // Native messages of the window; X11 sends none the helper needs, so it never consumes one.
    bool nativeEvent(const QByteArray &eventType, void *message, long *result);

    // System events: the machine's suspend and resume, from logind once the window has shown.
    void handleDormancy(bool dormant);
    void handleDisplayChange();
    void handleDeviceChange();
    bool isSystemDormancy() const { return m_state.testFlag(FS_SystemDormancy); }
    QSize dormancySize() const { return m_dormancySize; }

    // The log sink of the whole layer (owned); the banner line is written on each installation.
    static void setLoginPrinter(ILogPrinter *printer);
    static void log(const QString &text);

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void onScreenChanged(QScreen *screen);
    void onLogicalDotsPerInchChanged();

private:
    OvFramelessHoster *framelessHoster() const;
    bool testAttribute(OvFL::FramelessAttribute attribute) const { return m_attributes.testFlag(attribute); }
    void setStateFlag(FramelessState flag, bool on);
    bool matchesItem(const QWidget *item, const QPoint &global) const;
    bool matchesExcludeItem(const QPoint &global) const;

    void handlePress(QMouseEvent *event);
    void handleRelease(QMouseEvent *event);
    void handleHover(QHoverEvent *event);
    void handleWindowStateChange(QWindowStateChangeEvent *event);
    bool handleTitleEvent(QEvent *event);
    void handleWindowMove();
    void handleWindowResize(const QPoint &global);
    void endMove();
    void resetResizing();
    void redefineCursor();
    void onTitleDoubleClick(bool left);
    void restoreWindowStateByTitle(const QPoint &global);
    void placeMaximizedOnSecondaryScreen();

    void handleShow();
    void handleMoveEvent();
    void onScreenAdded(QScreen *screen);
    void onScreenRemoved(QScreen *screen);
    void onScreenGeometryChanged();
    void fixScreenChangedEffect(bool suspend);
    void fixWindowPosition();
    void forceUpdateResize();
    void fixMoveResizeFuncToScreen();
    void onScreenDisplayChanged();
    void drawRoundCornerEffect(QPainter &painter) const;

    QWidget *m_hoster = nullptr;
    OvFL::FramelessAttributes m_attributes;
    FramelessStates m_state = FS_NoState;
    FramelessEffect m_effect = NoEffect;
    bool m_effectOn = false;
    QPointer<QWidget> m_contentContainer;
    QPointer<QWidget> m_titleBar;
    QRect m_pressGeometry;
    QPoint m_pressPos;
    QPoint m_titlePressPos;
    QSet<QWidget *> m_excludeItems;
    QSet<QWidget *> m_includeItems;
    QColor m_backgroundColor = Qt::white;
    double m_shadowWidth = 0;
    int m_cornerRadius = 0;
    QString m_titleBarStyleSheet;
    QString m_contentStyleSheet;
    QColor m_windowColor;
    QColor m_titleBarColor = Qt::transparent;
    QCursor m_savedCursor;
    QPointer<QScreen> m_screen;
    Qt::Edges m_edges;
    bool m_signalsConnected = false;
    QSize m_dormancySize;
    bool m_intercept = false;
    QRect m_nativeDisplayRect;
    QSize m_restoreSize;
    // The window manager runs the move: its release never reaches the window.
    bool m_systemMoveStarted = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(OvFramelessHelper::FramelessStates)
