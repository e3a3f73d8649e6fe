#pragma once

#include <QList>
#include <QString>

// The calendar add-in's requests in the order they came. The scheduling page runs one request at a time,
// so only the oldest is served; it leaves the queue with its answer and the next one is served. A request
// arriving meanwhile waits instead of taking the place of the one being served. Plain values, any thread.
class AddinRequestQueue
{
public:
    struct Request
    {
        QString messageId;
        QString subtype;
        QString data;
        QString raw; // the whole text of the request
    };
    enum class Message { Request, Exit, Ignored };
    // Where the oldest request is: not started, waiting for the page to be ready, or for its result.
    enum class Stage { Waiting, AwaitingPage, AwaitingResult };

    static constexpr int maxQueued = 64;

    explicit AddinRequestQueue(const QString &peerType);

    // Reads one message of the add-in: a request of the peer type joins the queue (unless the queue is
    // full), "exit" drops every request, anything else is ignored.
    Message take(const QString &text);
    bool isEmpty() const { return requests.isEmpty(); }
    const Request &head() const { return requests.first(); }
    Stage headStage() const { return stage; }
    void setHeadStage(Stage value) { stage = value; }
    // The reply to the oldest request with the page's result; that request leaves the queue.
    QString answerHead(const QString &result);
    // Takes the oldest request out of the queue, answered otherwise or not at all.
    Request takeHead();
    void clear();

private:
    const QString peerType;
    QList<Request> requests;
    Stage stage = Stage::Waiting;
};
