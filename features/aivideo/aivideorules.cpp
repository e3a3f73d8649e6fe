/*
 * Sorts background ids by their prefix and converts between ids and numbers, sharing nothing
 * between calls but the compiled patterns. Numbers are written with at least two digits and read
 * back whole, so 7 becomes "vbr_07" and "vbr_123" gives 123.
 */
#include "aivideorules.h"

#include <QRegularExpression>

namespace AIVideoRules {

BackgroundKind backgroundKind(const QString &id)
{
    if (id == QLatin1String("blur"))
        return KindBlur;
    if (id.startsWith(QLatin1String("vbr_")))
        return KindServer;
    if (id.startsWith(QLatin1String("vb_")))
        return KindBuiltIn;
    if (id.startsWith(QLatin1String("vbc_")))
        return KindUpload;
    return KindNone;
}

bool isSafeEntryId(const QString &id)
{
    static const QRegularExpression safe(QStringLiteral("^[A-Za-z0-9_]+$"));
    return safe.match(id).hasMatch();
}

QString modernBackgroundId(const QString &id)
{
    static const QRegularExpression legacy(QStringLiteral("^v([1-9]|10)$"));
    const QRegularExpressionMatch match = legacy.match(id);
    if (!match.hasMatch())
        return id;
    // "v10" captures 10, less one is 9, padded to "vb_09".
    return QStringLiteral("vb_%1").arg(match.captured(1).toInt() - 1, 2, 10, QLatin1Char('0'));
}

int numberAfterLastUnderscore(const QString &id)
{
    const int underscore = id.lastIndexOf(QLatin1Char('_'));
    // toInt gives 0 for a tail that is not a number, so "vb_x" returns 0 just as an id without an
    // underscore does.
    return underscore < 0 ? 0 : id.mid(underscore + 1).toInt();
}

int serverBackgroundIndex(const QString &id)
{
    // At most six digits, so toInt cannot overflow.
    static const QRegularExpression server(QStringLiteral("^vbr_(\\d{1,6})$"));
    const QRegularExpressionMatch match = server.match(id);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

int nextCustomNumber(const QStringList &namesAndIds)
{
    // The whole number counts: taken by its first two digits, "vbc_100" would read as 10 and a new upload
    // could overwrite another.
    static const QRegularExpression custom(QStringLiteral("^vbc_(\\d{1,6})(\\.jpg)?$"));
    int next = 0;
    for (const QString &name : namesAndIds) {
        if (name.contains(QLatin1String("thumbnail.jpg")))
            continue;
        const QRegularExpressionMatch match = custom.match(name);
        // "vbc_03.jpg" and "vbc_07" give 8: gaps below the highest number are not filled.
        if (match.hasMatch())
            next = qMax(next, match.captured(1).toInt() + 1);
    }
    return next;
}

QString customBackgroundId(int number)
{
    return QStringLiteral("vbc_%1").arg(number, 2, 10, QLatin1Char('0'));
}

QString serverBackgroundId(int index)
{
    return QStringLiteral("vbr_%1").arg(index, 2, 10, QLatin1Char('0'));
}

} // namespace AIVideoRules
