#include "ovmodifynamedialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

OvModifyNameDialog::OvModifyNameDialog(QWidget *parent)
    : QWidget(parent)
    , m_entry(new QLineEdit(this))
{
    m_entry->setObjectName(QStringLiteral("et_name"));
    auto *sure = new QPushButton(tr("确定"), this);
    sure->setObjectName(QStringLiteral("bt_sure"));
    connect(sure, &QPushButton::clicked, this, [this] { emit sigSureBtnClicked(enteredName()); });
    auto *column = new QVBoxLayout(this);
    column->addWidget(m_entry);
    column->addWidget(sure);
}

void OvModifyNameDialog::setName(const QString &name)
{
    m_entry->setText(name);
}

QString OvModifyNameDialog::enteredName() const
{
    return m_entry->text().trimmed();
}
