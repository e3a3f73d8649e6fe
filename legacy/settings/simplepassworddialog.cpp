/*
 * Checks three password entries under the Normal rule and carries an accepted change to the
 * engine. Each text change fills a PasswordEntries, from which passwordEditState decides which
 * messages go and whether confirm may be on; leaving the new or the repeated password runs that
 * field's own check. Confirm runs both checks again and sends, and the dialog stays open until the
 * engine's signal brings the answer. Between sending and answer, request.pending() holds back both
 * the button and a second send.
 */
#include "simplepassworddialog.h"

#include "passworddialogform.h"

#include <logging.h>
#include <ovframelessdefs.h>
#include <ovpasswordrules.h>
#include <ovuseraccountadaptor.h>

#include <QEvent>

namespace {
constexpr char simplePasswordStyleSheet[] = ":/stylesheet/style_SimplePassword.qss";

// Read by position: moving an entry would give its object name to a different widget of the form.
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
    : BaseFramelessDialog(parent)
    , form(std::make_unique<PasswordDialogForm>(this, simpleNames, QSize(464, 353)))
    , engine(engine ? engine : new OvPasswordAdaptor(nullptr))
{
    // Only a parentless engine is adopted, such as the adaptor created above when null was passed;
    // one with a parent stays with its owner and may serve others after this dialog is gone.
    if (!this->engine->parent())
        this->engine->setParent(this);
    retranslate();
    // Takes the resource path itself, where PassWordDialog loads the text first and passes that to
    // setStyleSheet.
    setFramelessStyleSheet(QString::fromLatin1(simplePasswordStyleSheet));
    setDimParent(true);
    setTitleBar(form->title);
    setFramelessAttribute(OvFL::Moveable, false);
    connect(form->closeButton, &QPushButton::clicked, this, &QDialog::close);
    connect(form->cancel, &QPushButton::clicked, this, &QDialog::reject);
    // No textChanged has been sent for the empty fields yet, so confirm must start disabled here.
    form->ok->setEnabled(false);
    for (QLineEdit *field : {form->cur, form->fresh, form->ver})
        connect(field, &QLineEdit::textChanged, this, &SimPlePasswordDialog::checkEnabledBtn);
    connect(form->cur, &QLineEdit::editingFinished, this, &SimPlePasswordDialog::_onLeCurEditingFinsh);
    connect(form->fresh, &QLineEdit::editingFinished, this, &SimPlePasswordDialog::onLeNewEditingFinsh);
    connect(form->ver, &QLineEdit::editingFinished, this, &SimPlePasswordDialog::onLeVerEditingFinsh);
    connect(form->ok, &QPushButton::clicked, this, &SimPlePasswordDialog::onChangeButtonClicked);
    connect(this->engine, &OvPasswordEngine::passwordChangeAnswered, this,
            &SimPlePasswordDialog::onPasswordChangeCallback);
}

// The header only forward-declares PasswordDialogForm; the unique_ptr can delete it only where the
// type is complete, as here.
SimPlePasswordDialog::~SimPlePasswordDialog() = default;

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

// Typing can only take messages away. New ones come from the checks run when a field is left or
// confirm is pressed, and the one under the current password from the engine's refusal.
void SimPlePasswordDialog::checkEnabledBtn()
{
    PasswordEntries entries;
    entries.current = form->cur->text();
    entries.fresh = form->fresh->text();
    entries.repeat = form->ver->text();
    entries.currentIsSignInPassword = engine->isSignInPassword(entries.current);
    entries.freshIsSignInPassword = engine->isSignInPassword(entries.fresh);
    const PasswordEditState state =
        passwordEditState(entries, PasswordRule::Normal, engine->inEnterprise(), true);
    if (state.hideCurrentError)
        form->curError->hide();
    if (state.hideNewError)
        form->newHint->hide();
    if (state.hideRepeatError)
        form->verError->hide();
    // Both conditions count: the entries may be valid while a request is still out, and without
    // the second one any keystroke would turn confirm on again.
    form->ok->setEnabled(state.confirmEnabled && !request.pending());
}

bool SimPlePasswordDialog::onLeNewEditingFinsh()
{
    // Only the new password and its comparison with the sign-in password are filled in; the
    // current and repeated entries stay at their defaults for this check.
    PasswordEntries entries;
    entries.fresh = form->fresh->text();
    entries.freshIsSignInPassword = engine->isSignInPassword(entries.fresh);
    switch (checkNewPassword(entries, PasswordRule::Normal, engine->inEnterprise())) {
    case NewPasswordVerdict::Accepted:
        form->newHint->hide();
        return true;
    case NewPasswordVerdict::SameAsSignIn:
        // The hint label doubles as the error label: the rule text set by retranslate gives way to
        // the reason for the rejection, and the label is shown again below in case typing had
        // hidden it.
        form->newHint->setText(tr("您修改的密码与上次相同，请重新输入修改的密码"));
        break;
    case NewPasswordVerdict::BreaksRule:
        form->newHint->setText(tr("密码由8-16位数字、大小写字母组成"));
        break;
    }
    form->newHint->show();
    return false;
}

bool SimPlePasswordDialog::onLeVerEditingFinsh()
{
    return olderVerifyPasswordEditingFinished(form->older());
}

void SimPlePasswordDialog::onChangeButtonClicked()
{
    // The slot is public and can be called while the button is disabled, so the button's state
    // alone does not prevent a second request.
    if (request.pending())
        return;
    // Takes down an earlier refusal first, so that a message shown here later belongs to the new
    // attempt.
    form->curError->hide();
    // The order matters: if the new password fails, the repeat is not looked at and nothing is
    // sent.
    if (!onLeNewEditingFinsh() || !onLeVerEditingFinsh())
        return;
    form->ok->setEnabled(false);
    request.send(*engine, form->cur->text(), form->fresh->text());
}

void SimPlePasswordDialog::onPasswordChangeCallback(bool isSuccess, const QString &errorMsg)
{
    // The signal does not say which dialog asked. Without this test, an answer to another dialog's
    // request on a shared engine would close this one or show a foreign error.
    if (!request.takeAnswer())
        return;
    if (isSuccess) {
        accept();
        return;
    }
    form->curError->setText(passwordChangeErrorText(errorMsg, false, tr("密码输入有误，请重新输入")));
    form->curError->show();
    logMessage("UI", 2, "%s", "SimPlePasswordDialog::onPasswordChangeCallback");
    // Confirm has been off since the request went out; it now follows the entries as they stand,
    // which may have been edited in the meantime.
    checkEnabledBtn();
}

void SimPlePasswordDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    BaseFramelessDialog::changeEvent(event);
}
