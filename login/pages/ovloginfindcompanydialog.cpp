/*
 * Builds a small dialog in code that asks for a company e-mail address and hands the typed text to
 * its owner. Text changes drive the state: each one clears the error line and enables the OK
 * button only while the field holds text. Pressing OK just emits sigFindCompany and leaves the
 * dialog open, so the owner can answer with setErrorText. Cancel and close both hide the dialog
 * without destroying it, so clearInput is what removes the previous entry before the next use.
 */
#include "ovloginfindcompanydialog.h"

#include "loginpagesresources.h"

#include <ovlineedit.h>
#include <ovpushbutton.h>
#include <utils.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

OvLoginFindCompanyDialog::OvLoginFindCompanyDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
{
    setObjectName(QStringLiteral("OvLoginFindCompanyDialog"));
    resize(448, 213);
    setWindowTitle(QStringLiteral("Form"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(9);
    layout->setContentsMargins(0, 0, 0, 22);

    auto *titleWidget = new QWidget(this);
    titleWidget->setObjectName(QStringLiteral("titleWidget"));
    titleWidget->setMinimumHeight(32);
    auto *titleLayout = new QHBoxLayout(titleWidget);
    titleLayout->setSpacing(0);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    titleLayout->addStretch();
    // The stretch added before this button pushes it to the right edge, and the zero margins let
    // it sit flush in the corner.
    m_btnClose = new OvPushButton(titleWidget);
    m_btnClose->setObjectName(QStringLiteral("btnClose"));
    m_btnClose->setMinimumSize(46, 32);
    m_btnClose->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_btnClose->setIconSize(QSize(46, 32));
    m_btnClose->setAccessibleName(tr("关闭"));
    m_btnClose->setToolTip(tr("关闭"));
    titleLayout->addWidget(m_btnClose);
    layout->addWidget(titleWidget);

    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("widget"));
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setSpacing(12);
    // The side margins of 32 leave 384 of a 448 pixel width to the controls.
    bodyLayout->setContentsMargins(32, 0, 32, 0);
    auto *label = new QLabel(tr("查找企业域名"), body);
    label->setObjectName(QStringLiteral("label"));
    label->setMinimumHeight(28);
    bodyLayout->addWidget(label);
    m_input = new OvLineEdit(body);
    m_input->setObjectName(QStringLiteral("input"));
    m_input->setMinimumHeight(40);
    bodyLayout->addWidget(m_input);
    auto *errorWidget = new QWidget(body);
    errorWidget->setObjectName(QStringLiteral("widget_2"));
    auto *errorLayout = new QVBoxLayout(errorWidget);
    errorLayout->setSpacing(2);
    errorLayout->setContentsMargins(0, 0, 0, 0);
    m_labelError = new QLabel(errorWidget);
    m_labelError->setObjectName(QStringLiteral("labelError"));
    m_labelError->setMinimumHeight(20);
    // A wrapped message may double the label from 20 to 40 pixels, but no further.
    m_labelError->setMaximumHeight(40);
    errorLayout->addWidget(m_labelError);
    bodyLayout->addWidget(errorWidget);
    auto *buttons = new QWidget(body);
    buttons->setObjectName(QStringLiteral("btnWidget"));
    auto *buttonLayout = new QHBoxLayout(buttons);
    buttonLayout->setSpacing(12);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    buttonLayout->addStretch();
    // Kept in a local because only its click matters; the parent widget owns it.
    auto *btnCancel = new QPushButton(tr("取消"), buttons);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setMinimumSize(104, 36);
    buttonLayout->addWidget(btnCancel);
    m_btnOk = new QPushButton(tr("确定"), buttons);
    m_btnOk->setObjectName(QStringLiteral("btnOk"));
    m_btnOk->setMinimumSize(104, 36);
    buttonLayout->addWidget(m_btnOk);
    bodyLayout->addWidget(buttons);
    layout->addWidget(body);

    // Set ahead of the style sheet: Qt does not re-evaluate property selectors when a dynamic
    // property changes later.
    m_btnClose->setProperty("compose", testFramelessAttribute(OvFL::Effect));
    setStyleSheet(
        loginPagesStyleSheet(QStringLiteral(":/stylesheet/login/style_login_find_company_dialog.qss")));
    setTitleBar(titleWidget);
    // The field starts empty and no text change has been reported yet, so the button's first state
    // is set by hand.
    m_btnOk->setEnabled(false);
    m_input->setPlaceholderText(tr("请输入您的企业邮箱"));
    connect(m_btnClose, &QPushButton::clicked, this, &OvLoginFindCompanyDialog::_handleBtnCloseClicked);
    connect(btnCancel, &QPushButton::clicked, this, &QWidget::hide);
    connect(m_btnOk, &QPushButton::clicked, this, &OvLoginFindCompanyDialog::_handleBtnOkClicked);
    connect(m_input, &OvLineEdit::sigTextChanged, this, &OvLoginFindCompanyDialog::_handleTextChanged);
    setDimParent(true);
}

void OvLoginFindCompanyDialog::clearInput()
{
    // The label and the button are reset directly below, so the result does not depend on whether
    // emptying an already empty field reports a change.
    m_input->setText(QString());
    m_labelError->clear();
    m_btnOk->setEnabled(false);
    m_btnClose->resetHoverState();
}

void OvLoginFindCompanyDialog::setErrorText(const QString &text)
{
    // An empty text hides the label, which also gives its height back to the layout; clear()
    // elsewhere empties it but keeps the room.
    m_labelError->setVisible(!text.isEmpty());
    wrapTextToLabelHtml(m_labelError, text);
}

void OvLoginFindCompanyDialog::_handleBtnOkClicked()
{
    // The text goes out as typed, neither trimmed nor checked for the form of an address.
    emit sigFindCompany(m_input->text());
}

void OvLoginFindCompanyDialog::_handleTextChanged(const QString &text)
{
    m_btnOk->setEnabled(!text.isEmpty());
    m_labelError->clear();
}

void OvLoginFindCompanyDialog::_handleBtnCloseClicked()
{
    m_btnClose->resetHoverState();
    // Hides 100 ms after the click. With the dialog as context object, the pending call is dropped
    // if the dialog is destroyed first.
    QTimer::singleShot(100, this, &QWidget::hide);
}
