#include "shareconfidentialitytipswidget.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ShareConfidentialityTipsWidget::ShareConfidentialityTipsWidget(QWidget *parent, QWidget *anchor)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
    , m_anchor(anchor)
{
    setObjectName(QStringLiteral("ShareConfidentialityTipsWidget"));
    setWindowTitle(tr("提示"));
    auto *layout = new QVBoxLayout(this);
    auto *ok = new QPushButton(tr("确定"), this);
    ok->setObjectName(QStringLiteral("bt_confirm"));
    layout->addWidget(ok);
    connect(ok, &QPushButton::clicked, this, &ShareConfidentialityTipsWidget::confirm);
    if (m_anchor)
        move(m_anchor->geometry().center().x() - width() / 2, m_anchor->geometry().top() + 30);
}
