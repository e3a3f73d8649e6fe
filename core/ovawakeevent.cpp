/*
 * Turns a launch link into a typed event. fromUrl() checks the scheme and picks the awake type
 * from the host; the constructor then fills the fields from the query by walking the property
 * table. If the query's param decodes from Base64, its text is read as a JSON record that
 * overrides the query's fields. All parsing happens in the constructor, so clone() just runs it
 * again on the stored link. The muting, joining and login questions are answered from the results.
 */
#include "ovawakeevent.h"

#include "cloudconfigaccess.h"

#include <QJsonDocument>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QTextCodec>
#include <QUrl>
#include <QUrlQuery>

namespace {
const QString kDefaultSchemeWindows = QStringLiteral("tamaro-private-tarn");

bool isEncodedField(const QString &name)
{
    static const QStringList names{QStringLiteral("param"), QStringLiteral("pwd"),
                                   QStringLiteral("displayName"), QStringLiteral("userName"),
                                   QStringLiteral("userPassword")};
    return names.contains(name);
}

bool isNameField(const QString &name)
{
    return name == QLatin1String("displayName") || name == QLatin1String("userName") ||
           name == QLatin1String("username") || name == QLatin1String("topic");
}

// Letters, digits, marks and blanks of one script: a real name does not switch script within itself, a
// plain word read as Base64 mostly does ("eded" would become "y" and a Hebrew letter).
bool readsAsName(const QString &text)
{
    QChar::Script script = QChar::Script_Common;
    for (int i = 0; i < text.size(); ++i) {
        const uint c = text.at(i).isHighSurrogate() && i + 1 < text.size()
                           ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1))
                           : text.at(i).unicode();
        if (c > 0xFFFF)
            ++i;
        if (!QChar::isLetterOrNumber(c) && !QChar::isMark(c) && c != ' ')
            return false;
        const QChar::Script own = QChar::script(c);
        // Blanks and digits belong to no single script: in "Anna 2" they leave Latin as the script
        // to match.
        if (own == QChar::Script_Common || own == QChar::Script_Inherited)
            continue;
        if (script != QChar::Script_Common && own != script)
            return false;
        script = own;
    }
    return true;
}

// Hosts send these fields Base64-encoded, and some send names in the clear, with nothing to tell which.
// A value is taken as encoded when it has the Base64 shape and decodes to proper text. A name that looks
// like a plain word as much as like Base64 (no "+", "/" or "=") is decoded only when its decoding reads
// as a name itself: "Lily" would otherwise become ".)r".
bool decodeBase64Text(const QString &value, bool isName, QString *decoded)
{
    // Whole groups of four, the last one possibly padded, and at least one group: "Alice" has five
    // characters and stays as it is, while "TGlseQ==" matches and decodes to "Lily".
    static const QRegularExpression pattern(
        QStringLiteral("^([A-Za-z0-9+/]{4})*([A-Za-z0-9+/]{4}|[A-Za-z0-9+/]{3}=|[A-Za-z0-9+/]{2}==)$"));
    if (!pattern.match(value).hasMatch())
        return false;
    const QByteArray bytes = QByteArray::fromBase64(value.toLatin1());
    QTextCodec::ConverterState state;
    const QString text =
        QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    // A sequence cut off at the end is as invalid as a wrong one: "Sean" would become "I".
    if (state.invalidChars > 0 || state.remainingChars > 0)
        return false;
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control && c != QLatin1Char('\t') && c != QLatin1Char('\n') &&
            c != QLatin1Char('\r'))
            return false;
    }
    const bool plainWord = !value.contains(QLatin1Char('+')) && !value.contains(QLatin1Char('/')) &&
                           !value.contains(QLatin1Char('='));
    if (isName && plainWord && !readsAsName(text))
        return false;
    *decoded = text;
    return true;
}

QString maybeDecoded(const QString &value, bool isName = false)
{
    QString decoded;
    return decodeBase64Text(value, isName, &decoded) ? decoded : value;
}

bool isAcceptedScheme(const QString &scheme)
{
    QString configured = cloudConfigValue(QStringLiteral("schemeWindows"));
    if (configured.isEmpty())
        configured = kDefaultSchemeWindows;
    return scheme == QLatin1String("tamaro") || scheme == QLatin1String("tamaro-private") ||
           scheme == configured;
}
} // namespace

OvAwakeEvent *OvAwakeEvent::fromUrl(const QString &link)
{
    const QUrl url(link, QUrl::TolerantMode);
    if (!isAcceptedScheme(url.scheme()))
        return nullptr;
    const QString host = url.host();
    if (host == QLatin1String("joinmeeting"))
        return new OvAwakeEvent(link, JoinMeeting);
    if (host == QLatin1String("wxworklocal"))
        return new OvAwakeEvent(link, WorkChatLocal);
    if (host == QLatin1String("thridauth"))
        return new OvAwakeEvent(link, ThirdPartyAuth);
    // Built on an empty link, so no field of the original link reaches the event and its clones
    // are just as bare.
    return new OvAwakeEvent(QString(), PlainWakeUp);
}

OvAwakeEvent::OvAwakeEvent(const QString &link, int awakeType)
    : OvEvent(kType)
    , m_link(link)
    , m_awakeType(awakeType)
{
    const QUrlQuery query(QUrl(link, QUrl::TolerantMode));
    QString paramRecord;
    const QMetaObject *meta = metaObject();
    // Properties come in the order of their declaration. The param property stands near the end,
    // so the record replaces what earlier fields wrote, and it is applied again after a later
    // field found in the link, such as contentOnlyMode.
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QString name = QString::fromLatin1(property.name());
        if (!query.hasQueryItem(name))
            continue;
        // Percent-encoding is the link's own: "%2Flogin" is "/login".
        QString value = query.queryItemValue(name, QUrl::FullyDecoded);
        QString decoded;
        // QUrlQuery does not turn a plus sign into a blank, so Base64 text arrives whole. A param
        // that does not decode is still stored, but it is not applied as a record.
        if (isEncodedField(name) && decodeBase64Text(value, isNameField(name), &decoded)) {
            value = decoded;
            if (name == QLatin1String("param"))
                paramRecord = decoded;
        }
        // A topic in the query is dropped; within the link, only the record can supply one.
        if (name == QLatin1String("topic"))
            value.clear();
        // For a bool property Qt converts the text: "false", "0" and empty text give false, other
        // text gives true.
        property.write(this, value);
        // The record's values override those of the query, so it is applied after every field.
        if (!paramRecord.isNull())
            applyParamRecord(paramRecord);
    }
}

// Replaces rather than merges: a key missing from the record empties its string field even if the
// query had set it. Text that is not a JSON object acts like a record without keys.
void OvAwakeEvent::applyParamRecord(const QString &record)
{
    const QJsonObject object = QJsonDocument::fromJson(record.toUtf8()).object();
    // Only JSON strings count: "443" in quotes is taken, while a bare number 443 gives an empty
    // string.
    const auto text = [&](const char *key) { return object.value(QLatin1String(key)).toString(); };
    m_pwd = maybeDecoded(text("pwd"));
    m_uid = text("uid");
    m_topic = maybeDecoded(text("topic"), true);
    m_number = text("number");
    m_httpPort = text("httpPort");
    m_httpsPort = text("httpsPort");
    m_displayName = maybeDecoded(text("displayName"), true);
    m_accessServer = text("accessServer");
    m_loginPath = text("loginPath");
    m_loginToken = text("userToken");
    m_loginType = text("loginType");
    m_userName = maybeDecoded(text("username"), true);
    m_userPassword = maybeDecoded(text("userpwd"));
    m_externalId = text("externalId");
    m_externalUserId = text("externalUserId");
    m_withMcuDetect = object.value(QLatin1String("withMcuDetect")).toBool();
    m_quitWhenCallFinish = object.value(QLatin1String("quitWhenCallFinish")).toBool();

    // Records that the key is present apart from its value, so that an explicit false can still
    // override the caller's default. Both a JSON true and the string "true" mean muted.
    const auto muteChoice = [&](const char *key, bool *given) {
        const QJsonValue value = object.value(QLatin1String(key));
        *given = object.contains(QLatin1String(key));
        return value.isBool() ? value.toBool() : value.toString() == QLatin1String("true");
    };
    m_autoAudioMute = muteChoice("autoAudioMute", &m_audioMuteGiven);
    m_autoVideoMute = muteChoice("autoVideoMute", &m_videoMuteGiven);

    const QJsonValue contentOnly = object.value(QLatin1String("contentOnlyMode"));
    // Unlike the flags above, a missing or non-bool value leaves what the query gave.
    if (contentOnly.isBool())
        m_contentOnlyMode = contentOnly.toBool();
}

OvEvent *OvAwakeEvent::clone() const
{
    // Parses the link again, so values changed through the setters after construction are not
    // carried over.
    return new OvAwakeEvent(m_link, m_awakeType);
}

bool OvAwakeEvent::isAutoAudioMute() const
{
    // Tells whether a choice was made, not which one. The name is sought in the raw link, where a
    // name inside the encoded record cannot be seen; m_audioMuteGiven covers that case.
    return m_link.contains(QLatin1String("autoAudioMute")) || m_audioMuteGiven;
}

bool OvAwakeEvent::isAutoVideoMute() const
{
    return m_link.contains(QLatin1String("autoVideoMute")) || m_videoMuteGiven;
}

bool OvAwakeEvent::joinsAudioMuted(bool byDefault) const
{
    // With "autoAudioMute=false" in the link and byDefault true the result is false: a choice was
    // given, so the default is not used.
    return isAutoAudioMute() ? autoAudioMute() : byDefault;
}

bool OvAwakeEvent::joinsVideoMuted(bool byDefault) const
{
    return isAutoVideoMute() ? autoVideoMute() : byDefault;
}

bool OvAwakeEvent::joinsMeeting() const
{
    return m_awakeType == JoinMeeting || m_awakeType == WorkChatLocal;
}

bool OvAwakeEvent::isLoginRequest() const
{
    return m_loginType == QLatin1String("login") && !m_loginPath.isEmpty() && !m_loginToken.isEmpty();
}

OvLangEvent::OvLangEvent(const QString &language)
    : OvEvent(kType)
    , m_language(language)
{}

OvEvent *OvLangEvent::clone() const
{
    return new OvLangEvent(m_language);
}
