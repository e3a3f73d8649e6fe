#include "translatordialog.h"

#include <applanguage.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPair>
#include <QPushButton>
#include <QVBoxLayout>

QPair<QString, QString> translatorLanguageNames(const Translate::TranlationSource &source)
{
    const bool chinese = currentAppLanguage() == QLatin1String("zh_CN");
    QPair<QString, QString> names;
    for (const Translate::TranslationChannel &channel : source.channels) {
        const QString name = chinese ? channel.nameCn : channel.nameEn;
        if (channel.languageId == source.translatorFirstLanguageId)
            names.first = name;
        if (channel.languageId == source.translatorSecondLanguageId)
            names.second = name;
    }
    return names;
}

TranslatorDialog::TranslatorDialog(QWidget *parent)
    : QWidget(parent)
    , m_original(new QLabel(tr("英语"), this))
    , m_translate(new QLabel(tr("中文"), this))
{
    setObjectName(QStringLiteral("TranslatorDialog"));
    setWindowTitle(tr("同声传译"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#TranslatorDialog{background:white;border-radius:6px;}"
                                 "QLabel{color:#393946;font-size:14px;}"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 12, 20, 24);
    layout->setSpacing(16);
    auto *title = new QLabel(tr("同声传译"), this);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    layout->addWidget(new QLabel(tr("管理员已经指定您为传译员"), this));
    auto *pair = new QHBoxLayout;
    m_original->setObjectName(QStringLiteral("original_label"));
    m_translate->setObjectName(QStringLiteral("translate_label"));
    pair->addWidget(m_original);
    pair->addWidget(new QLabel(QStringLiteral("⇄"), this));
    pair->addWidget(m_translate);
    pair->addStretch();
    layout->addLayout(pair);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *sure = new QPushButton(tr("确认"), this);
    sure->setObjectName(QStringLiteral("sure_button"));
    sure->setFixedSize(80, 32);
    buttons->addWidget(sure);
    layout->addLayout(buttons);
    connect(sure, &QPushButton::clicked, this, [this] { emit sigSureTranslate(m_source); });
    resize(438, 228);
}

void TranslatorDialog::setTranslationSource(const Translate::TranlationSource &source)
{
    m_source = source;
    const QPair<QString, QString> names = translatorLanguageNames(source);
    m_original->setText(names.first);
    m_translate->setText(names.second);
}
