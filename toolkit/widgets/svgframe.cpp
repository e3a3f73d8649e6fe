/*
 * Keeps the parsed picture between paints, so the file is read and recoloured only when the path
 * changes; an empty path leaves everything as it was.
 */
#include "svgframe.h"

#include "svgcolorizer.h"

#include <QPainter>

SvgFrame::SvgFrame(QWidget *parent)
    : QFrame(parent)
{}

void SvgFrame::setIcon(const QString &path)
{
    if (path.isEmpty())
        return;
    if (path != m_icon) {
        m_renderer.load(SvgColorizer::instance()->loadColoredSvg(path));
        m_icon = path;
    }
    update();
}

void SvgFrame::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    m_renderer.render(&painter);
}
