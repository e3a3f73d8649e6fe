#include "translatepassview.h"

#include "translatordialog.h"

#include <QHBoxLayout>
#include <QPair>
#include <QPushButton>

TranslatePassView::TranslatePassView(QWidget *parent)
    : QWidget(parent)
    , m_left(new QPushButton(tr("英语"), this))
    , m_right(new QPushButton(tr("中文"), this))
{
    setObjectName(QStringLiteral("TranslatePassView"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(
        QStringLiteral("#TranslatePassView{background:rgba(0,0,0,0.6);border-radius:4px;}"
                       "QPushButton{color:white;background:transparent;padding:4px 12px;}"
                       "QPushButton:checked{background:#3D7EFF;border-radius:3px;font-weight:bold;}"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(0);
    m_left->setObjectName(QStringLiteral("left_label"));
    m_right->setObjectName(QStringLiteral("right_label"));
    for (QPushButton *button : {m_left, m_right}) {
        button->setCheckable(true);
        button->setAutoExclusive(true);
        layout->addWidget(button);
    }
    connect(m_left, &QPushButton::clicked, this, [this] { choose(m_source.translatorFirstLanguageId); });
    connect(m_right, &QPushButton::clicked, this, [this] { choose(m_source.translatorSecondLanguageId); });
    m_right->setChecked(true);
    resize(194, 36);
}

void TranslatePassView::setTranslationSource(const Translate::TranlationSource &source)
{
    m_source = source;
    m_currentId = source.translatorSecondLanguageId;
    const QPair<QString, QString> names = translatorLanguageNames(source);
    m_left->setText(names.first);
    m_right->setText(names.second);
    m_right->setChecked(true);
    adjustSize();
}

// Clicking the language already spoken changes nothing.
void TranslatePassView::choose(int languageId)
{
    if (languageId == m_currentId)
        return;
    m_currentId = languageId;
    emit sigToLanguageIdChanged(languageId);
}
