// One instance of a key, for the single-instance tests.
//
// First instance: prints "first", then "message:<text>" for each message received; ends with 0 after
// --messages messages, or when --lifetime ms have passed (2 when fewer messages than asked had come).
// Later instance: prints "later" and sends its argument; ends with 0 when delivered, 1 when not.
// With --wait-go it reads one line from standard input before it starts, so a test can start several
// instances at the same moment.

#include "singleinstanceguard.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <QTimer>

#include <memory>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption key(QStringLiteral("key"), QStringLiteral("instance key"),
                                 QStringLiteral("key"));
    const QCommandLineOption user(QStringLiteral("user"), QStringLiteral("user tag"), QStringLiteral("user"));
    const QCommandLineOption messages(QStringLiteral("messages"), QStringLiteral("messages to wait for"),
                                      QStringLiteral("count"), QStringLiteral("0"));
    const QCommandLineOption lifetime(QStringLiteral("lifetime"), QStringLiteral("ms to run as first"),
                                      QStringLiteral("ms"), QStringLiteral("10000"));
    const QCommandLineOption timeout(QStringLiteral("timeout"), QStringLiteral("ms to wait for delivery"),
                                     QStringLiteral("ms"), QStringLiteral("5000"));
    const QCommandLineOption waitGo(QStringLiteral("wait-go"), QStringLiteral("wait for a line on stdin"));
    parser.addOptions({key, user, messages, lifetime, timeout, waitGo});
    parser.addPositionalArgument(QStringLiteral("message"), QStringLiteral("message to send"));
    parser.process(app);

    if (parser.isSet(waitGo)) {
        QFile input;
        input.open(stdin, QIODevice::ReadOnly);
        input.readLine();
    }

    const std::unique_ptr<SingleInstanceGuard> guard =
        parser.isSet(user) ? std::make_unique<SingleInstanceGuard>(parser.value(key), parser.value(user))
                           : std::make_unique<SingleInstanceGuard>(parser.value(key));
    QTextStream out(stdout);
    if (guard->isRunning()) {
        out << "later" << Qt::endl;
        const QString message = parser.positionalArguments().value(0);
        return guard->sendMessage(message, parser.value(timeout).toInt()) ? 0 : 1;
    }

    out << "first" << Qt::endl;
    const int wanted = parser.value(messages).toInt();
    int received = 0;
    QObject::connect(guard.get(), &SingleInstanceGuard::messageReceived, &app, [&](const QString &message) {
        out << "message:" << message << Qt::endl;
        if (++received == wanted)
            app.exit(0);
    });
    QTimer::singleShot(parser.value(lifetime).toInt(), &app, [&] { app.exit(received < wanted ? 2 : 0); });
    return app.exec();
}
