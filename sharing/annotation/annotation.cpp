#include "annotation.h"

Annotation::Annotation(QWidget *host, int zoomX, int zoomY, QWidget *parent)
    : QWidget(parent)
    , zoomOffsetX(zoomX)
    , zoomOffsetY(zoomY)
    , m_host(host)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    setStyleSheet(QStringLiteral("background:transparent;"));
}

void Annotation::fitToContent(const QSize &viewSize, const QSize &contentSize)
{
    if (viewSize.isEmpty() || contentSize.isEmpty()) {
        m_drawingArea = QRect(QPoint(0, 0), viewSize);
        return;
    }
    const QSize fitted = contentSize.scaled(viewSize, Qt::KeepAspectRatio);
    m_drawingArea = QRect(
        QPoint((viewSize.width() - fitted.width()) / 2, (viewSize.height() - fitted.height()) / 2), fitted);
}

void Annotation::setContentGeometry(const QRect &viewRect, const QRect &contentRect)
{
    m_viewRect = viewRect;
    m_contentRect = contentRect;
    fitToContent(viewRect.size(), contentRect.size());
}

void Annotation::setToolBarHidden(bool hidden)
{
    m_toolBarHidden = hidden;
}

void Annotation::setToolState(const QString &sourceCallUri, bool option, bool)
{
    m_sourceCallUri = sourceCallUri;
    m_option = option;
}
