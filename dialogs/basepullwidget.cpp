/*
 * Builds a list inside a shadowed frame on a see-through widget and turns a press on an item into
 * a signal with its row number. The list is filled once, in the constructor, and the widget
 * neither hides itself nor remembers a choice; that is left to the receiver.
 */
#include "basepullwidget.h"

#include "namedwidget.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QListWidget>
#include <QVBoxLayout>

BasePullWidget::BasePullWidget(QWidget *parent, const QStringList &items)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("BasePullWidget"));
    // Lets the shadow blend with what lies behind in the 2 px margin, instead of showing the
    // widget's own background there.
    setAttribute(Qt::WA_TranslucentBackground);
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(2, 2, 2, 2);
    auto *frame = namedWidget<QFrame>(this, "frame");
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setStyleSheet(QStringLiteral("border:none"));
    auto *shadow = new QGraphicsDropShadowEffect(frame);
    shadow->setOffset(0, 1);
    shadow->setBlurRadius(5);
    shadow->setColor(QColor(0, 0, 0, 76));
    frame->setGraphicsEffect(shadow);
    outer->addWidget(frame);
    auto *inner = new QVBoxLayout(frame);
    inner->setSpacing(0);
    inner->setContentsMargins(0, 0, 0, 0);
    listWidget = namedWidget<QListWidget>(frame, "listWidget");
    listWidget->addItems(items);
    listWidget->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listWidget->setStyleSheet(QStringLiteral(
        "QListView{font:23 12px;color:rgba(57,57,70,0.6);border-radius:3px;border: 1px solid #D8D8D8;} "
        "QListWidget::Item {height: 32px;} "
        "QListWidget::item:hover,QListWidget::item:selected{background:#ECEFF5}"));
    inner->addWidget(listWidget);
    // Reacts when the button goes down, not on release. The row is looked up at that moment, so it
    // stays right if items are added or removed through list().
    connect(listWidget, &QListWidget::itemPressed, this,
            [this](QListWidgetItem *item) { emit listClicked(listWidget->row(item)); });
}
