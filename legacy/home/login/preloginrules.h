#pragma once

#include <QString>

// The decisions of the older pre-login windows as pure functions: what a server entry, a launch link's
// fields and a phone row amount to. The windows only apply the answers. Any thread.
namespace PreLoginRules {

// The server words its failures itself when it declares this capability.
constexpr int serverWordingCapability = 18;

enum class ServerEntry { Accepted, InvalidAddress, InvalidPort };
// A server name (host name, dotted IPv4 or RFC 4291 IPv6, never empty) and two ports of 1 to 65535 in
// digits. The address is judged first.
ServerEntry checkServerEntry(const QString &host, const QString &httpPort, const QString &httpsPort);

// How a launch link signs in before its meeting is joined.
enum class LinkSignIn { ExternalIds, Token, Anonymous, Nothing };
struct LinkFields
{
    QString externalId;
    QString externalUserId;
    QString displayName;
    QString number;
    QString loginPath;
    QString loginToken;
};
// Both external ids win, but only with a name and a number (else nothing starts); then path and token;
// else an anonymous join.
LinkSignIn linkSignIn(const LinkFields &fields);

// "+86" and "13800138000" make "+86-13800138000", the account form the engine takes.
QString phoneAccount(const QString &areaCode, const QString &digits);

// The agreement line's two links. The addresses come from the server, so each is HTML-escaped and put in
// by one substitution: neither can end its attribute nor change the other link.
QString agreementLinks(const QString &serviceUrl, const QString &privacyUrl, const QString &serviceText,
                       const QString &andText, const QString &privacyText);

} // namespace PreLoginRules
