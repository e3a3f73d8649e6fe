#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>

// One chat message as the chat page reports it. A text that is not a JSON object, or a missing key, gives
// 0 or an empty text.
struct OvChatMessage
{
    int sequence = 0;
    int msgType = 0; // 0 text, 1 picture, 2 file
    QString msgId;
    QString from;
    QString to;
    QString fromName;
    QString toName;
    std::uint64_t sendtime = 0;
    QString content;
    int chatType = 0; // 0 to everyone, else to the local user only
    int withdraw = 0;

    static OvChatMessage fromJson(const QString &text);
};
Q_DECLARE_METATYPE(OvChatMessage)
