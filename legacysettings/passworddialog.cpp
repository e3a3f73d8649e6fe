/*
 * Supplies the enterprise dialog's object names, size, strong rule and wording to the shared
 * change-password dialog, which does the checking and sending. The constructor words the form once
 * the base has built it, and the public slots pass straight on to the base checks.
 */
#include "passworddialog.h"

#include <ovthemeconfig.h>

namespace {
constexpr char passwordStyleSheet[] = ":/stylesheet/style_password.qss";

// Matched to the members of Names by position. All are plain strings, so a swapped pair still
// compiles and only gives widgets the wrong object names.
const PasswordDialogForm::Names passwordNames{"PassWordDialog",
                                              "titleLabel",
                                              "closeButton",
                                              "labelCurPassword",
                                              "labelCurPassword2",
                                              "mainCurPasswordEntry",
                                              "labelNewPassword",
                                              "labelNewPassword2",
                                              "mainNewPasswordEntry",
                                              "labelVerifyPassword",
                                              "labelVerifyPassword2",
                                              "mainVerifyPasswordEntry",
                                              "generalChangepwdOKButton",
                                              "generalChangepwdCancelButton"};
} // namespace

PassWordDialog::PassWordDialog(QWidget *parent, OvPasswordEngine *engine)
    : OlderPasswordDialog(parent, engine, passwordNames, QSize(464, 345), PasswordRule::Strong)
{
    // Called here because the override is not yet in effect while the base constructor runs.
    retranslate();
    setStyleSheet(QString::fromUtf8(loadStyleSheet(QString::fromLatin1(passwordStyleSheet))));
}

PassWordDialog::~PassWordDialog() = default;

bool PassWordDialog::onNewPasswordEditingFinsh()
{
    return checkNewPassword();
}

bool PassWordDialog::onVerifyPasswordEditingFinsh()
{
    return checkRepeat();
}

// Built afresh on each call, so a message follows the language in use when it is shown. The order
// must stay that of Texts: same as sign-in, breaks the rule, wrong current password.
OlderPasswordDialog::Texts PassWordDialog::texts() const
{
    return {tr("您修改的密码与上次相同，请重新输入修改的密码"), tr("密码由8-16位数字、大小写字母组成"),
            tr("密码输入有误，请重新输入")};
}

void PassWordDialog::retranslate()
{
    form->titleLabel->setText(tr("修改密码"));
    form->curLabel->setText(tr("当前密码"));
    form->curError->setText(tr("密码输入有误，请重新输入"));
    form->cur->setPlaceholderText(tr("请输入当前密码"));
    form->newLabel->setText(tr("新密码"));
    // Puts the general rule line back, replacing any verdict checkNewPassword left in this label.
    form->newHint->setText(tr("密码由8-16位数字、大小写字母和字符组成"));
    form->fresh->setPlaceholderText(tr("密码由8-16位数字、大小写字母和字符组成"));
    form->verLabel->setText(tr("确认新密码"));
    form->verError->setText(tr("两次输入不一致，请检查后重新输入"));
    form->ver->setPlaceholderText(tr("密码由8-16位数字、大小写字母和字符组成"));
    form->ok->setText(tr("确认"));
    form->cancel->setText(tr("取消"));
}
