/*
 * Connects the shared password form to the rule checks and the engine. Each edit re-evaluates the
 * confirm button, leaving a field runs its check, and confirming repeats both checks before one
 * request goes out. While that request is pending the button stays off; its answer either accepts
 * the dialog or shows the refusal and re-evaluates the button. Derived constructors must call
 * retranslate themselves, because their overrides can't be reached while this base is being
 * constructed.
 */
#include "olderpassworddialog.h"

#include <ovframelessdefs.h>
#include <ovuseraccountadaptor.h>

#include <QEvent>

OlderPasswordDialog::OlderPasswordDialog(QWidget *parent, OvPasswordEngine *engine,
                                         const PasswordDialogForm::Names &names, QSize size,
                                         PasswordRule rule)
    : BaseFramelessDialog(parent)
    , form(std::make_unique<PasswordDialogForm>(this, names, size))
    , engine(engine ? engine : new OvPasswordAdaptor(nullptr))
    , rule(rule)
{
    // The member is meant, not the parameter of the same name, which may be null. An engine that
    // already has a parent stays with its owner.
    if (!this->engine->parent())
        this->engine->setParent(this);
    setDimParent(true);
    setTitleBar(form->title);
    setFramelessAttribute(OvFL::Moveable, false);
    connect(form->closeButton, &QPushButton::clicked, this, &QDialog::close);
    connect(form->cancel, &QPushButton::clicked, this, &QDialog::reject);
    form->ok->setEnabled(false);
    for (QLineEdit *field : {form->cur, form->fresh, form->ver})
        connect(field, &QLineEdit::textChanged, this, &OlderPasswordDialog::checkEnabledBtn);
    connect(form->fresh, &QLineEdit::editingFinished, this, &OlderPasswordDialog::checkNewPassword);
    connect(form->ver, &QLineEdit::editingFinished, this, &OlderPasswordDialog::checkRepeat);
    connect(form->ok, &QPushButton::clicked, this, &OlderPasswordDialog::onChangeButtonClicked);
    connect(this->engine, &OvPasswordEngine::passwordChangeAnswered, this,
            &OlderPasswordDialog::onPasswordChangeCallback);
}

OlderPasswordDialog::~OlderPasswordDialog() = default;

void OlderPasswordDialog::checkEnabledBtn()
{
    olderCheckEnabledBtn(form->older(), *engine, rule);
    // Comes after the form check, which may have enabled the button: typing during a pending
    // request must not allow a second one.
    if (request.pending())
        form->ok->setEnabled(false);
}

bool OlderPasswordDialog::checkNewPassword()
{
    PasswordEntries entries;
    entries.fresh = form->fresh->text();
    entries.freshIsSignInPassword = engine->isSignInPassword(entries.fresh);
    // The leading :: picks the free function; the member of the same name would hide it.
    switch (::checkNewPassword(entries, rule, engine->inEnterprise())) {
    case NewPasswordVerdict::Accepted:
        form->newHint->hide();
        return true;
    case NewPasswordVerdict::SameAsSignIn:
        form->newHint->setText(texts().sameAsSignIn);
        break;
    case NewPasswordVerdict::BreaksRule:
        form->newHint->setText(texts().breaksRule);
        break;
    }
    form->newHint->show();
    return false;
}

bool OlderPasswordDialog::checkRepeat()
{
    return olderVerifyPasswordEditingFinished(form->older());
}

void OlderPasswordDialog::onChangeButtonClicked()
{
    if (request.pending())
        return;
    form->curError->hide();
    // Checked again here whatever the earlier checks said. A rejected new password ends the test
    // before the repeat is looked at.
    if (!checkNewPassword() || !checkRepeat())
        return;
    // Disabled before sending, so that an answer arriving within the call would not have its
    // button state overwritten.
    form->ok->setEnabled(false);
    request.send(*engine, form->cur->text(), form->fresh->text());
}

void OlderPasswordDialog::onPasswordChangeCallback(bool isSuccess, const QString &errorMsg)
{
    // An answer this dialog isn't waiting for is dropped, as several dialogs may listen to one
    // engine.
    if (!request.takeAnswer())
        return;
    if (olderPasswordChangeCallback(form->older(), isSuccess, errorMsg, texts().wrongCurrent)) {
        accept();
        return;
    }
    checkEnabledBtn();
}

void OlderPasswordDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    BaseFramelessDialog::changeEvent(event);
}
