#pragma once

#include "annotation.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

class AnnotationPresenter;
class QWidget;

// Annotation over the user's own shared screen, region or window: makes the overlay as a frameless
// always-on-top window exactly over the shared area and has the share's capture include it, switches
// annotation on and off, turns the toolbar's commands into the overlay's stacking and pointer behaviour,
// and takes pictures of the annotated area. Every command the overlay reports is passed on first as
// sigSponsorAnnotationAction. GUI thread only.
class annotationdelegate : public QObject
{
    Q_OBJECT
public:
    // ownerFrame: the frame around the shared area (parent, default area); insets: its borders.
    // presenter: the engine road (owned); none takes the process's engine adaptor.
    annotationdelegate(QWidget *ownerFrame, int insetWidth, int insetHeight, bool isAppShare,
                       AnnotationPresenter *presenter = nullptr);
    ~annotationdelegate() override;

    // The first call makes the overlay; later calls only change the flags.
    void setTarget(QWidget *toolBar, bool wholeScreen, bool annotationEnabled, bool switchOn);
    // The picture for the folder road: the annotated area into the file; an empty path saves nothing.
    // Answers whether a picture was written.
    bool saveAnnotatedScreen(const QString &filePath);
    // 1 on top, 0 not on top, any other mode forces on top; answers whether the overlay's flags changed.
    bool setOverlayStaysOnTop(int mode);
    void lowerOverlay();
    void setOverlayGeometry(int x, int y, int width, int height);
    void setSharePaused(bool paused) { m_sharePaused = paused; }
    void setScreenName(const QString &name) { m_screenName = name; }
    void closeFileDialog();
    // The owner frame's window stays in the share's picture.
    void keepInCapture(WId frame);

    Annotation *overlay() const { return m_overlay; }
    QRect overlayRect() const { return m_overlayRect; }
    bool isSwitchedOn() const { return m_switchedOn; }
    bool isAnnotationEnabled() const { return m_annotationEnabled; }
    bool isWholeScreen() const { return m_wholeScreen; }
    int currentTool() const { return m_currentTool; }
    int stackingState() const { return m_stackingState; }
    QString screenName() const { return m_screenName; }

public slots:
    void onAnnotationSwitch(bool flag);
    void onAnnotationCellAction(AnnotationAction action);
    void timedelayNewAnnotation();
    void timedelayShowToolBar();

signals:
    void sigSponsorAnnotationAction(AnnotationAction action);
    void saveAnnotationDone();

private:
    QRect defaultArea() const;
    QPixmap grabArea(bool overlayScreen) const;
    void saveDirectly();
    void applyStacking(bool onTop);

    QPointer<Annotation> m_overlay;
    QRect m_overlayRect;
    bool m_wholeScreen = false;
    bool m_switchedOn = false;
    const bool m_isAppShare;
    bool m_annotationEnabled = false;
    bool m_sharePaused = false;
    QString m_screenName;
    int m_currentTool = 0;
    QPointer<QWidget> m_annotationToolBar;
    int m_stackingState = 2;
    QPointer<QWidget> m_ownerFrame;
    const int m_insetWidth;
    const int m_insetHeight;
    AnnotationPresenter *m_presenter;
};
