#pragma once

#include <QMetaType>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

// What a tool of the annotation bar asks for.
enum AnnotationAction {
    AnnotationPointer = 0,
    AnnotationPen = 1,
    AnnotationHighlighter = 2,
    AnnotationArrow = 3,
    AnnotationClear = 4,
    AnnotationClose = 5,
    AnnotationSave = 6,
};
Q_DECLARE_METATYPE(AnnotationAction)

// The annotation overlay over a shared content cell: a transparent widget that keeps the annotated
// source, the drawing area fitted to the content and the zoom offset of the panned content. Strokes are
// not drawn yet. GUI thread only.
class Annotation : public QWidget
{
    Q_OBJECT
public:
    Annotation(QWidget *host, int zoomX, int zoomY, QWidget *parent = nullptr);

    // The largest rectangle of the content's aspect ratio centred in the view.
    void fitToContent(const QSize &viewSize, const QSize &contentSize);
    void setContentGeometry(const QRect &viewRect, const QRect &contentRect);
    void setToolBarHidden(bool hidden);
    void setToolState(const QString &sourceCallUri, bool option, bool created);
    void setOverlayFlag(bool on) { m_overlayFlag = on; }

    QWidget *host() const { return m_host; }
    QRect drawingArea() const { return m_drawingArea; }
    QRect viewRect() const { return m_viewRect; }
    QRect contentRect() const { return m_contentRect; }
    QString sourceCallUri() const { return m_sourceCallUri; }
    bool option() const { return m_option; }
    bool overlayFlag() const { return m_overlayFlag; }
    bool isToolBarHidden() const { return m_toolBarHidden; }

    // The scroll position of zoomed content, kept by the cell while the user pans.
    int zoomOffsetX = 0;
    int zoomOffsetY = 0;

signals:
    void sigAnnotationRecvContentAction(AnnotationAction action);

private:
    QWidget *m_host;
    QRect m_drawingArea;
    QRect m_viewRect;
    QRect m_contentRect;
    QString m_sourceCallUri;
    bool m_option = false;
    bool m_overlayFlag = false;
    bool m_toolBarHidden = false;
};
