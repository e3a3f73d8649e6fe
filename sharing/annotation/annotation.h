#pragma once

#include "annotationaction.h"

#include <ovuiline.h>

#include <QList>
#include <QPen>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <string>

class AnnotationPresenter;
class Annotation_ToolBar;

// The transparent surface laid over shared content on which strokes are drawn, in one of two modes fixed
// when it is made. Over the user's own share (localShare) it is a window the share's capture includes:
// strokes drawn here stay, strokes others draw arrive from the engine and are painted too, and a clean
// wipes everything. Over another participant's share (inside a video cell) each finished stroke goes to
// the engine and shows here for about a second, until it comes back inside the shared picture.
//
// It follows the annotation toolbar's tool, colour and commands and reports each command it carried out.
// GUI thread only.
class Annotation : public QWidget
{
    Q_OBJECT
public:
    // presenter: the engine road (owned); none takes the process's engine adaptor.
    Annotation(QWidget *toolBar, bool localShare, QWidget *parent, int scrollX, int scrollY,
               AnnotationPresenter *presenter = nullptr);

    // For a video cell: the owner of the content below, whether only strokes aimed at it are taken, and
    // the toolbar's current tool and colour.
    void setToolState(const QString &contentOwner, bool targetFilter);
    // For the own-share controller: the local user owns the content; arrowOnly just shows the arrow.
    void setLocalToolState(bool targetFilter, bool arrowOnly);
    void setToolBarHidden(bool hidden);
    void setAnnotationOn(bool on);
    void setSaving(bool saving);
    void setScrollOffset(QPoint offset) { m_scrollOffset = offset; }
    // Places the overlay over the content's picture, centred and of its aspect ratio, inside the view.
    void fitToContent(const QSize &viewSize, const QSize &contentSize);
    void setContentGeometry(const QRect &viewRect, const QRect &contentRect);

    bool isLocalShare() const { return m_localShare; }
    bool isAnnotationOn() const { return m_annotationOn; }
    bool isSaving() const { return m_saving; }
    bool isDrawing() const { return m_drawing; }
    int tool() const { return m_tool; }
    float toolWidth() const { return m_toolWidth; }
    QString colorText() const { return m_colorText; }
    QString contentOwner() const { return m_contentOwner; }
    bool targetFilter() const { return m_targetFilter; }
    float widthScale() const { return m_widthScale; }
    QPoint contentOffset() const { return m_contentOffset; }
    QPoint scrollOffset() const { return m_scrollOffset; }
    QList<OvUI::UILine> lines() const { return m_lines; }
    OvUI::UILine currentLine() const { return m_currentLine; }
    // Whether the overlay takes the pointer now: the alpha-1 fill is painted where it can be seen through
    // (a window, or anywhere with a compositing manager).
    bool fillsForInput() const;
    // Repaints; the own-share window then takes the pointer exactly where it fills.
    void refreshInputRegion();

public slots:
    void recvAction(AnnotationAction action);
    void recvColor(AnnotationColor color);
    void onAnnotationRecvLine(OvUI::UILine line);
    void onAnnotationClean();
    void onAnnotationLineRecvFeedback(std::string uuid);
    void timedelayClearList();

signals:
    void sigAnnotationRecvContentAction(AnnotationAction action);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void clearAll();
    void resetCurrentLine();
    void applyTool(int tool, float width);
    // Prepares the pen for one line; false when the line is not drawn.
    bool preparePen(QPainter &painter, const OvUI::UILine &line);
    void setCursorFor(int tool);
    void raiseToolBarLater();
    void paintStrokes(QPainter &painter);
    void refreshShape();

    Annotation_ToolBar *m_toolBar;
    QPointer<QWidget> m_toolBarWidget;
    AnnotationPresenter *m_presenter;
    bool m_annotationOn = false;
    bool m_saving = false;
    bool m_drawing = false;
    const bool m_localShare;
    bool m_cleanRepaintPending = false;
    bool m_cleanHeldBack = false;
    bool m_targetFilter = false;
    bool m_raisePending = false;
    OvUI::UILine m_currentLine;
    QList<OvUI::UILine> m_lines;
    QString m_contentOwner;
    QRect m_viewRect;
    QRect m_contentRect;
    QString m_colorText = QStringLiteral("#ff6666");
    int m_tool = Pencil;
    float m_toolWidth = 2.0f;
    float m_widthScale = 1.0f;
    QPoint m_contentOffset;
    QPoint m_scrollOffset;
    QWidget *m_filteredParent = nullptr;
};

// The own-share overlay window: in mouse mode it lies on top of the always-on-top band and lets the pointer
// through everywhere; otherwise it leaves the band and takes the pointer over its whole rectangle.
void applyOverlayMouseMode(QWidget *window, bool mouseMode);
void resetOverlayCursor(QWidget *window);
