#include "translationdialog.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TranslationDialog::TranslationDialog(QWidget *parent)
    : QWidget(parent)
    , m_channels(new QLabel(tr("原声"), this))
{
    setObjectName(QStringLiteral("TranslationDialog"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#TranslationDialog{background:white;border-radius:6px;}"
                                 "QLabel{color:#393946;font-size:14px;}"));
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(tr("同声传译"), this);
    title->setObjectName(QStringLiteral("translationTitle"));
    layout->addWidget(title);
    m_channels->setObjectName(QStringLiteral("translationChannels"));
    layout->addWidget(m_channels);
    auto *close = new QPushButton(tr("关闭"), this);
    close->setObjectName(QStringLiteral("translationClose"));
    layout->addWidget(close);
    connect(close, &QPushButton::clicked, this, &TranslationDialog::sigTranslateDialogClose);
    resize(320, 200);
}

void TranslationDialog::refresh()
{
    ++m_refreshes;
}
