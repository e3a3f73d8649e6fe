/*
 * Judges password entries and says which error lines may go, whether confirm is enabled and how a
 * refusal is worded. The deciding functions work on plain values; the older functions at the end
 * read a form's widgets, pass the values through the same decisions and write the outcome back to
 * the form.
 */
#include "ovpasswordrules.h"

#include "ovuseraccountengine.h"

#include <errorcodehelper.h>
#include <utils.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

namespace {
constexpr int minimumLength = 8;
constexpr int maximumLength = 64;

PasswordEntries olderEntries(const OlderPasswordForm &form, const OvPasswordEngine &engine)
{
    PasswordEntries entries;
    entries.current = form.current->text();
    entries.fresh = form.fresh->text();
    entries.repeat = form.repeat->text();
    entries.currentIsSignInPassword = engine.isSignInPassword(entries.current);
    entries.freshIsSignInPassword = engine.isSignInPassword(entries.fresh);
    return entries;
}
} // namespace

bool checkPasswordRule(const QString &password, bool inEnterprise)
{
    // size() counts UTF-16 units, so a character outside the basic plane, such as an emoji, counts
    // as two.
    if (password.size() < minimumLength || password.size() > maximumLength)
        return false;
    // One bit for each class found. "Abcdefg1" collects 1 + 2 + 4 = 7, enough outside an
    // enterprise; inside, 15 is needed, as "Abcdef1!" gives. Outside, the "!" sets no bit, so that
    // password still ends at 7 and passes.
    int classes = 0;
    for (const QChar c : password) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            classes |= 1;
        else if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            classes |= 2;
        else if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            classes |= 4;
        else if (c != QLatin1Char(' ') && inEnterprise)
            classes |= 8;
    }
    return classes == (inEnterprise ? 15 : 7);
}

bool passwordPassesRule(const QString &password, PasswordRule rule, bool inEnterprise)
{
    return rule == PasswordRule::Strong ? checkPasswordRule(password, inEnterprise)
                                        : isValidPassword(password);
}

PasswordEditState passwordEditState(const PasswordEntries &entries, PasswordRule rule, bool inEnterprise,
                                    bool confirmNeedsRule)
{
    const bool newPasses = passwordPassesRule(entries.fresh, rule, inEnterprise);
    PasswordEditState state;
    state.hideCurrentError = entries.current.isEmpty() || entries.currentIsSignInPassword;
    // An empty field counts as free of error. Otherwise both conditions must hold: the rule passes
    // and the password is not the sign-in one.
    state.hideNewError = entries.fresh.isEmpty() || (newPasses && !entries.freshIsSignInPassword);
    state.hideRepeatError = entries.repeat.isEmpty() || entries.repeat == entries.fresh;
    // Whether the repeat equals the new password plays no part here; that comparison only drives
    // hideRepeatError.
    state.confirmEnabled = !entries.current.isEmpty() && !entries.fresh.isEmpty() &&
                           !entries.repeat.isEmpty() && (!confirmNeedsRule || newPasses);
    return state;
}

NewPasswordVerdict checkNewPassword(const PasswordEntries &entries, PasswordRule rule, bool inEnterprise)
{
    // The rule is judged first, so a password that breaks it and also equals the sign-in password
    // is reported as BreaksRule.
    if (!passwordPassesRule(entries.fresh, rule, inEnterprise))
        return NewPasswordVerdict::BreaksRule;
    return entries.freshIsSignInPassword ? NewPasswordVerdict::SameAsSignIn : NewPasswordVerdict::Accepted;
}

QString passwordChangeErrorText(const QString &code, bool knowsFormatCode, const QString &otherwise)
{
    bool isNumber = false;
    // toInt takes the whole string or fails: " 1000016 " is recognised after trimming, while
    // "1000016x" leaves isNumber false and gets the caller's text.
    const int number = code.trimmed().toInt(&isNumber);
    if (isNumber && (number == 1000016 || number == 1000017 || (knowsFormatCode && number == 3080)))
        return ErrorCodeHelper::instance()->loginErrorDescription(number);
    return otherwise;
}

void olderCheckEnabledBtn(const OlderPasswordForm &form, const OvPasswordEngine &engine, PasswordRule rule)
{
    const PasswordEditState state =
        passwordEditState(olderEntries(form, engine), rule, engine.inEnterprise(), true);
    // Lines are only hidden here, so an edit never brings up an error while the user is still
    // typing.
    if (state.hideCurrentError)
        form.currentError->hide();
    if (state.hideNewError)
        form.newError->hide();
    if (state.hideRepeatError)
        form.repeatError->hide();
    form.confirm->setEnabled(state.confirmEnabled);
}

bool olderVerifyPasswordEditingFinished(const OlderPasswordForm &form)
{
    // Two empty fields count as equal.
    const bool same = form.repeat->text() == form.fresh->text();
    form.repeatError->setVisible(!same);
    return same;
}

bool olderPasswordChangeCallback(const OlderPasswordForm &form, bool success, const QString &code,
                                 const QString &otherwise)
{
    if (success)
        return true;
    // The false sends code 3080 to the caller's own text.
    form.currentError->setText(passwordChangeErrorText(code, false, otherwise));
    form.currentError->show();
    return false;
}
