#include "networkdatashow.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

NetWorkDataShow::NetWorkDataShow(QWidget *parent)
    : BaseFramelessWidget(parent)
    , m_grid(new QGridLayout)
{
    setObjectName(QStringLiteral("NetWorkDataShow"));
    setWindowTitle(tr("通话统计"));
    setStyleSheet(
        QStringLiteral("#NetWorkDataShow{background:#1F2229;} QLabel{color:white;font-size:12px;}"));
    auto *title = new QLabel(tr("通话统计"), this);
    title->setObjectName(QStringLiteral("lb_title"));
    auto *close = new QPushButton(tr("关闭"), this);
    close->setObjectName(QStringLiteral("bt_close"));
    connect(close, &QPushButton::clicked, this, &NetWorkDataShow::onCloseAction);
    auto *header = new QHBoxLayout;
    header->addWidget(title, 1);
    header->addWidget(close);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 16);
    column->addLayout(header);
    column->addLayout(m_grid);
    m_grid->setHorizontalSpacing(24);
    resize(360, 280);
}

void NetWorkDataShow::setFigures(const QVector<QPair<QString, QString>> &figures)
{
    m_figures = figures;
    while (QLayoutItem *item = m_grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (int row = 0; row < figures.size(); ++row) {
        m_grid->addWidget(new QLabel(figures.at(row).first, this), row, 0);
        auto *value = new QLabel(figures.at(row).second, this);
        value->setObjectName(QStringLiteral("lb_value_%1").arg(row));
        m_grid->addWidget(value, row, 1);
    }
}

// Closing is the opener's: it releases the window.
void NetWorkDataShow::onCloseAction()
{
    emit closeNetWorkDataShow();
}
