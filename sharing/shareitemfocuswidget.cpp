#include "shareitemfocuswidget.h"

#include <annotationdelegate.h>

#include <QPainter>

ShareItemFocusWidget::ShareItemFocusWidget(QWidget *parent, bool region, bool followsWindow)
    : QWidget(parent,
              Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowTransparentForInput)
    , m_region(region)
    , m_followsWindow(followsWindow)
    , m_annotation(new annotationdelegate(this, 12, 48, followsWindow))
{
    setObjectName(QStringLiteral("ShareItemFocusWidget"));
    setAttribute(Qt::WA_TranslucentBackground);
    setGeometry(defauleRegion());
}

QRect ShareItemFocusWidget::defauleRegion()
{
    return QRect(10, 10, 821, 461);
}

void ShareItemFocusWidget::setCaption(const QString &name, const QString &suffix)
{
    m_captionName = name;
    m_captionSuffix = suffix;
    update();
}

void ShareItemFocusWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(m_paused ? QColor(QStringLiteral("#ECA330")) : QColor(QStringLiteral("#1D6FE0")), 4));
    painter.drawRect(rect().adjusted(2, 2, -2, -2));
    if (m_captionName.isEmpty() && m_captionSuffix.isEmpty())
        return;
    painter.setPen(Qt::white);
    painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignTop | Qt::AlignHCenter,
                     m_captionName + m_captionSuffix);
}
