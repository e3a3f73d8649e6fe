/*
 * Works out the texts and field values for login pages from plain arguments: cleaned names, split
 * phone numbers, error wording, agreement markup and server addresses. The functions keep no state
 * between calls, and what they need from outside, such as area codes or error texts, comes in as a
 * function argument. The two parsers report bad input through an ok flag in their result, which
 * callers have to test before using the other fields.
 */
#include "loginwindowrules.h"

#include <ovloginmodel.h>
#include <ovnetmanagersettingspage.h>
#include <utils.h>

#include <QRegularExpression>
#include <QUrl>

namespace LoginWindowRules {

namespace {
// The characters a name may hold when the server sends no rule of its own.
const QString kBuiltInNameCharacters =
    QStringLiteral("\\u0020-\\u007E;\\u00A0-\\u00BE;\\u2E80-\\uA4CF;\\uFE30-\\uFE4F;\\uFF00-\\uFFEF;"
                   "\\u2000-\\u201f;\\u000d;\\u000a");
// The space after %2 is matched by the one that link() appends to text without an address, so both
// forms take the same room.
const QString kOpenLink =
    QStringLiteral("<a href=\"%1\"><span style=\"text-decoration:none\">%2 </span></a>");
} // namespace

QString filterName(const QString &typed, const QString &serverRule)
{
    // Whitespace is folded before the filter runs: " Li \n Wei " reaches it as "Li Wei". A server
    // rule replaces the built-in set and isn't added to it.
    return keepSupportedCharacters(typed.simplified(),
                                   serverRule.isEmpty() ? kBuiltInNameCharacters : serverRule);
}

PhoneSplit splitPhoneAccount(const QString &text,
                             const std::function<QString(const QString &)> &matchAreaCode)
{
    PhoneSplit split;
    QString digits = text;
    digits.remove(QLatin1Char('+')).remove(QLatin1Char('-'));
    static const QRegularExpression allDigits(QStringLiteral("^[0-9]+$"));
    // Empty text and text with anything but digits, "+" and "-" end here with ok false and both
    // fields empty.
    if (!allDigits.match(digits).hasMatch())
        return split;
    // ok says only that the text is made of digits and separators. The phone can still be empty:
    // "+999" with no matching area code gives "+86" and no phone.
    split.ok = true;
    split.area = QStringLiteral("+86");
    const bool hyphen = text.contains(QLatin1Char('-'));
    if (!hyphen && !text.contains(QLatin1Char('+'))) {
        split.phone = text;
    } else if (!hyphen && text.startsWith(QLatin1Char('+'))) {
        const QString code = matchAreaCode ? matchAreaCode(digits) : QString();
        if (!code.isEmpty()) {
            // The code was matched without the plus, so one more character is taken:
            // "+85251234567" with code "852" splits into "+852" and "51234567".
            split.area = text.left(code.size() + 1);
            split.phone = text.mid(split.area.size());
        }
    } else if (text.startsWith(QLatin1Char('-'))) {
        split.phone = text.mid(1);
    } else if (hyphen) {
        const QStringList parts = text.split(QLatin1Char('-'));
        // With nothing after the hyphen, as in "852-", the default area stays and the phone is
        // left empty.
        if (parts.size() >= 2 && !parts.at(1).isEmpty()) {
            split.area = parts.at(0);
            split.phone = parts.at(1);
        }
    }
    // An area typed without its plus gets one here: "852-51234567" yields "+852".
    if (!split.area.isEmpty() && !split.area.contains(QLatin1Char('+')))
        split.area.prepend(QLatin1Char('+'));
    return split;
}

bool countsAsWrongPassword(int error)
{
    return error == 2001 || error == 2004;
}

QString accountErrorText(const LoginFailure &failure, const std::function<QString(int)> &errorText)
{
    const QString forgotHint = failure.privateBuild ? QStringLiteral("用户名或密码不正确")
                                                    : QStringLiteral("如果忘记密码请点击“忘记了”找回密码");
    const auto serverOr = [&failure, &errorText](int code) {
        return failure.serverMessage.isEmpty() ? errorText(code) : failure.serverMessage;
    };
    // These codes are settled first, so the failure count and the login source have no effect on
    // them. 2040 shares the text of 3080, and 1030 that of 4103.
    switch (failure.error) {
    case 2040:
    case 3080:
        return serverOr(3080);
    case 1030:
    case 4103:
        return serverOr(4103);
    case 4104:
        return forgotHint;
    case 5705:
        return QStringLiteral("您的登录认证已经失效，请重新登录");
    default:
        break;
    }
    // With another customType, 3403 falls through to the general text at the end.
    if (failure.error == 3403 && failure.customType == QLatin1String("qorv"))
        return failure.recordMessage;
    // Stands before the server's wording: error 2001 with two failures still shows the server's or
    // the standard text, and from the third failure on the hint replaces both.
    if (countsAsWrongPassword(failure.error) && failure.failures >= 3)
        return forgotHint;
    if (failure.error == 28)
        return QStringLiteral("无法连接服务器，请稍后重试");
    if (failure.error == 5 || (failure.error == 1001 && failure.loginSource == QLatin1String("sso")))
        return QStringLiteral("登录超时，请检查您的网络或者本机防火墙配置");
    return serverOr(failure.error);
}

QString forgetCodeSentMessage(const QString &account, bool email, const QString &language)
{
    const QString form = QStringLiteral("已向 %1 发送验证码信息");
    if (!email)
        return form.arg(account);
    // The language matters for e-mail only, and only the exact value "en_US" selects this text,
    // which doesn't name the address.
    if (language == QLatin1String("en_US"))
        return QStringLiteral("The verification code has been sent ");
    return form.arg(OvLoginModel::codeSentTarget(account));
}

QString agreementText(const QStringList &parts, const QString &serviceUrl, const QString &privacyUrl,
                      int charsPerLine)
{
    QStringList shown = parts;
    // The final text reads four parts by index, so a shorter list is padded with empty ones.
    while (shown.size() < 4)
        shown.append(QString());
    if (charsPerLine > 0) {
        // Breaks go into the parts themselves so that the four parts and their links stay whole.
        int column = 0;
        for (QString &part : shown) {
            QString broken;
            for (const QChar c : part) {
                // The column runs on across the parts: with 5 per line, "abc" and "defg" become
                // "abc" and "de<br/>fg". Breaking before the next character avoids a break at the
                // very end. Characters are counted before escaping, so "&" counts as one.
                if (column == charsPerLine) {
                    broken += QStringLiteral("<br/>");
                    column = 0;
                }
                broken += QString(c).toHtmlEscaped();
                ++column;
            }
            part = broken;
        }
    } else {
        for (QString &part : shown)
            part = part.toHtmlEscaped();
    }
    const auto link = [](const QString &url, const QString &text) {
        const QUrl parsed(url, QUrl::StrictMode);
        const QString scheme = parsed.scheme().toLower();
        if (!parsed.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
            return text + QLatin1Char(' ');
        // The text was escaped in the loops above and must not be escaped again; only the address
        // still needs it.
        return kOpenLink.arg(url.toHtmlEscaped(), text);
    };
    // All four values go in with one arg() call. Chained calls would search the inserted text as
    // well and could replace a sequence such as "%20" in an address.
    return QStringLiteral("<html><head/><body><p> %1 %2%3 %4</p></body></html>")
        .arg(shown.at(0), link(serviceUrl, shown.at(1)), shown.at(2), link(privacyUrl, shown.at(3)));
}

ServerAddress parseServerAddress(const QString &text)
{
    ServerAddress address;
    // The first colon separates the port, so a second one ends up in the port text and is refused
    // there.
    const int colon = text.indexOf(QLatin1Char(':'));
    const QString host = colon < 0 ? text : text.left(colon);
    if (!OvNetManagerSettingsPage::isValidHostName(host))
        return address;
    if (colon >= 0) {
        bool number = false;
        const QString portText = text.mid(colon + 1);
        const int port = portText.toInt(&number);
        // toInt() alone would also take a sign or surrounding spaces, as in "+80". "host:" fails
        // as well, since an empty port text is no number; without a colon the port stays 0.
        static const QRegularExpression digitsOnly(QStringLiteral("^[0-9]{1,5}$"));
        if (!number || !digitsOnly.match(portText).hasMatch() || port < 1 || port > 65535)
            return address;
        address.port = port;
    }
    address.ok = true;
    address.host = host;
    return address;
}

} // namespace LoginWindowRules
