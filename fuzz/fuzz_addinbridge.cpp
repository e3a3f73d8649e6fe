// The calendar add-in's socket: any bytes, in reads of any size, cut into messages and taken as requests,
// every request answered by a page in turn. Each request is answered once, in the order it came, and the
// messages are the same however the reads cut the bytes.
#include <addinrequestqueue.h>
#include <jsoncodec.h>
#include <jsonmessagesplitter.h>

#include <QVariantMap>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "add-in bridge: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), int(size - 1));
    const int readSize = 1 + data[0] % 64;
    JsonMessageSplitter splitter(4096);
    const QString peerType = QStringLiteral("TamaroOutlookPlugin");
    AddinRequestQueue queue(peerType);
    QStringList waiting; // the requests taken and not answered, oldest first
    int messages = 0;
    QList<QByteArray> cut; // the messages of the reads, to compare with those of the bytes in one read
    const auto answerOldest = [&] {
        const AddinRequestQueue::Request head = queue.head();
        check(!waiting.isEmpty() && head.raw == waiting.takeFirst(), "answered out of order");
        const QVariantMap reply = parseJson(queue.answerHead(head.data)).toMap();
        check(reply.value(QStringLiteral("messageId")).toString() == head.messageId, "reply id");
        check(reply.value(QStringLiteral("subtype")).toString() == head.subtype, "reply kind");
        check(reply.value(QStringLiteral("data")).toString() == head.data, "reply data");
        check(reply.value(QStringLiteral("type")).toString() == peerType, "reply type");
    };
    for (int at = 0; at < bytes.size(); at += readSize) {
        for (const QByteArray &message : splitter.append(bytes.mid(at, readSize))) {
            cut << message;
            check(message.startsWith('{') || message.startsWith('['), "a message that is no object or array");
            const QString text = QString::fromUtf8(message);
            switch (queue.take(text)) {
            case AddinRequestQueue::Message::Request:
                waiting << text;
                break;
            case AddinRequestQueue::Message::Exit:
                waiting.clear();
                check(queue.isEmpty(), "requests left after exit");
                break;
            case AddinRequestQueue::Message::Ignored:
                break;
            }
            // The page answers after every third message, so that requests also wait behind each other.
            if (++messages % 3 == 0 && !queue.isEmpty())
                answerOldest();
        }
    }
    while (!queue.isEmpty())
        answerOldest();
    JsonMessageSplitter whole(4096);
    check(whole.append(bytes) == cut, "the reads' cut changed the messages");
    check(waiting.isEmpty(), "a request was never answered");
    return 0;
}
