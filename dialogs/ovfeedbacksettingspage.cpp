#include "ovfeedbacksettingspage.h"

#include <imagebutton.h>
#include <ovthemeconfig.h>

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

OvFeedbackSettingsPage::OvFeedbackSettingsPage(QWidget *parent)
    : BaseFramelessDialog(parent)
    , title(new QLabel(this))
    , closeButton(new ImageButton(this))
{
    setObjectName(QStringLiteral("OvFeedbackSettingsPage"));
    resize(480, 534);
    auto *titleWidget = new QWidget(this);
    titleWidget->setObjectName(QStringLiteral("titleWidget"));
    titleWidget->setFixedHeight(32);
    title->setObjectName(QStringLiteral("label_title"));
    closeButton->setObjectName(QStringLiteral("bt_close"));
    closeButton->setFixedSize(46, 32);
    closeButton->setIconSize(QSize(46, 32));
    closeButton->setUseSvg(true);
    auto *titleLayout = new QHBoxLayout(titleWidget);
    titleLayout->setContentsMargins(16, 0, 0, 0);
    titleLayout->addWidget(title);
    titleLayout->addStretch();
    titleLayout->addWidget(closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(titleWidget);
    layout->addStretch();
    setStyleSheet(
        QString::fromUtf8(loadStyleSheet(QStringLiteral(":/stylesheet/newSettings/style_settingpage.qss"))));
    setTitleBar(titleWidget);
    closeButton->setProperty("compose", testFramelessAttribute(OvFL::Effect));
    connect(closeButton, &ImageButton::clicked, this, &OvFeedbackSettingsPage::sigCloseAction);
    retranslateUi();
}

void OvFeedbackSettingsPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    BaseFramelessDialog::changeEvent(event);
}

void OvFeedbackSettingsPage::retranslateUi()
{
    title->setText(tr("意见反馈"));
    setWindowTitle(title->text());
    closeButton->setToolTip(tr("关闭"));
    closeButton->setAccessibleName(closeButton->toolTip());
}
