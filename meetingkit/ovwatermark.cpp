/*
 * Paints a text as tilted, translucent tiles across the widget. The setters and the resize and
 * screen-change handlers draw nothing themselves; they mark the cached pixmap dirty and ask for a
 * repaint. The next paint event rebuilds the pixmap if it is dirty and then copies it to the
 * widget, so several changes between two paints cost one rebuild.
 */
#include "ovwatermark.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {
const char kWatermarkFamily[] = "Microsoft YaHei";
// The watermark names the Windows CJK face; the packaged CJK face stands in for it.
const char kInstalledCjkFamily[] = "WenQuanYi Micro Hei";
constexpr double kTilt = 30.0;

QFont watermarkFont()
{
    // insertSubstitution appends to the family's list, so the entry is made just when there is
    // none; otherwise a second watermark would add the same face again.
    const QString family = QString::fromLatin1(kWatermarkFamily);
    if (QFont::substitutes(family).isEmpty())
        QFont::insertSubstitution(family, QString::fromLatin1(kInstalledCjkFamily));
    QFont font(family);
    font.setPixelSize(14);
    font.setWeight(50);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    return font;
}
} // namespace

OvWatermark::OvWatermark(QWidget *parent)
    : QWidget(parent)
    , m_font(watermarkFont())
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setContentsMargins(20, 0, 0, 20);
}

void OvWatermark::setText(const QString &text)
{
    if (text != m_text)
        markDirty();
    m_text = text;
}

void OvWatermark::setExcludedRect(const QRect &rect)
{
    if (rect != m_clearRect)
        markDirty();
    m_clearRect = rect;
}

void OvWatermark::setVisible(bool visible)
{
    // show() arrives here too, so a request to show without a text turns into a hide. Set the text
    // before showing the widget.
    QWidget::setVisible(visible && !m_text.isEmpty());
}

void OvWatermark::markDirty()
{
    m_dirty = true;
    update();
}

bool OvWatermark::event(QEvent *event)
{
    // A screen with another pixel ratio makes the cached pixmap the wrong resolution; at an equal
    // ratio it is kept.
    if (event->type() == QEvent::ScreenChangeInternal && m_pixmap.devicePixelRatio() != devicePixelRatioF())
        markDirty();
    return QWidget::event(event);
}

void OvWatermark::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    markDirty();
}

void OvWatermark::paintEvent(QPaintEvent *)
{
    if (m_dirty) {
        rebuildPixmap();
        m_dirty = false;
    }
    if (m_pixmap.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_pixmap);
}

void OvWatermark::rebuildPixmap()
{
    if (width() == 0 || height() == 0 || m_text.isEmpty()) {
        m_pixmap = QPixmap();
        return;
    }
    const qreal ratio = devicePixelRatioF();
    // Allocated in device pixels and then tagged with the ratio, so the drawing below can use
    // widget coordinates: at ratio 2 a 300 by 200 widget gets 600 by 400 pixels.
    m_pixmap = QPixmap(size() * ratio);
    m_pixmap.setDevicePixelRatio(ratio);
    m_pixmap.fill(Qt::transparent);

    QPainter painter(&m_pixmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                           QPainter::TextAntialiasing);
    const QFontMetrics metrics(m_font);
    const int advance = metrics.horizontalAdvance(m_text);
    const double fontHeight = metrics.height();
    const double box = advance + 2 * m_outlineWidth;
    const double tilt = qDegreesToRadians(kTilt);
    const int f = qRound(fontHeight * 0.5 * std::sin(tilt));
    const int r = qRound(fontHeight * 0.5 / std::cos(tilt));
    const int m = qRound(std::cos(tilt) * box);
    const int t = qRound(std::sin(tilt) * box);
    // With a text advance of 100 and a font height of 20, box is 102, m 88, t 51, f 5 and r 12:
    // columns lie 160+1+88+5 = 254 apart and rows 51+120+12 = 183.
    const int columnStep = m_columnGap + m_outlineWidth + m + f;
    const int rowStep = t + m_rowGap + r;
    const QMargins margins = contentsMargins();

    QPainterPath path;
    path.addText(0, 0, m_font, m_text);
    const QPen outline(m_outlineColor, m_outlineWidth);
    for (int x = m_outlineWidth + margins.left() + f; x < width(); x += columnStep) {
        for (int y = height() - margins.bottom(); y > 0; y -= rowStep) {
            painter.resetTransform();
            painter.translate(x, y);
            painter.rotate(-kTilt);
            painter.strokePath(path, outline);
            painter.fillPath(path, m_fillColor);
        }
    }
    if (!m_clearRect.isEmpty()) {
        painter.resetTransform();
        // Painting a transparent colour in the default mode would change nothing; Clear erases the
        // pixels. The transform is reset first because the rectangle is in unrotated widget
        // coordinates.
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.fillRect(m_clearRect, Qt::transparent);
    }
}
