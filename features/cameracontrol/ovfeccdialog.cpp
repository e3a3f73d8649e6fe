#include "ovfeccdialog.h"

#include "guithread.h"
#include "ovresourcemanager.h"
#include "quickapplication.h"
#include "windowutils.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kFeccBundle = QStringLiteral("OvFECC.rcc");
}

OvFECCDialog::OvFECCDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
{
    setObjectName(QStringLiteral("OvFECCDialog"));
    setWindowFlags(windowFlags() | Qt::Tool | Qt::FramelessWindowHint);
    OvResourceManager::registerResource(kFeccBundle);

    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("widget_content"));
    content->setAttribute(Qt::WA_StyledBackground);
    outer->addWidget(content);
    auto *column = new QVBoxLayout(content);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);

    auto *topBar = new QWidget(content);
    topBar->setObjectName(QStringLiteral("widget_topbar"));
    topBar->setFixedHeight(32);
    auto *topLayout = new QHBoxLayout(topBar);
    topLayout->setContentsMargins(20, 0, 0, 0);
    auto *title = new QLabel(tr("遥控摄像头"), topBar);
    title->setObjectName(QStringLiteral("label_title"));
    title->setStyleSheet(QStringLiteral("color:rgb(255, 255, 255)"));
    title->setAlignment(Qt::AlignCenter);
    topLayout->addWidget(title, 1);
    auto *close = new QPushButton(QStringLiteral("×"), topBar);
    close->setObjectName(QStringLiteral("bt_close"));
    close->setFixedSize(46, 32);
    close->setAccessibleName(tr("关闭"));
    topLayout->addWidget(close);
    column->addWidget(topBar);

    m_note = new QLabel(content);
    m_note->setObjectName(QStringLiteral("label_note"));
    m_note->setWordWrap(true);
    m_note->setContentsMargins(10, 8, 10, 8);
    column->addWidget(m_note, 1);

    setTitleBar(topBar);
    setCenterOnShow(false);
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(readStyleSheetFile(QStringLiteral(":/qss/OvFECCDialog.qss")));
    resize(280, 240);

    connect(close, &QPushButton::clicked, this, &OvFECCDialog::on_bt_close_clicked);
    connect(this, &QObject::destroyed, [this]() { QuickApplication::UnsubscribeEvent(this); });
    QuickApplication::subscibeEvent(this, "sigFeccSetCapability", -1);
}

OvFECCDialog::~OvFECCDialog()
{
    QuickApplication::UnsubscribeEvent(this);
    OvResourceManager::unregisterResource(kFeccBundle);
}

QString OvFECCDialog::noteText() const
{
    return m_note->text();
}

bool OvFECCDialog::event(QEvent *event)
{
    if (QuickApplication::dispatchEvent(this, event))
        return true;
    return BaseFramelessDialog::event(event);
}

void OvFECCDialog::on_bt_close_clicked()
{
    hide();
    emit closeRemoteCamera();
}

void OvFECCDialog::on_sigFeccSetCapability(int capability, int participantId, QString callUri)
{
    mustBeOnGuiThread("OvFECCDialog::on_sigFeccSetCapability");
    m_callUri = callUri;
    m_note->setText(capability ? tr("正在遥控 %1（参会者 %2）").arg(callUri).arg(participantId)
                               : tr("当前没有可以控制的摄像头"));
}
