/*
 * A small form that sends the chosen source type and the typed name in one message when its button
 * is pressed, and leaves checking them to the receiver.
 */
#include "shareothersourceselect.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

ShareOtherSourceSelect::ShareOtherSourceSelect(bool contentOnlyMode, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_contentOnly(contentOnlyMode)
    , m_sources(new QComboBox(this))
    , m_name(new QLineEdit(this))
{
    setObjectName(QStringLiteral("ShareOtherSourceSelect"));
    setWindowTitle(tr("其他视频源"));
    m_sources->setObjectName(QStringLiteral("cb_source"));
    m_sources->addItem(tr("采集设备"), 0);
    m_sources->addItem(tr("网络视频设备"), 1);
    m_name->setObjectName(QStringLiteral("le_name"));
    auto *share = new QPushButton(tr("开始共享"), this);
    share->setObjectName(QStringLiteral("bt_share"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_sources);
    layout->addWidget(m_name);
    layout->addWidget(share);
    connect(share, &QPushButton::clicked, this, [this] {
        shareOtherSourceMsg message;
        // The type comes from the item's data, not its row, so reordering the list is harmless. A
        // blank name is sent as an empty string.
        message.type = m_sources->currentData().toInt();
        message.name = m_name->text().trimmed();
        emit sendSiginal(message);
    });
}
