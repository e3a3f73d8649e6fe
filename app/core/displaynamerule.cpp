/*
 * Judges a name by collecting its permitted characters and comparing the result with the name: any
 * loss means a character was not allowed. The permitted set comes from the configured list of
 * ranges or, when that yields no usable expression, from the built-in ranges. Malformed text is
 * turned away first, since the expressions cannot handle it.
 */
#include "displaynamerule.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// Everything outside the characters a name may hold without a server rule.
const QRegularExpression &builtInOutsiders()
{
    // A negated class, so each match is a character to strip. An emoji such as U+1F600 lies beyond
    // all the ranges and gets its name refused.
    static const QRegularExpression outside(QStringLiteral(
        "[^\\x{0020}-\\x{007E}\\x{00A0}-\\x{00BE}\\x{2E80}-\\x{A4CF}\\x{FE30}-\\x{FE4F}\\x{FF00}-\\x{FFEF}"
        "\\x{2000}-\\x{201F}\\r\\n]"));
    return outside;
}

QString decodeUnicodeEscapes(const QString &text)
{
    static const QRegularExpression escape(QStringLiteral("\\\\u([0-9a-fA-F]{4})"));
    QString decoded;
    int last = 0;
    auto matches = escape.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        decoded += text.midRef(last, match.capturedStart() - last);
        decoded += QChar(match.captured(1).toUShort(nullptr, 16));
        last = match.capturedEnd();
    }
    // The rest after the last escape; without any escape this is the whole text.
    decoded += text.midRef(last);
    return decoded;
}

// "[a-z]|[0-9]" from "a-z;0-9;"; empty entries are dropped so every class matches something.
QRegularExpression configuredRule(const QString &allowed)
{
    QStringList classes = decodeUnicodeEscapes(allowed).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (classes.isEmpty())
        return QRegularExpression();
    for (QString &entry : classes)
        entry = QLatin1Char('[') + entry + QLatin1Char(']');
    return QRegularExpression(classes.join(QLatin1Char('|')));
}

// A lone surrogate is no character: the expressions cannot match the text at all, and the name would be
// taken whole.
bool isWellFormed(const QString &text)
{
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A high surrogate followed by a low one is one character, so both are stepped over.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return false;
    }
    return true;
}

} // namespace

DisplayNameVerdict checkDisplayName(const QString &name, const QString &allowed)
{
    if (name.isEmpty())
        return DisplayNameVerdict::Accepted;
    if (!isWellFormed(name))
        return DisplayNameVerdict::UnsupportedCharacters;
    const bool padded = name.startsWith(QLatin1Char(' ')) || name.endsWith(QLatin1Char(' '));
    const QString worked = padded ? name.trimmed() : name;
    const QRegularExpression rule = configuredRule(allowed);
    QString kept;
    // An empty list gives an empty pattern, which still counts as valid, hence the second test. A
    // reversed range such as "z-a" is invalid and also ends up with the built-in set.
    if (rule.isValid() && !rule.pattern().isEmpty()) {
        auto matches = rule.globalMatch(worked);
        while (matches.hasNext())
            kept += matches.next().captured(0);
    } else {
        kept = worked;
        kept.remove(builtInOutsiders());
    }
    // With "a-z;0-9;" the name "ab_1" keeps "ab1", which differs, so it is refused.
    return kept == worked ? DisplayNameVerdict::Accepted : DisplayNameVerdict::UnsupportedCharacters;
}
