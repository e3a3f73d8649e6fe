// Engine lists as they cross to the GUI thread, packed into one buffer: any bytes unpacked as a roster and
// as video streams. What is unpacked packs and unpacks again to the same bytes.
#include <rooksdkpacking.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

RookSDK::OvArray<RookSDK::OvVideoStreamInfo> toArray(const std::vector<RookSDK::OvVideoStreamInfo> &streams)
{
    RookSDK::OvArray<RookSDK::OvVideoStreamInfo> array(int(streams.size()));
    for (size_t i = 0; i < streams.size(); ++i)
        array[int(i)] = streams[i];
    return array;
}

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

    const QByteArray streams = RookSdkPacking::pack(toArray(RookSdkPacking::unpackStreams(bytes)));
    check(RookSdkPacking::pack(toArray(RookSdkPacking::unpackStreams(streams))) == streams, "streams");
    return 0;
}
