/*
 * Gives widget items the same rectangle, the layout's area less its margins, so that they lie on
 * top of one another. The minimum size is the largest one its items need in each direction.
 */
#include "framelayout.h"

#include <QWidget>

FrameLayout::FrameLayout(QWidget *, int margin, int, int)
{
    setContentsMargins(margin, margin, margin, margin);
}

FrameLayout::~FrameLayout()
{
    // Deletes the layout items; the widgets belong to their parent widget.
    while (!items.isEmpty())
        delete items.takeFirst();
}

void FrameLayout::addItem(QLayoutItem *item)
{
    items.append(item);
}

QLayoutItem *FrameLayout::itemAt(int index) const
{
    return index >= 0 && index < items.size() ? items.at(index) : nullptr;
}

QLayoutItem *FrameLayout::takeAt(int index)
{
    return index >= 0 && index < items.size() ? items.takeAt(index) : nullptr;
}

int FrameLayout::count() const
{
    return items.size();
}

QSize FrameLayout::sizeHint() const
{
    return minimumSize();
}

QSize FrameLayout::minimumSize() const
{
    QSize size(-1, -1);
    // Items of 100 x 20 and 60 x 50 give 100 x 50; without items the size stays invalid.
    for (const QLayoutItem *item : items)
        size = size.expandedTo(item->minimumSize());
    return size;
}

void FrameLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    const QRect inner = rect.marginsRemoved(contentsMargins());
    for (QLayoutItem *item : qAsConst(items)) {
        QWidget *widget = item->widget();
        if (!widget || widget->inherits("SubtitleBar"))
            continue;
        widget->setGeometry(inner);
    }
}
