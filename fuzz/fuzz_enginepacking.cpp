// The participant list as it crosses to the GUI thread, packed into one buffer: any bytes unpacked as a
// roster. What is unpacked packs and unpacks again to the same bytes.
#include <rooksdkpacking.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "%s do not unpack as they were packed\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));

    const QByteArray roster = RookSdkPacking::pack(RookSdkPacking::unpackRoster(bytes));
    check(RookSdkPacking::pack(RookSdkPacking::unpackRoster(roster)) == roster, "rosters");
    return 0;
}
