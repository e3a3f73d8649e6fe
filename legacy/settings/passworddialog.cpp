/*
 * Carries a password change from the form to the engine and back. Typing runs checkEnabledBtn,
 * leaving the new or the repeated password runs that field's check, and confirm repeats both
 * checks before the request is sent. The answer comes back by signal to onPasswordChangeCallback,
 * which closes the dialog on success or shows the refusal and leaves it open. The pending state of
 * the request links these steps: while it is set, confirm stays off and a second send is refused.
 */
#include "passworddialog.h"

#include "passworddialogform.h"

#include <ovframelessdefs.h>
#include <ovpasswordrules.h>
#include <ovthemeconfig.h>
#include <ovuseraccountadaptor.h>

#include <QEvent>

namespace {
constexpr char passwordStyleSheet[] = ":/stylesheet/style_password.qss";

// The names are matched to the form's widgets by position, so the order here must follow
// PasswordDialogForm::Names.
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
    : BaseFramelessDialog(parent)
    , form(std::make_unique<PasswordDialogForm>(this, passwordNames, QSize(464, 345)))
    , engine(engine ? engine : new OvPasswordAdaptor(nullptr))
{
    // An engine that already has a parent keeps it, so its owner still decides its lifetime; a
    // parentless one goes with the dialog. The member needs this-> because the parameter of the
    // same name hides it and may be null.
    if (!this->engine->parent())
        this->engine->setParent(this);
    retranslate();
    setStyleSheet(QString::fromUtf8(loadStyleSheet(QString::fromLatin1(passwordStyleSheet))));
    setDimParent(true);
    setTitleBar(form->title);
    setFramelessAttribute(OvFL::Moveable, false);
    connect(form->closeButton, &QPushButton::clicked, this, &QDialog::close);
    connect(form->cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Empty new fields send no textChanged, so the first state of confirm has to be set by hand.
    form->ok->setEnabled(false);
    for (QLineEdit *field : {form->cur, form->fresh, form->ver})
        connect(field, &QLineEdit::textChanged, this, &PassWordDialog::checkEnabledBtn);
    connect(form->cur, &QLineEdit::editingFinished, this, &PassWordDialog::_onLeCurEditingFinsh);
    connect(form->fresh, &QLineEdit::editingFinished, this, &PassWordDialog::onNewPasswordEditingFinsh);
    connect(form->ver, &QLineEdit::editingFinished, this, &PassWordDialog::onVerifyPasswordEditingFinsh);
    connect(form->ok, &QPushButton::clicked, this, &PassWordDialog::onChangeButtonClicked);
    connect(this->engine, &OvPasswordEngine::passwordChangeAnswered, this,
            &PassWordDialog::onPasswordChangeCallback);
}

// Defined here, where PasswordDialogForm is complete: unique_ptr needs the full type to delete the
// form.
PassWordDialog::~PassWordDialog() = default;

// Sets texts only and leaves the visibility of the messages alone; curError and newHint go back to
// their default wording.
void PassWordDialog::retranslate()
{
    form->titleLabel->setText(tr("修改密码"));
    form->curLabel->setText(tr("当前密码"));
    form->curError->setText(tr("密码输入有误，请重新输入"));
    form->cur->setPlaceholderText(tr("请输入当前密码"));
    form->newLabel->setText(tr("新密码"));
    form->newHint->setText(tr("密码由8-16位数字、大小写字母和字符组成"));
    form->fresh->setPlaceholderText(tr("密码由8-16位数字、大小写字母和字符组成"));
    form->verLabel->setText(tr("确认新密码"));
    form->verError->setText(tr("两次输入不一致，请检查后重新输入"));
    form->ver->setPlaceholderText(tr("密码由8-16位数字、大小写字母和字符组成"));
    form->ok->setText(tr("确认"));
    form->cancel->setText(tr("取消"));
}

void PassWordDialog::checkEnabledBtn()
{
    // The shared check is not given the request, so the pending test has to follow it. In the
    // other order, typing during a request could switch confirm back on.
    olderCheckEnabledBtn(form->older(), *engine);
    if (request.pending())
        form->ok->setEnabled(false);
}

// Returns true only for an accepted password, which lets onChangeButtonClicked use the slot as a
// gate; when editingFinished calls it, only the effect on the hint counts.
bool PassWordDialog::onNewPasswordEditingFinsh()
{
    PasswordEntries entries;
    entries.fresh = form->fresh->text();
    entries.freshIsSignInPassword = engine->isSignInPassword(entries.fresh);
    switch (checkNewPassword(entries, PasswordRule::Strong, engine->inEnterprise())) {
    case NewPasswordVerdict::Accepted:
        form->newHint->hide();
        return true;
    case NewPasswordVerdict::SameAsSignIn:
        form->newHint->setText(tr("您修改的密码与上次相同，请重新输入修改的密码"));
        break;
    case NewPasswordVerdict::BreaksRule:
        form->newHint->setText(tr("密码由8-16位数字、大小写字母组成"));
        break;
    }
    form->newHint->show();
    return false;
}

bool PassWordDialog::onVerifyPasswordEditingFinsh()
{
    return olderVerifyPasswordEditingFinished(form->older());
}

void PassWordDialog::onChangeButtonClicked()
{
    if (request.pending())
        return;
    form->curError->hide();
    // With a bad new password the repeat is not checked at all, so its message stays as it was.
    if (!onNewPasswordEditingFinsh() || !onVerifyPasswordEditingFinsh())
        return;
    // Switched off before sending: should the engine answer within the call, the callback's
    // checkEnabledBtn must have the last word.
    form->ok->setEnabled(false);
    request.send(*engine, form->cur->text(), form->fresh->text());
}

void PassWordDialog::onPasswordChangeCallback(bool isSuccess, const QString &errorMsg)
{
    if (!request.takeAnswer())
        return;
    if (isSuccess) {
        accept();
        return;
    }
    form->curError->setText(passwordChangeErrorText(errorMsg, false, tr("密码输入有误，请重新输入")));
    form->curError->show();
    checkEnabledBtn();
}

void PassWordDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    BaseFramelessDialog::changeEvent(event);
}
