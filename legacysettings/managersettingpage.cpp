/*
 * Builds a small page whose one button opens the web management console in the system browser. The
 * constructor creates the widgets through Form, fills in their texts and connects the button; a
 * click then passes the address from consoleAddress to the desktop. A language change only sets
 * the texts again and leaves the widgets in place.
 */
#include "managersettingpage.h"

#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

// Holds pointers to the widgets that later code needs. The page owns the widgets, so the Form can
// be deleted without touching them.
struct ManagerSettingPage::Form
{
    QLabel *new_title_label;
    QWidget *backgroundWidget;
    QLabel *title_label;
    QLabel *desc_label;
    QPushButton *enter_button;

    explicit Form(QWidget *page)
    {
        page->setObjectName(QStringLiteral("ManagerSettingPage"));
        page->resize(496, 354);
        auto *column = new QVBoxLayout(page);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(12);
        new_title_label = new QLabel(page);
        new_title_label->setObjectName(QStringLiteral("new_title_label"));
        column->addWidget(new_title_label);

        backgroundWidget = new QWidget(page);
        backgroundWidget->setObjectName(QStringLiteral("backgroundWidget"));
        backgroundWidget->setFixedHeight(62);
        // Makes Qt paint the style sheet's background on this bare container. The selector in the
        // next call uses the object name, so that name must be set, and the grey stays off the
        // labels and the button inside.
        backgroundWidget->setAttribute(Qt::WA_StyledBackground);
        backgroundWidget->setStyleSheet(QStringLiteral("#backgroundWidget { background: #F2F3F5; }"));
        auto *row = new QHBoxLayout(backgroundWidget);
        row->setContentsMargins(16, 0, 16, 0);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(2);
        title_label = new QLabel(backgroundWidget);
        title_label->setObjectName(QStringLiteral("title_label"));
        desc_label = new QLabel(backgroundWidget);
        desc_label->setObjectName(QStringLiteral("desc_label"));
        texts->addWidget(title_label);
        texts->addWidget(desc_label);
        row->addLayout(texts);
        row->addStretch();
        enter_button = new QPushButton(backgroundWidget);
        enter_button->setObjectName(QStringLiteral("enter_button"));
        enter_button->setMinimumSize(100, 32);
        enter_button->setCursor(Qt::PointingHandCursor);
        row->addWidget(enter_button);
        column->addWidget(backgroundWidget);
        column->addStretch();
    }

    // Sets each visible text, so it serves both the first fill and later language changes.
    void retranslateUi() const
    {
        new_title_label->setText(ManagerSettingPage::tr("请在网页上登录会议管理平台:"));
        title_label->setText(ManagerSettingPage::tr("会议管理平台"));
        desc_label->setText(ManagerSettingPage::tr("更方便的管理企业资源"));
        enter_button->setText(ManagerSettingPage::tr("立即进入"));
    }
};

ManagerSettingPage::ManagerSettingPage(QWidget *parent)
    : BasePagerWidget(parent)
    , form(new Form(this))
{
    form->retranslateUi();
    setStyleSheet(loadStyleSheet(QStringLiteral(":/stylesheet/style_managerSetting.qss")));
    // The slot's name also fits Qt's automatic on_object_signal pattern. Adding connectSlotsByName
    // to this page would connect it a second time, and one click would open the console twice.
    connect(form->enter_button, &QPushButton::clicked, this, &ManagerSettingPage::on_enter_button_clicked);
}

ManagerSettingPage::~ManagerSettingPage()
{
    delete form;
}

// The address is joined from adjacent literals at compile time, so the host macro must expand to a
// string literal; a variable would not compile.
QString ManagerSettingPage::consoleAddress()
{
    return QStringLiteral("https://" TAMARO_MANAGEMENT_CONSOLE_HOST "/console");
}

void ManagerSettingPage::on_enter_button_clicked()
{
    QDesktopServices::openUrl(QUrl(consoleAddress(), QUrl::TolerantMode));
}

// The base class gets every event, including the language change handled here.
void ManagerSettingPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        form->retranslateUi();
    BasePagerWidget::changeEvent(event);
}
