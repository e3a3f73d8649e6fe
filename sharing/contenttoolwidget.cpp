#include "contenttoolwidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace {

constexpr int kSharerNameWidth = 160;

} // namespace

ContentToolWidget::ContentToolWidget(QWidget *parent)
    : QWidget(parent)
    , m_label(new QLabel(this))
    , m_tool(new QToolButton(this))
{
    setObjectName(QStringLiteral("ContentToolWidget"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QWidget#ContentToolWidget{background:#2B2C33;border-radius:4px;}"
                                 "QLabel{color:white;} QToolButton{color:white;border:none;}"));
    m_label->setObjectName(QStringLiteral("lb_sharer"));
    m_tool->setObjectName(QStringLiteral("bt_tool"));
    m_tool->setText(tr("查看选项"));
    m_tool->setAccessibleName(m_tool->text());
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 2, 8, 2);
    layout->addWidget(m_label);
    layout->addWidget(m_tool);
    connect(m_tool, &QToolButton::clicked, this, &ContentToolWidget::sigtoolButtonClicked);
}

void ContentToolWidget::setSharerName(const QString &name)
{
    m_name = name;
    const QString text = tr("%1的共享").arg(name);
    m_label->setText(m_label->fontMetrics().elidedText(text, Qt::ElideMiddle, kSharerNameWidth));
    m_label->setToolTip(text);
    adjustSize();
}
