#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Text rules the older login window's pages share. Pure functions.
namespace LoginWindowRules {

// A typed name, simplified, without the characters the server's rule (or, without one, the built-in set)
// does not allow.
QString filterName(const QString &typed, const QString &serverRule);

// The code tab's area text and phone taken from the account combo's text; ok false when the text is not a
// phone number at all. matchAreaCode gives the known area code a digit text begins with, or "".
struct PhoneSplit
{
    bool ok = false;
    QString area;
    QString phone;
};
PhoneSplit splitPhoneAccount(const QString &text,
                             const std::function<QString(const QString &)> &matchAreaCode);

// What the account tab shows for a refused sign-in.
struct LoginFailure
{
    int error = 0;
    // Counted wrong-password failures of the account now typed (0 when another account failed last).
    int failures = 0;
    bool privateBuild = false;
    // The server's own wording when it words its errors (capability 18 and the record's flag), else "".
    QString serverMessage;
    QString loginSource;
    QString customType;
    QString recordMessage;
};
// errorText gives the login error text of a code.
QString accountErrorText(const LoginFailure &failure, const std::function<QString(int)> &errorText);
// Only wrong credentials count towards the "forgot your password" hint.
bool countsAsWrongPassword(int error);

// Page 4's message after a forgotten-password code went out; an e-mail address shortened as the current
// pages shorten it.
QString forgetCodeSentMessage(const QString &account, bool email, const QString &language);

// The agreement label's rich text. charsPerLine 0 keeps the parts on one line; otherwise "<br/>" breaks the
// joined parts every charsPerLine characters. Addresses other than http and https are left without a link.
QString agreementText(const QStringList &parts, const QString &serviceUrl, const QString &privacyUrl,
                      int charsPerLine);

// A server address field split into host and port; ok only for a valid host name and, when given, a port
// of 1 to 65535.
struct ServerAddress
{
    bool ok = false;
    QString host;
    int port = 0;
};
ServerAddress parseServerAddress(const QString &text);

} // namespace LoginWindowRules
