/*
 * Places a frameless tool window next to an anchor widget and hides it when the user turns
 * elsewhere. popup remembers the anchor, picks a spot and shows the panel; showEvent then puts an
 * event filter on the whole application, and that filter hides the panel again, which makes
 * hideEvent take it off. Sizes given by callers describe the content, and the setters add the
 * frame margins before they touch the widget.
 */
#include "ovpopwidget.h"

#include <ovuicompat.h>

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

OvPopWidget::OvPopWidget(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    QWidget::setContentsMargins(4, 4, 4, 4);
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::All, QPalette::Window, Qt::white);
    setPalette(background);
    setMinimumHeight(verticalMargins());
    setWindowFlags(windowFlags() | Qt::Tool | Qt::FramelessWindowHint);
}

int OvPopWidget::verticalMargins() const
{
    const QMargins margins = QWidget::contentsMargins();
    return margins.top() + margins.bottom();
}

int OvPopWidget::horizontalMargins() const
{
    const QMargins margins = QWidget::contentsMargins();
    return margins.left() + margins.right();
}

void OvPopWidget::setContentSize(const QSize &size)
{
    m_contentSize = size;
    resize(size.width() + horizontalMargins(), size.height() + verticalMargins());
}

void OvPopWidget::setContentWidth(int width)
{
    const int total = width + horizontalMargins();
    setFixedWidth(total);
    m_contentSize.setWidth(total);
}

void OvPopWidget::setContentHeight(int height)
{
    const int total = height + verticalMargins();
    setFixedHeight(total);
    m_contentSize.setHeight(total);
}

void OvPopWidget::setMaximumContentSize(int width, int height)
{
    setMaximumSize(width + horizontalMargins(), height + verticalMargins());
}

void OvPopWidget::setMaximumContentHeight(int height)
{
    setMaximumHeight(height + verticalMargins());
}

// The anchor's global corner decides the place. With the anchor at y 100 and 30 high, a content
// height of 200 and a limit of 400, 100 + 30 + 200 = 330 fits, so the panel opens at 132; with a
// limit of 300 it goes above, 8 pixels clear of the anchor.
void OvPopWidget::popup(QWidget *anchor, int direction, int bottomLimit)
{
    if (!anchor)
        return;
    m_anchor = anchor;
    const QPoint p = anchor->mapToGlobal(QPoint(0, 0));
    const int x = p.x() + (anchor->width() - width()) / 2;
    const bool below = direction == PopDirection_Bottom &&
                       (bottomLimit == 0 || p.y() + anchor->height() + m_contentSize.height() <= bottomLimit);
    const int y = below ? p.y() + anchor->height() + 2 : p.y() - height() - 8;
    move(x, y);
    show();
    // A default QSize is invalid, so without a content size the panel keeps the size it has.
    if (m_contentSize.isValid())
        setContentSize(m_contentSize);
    raise();
}

bool OvPopWidget::mouseOverPopupOrAnchor(const QPoint &cursor) const
{
    if (frameGeometry().contains(cursor))
        return true;
    // The QPointer turns null once the anchor is destroyed, so the rectangle is not read from a
    // dead widget.
    return m_anchor && QRect(m_anchor->mapToGlobal(QPoint(0, 0)), m_anchor->size()).contains(cursor);
}

bool OvPopWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (isVisible()) {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            // Escape closes the innermost pop-up only: the window under it keeps it.
            hide();
            return true;
        }
        // The panel is a window of its own: it would stay behind its closed window.
        if (event->type() == QEvent::Hide && m_anchor && watched == m_anchor->window()) {
            hide();
        } else if (event->type() == QEvent::MouseButtonPress) {
            // The press is not consumed here, so the click that closes the panel still reaches its
            // target.
            if (!mouseOverPopupOrAnchor(static_cast<QMouseEvent *>(event)->globalPos()))
                hide();
        } else if (event->type() == QEvent::ActivationChange) {
            if (!mouseOverPopupOrAnchor(QCursor::pos()))
                hide();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void OvPopWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    {
        // The painter has to end with this block, because a widget takes only one active painter
        // at a time and effectPaint gets the same widget.
        QStyleOption option;
        option.initFrom(this);
        QPainter painter(this);
        style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    }
    OvUiCompat::effectPaint(this, 4, 4);
}

void OvPopWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    qApp->installEventFilter(this);
    emit sigVisibleChanged(true);
}

void OvPopWidget::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    qApp->removeEventFilter(this);
    emit sigVisibleChanged(false);
}
