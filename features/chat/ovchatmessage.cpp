/*
 * Reads a chat message out of the page's JSON text: the text becomes one map, and each field is
 * looked up by its own key and converted, so a bad key costs only its own field.
 */
#include "ovchatmessage.h"

#include <jsoncodec.h>

#include <QVariantMap>

OvChatMessage OvChatMessage::fromJson(const QString &text)
{
    const QVariantMap map = parseJson(text).toMap();
    const auto string = [&map](const char *key) { return map.value(QLatin1String(key)).toString(); };
    const auto number = [&map](const char *key) { return map.value(QLatin1String(key)).toInt(); };
    OvChatMessage message;
    message.sequence = number("sequence");
    message.msgType = number("msgType");
    message.msgId = string("msgId");
    message.from = string("from");
    message.to = string("to");
    message.fromName = string("fromName");
    message.toName = string("toName");
    // Read as 64 bits like the field, since a time beyond the 32-bit range would not survive
    // toInt().
    message.sendtime = map.value(QStringLiteral("sendtime")).toULongLong();
    message.content = string("content");
    message.chatType = number("chatType");
    message.withdraw = number("withdraw");
    return message;
}
