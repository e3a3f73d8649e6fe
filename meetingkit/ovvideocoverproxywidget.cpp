#include "ovvideocoverproxywidget.h"

#include <QGridLayout>

OvVideoCoverProxyWidget::OvVideoCoverProxyWidget(QWidget *parent)
    : QWidget(parent)
    , m_layout(new QGridLayout(this))
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground, false);
    // The sheet keeps the overlays' own backgrounds transparent; the layer itself paints nothing, so it
    // needs no styled background of its own on every repaint of the grid.
    setStyleSheet(QStringLiteral("background-color:transparent;"));
    m_layout->setContentsMargins(0, 0, 0, 0);
}

void OvVideoCoverProxyWidget::addWidget(QWidget *widget, Qt::Alignment alignment)
{
    m_layout->addWidget(widget, 0, 0, 1, 1, alignment);
}

void OvVideoCoverProxyWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_layout->setContentsMargins(0, 0, 0, 0);
}
