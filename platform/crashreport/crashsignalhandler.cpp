#include "crashsignalhandler.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

// Everything below that runs in the handler uses only async-signal-safe calls on buffers prepared
// at install time: the crashed process may hold the allocator's lock or have a broken heap.

namespace {

constexpr int fatalSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
constexpr int signalCount = sizeof(fatalSignals) / sizeof(fatalSignals[0]);
constexpr int maxFrames = 128;
constexpr unsigned maxNameAttempts = 100;

char reportsDir[4096];
char header[16384];
std::size_t headerSize = 0;
// Static rather than allocated so that it outlives every destructor run at exit.
alignas(16) char alternateStack[128 * 1024];

std::atomic<bool> installed{false};
std::atomic<bool> reporting{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the handler needs a lock-free flag");

const char *signalName(int signalNumber)
{
    switch (signalNumber) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGABRT:
        return "SIGABRT";
    case SIGBUS:
        return "SIGBUS";
    case SIGFPE:
        return "SIGFPE";
    case SIGILL:
        return "SIGILL";
    default:
        return "unknown";
    }
}

// Text composed in place; whatever does not fit is cut off.
template <std::size_t Capacity> class FixedText
{
public:
    FixedText &append(const char *text)
    {
        while (*text && m_size + 1 < Capacity)
            m_data[m_size++] = *text++;
        m_data[m_size] = '\0';
        return *this;
    }
    FixedText &appendNumber(unsigned long long value, unsigned base = 10)
    {
        char digits[24];
        int count = 0;
        do {
            digits[count++] = "0123456789abcdef"[value % base];
            value /= base;
        } while (value);
        char reversed[sizeof(digits) + 1];
        for (int i = 0; i < count; ++i)
            reversed[i] = digits[count - 1 - i];
        reversed[count] = '\0';
        return append(reversed);
    }
    void clear()
    {
        m_size = 0;
        m_data[0] = '\0';
    }
    const char *data() const { return m_data; }
    std::size_t size() const { return m_size; }

private:
    char m_data[Capacity] = {};
    std::size_t m_size = 0;
};

bool writeAll(int fd, const char *data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

void copyFile(const char *path, int fd)
{
    const int source = open(path, O_RDONLY | O_CLOEXEC);
    if (source < 0)
        return;
    char buffer[4096];
    for (;;) {
        const ssize_t count = read(source, buffer, sizeof(buffer));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0 || !writeAll(fd, buffer, static_cast<std::size_t>(count)))
            break;
    }
    close(source);
}

int createReportFile()
{
    timespec now = {};
    clock_gettime(CLOCK_REALTIME, &now);
    FixedText<sizeof(reportsDir) + 80> path;
    for (unsigned attempt = 0; attempt < maxNameAttempts; ++attempt) {
        path.clear();
        path.append(reportsDir)
            .appendNumber(static_cast<unsigned long long>(getpid()))
            .append("-")
            .appendNumber(static_cast<unsigned long long>(now.tv_sec))
            .append("-")
            .appendNumber(attempt)
            .append(".dmp");
        const int fd = open(path.data(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// The backtrace comes last: unwinding a damaged stack is what most likely faults again, and the
// report then still holds everything before it.
void writeReport(int signalNumber, const siginfo_t *info)
{
    const int fd = createReportFile();
    if (fd < 0)
        return;
    FixedText<256> facts;
    facts.append("signal: ")
        .appendNumber(static_cast<unsigned long long>(signalNumber))
        .append(" ")
        .append(signalName(signalNumber))
        .append("\naddress: ");
    // Only a fault raised by the kernel has an address; for a sent signal the field overlaps the
    // sender's pid and uid.
    if (info && info->si_code > 0)
        facts.append("0x").appendNumber(reinterpret_cast<std::uintptr_t>(info->si_addr), 16);
    else
        facts.append("none");
    facts.append("\npid: ").appendNumber(static_cast<unsigned long long>(getpid())).append("\n");
    writeAll(fd, facts.data(), facts.size());
    writeAll(fd, header, headerSize);
    const char modules[] = "modules:\n";
    writeAll(fd, modules, sizeof(modules) - 1);
    copyFile("/proc/self/maps", fd);
    const char backtraceTitle[] = "backtrace:\n";
    writeAll(fd, backtraceTitle, sizeof(backtraceTitle) - 1);
    void *frames[maxFrames];
    backtrace_symbols_fd(frames, backtrace(frames, maxFrames), fd);
    close(fd);
}

void onFatalSignal(int signalNumber, siginfo_t *info, void *)
{
    // The fatal signals are blocked while this runs, so a second entry comes from another thread:
    // it waits for the first report, whose re-raise ends the whole process.
    if (reporting.exchange(true)) {
        for (;;)
            pause();
    }
    writeReport(signalNumber, info);
    // Delivered when the handler returns, now with the default action: the process ends by the
    // same signal, with the same core dump behaviour. A hardware fault would also recur on return.
    signal(signalNumber, SIG_DFL);
    raise(signalNumber);
}

} // namespace

namespace CrashSignalHandler {

bool install(const char *dir, const char *reportHeader, std::size_t headerLength)
{
    const std::size_t dirLength = std::strlen(dir);
    if (installed.load() || dirLength >= sizeof(reportsDir) || headerLength > sizeof(header))
        return false;
    std::memcpy(reportsDir, dir, dirLength + 1);
    std::memcpy(header, reportHeader, headerLength);
    headerSize = headerLength;

    // The first backtrace() loads the unwinder, which allocates; do it now rather than in the handler.
    void *frame[1];
    backtrace(frame, 1);

    stack_t stack = {};
    stack.ss_sp = alternateStack;
    stack.ss_size = sizeof(alternateStack);
    if (sigaltstack(&stack, nullptr) != 0)
        return false;

    struct sigaction action = {};
    action.sa_sigaction = onFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int signalNumber : fatalSignals)
        sigaddset(&action.sa_mask, signalNumber);
    struct sigaction previous[signalCount];
    for (int i = 0; i < signalCount; ++i) {
        if (sigaction(fatalSignals[i], &action, &previous[i]) != 0) {
            while (i-- > 0)
                sigaction(fatalSignals[i], &previous[i], nullptr);
            return false;
        }
    }
    installed.store(true);
    return true;
}

bool isInstalled()
{
    return installed.load();
}

} // namespace CrashSignalHandler
