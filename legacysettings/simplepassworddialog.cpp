/*
 * Sets up an OlderPasswordDialog with its own object names, size, style sheet, texts and the
 * Normal password rule, and leaves the form, the checks and the request to that base. The two
 * editing-finished slots pass on the result of the base checks. An answer goes through the base
 * handler first, and a failure this dialog was waiting for is then logged.
 */
#include "simplepassworddialog.h"

#include <logging.h>

namespace {
constexpr char simplePasswordStyleSheet[] = ":/stylesheet/style_SimplePassword.qss";

const PasswordDialogForm::Names simpleNames{"SimPlePasswordDialog",
                                            "lb_title",
                                            "closebt",
                                            "lb_cur",
                                            "lb_cur2",
                                            "le_cur",
                                            "lb_new",
                                            "lb_new2",
                                            "le_new",
                                            "lb_ver",
                                            "lb_ver2",
                                            "le_ver",
                                            "bt_ok",
                                            "bt_cancel"};
} // namespace

SimPlePasswordDialog::SimPlePasswordDialog(QWidget *parent, OvPasswordEngine *engine)
    : OlderPasswordDialog(parent, engine, simpleNames, QSize(464, 353), PasswordRule::Normal)
{
    // A virtual call made in a constructor reaches only the class built so far, so the base
    // constructor cannot run this override. It has to be called here, once the base has made the
    // form.
    retranslate();
    setFramelessStyleSheet(QString::fromLatin1(simplePasswordStyleSheet));
}

SimPlePasswordDialog::~SimPlePasswordDialog() = default;

bool SimPlePasswordDialog::onLeNewEditingFinsh()
{
    return checkNewPassword();
}

bool SimPlePasswordDialog::onLeVerEditingFinsh()
{
    return checkRepeat();
}

void SimPlePasswordDialog::onPasswordChangeCallback(bool isSuccess, const QString &errorMsg)
{
    // Read before the base handles the answer, so the test below uses the state in which the
    // answer arrived; a failure this dialog was not waiting for is not logged.
    const bool mine = isAnswerPending();
    OlderPasswordDialog::onPasswordChangeCallback(isSuccess, errorMsg);
    if (mine && !isSuccess)
        logMessage("UI", 2, "%s", "SimPlePasswordDialog::onPasswordChangeCallback");
}

OlderPasswordDialog::Texts SimPlePasswordDialog::texts() const
{
    return {tr("您修改的密码与上次相同，请重新输入修改的密码"), tr("密码由8-16位数字、大小写字母组成"),
            tr("密码输入有误，请重新输入")};
}

void SimPlePasswordDialog::retranslate()
{
    form->titleLabel->setText(tr("修改密码"));
    form->curLabel->setText(tr("当前密码"));
    form->curError->setText(tr("密码输入有误，请重新输入"));
    form->cur->setPlaceholderText(tr("请输入当前密码"));
    form->newLabel->setText(tr("新密码"));
    form->newHint->setText(tr("8-16位数字、大小写字母和字符组成"));
    form->fresh->setPlaceholderText(tr("密码由8~16位数字、大小写字母组成"));
    form->verLabel->setText(tr("确认新密码"));
    form->verError->setText(tr("两次输入不一致，请检查后重新输入"));
    form->ver->setPlaceholderText(tr("密码由8~16位数字、大小写字母组成"));
    form->ok->setText(tr("确认"));
    form->cancel->setText(tr("取消"));
}
