#pragma once

#include <QString>

class QAbstractButton;
class QLabel;
class QLineEdit;

// The password rules and decisions the change-password dialogs share, current and older. Pure functions,
// any thread; the older dialogs' three slot bodies at the end apply them to an older form (GUI thread).

// 8 to 64 characters with a lower-case letter, an upper-case letter and a digit; inside an enterprise also
// another character that is not a blank. Blanks are allowed and count for nothing.
bool checkPasswordRule(const QString &password, bool inEnterprise);

// Which rule judges a new password: isValidPassword, or checkPasswordRule.
enum class PasswordRule { Normal, Strong };
bool passwordPassesRule(const QString &password, PasswordRule rule, bool inEnterprise);

struct PasswordEntries
{
    QString current;
    QString fresh;
    QString repeat;
    // Whether each is the password of the last sign-in.
    bool currentIsSignInPassword = false;
    bool freshIsSignInPassword = false;
};

// After an edit: which error lines no longer apply and may be hidden (none is shown by an edit), and
// whether the confirm button may be pressed.
struct PasswordEditState
{
    bool hideCurrentError = false;
    bool hideNewError = false;
    bool hideRepeatError = false;
    bool confirmEnabled = false;
};
// confirmNeedsRule: the older dialogs enable confirm only for a new password that passes the rule; the
// current one as soon as the three fields hold text.
PasswordEditState passwordEditState(const PasswordEntries &entries, PasswordRule rule, bool inEnterprise,
                                    bool confirmNeedsRule);

enum class NewPasswordVerdict { Accepted, SameAsSignIn, BreaksRule };
NewPasswordVerdict checkNewPassword(const PasswordEntries &entries, PasswordRule rule, bool inEnterprise);

// The line under the current password for a refused change; code is the engine's error code in decimal,
// compared whole; otherwise is the caller's text for every other code. The older dialogs know no text of
// their own for 3080.
QString passwordChangeErrorText(const QString &code, bool knowsFormatCode, const QString &otherwise);

// The older dialogs' form: plain line edits with their error lines and the confirm button.
struct OlderPasswordForm
{
    QLineEdit *current = nullptr;
    QLineEdit *fresh = nullptr;
    QLineEdit *repeat = nullptr;
    QLabel *currentError = nullptr;
    QLabel *newError = nullptr;
    QLabel *repeatError = nullptr;
    QAbstractButton *confirm = nullptr;
};

class OvPasswordEngine;

// The older dialogs' checkEnabledBtn under their rule, onVerifyPasswordEditingFinsh and
// onPasswordChangeCallback; the last answers whether the dialog is to be accepted, and words a refusal of
// no known code with the dialog's own text.
void olderCheckEnabledBtn(const OlderPasswordForm &form, const OvPasswordEngine &engine, PasswordRule rule);
bool olderVerifyPasswordEditingFinished(const OlderPasswordForm &form);
bool olderPasswordChangeCallback(const OlderPasswordForm &form, bool success, const QString &code,
                                 const QString &otherwise);
