#include "translatepassview.h"

#include <QHBoxLayout>
#include <QPushButton>

TranslatePassView::TranslatePassView(QWidget *parent)
    : QWidget(parent)
    , m_first(new QPushButton(this))
    , m_second(new QPushButton(this))
{
    setObjectName(QStringLiteral("TranslatePassView"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#TranslatePassView{background:rgba(0,0,0,0.6);border-radius:4px;}"
                                 "QPushButton{color:white;background:transparent;padding:4px 12px;}"
                                 "QPushButton:checked{background:#3D7EFF;border-radius:3px;}"));
    auto *layout = new QHBoxLayout(this);
    for (QPushButton *button : {m_first, m_second}) {
        button->setCheckable(true);
        button->setAutoExclusive(true);
        layout->addWidget(button);
    }
    connect(m_first, &QPushButton::clicked, this, [this] { emit sigToLanguageIdChanged(m_firstId); });
    connect(m_second, &QPushButton::clicked, this, [this] { emit sigToLanguageIdChanged(m_secondId); });
    setLanguages(1, 2);
}

void TranslatePassView::setLanguages(int first, int second)
{
    m_firstId = first;
    m_secondId = second;
    m_first->setText(tr("语言 %1").arg(first));
    m_second->setText(tr("语言 %1").arg(second));
    m_second->setChecked(true);
    adjustSize();
}
