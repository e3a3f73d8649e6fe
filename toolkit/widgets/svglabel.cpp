/*
 * Loads a picture when its path changes, through the colorizer or straight from the file, and
 * draws it over the label's own painting.
 */
#include "svglabel.h"

#include "svgcolorizer.h"

#include <QPainter>

SvgLabel::SvgLabel(QWidget *parent)
    : QLabel(parent)
{}

void SvgLabel::setIcon(const QString &path, bool themed)
{
    if (path.isEmpty())
        return;
    if (path != m_icon) {
        if (themed)
            m_renderer.load(SvgColorizer::instance()->loadColoredSvg(path));
        else
            m_renderer.load(path);
        m_icon = path;
    }
    update();
}

void SvgLabel::clearIcon()
{
    // Forgetting the path lets the same picture be loaded again later.
    m_icon.clear();
    m_renderer.load(QByteArray());
    update();
}

void SvgLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    QPainter painter(this);
    m_renderer.render(&painter);
}
