#include "recordfinishnotice.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>

recordFinishNotice::recordFinishNotice(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_label(new QLabel(this))
{
    setObjectName(QStringLiteral("recordFinishNotice"));
    setAttribute(Qt::WA_StyledBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setStyleSheet(QStringLiteral("#recordFinishNotice{background:#E6393946;border-radius:4px;}"
                                 "QLabel{color:white;font-size:14px;}"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 10, 16, 10);
    layout->addWidget(m_label);
}

void recordFinishNotice::setText(const QString &text)
{
    m_label->setText(text);
    adjustSize();
}

QString recordFinishNotice::text() const
{
    return m_label->text();
}

void recordFinishNotice::showBelow(QWidget *anchor, int offset)
{
    if (!anchor)
        return;
    adjustSize();
    const QPoint top = anchor->mapToGlobal(QPoint(anchor->width() / 2, offset));
    QRect place(QPoint(top.x() - width() / 2, top.y()), size());
    const QScreen *screen = anchor->screen() ? anchor->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        place.moveLeft(qBound(area.left(), place.left(), qMax(area.left(), area.right() - width() + 1)));
        place.moveTop(qBound(area.top(), place.top(), qMax(area.top(), area.bottom() - height() + 1)));
    }
    move(place.topLeft());
    show();
    raise();
}
