#pragma once

#include <QString>

class QByteArray;

// Writes one line "<tag> <message>" into the engine's log. The message is formatted printf-style
// into 500 bytes (at most 499 bytes of text). The level is accepted and ignored. Lines written
// while no sink is installed (before the engine is up, after it is shut down) are dropped.
void logMessage(const char *tag, int level, const char *format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 3, 4)))
#endif
    ;
// The same for a text already formatted, as UI code has it.
void logMessage(const char *tag, int level, const QString &text);

// The engine adaptor installs the sink that carries lines into the engine's log.
using LogSink = void (*)(const QByteArray &line);
void setLogSink(LogSink sink);

// Log sink of the frameless window layer, which does not depend on the rest of the client.
class ILogPrinter
{
public:
    ILogPrinter() = default;
    ILogPrinter(const ILogPrinter &) = default;
    ILogPrinter &operator=(const ILogPrinter &) = default;
    virtual ~ILogPrinter();
    virtual void logPrint(const QString &text);
};
