/*
 * Turns the add-in's JSON messages into a first-in, first-out queue and builds the reply to the
 * oldest request. take() appends at the back and takeHead() removes from the front; removing or
 * clearing resets the stage, because it describes the head alone.
 */
#include "addinrequestqueue.h"

#include <jsoncodec.h>
#include <logging.h>

#include <QVariantMap>

namespace {

// A member read as a text: numbers and booleans in their text form, objects and arrays as empty.
QString memberText(const QVariantMap &message, const char *name)
{
    const QVariant value = message.value(QLatin1String(name));
    if (value.type() == QVariant::Map || value.type() == QVariant::List)
        return QString();
    return value.toString();
}

} // namespace

AddinRequestQueue::AddinRequestQueue(const QString &peerType)
    : peerType(peerType)
{}

AddinRequestQueue::Message AddinRequestQueue::take(const QString &text)
{
    if (text.isEmpty())
        return Message::Ignored;
    // Anything but a JSON object becomes an empty map, and its type an empty text.
    const QVariantMap message = parseJson(text).toMap();
    const QString type = memberText(message, "type");
    // Tested before the type and the limit, so "exit" also works on a full queue.
    if (type == QLatin1String("exit")) {
        clear();
        return Message::Exit;
    }
    if (type != peerType)
        return Message::Ignored;
    // The request being served still counts: with 64 held, the next is refused and the others
    // stay.
    if (requests.size() >= maxQueued) {
        logMessage("UI", 1, "%s: %d requests wait already, refused one more", "AddinRequestQueue::take",
                   maxQueued);
        return Message::Ignored;
    }
    requests.append(Request{memberText(message, "messageId"), memberText(message, "subtype"),
                            memberText(message, "data"), text});
    return Message::Request;
}

QString AddinRequestQueue::answerHead(const QString &result)
{
    // The queue must not be empty. The id and subtype are echoed in the reply.
    const Request request = takeHead();
    const QVariantMap reply{{QStringLiteral("data"), result},
                            {QStringLiteral("messageId"), request.messageId},
                            {QStringLiteral("subtype"), request.subtype},
                            {QStringLiteral("type"), peerType}};
    return serializeJsonString(reply);
}

AddinRequestQueue::Request AddinRequestQueue::takeHead()
{
    stage = Stage::Waiting;
    return requests.takeFirst();
}

void AddinRequestQueue::clear()
{
    requests.clear();
    stage = Stage::Waiting;
}
