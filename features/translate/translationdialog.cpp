#include "translationdialog.h"

#include "translateadapator.h"

#include <applanguage.h>

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {

QString channelName(const Translate::TranslationChannel &channel)
{
    return currentAppLanguage() == QLatin1String("zh_CN") ? channel.nameCn : channel.nameEn;
}

} // namespace

TranslationDialog::TranslationDialog(QWidget *parent)
    : QWidget(parent)
    , m_channelRows(new QVBoxLayout)
    , m_channelGroup(new QButtonGroup(this))
    , m_closeChannel(new QRadioButton(tr("关闭翻译通道"), this))
    , m_closeOriginalRow(new QRadioButton(tr("关闭原音"), this))
    , m_openOriginalRow(new QRadioButton(tr("开启原音"), this))
    , m_volume(new QSlider(Qt::Horizontal, this))
{
    setObjectName(QStringLiteral("TranslationDialog"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#TranslationDialog{background:white;border-radius:6px;}"
                                 "QLabel,QRadioButton{color:#393946;font-size:12px;}"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 12, 20, 12);
    layout->setSpacing(12);
    auto *title = new QLabel(tr("同声传译"), this);
    title->setObjectName(QStringLiteral("translationTitle"));
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    layout->addWidget(new QLabel(tr("请选择翻译语言通道"), this));
    m_closeChannel->setObjectName(QStringLiteral("close_translate"));
    m_channelGroup->addButton(m_closeChannel);
    layout->addWidget(m_closeChannel);
    m_channelRows->setSpacing(8);
    layout->addLayout(m_channelRows);

    auto *originalGroup = new QButtonGroup(this);
    m_closeOriginalRow->setObjectName(QStringLiteral("close_original"));
    m_openOriginalRow->setObjectName(QStringLiteral("open_original"));
    originalGroup->addButton(m_closeOriginalRow);
    originalGroup->addButton(m_openOriginalRow);
    layout->addWidget(m_closeOriginalRow);
    auto *openRow = new QHBoxLayout;
    openRow->addWidget(m_openOriginalRow);
    m_volume->setObjectName(QStringLiteral("horizontalSlider"));
    m_volume->setFixedWidth(166);
    m_volume->setRange(0, 100);
    openRow->addWidget(m_volume);
    openRow->addStretch();
    layout->addLayout(openRow);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *close = new QPushButton(tr("关闭"), this);
    close->setObjectName(QStringLiteral("translationClose"));
    buttons->addWidget(close);
    auto *sure = new QPushButton(tr("确定"), this);
    sure->setObjectName(QStringLiteral("sure_btn"));
    buttons->addWidget(sure);
    layout->addLayout(buttons);

    connect(m_closeChannel, &QRadioButton::clicked, this, [this] { chooseChannel(-1); });
    connect(m_closeOriginalRow, &QRadioButton::clicked, this, [this] { chooseOriginal(true); });
    connect(m_openOriginalRow, &QRadioButton::clicked, this, [this] { chooseOriginal(false); });
    connect(close, &QPushButton::clicked, this, &TranslationDialog::sigTranslateDialogClose);
    connect(sure, &QPushButton::clicked, this, &TranslationDialog::onSureClicked);

    Translate::TransLateAdapator *adapter = Translate::TransLateAdapator::instance();
    m_volume->setValue(50);
    connect(m_volume, &QSlider::valueChanged, this,
            [](int value) { Translate::TransLateAdapator::instance()->setOriginalVolume(value / 100.0f); });
    m_volume->setValue(int(adapter->originalVolume() * 100));
    refresh();
    resize(436, 351);
}

void TranslationDialog::refresh()
{
    Translate::TransLateAdapator *adapter = Translate::TransLateAdapator::instance();
    m_languageId = adapter->lastLanguageId();
    m_closeOriginal = adapter->isCloseOriginal();
    rebuildChannelRows();
    m_closeChannel->setChecked(m_languageId == -1);
    if (m_languageId < 1)
        m_closeOriginal = false;
    applyOriginalRows();
}

void TranslationDialog::rebuildChannelRows()
{
    while (QLayoutItem *item = m_channelRows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const Translate::TranslationChannel &channel :
         Translate::TransLateAdapator::instance()->currentTranslation().channels) {
        auto *row = new QRadioButton(channelName(channel), this);
        row->setObjectName(QStringLiteral("channel_%1").arg(channel.languageId));
        m_channelGroup->addButton(row);
        row->setChecked(channel.languageId == m_languageId);
        const int id = channel.languageId;
        connect(row, &QRadioButton::clicked, this, [this, id] { chooseChannel(id); });
        m_channelRows->addWidget(row);
    }
}

void TranslationDialog::chooseChannel(int languageId)
{
    m_languageId = languageId;
    if (languageId == -1)
        m_closeOriginal = false;
    applyOriginalRows();
}

void TranslationDialog::chooseOriginal(bool close)
{
    m_closeOriginal = close;
    applyOriginalRows();
}

// Without a channel the original audio is all there is: its rows are fixed on and the volume hidden.
void TranslationDialog::applyOriginalRows()
{
    const bool channel = m_languageId >= 1;
    m_closeOriginalRow->setEnabled(channel);
    m_openOriginalRow->setEnabled(channel);
    (m_closeOriginal ? m_closeOriginalRow : m_openOriginalRow)->setChecked(true);
    m_volume->setVisible(channel && !m_closeOriginal);
}

void TranslationDialog::onSureClicked()
{
    Translate::TransLateAdapator *adapter = Translate::TransLateAdapator::instance();
    if (m_languageId <= 0 || m_closeOriginal)
        adapter->setOriginalVolume(0.5f);
    adapter->sendLanguageConfig(m_languageId, m_closeOriginal, true);
    emit sigTranslateDialogClose();
}
