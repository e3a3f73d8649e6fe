/*
 * Turns mouse moves on the viewport into enter, move and leave signals for cells, with hoverIndex
 * holding the cell last entered.
 */
#include "ovtableview.h"

#include <QMouseEvent>

OvTableView::OvTableView(QWidget *parent)
    : QTableView(parent)
{
    // Scroll areas receive mouse events on the viewport, not on the view itself.
    viewport()->installEventFilter(this);
    setAttribute(Qt::WA_MouseTracking);
}

void OvTableView::leaveHoveredCell()
{
    if (!hoverIndex.isValid())
        return;
    const QModelIndex left = hoverIndex;
    // Cleared before the signal, so a slot that comes back here finds no hovered cell and no
    // second leave is sent.
    hoverIndex = QModelIndex();
    emit onHoverLeave(left);
}

bool OvTableView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == viewport()) {
        if (event->type() == QEvent::MouseMove) {
            const QModelIndex index = indexAt(static_cast<QMouseEvent *>(event)->pos());
            if (!index.isValid()) {
                leaveHoveredCell();
            } else if (index == hoverIndex) {
                emit onHoverMove(hoverIndex);
            } else {
                leaveHoveredCell();
                hoverIndex = index;
                emit onHoverEnter(index);
            }
        } else if (event->type() == QEvent::Leave) {
            leaveHoveredCell();
        }
    }
    return QTableView::eventFilter(watched, event);
}
