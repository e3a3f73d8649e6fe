/*
 * Formats each log line in a buffer of fixed size and hands it as UTF-8 to the one installed sink.
 */
#include "logging.h"

#include <QByteArray>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <new>

namespace {
constexpr int kMessageBufferSize = 500;
std::atomic<LogSink> g_sink{nullptr};
} // namespace

void setLogSink(LogSink sink)
{
    g_sink.store(sink);
}

void logMessage(const char *tag, int /*level*/, const char *format, ...)
{
    // Loaded once, so that a sink removed meanwhile cannot turn the pointer null between the test
    // and the call.
    const LogSink sink = g_sink.load();
    if (!sink)
        return;
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[kMessageBufferSize]);
    if (!buffer)
        return;
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer.get(), kMessageBufferSize, format ? format : "", args);
    va_end(args);
    const QString line =
        QString::fromUtf8(tag ? tag : "") + QLatin1Char(' ') + QString::fromUtf8(buffer.get());
    sink(line.toUtf8());
}

void logMessage(const char *tag, int level, const QString &text)
{
    // Passed as an argument, so a percent sign in the text is printed as it stands.
    logMessage(tag, level, "%s", text.toUtf8().constData());
}

ILogPrinter::~ILogPrinter() = default;

void ILogPrinter::logPrint(const QString &) {}
