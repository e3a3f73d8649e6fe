/*
 * Draws an icon that a timer turns step by step. startLoading shows the widget and runs the timer,
 * each tick moves the angle on through setRotation, which repaints at once, and stopLoading ends
 * both. An event filter on the parent passes its size on to the overlay.
 */
#include "loadingview.h"

#include "webresources.h"

#include <svgcolorizer.h>

#include <QEvent>
#include <QPainter>
#include <QTimer>

namespace {
constexpr int kTickMs = 100;
// Ten steps of 36 degrees at 100 ms each make one turn a second.
constexpr int kStepDegrees = 36;
} // namespace

LoadingView::LoadingView(QWidget *parent, bool whiteBackground)
    : QWidget(parent)
    , whiteBackground(whiteBackground)
{
    if (parent)
        parent->installEventFilter(this);
    renderer.load(SvgColorizer::instance()->loadColoredSvg(QString::fromLatin1(WebResources::loadingIcon)));
    hide();
}

void LoadingView::startLoading()
{
    stopped = false;
    // The timer is made once and reused, so repeated calls add no second connection; the angle
    // goes on from where it stopped.
    if (!rotationTimer) {
        rotationTimer = new QTimer(this);
        connect(rotationTimer, &QTimer::timeout, this, &LoadingView::tick);
    }
    if (!rotationTimer->isActive())
        rotationTimer->start(kTickMs);
    if (!isVisible())
        show();
}

void LoadingView::stopLoading()
{
    stopped = true;
    if (rotationTimer && rotationTimer->isActive())
        rotationTimer->stop();
    hide();
}

void LoadingView::setIconSize(int width, int height)
{
    iconSize = QSize(width, height);
}

void LoadingView::setRotation(int rotation)
{
    m_rotation = rotation;
    repaint();
}

bool LoadingView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        setFixedSize(parentWidget()->size());
    return QWidget::eventFilter(watched, event);
}

void LoadingView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (whiteBackground)
        painter.fillRect(rect(), Qt::white);
    const QPointF centre = QRectF(rect()).center();
    // Moving the origin to the centre before rotating spins the icon in place; a 40 x 40 icon is
    // then drawn from (-20, -20).
    painter.translate(centre);
    painter.rotate(m_rotation);
    renderer.render(&painter, QRectF(-iconSize.width() / 2.0, -iconSize.height() / 2.0, iconSize.width(),
                                     iconSize.height()));
}

void LoadingView::tick()
{
    const int next = m_rotation + kStepDegrees;
    setRotation(next >= 360 ? 0 : next);
    if (stopped)
        rotationTimer->stop();
}
