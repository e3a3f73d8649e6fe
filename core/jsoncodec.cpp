/*
 * Converts JSON text to QVariant trees and back. Parsing is recursive descent over one position
 * shared by reference: parseJsonValue peeks at the next token and hands over to the parser for
 * that kind, which leaves the position just behind what it consumed. Writing mirrors this, with
 * serializeJsonValue choosing by the variant's type and recursing through lists, maps and hashes.
 * In both directions a failure travels in a success flag that the container functions check after
 * each nested call, giving up the partial container. No state is kept between calls.
 */
#include "jsoncodec.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QStringList>
#include <QVariantHash>
#include <QVariantList>
#include <QVariantMap>

#include <cmath>

namespace {

enum class JsonToken {
    // Also stands for a character that starts no token, so the parsers treat both cases as
    // failure.
    End = 0,
    ObjectOpen = 1,
    ObjectClose = 2,
    ArrayOpen = 3,
    ArrayClose = 4,
    Colon = 5,
    Comma = 6,
    String = 7,
    Number = 8,
    True = 9,
    False = 10,
    Null = 11,
};

bool isJsonWhiteSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
           c == QLatin1Char('\r');
}

bool isJsonNumberCharacter(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('+') ||
           c == QLatin1Char('-') || c == QLatin1Char('.') || c == QLatin1Char('e') || c == QLatin1Char('E');
}

void skipJsonWhiteSpace(const QString &text, int &index)
{
    while (index < text.size() && isJsonWhiteSpace(text.at(index)))
        ++index;
}

// Moves the position only on a match, which lets nextJsonToken try several literals from the same
// place.
bool consumeLiteral(const QString &text, int &index, QLatin1String literal)
{
    if (text.size() - index < literal.size() || text.midRef(index, literal.size()) != literal)
        return false;
    index += literal.size();
    return true;
}

// Punctuation and literals are consumed whole, but of a string or number only the first character.
// The parsers for those two must therefore start from a peeked position, not from one this
// function has moved.
JsonToken nextJsonToken(const QString &text, int &index)
{
    skipJsonWhiteSpace(text, index);
    if (index >= text.size())
        return JsonToken::End;

    const QChar c = text.at(index++);
    switch (c.unicode()) {
    case '"':
        return JsonToken::String;
    case ',':
        return JsonToken::Comma;
    case ':':
        return JsonToken::Colon;
    case '[':
        return JsonToken::ArrayOpen;
    case ']':
        return JsonToken::ArrayClose;
    case '{':
        return JsonToken::ObjectOpen;
    case '}':
        return JsonToken::ObjectClose;
    case '-':
        return JsonToken::Number;
    default:
        break;
    }
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return JsonToken::Number;

    // Steps back so that the literals are compared from their first letter; if none matches, the
    // position stays on the unknown character.
    --index;
    if (consumeLiteral(text, index, QLatin1String("true")))
        return JsonToken::True;
    if (consumeLiteral(text, index, QLatin1String("false")))
        return JsonToken::False;
    if (consumeLiteral(text, index, QLatin1String("null")))
        return JsonToken::Null;
    return JsonToken::End;
}

// Looking ahead works on a copy of the position.
JsonToken peekJsonToken(const QString &text, int index)
{
    return nextJsonToken(text, index);
}

// Deeper nesting is refused rather than recursed into: the parser runs on threads with small stacks
// too, and text from outside could otherwise overflow them.
constexpr int kMaxNestingDepth = 1024;

// Declared ahead because the object and array parsers call back into it.
QVariant parseJsonValue(const QString &text, int &index, bool &success, int depth);

int hexDigitValue(QChar c)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return c.unicode() - '0';
    if (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        return c.unicode() - 'a' + 10;
    if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
        return c.unicode() - 'A' + 10;
    return -1;
}

// Four characters that are not all hexadecimal digits stand for code unit 0.
ushort hexCodeUnit(const QString &text, int index)
{
    // The caller must have made sure that four characters remain. "00e9" runs through 0, 0, 14 and
    // 14 * 16 + 9 = 233.
    ushort unit = 0;
    for (int i = index; i < index + 4; ++i) {
        const int digit = hexDigitValue(text.at(i));
        if (digit < 0)
            return 0;
        unit = ushort(unit * 16 + digit);
    }
    return unit;
}

// Gives the decoded text without its quotes. It only ever clears success, so the caller must have
// set it to true; text that ends before the closing quote is a failure.
QVariant parseJsonString(const QString &text, int &index, bool &success)
{
    skipJsonWhiteSpace(text, index);
    // The opening quote is taken unseen, whatever character it is.
    ++index;

    QString result;
    while (index < text.size()) {
        const QChar c = text.at(index++);
        if (c == QLatin1Char('"'))
            return result;
        // Everything but a quote or backslash is copied unchanged, raw line breaks included.
        if (c != QLatin1Char('\\')) {
            result += c;
            continue;
        }
        if (index >= text.size())
            break;
        const QChar escaped = text.at(index++);
        switch (escaped.unicode()) {
        case '"':
        case '\\':
        case '/':
            result += escaped;
            break;
        case 'b':
            result += QLatin1Char('\b');
            break;
        case 'f':
            result += QLatin1Char('\f');
            break;
        case 'n':
            result += QLatin1Char('\n');
            break;
        case 'r':
            result += QLatin1Char('\r');
            break;
        case 't':
            result += QLatin1Char('\t');
            break;
        case 'u':
            // hexCodeUnit reads four characters without a range check of its own, so this test has
            // to come first.
            if (text.size() - index < 4) {
                success = false;
                return QVariant();
            }
            // Surrogate pairs arrive as two escapes and are kept as two code units.
            result += QChar(hexCodeUnit(text, index));
            index += 4;
            break;
        // An unknown escape adds nothing to the result: both the backslash and its character are
        // dropped.
        default:
            break;
        }
    }
    success = false;
    return QVariant();
}

// Gives index - 1 when no number character stands at the index. For "12.5," from 0 the scan stops
// at 4 and returns 3, so the caller takes four characters and continues at the comma.
int lastIndexOfJsonNumber(const QString &text, int index)
{
    int last = index;
    while (last < text.size() && isJsonNumberCharacter(text.at(last)))
        ++last;
    return last - 1;
}

// Spelling and size choose the type: "5" gives uint, "-5" int, "5000000000" qulonglong,
// "-5000000000" qlonglong, and "5.0" or "1e3" double. There is no success flag because a malformed
// run does not fail the parse.
QVariant parseJsonNumber(const QString &text, int &index)
{
    skipJsonWhiteSpace(text, index);
    const int last = lastIndexOfJsonNumber(text, index);
    const QString run = text.mid(index, last - index + 1);
    index = last + 1;

    bool ok = false;
    // A run with a point always yields a double, 0.0 if it cannot be converted, as with "1.2.3".
    // The branches below return the characters instead.
    if (run.contains(QLatin1Char('.'))) {
        const double value = run.toDouble(&ok);
        return ok ? value : 0.0;
    }
    if (run.contains(QLatin1Char('e'), Qt::CaseInsensitive)) {
        const double value = run.toDouble(&ok);
        if (ok)
            return value;
        return run;
    }
    if (run.startsWith(QLatin1Char('-'))) {
        // The narrow type is tried first: "-2147483648" still fits int, "-2147483649" moves on to
        // 64 bits.
        const int value32 = run.toInt(&ok);
        if (ok)
            return value32;
        const qlonglong value64 = run.toLongLong(&ok);
        if (ok)
            return value64;
    } else {
        const uint value32 = run.toUInt(&ok);
        if (ok)
            return value32;
        const qulonglong value64 = run.toULongLong(&ok);
        if (ok)
            return value64;
    }
    // Out of range or not a number: the caller still gets the characters.
    return run;
}

QVariant parseJsonObject(const QString &text, int &index, bool &success, int depth)
{
    // The caller only peeked, so the opening brace is still to be consumed.
    nextJsonToken(text, index);
    QVariantMap map;
    for (;;) {
        const JsonToken token = peekJsonToken(text, index);
        if (token == JsonToken::End) {
            success = false;
            return QVariantMap();
        }
        // Commas are skipped wherever a member could start, so leading, doubled and trailing ones
        // are accepted, and so are members with no comma between them.
        if (token == JsonToken::Comma) {
            nextJsonToken(text, index);
            continue;
        }
        if (token == JsonToken::ObjectClose) {
            nextJsonToken(text, index);
            return map;
        }
        const QVariant name = parseJsonString(text, index, success);
        if (!success)
            return QVariantMap();
        if (nextJsonToken(text, index) != JsonToken::Colon) {
            success = false;
            return QVariantMap();
        }
        const QVariant value = parseJsonValue(text, index, success, depth + 1);
        if (!success)
            return QVariantMap();
        // With a repeated name the last value wins. The map sorts by name, so the order of the
        // text is not kept.
        map.insert(name.toString(), value);
    }
}

QVariant parseJsonArray(const QString &text, int &index, bool &success, int depth)
{
    nextJsonToken(text, index);
    QVariantList list;
    for (;;) {
        const JsonToken token = peekJsonToken(text, index);
        if (token == JsonToken::End) {
            success = false;
            return QVariantList();
        }
        // Commas are as lenient here as in objects: "[1,,2]" gives a list of two, with no gap for
        // the missing element.
        if (token == JsonToken::Comma) {
            nextJsonToken(text, index);
            continue;
        }
        if (token == JsonToken::ArrayClose) {
            nextJsonToken(text, index);
            return list;
        }
        const QVariant value = parseJsonValue(text, index, success, depth + 1);
        if (!success)
            return QVariantList();
        list.append(value);
    }
}

QVariant parseJsonValue(const QString &text, int &index, bool &success, int depth)
{
    const JsonToken token = peekJsonToken(text, index);
    // The outermost value has depth 0, so 1024 containers may be nested and the next one is
    // refused. Strings, numbers and literals are not limited, since they do not recurse.
    if ((token == JsonToken::ObjectOpen || token == JsonToken::ArrayOpen) && depth >= kMaxNestingDepth) {
        success = false;
        return QVariant();
    }
    switch (token) {
    case JsonToken::ObjectOpen:
        return parseJsonObject(text, index, success, depth);
    case JsonToken::ArrayOpen:
        return parseJsonArray(text, index, success, depth);
    case JsonToken::String:
        return parseJsonString(text, index, success);
    case JsonToken::Number:
        return parseJsonNumber(text, index);
    case JsonToken::True:
        nextJsonToken(text, index);
        return true;
    case JsonToken::False:
        nextJsonToken(text, index);
        return false;
    case JsonToken::Null:
        nextJsonToken(text, index);
        // An invalid QVariant with success still true; only the flag tells a JSON null from a
        // failure.
        return QVariant();
    // Reached at the end of the text, at an unknown character, and at punctuation where a value
    // belongs, such as the comma in {"a":,}.
    default:
        success = false;
        return QVariant();
    }
}

// Returns the quoted string as UTF-8. Characters beyond ASCII are written directly, and the slash
// is not escaped although the parser accepts its escape.
QByteArray escapeJsonString(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size() + 2);
    escaped += QLatin1Char('"');
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A lone surrogate has no UTF-8 form and would be written as "?": its escape keeps it.
        if (c.isSurrogate()) {
            const bool paired = c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
            if (paired) {
                escaped += c;
                // Advancing here keeps the loop from meeting the low half again and escaping it as
                // a lone surrogate.
                escaped += text.at(++i);
            } else {
                escaped += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            }
            continue;
        }
        switch (c.unicode()) {
        case '\\':
            escaped += QLatin1String("\\\\");
            break;
        case '"':
            escaped += QLatin1String("\\\"");
            break;
        case '\b':
            escaped += QLatin1String("\\b");
            break;
        case '\f':
            escaped += QLatin1String("\\f");
            break;
        case '\n':
            escaped += QLatin1String("\\n");
            break;
        case '\r':
            escaped += QLatin1String("\\r");
            break;
        case '\t':
            escaped += QLatin1String("\\t");
            break;
        default:
            // Raw control characters are not allowed inside a JSON string.
            if (c.unicode() < 0x20)
                escaped += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                escaped += c;
        }
    }
    escaped += QLatin1Char('"');
    return escaped.toUtf8();
}

QByteArray serializeJsonValue(const QVariant &value, bool &success);

// Serves both QVariantMap and QVariantHash. A map is written in key order; a hash has no defined
// order, so equal hashes may give different text.
template <typename Map> QByteArray serializeJsonObject(const Map &map, bool &success)
{
    QByteArray out = "{";
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const QByteArray item = serializeJsonValue(it.value(), success);
        // Must be checked after each item, because serializeJsonValue sets the flag to true on
        // entry and the next item would wipe out this failure.
        if (!success)
            return QByteArray();
        if (it != map.cbegin())
            out += ',';
        out += escapeJsonString(it.key()) + ':' + item;
    }
    out += '}';
    return out;
}

QByteArray serializeJsonList(const QVariantList &list, bool &success)
{
    QByteArray out = "[";
    for (int i = 0; i < list.size(); ++i) {
        const QByteArray item = serializeJsonValue(list.at(i), success);
        if (!success)
            return QByteArray();
        if (i > 0)
            out += ',';
        out += item;
    }
    out += ']';
    return out;
}

// Keeps a floating-point number recognisable as one: 3 is written as "3.0", which parseJsonNumber
// reads back as double, where "3" would become uint. A text with an exponent, such as "1e+20",
// already reads as double.
QByteArray withDecimalPoint(QString text)
{
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
        text += QLatin1String(".0");
    return text.toLatin1();
}

// JSON has no spelling for NaN or infinity.
QByteArray serializeJsonDouble(double value)
{
    if (!std::isfinite(value))
        return "null";
    // The shortest text that reads back as the same double.
    return withDecimalPoint(QString::number(value, 'g', QLocale::FloatingPointShortest));
}

QByteArray serializeJsonFloat(float value)
{
    if (!std::isfinite(value))
        return "null";
    // The shortest text that reads back as the same float.
    for (int precision = 1; precision < 9; ++precision) {
        // The float 0.1 passes at one digit and is written as "0.1"; formatted as a double it
        // would show the digits of its rounding error.
        const QString text = QString::number(double(value), 'g', precision);
        if (text.toFloat() == value)
            return withDecimalPoint(text);
    }
    // Nine significant digits are enough to tell any two floats apart, so no check is needed here.
    return withDecimalPoint(QString::number(double(value), 'g', 9));
}

QByteArray serializeJsonValue(const QVariant &value, bool &success)
{
    success = true;
    if (!value.isValid())
        return "null";

    switch (value.userType()) {
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        return serializeJsonList(value.toList(), success);
    case QMetaType::QVariantHash:
        return serializeJsonObject(value.toHash(), success);
    case QMetaType::QVariantMap:
        return serializeJsonObject(value.toMap(), success);
    case QMetaType::QString:
        return escapeJsonString(value.toString());
    // The bytes are taken as UTF-8 text, so sequences that are not valid UTF-8 do not survive.
    case QMetaType::QByteArray:
        return escapeJsonString(QString::fromUtf8(value.toByteArray()));
    case QMetaType::Double:
        return serializeJsonDouble(value.toDouble());
    case QMetaType::Float:
        return serializeJsonFloat(value.toFloat());
    case QMetaType::Bool:
        return value.toBool() ? "true" : "false";
    // Needs its own case because values above 9223372036854775807 do not fit the qlonglong used
    // below.
    case QMetaType::ULongLong:
        return QByteArray::number(value.toULongLong());
    default:
        break;
    }
    // Takes the remaining integer types. It has to follow the switch, since double, bool and
    // strings convert to qlonglong too and true would come out as 1.
    if (value.canConvert<qlonglong>())
        return QByteArray::number(value.toLongLong());
    if (value.canConvert<long>())
        return QByteArray::number(qlonglong(value.value<long>()));
    // Dates come before the general string conversion because toString() without a format gives
    // Qt's own text form, while QVariant's conversion gives the ISO form.
    if (value.userType() == QMetaType::QDateTime)
        return escapeJsonString(value.toDateTime().toString());
    if (value.userType() == QMetaType::QDate)
        return escapeJsonString(value.toDate().toString());
    if (value.canConvert<QString>())
        return escapeJsonString(value.toString());

    // A type with no usable conversion fails, and with it every container around it.
    success = false;
    return QByteArray();
}

} // namespace

// Without the flag a failed parse looks the same as a JSON null: both give an invalid QVariant.
QVariant parseJson(const QString &text)
{
    bool success = true;
    return parseJson(text, success);
}

QVariant parseJson(const QString &text, bool &success)
{
    success = true;
    // A null string counts as a successful parse with no value, while an empty but non-null one
    // reaches the parser and fails.
    if (text.isNull())
        return QVariant();
    int index = 0;
    // Reading ends with the first complete value; text after it is not looked at.
    return parseJsonValue(text, index, success, 0);
}

QByteArray serializeJson(const QVariant &value)
{
    bool success = true;
    return serializeJson(value, success);
}

QByteArray serializeJson(const QVariant &value, bool &success)
{
    // The flag is set on entry to serializeJsonValue, so the caller need not initialise it.
    const QByteArray out = serializeJsonValue(value, success);
    return success ? out : QByteArray();
}

QString serializeJsonString(const QVariant &value)
{
    // A failure shows as empty text, which no successful result can be: even an empty list gives
    // "[]".
    return QString::fromUtf8(serializeJson(value));
}
