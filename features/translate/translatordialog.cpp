#include "translatordialog.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TranslatorDialog::TranslatorDialog(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TranslatorDialog"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#TranslatorDialog{background:white;border-radius:6px;}"
                                 "QLabel{color:#393946;font-size:14px;}"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("您已被指定为翻译员"), this));
    auto *sure = new QPushButton(tr("确定"), this);
    sure->setObjectName(QStringLiteral("translatorSure"));
    layout->addWidget(sure);
    connect(sure, &QPushButton::clicked, this, &TranslatorDialog::sigSureTranslate);
    resize(320, 160);
}
