// Starts crash reporting into the database folder given first, then ends in the way given second.
// Exit codes: 0 "exit" ended normally, 2 usage, 3 start refused, 4 not running, 5 survived the crash.

#include "crashhandlerclient.h"

#include <QUrl>

#include <csignal>
#include <cstdlib>
#include <cstring>

namespace {

// Each frame lends its buffer to the next, so the calls cannot be turned into a loop.
int recurse(volatile char *previous, long depth)
{
    volatile char frame[4096];
    frame[0] = static_cast<char>(depth);
    if (depth == 0)
        return previous[0];
    return recurse(frame, depth - 1) + frame[0];
}

void crash(const char *how)
{
    if (!std::strcmp(how, "segv")) {
        volatile int *volatile target = nullptr;
        *target = 1;
    } else if (!std::strcmp(how, "abort")) {
        std::abort();
    } else if (!std::strcmp(how, "fpe")) {
        // Both operands are read at run time, so the division cannot be folded away.
        volatile int one = 1;
        volatile int zero = 0;
        volatile int quotient = one / zero;
        (void)quotient;
    } else if (!std::strcmp(how, "ill")) {
        __builtin_trap();
    } else if (!std::strcmp(how, "bus")) {
        std::raise(SIGBUS);
    } else if (!std::strcmp(how, "stackoverflow")) {
        volatile char start = 0;
        recurse(&start, 1L << 40);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3)
        return 2;
    if (!CrashHandlerClient::startHandler(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[1]),
                                          QUrl(QStringLiteral("http://127.0.0.1:8000")),
                                          {{QStringLiteral("buildNumber"), QStringLiteral("6.2.0.1234")}},
                                          {QStringLiteral("--no-rate-limit")}))
        return 3;
    if (!CrashHandlerClient::waitForHandlerStart())
        return 4;
    if (!std::strcmp(argv[2], "exit"))
        return 0;
    crash(argv[2]);
    return 5;
}
