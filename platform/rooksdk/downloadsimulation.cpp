// The stand-in's downloads of its demo addresses: participants' avatars, an export file, virtual backgrounds,
// invitation codes, uploaded profile pictures and the chat's files and export.

#include "downloadsimulation.h"

#include "chatsimulation.h"
#include "demodata.h"
#include "standincontext.h"

#include <iconv.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>

namespace StandIn {

// MD5 (RFC 1321) of the bytes, as 32 lowercase hexadecimal digits: the client finds downloads under it.
std::string md5Hex(const std::string &input)
{
    // One constant for each of the 64 steps, added in as k[i].
    static const std::uint32_t k[64] = {
        0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
        0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
        0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
        0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
        0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
        0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
        0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
        0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
    // Left-rotation counts, one row for each round of 16 steps. They lie between 4 and 23, so both
    // shifts of the rotation stay below the word's 32 bits.
    static const int r[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                              5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                              4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                              6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};
    std::string message = input;
    // Taken from the input before padding, since the digest covers the original length in bits.
    const std::uint64_t bitLength = std::uint64_t(input.size()) * 8;
    message.push_back(char(0x80));
    // Fills up to 8 bytes short of a whole block, leaving room for the length. A 3-byte input gets
    // the marker and 52 zeros, then the length makes 64; a 56-byte input no longer fits one block
    // and grows to 128.
    while (message.size() % 64 != 56)
        message.push_back('\0');
    // The length goes in lowest byte first, as MD5 requires.
    for (int i = 0; i < 8; ++i)
        message.push_back(char((bitLength >> (8 * i)) & 0xff));
    std::uint32_t h[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    for (std::size_t chunk = 0; chunk < message.size(); chunk += 64) {
        std::uint32_t w[16];
        for (int i = 0; i < 16; ++i) {
            // Reading single unsigned bytes keeps the words the same on any host byte order and
            // prevents sign extension of bytes from 0x80 up.
            const auto *b = reinterpret_cast<const unsigned char *>(message.data() + chunk + 4 * i);
            w[i] = std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
                   std::uint32_t(b[3]) << 24;
        }
        std::uint32_t a = h[0], b = h[1], c = h[2], d = h[3];
        // Each group of 16 steps has its own mixing function f and its own order g of reading the
        // block's words; g stays within 0 to 15.
        for (int i = 0; i < 64; ++i) {
            std::uint32_t f;
            int g;
            if (i < 16) {
                f = (b & c) | (~b & d);
                g = i;
            } else if (i < 32) {
                f = (d & b) | (~d & c);
                g = (5 * i + 1) % 16;
            } else if (i < 48) {
                f = b ^ c ^ d;
                g = (3 * i + 5) % 16;
            } else {
                f = c ^ (b | ~d);
                g = (7 * i) % 16;
            }
            // Must be computed before a is overwritten below. Unsigned overflow wraps at 32 bits,
            // which the algorithm relies on.
            const std::uint32_t sum = a + f + k[i] + w[g];
            a = d;
            d = c;
            c = b;
            // Rotates the sum left and adds it to b, which still holds its old value here because
            // c only took a copy.
            b = b + ((sum << r[i]) | (sum >> (32 - r[i])));
        }
        // Adding to the previous state chains the blocks, so each one affects the final digest.
        h[0] += a;
        h[1] += b;
        h[2] += c;
        h[3] += d;
    }
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    // Bytes are written lowest first, not as the number reads: a word 0x67452301 would come out as
    // "01234567".
    for (std::uint32_t word : h) {
        for (int i = 0; i < 4; ++i) {
            const unsigned byte = (word >> (8 * i)) & 0xff;
            hex.push_back(digits[byte >> 4]);
            hex.push_back(digits[byte & 0xf]);
        }
    }
    return hex;
}

namespace {

// Ends in a slash, so the paths in the tables below must not begin with one.
constexpr const char *demoFileHost = "https://standin.velmora.invalid/";
constexpr int downloadDelay = 150;
constexpr int downloadFinished = 2;
constexpr int downloadFailed = 3;

// The folder arrives in GBK, as the client hands paths to the engine; the file system wants UTF-8.
std::string gbkToUtf8(const std::string &gbk)
{
    // The target encoding comes first. If the conversion is not available, the folder is used as
    // it came.
    iconv_t converter = iconv_open("UTF-8", "GBK");
    if (converter == iconv_t(-1))
        return gbk;
    // A two-byte GBK character takes up to three bytes in UTF-8 and an ASCII byte stays one, so
    // double the size is enough; 10 bytes get room for 24.
    std::string out(gbk.size() * 2 + 4, '\0');
    char *in = const_cast<char *>(gbk.data());
    std::size_t inLeft = gbk.size();
    char *outPtr = &out[0];
    std::size_t outLeft = out.size();
    const std::size_t result = iconv(converter, &in, &inLeft, &outPtr, &outLeft);
    // Closed before the result is checked, so the converter is released on failure too.
    iconv_close(converter);
    // Bytes that are not valid GBK make the whole path fall back to the input instead of a
    // half-converted one.
    if (result == std::size_t(-1))
        return gbk;
    // iconv counted outLeft down as it wrote, so the difference is the length really used.
    out.resize(out.size() - outLeft);
    return out;
}

// Appends the lowest bytes of value, smallest first: 54 in 4 bytes gives 36 00 00 00 in
// hexadecimal.
void putLittleEndian(std::string &out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(char((value >> (8 * i)) & 0xff));
}

// A picture in one colour with a lighter band across its middle third: enough for an avatar or a background
// the client can decode.
std::string bandedBitmap(std::uint32_t rgb, int width, int height)
{
    // Bitmap rows must fill whole groups of 4 bytes. A width of 64 needs 192 bytes and no padding;
    // a width of 65 needs 195 and is rounded up to 196.
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    std::string pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Both limits are excluded: at height 64 the band covers rows 22 to 41.
            const bool band = y > height / 3 && y < 2 * height / 3;
            // Sets one bit in each channel, so a channel that already has it does not get lighter:
            // 0x2b6cf6 becomes 0x6b6cf6.
            const std::uint32_t colour = band ? (rgb | 0x404040) : rgb;
            // Bitmaps store blue first, then green and red, so the lowest byte of the colour
            // leads.
            pixels.push_back(char(colour & 0xff));
            pixels.push_back(char((colour >> 8) & 0xff));
            pixels.push_back(char((colour >> 16) & 0xff));
        }
        pixels.append(std::size_t(rowBytes - width * 3), '\0');
    }
    std::string file = "BM";
    // The pixels follow 54 header bytes, 14 for the file and 40 for the picture. A 64 by 64
    // picture has 12288 pixel bytes, so the file size is 12342.
    putLittleEndian(file, std::uint32_t(54 + pixels.size()), 4);
    putLittleEndian(file, 0, 4);
    putLittleEndian(file, 54, 4);
    putLittleEndian(file, 40, 4);
    putLittleEndian(file, std::uint32_t(width), 4);
    // A positive height means the rows are stored from the bottom up.
    putLittleEndian(file, std::uint32_t(height), 4);
    putLittleEndian(file, 1, 2);
    putLittleEndian(file, 24, 2);
    putLittleEndian(file, 0, 4);
    putLittleEndian(file, std::uint32_t(pixels.size()), 4);
    putLittleEndian(file, 2835, 4);
    putLittleEndian(file, 2835, 4);
    putLittleEndian(file, 0, 4);
    putLittleEndian(file, 0, 4);
    return file + pixels;
}

// The path is compared behind the host, while fileName is what the client is told. Width and
// height are read only when the colour is not 0, so a pure black picture cannot be listed here.
struct DemoFile
{
    const char *path;
    const char *fileName;
    std::uint32_t colour; // 0: the export text
    int width;
    int height;
};

// The virtual backgrounds are bitmaps under a ".jpg" name: the client decodes pictures by their content.
constexpr DemoFile demoFiles[] = {
    {"avatars/alice.bmp", "alice.bmp", 0x2b6cf6, 64, 64}, {"avatars/bob.bmp", "bob.bmp", 0x20a162, 64, 64},
    {"avatars/chen.bmp", "chen.bmp", 0xe5484d, 64, 64},   {"exports/votes.xlsx", "votes.xlsx", 0, 0, 0},
    {"vbg/lake.jpg", "lake.jpg", 0x2f6f9f, 640, 360},     {"vbg/hills.jpg", "hills.jpg", 0x4f8f3f, 640, 360},
};

// Text files the demo server offers: a live broadcast's invitation codes.
struct DemoTextFile
{
    // Also relative to the demo host; the content is written out unchanged.
    const char *path;
    const char *fileName;
    const char *content;
};

constexpr DemoTextFile demoTextFiles[] = {
    {"live/liveVideo/L1/liveinvitationcodes", "邀请码.txt",
     "演示直播 L1 邀请码\nL1-4821\nL1-7306\nL1-9154\n"},
};

} // namespace

DownloadSimulation::DownloadSimulation(StandInContext &context)
    : context(context)
{}

void DownloadSimulation::downloadFile(const char *url, const char *folder)
{
    context.calls.note("downloadFile");
    // Copied now because the work runs later, when the caller's pointers may be gone. Null becomes
    // an empty string.
    const std::string address = url ? url : "";
    const std::string folderGbk = folder ? folder : "";
    // The task keeps a pointer to this object, which must therefore still exist when the delay is
    // over.
    context.later(downloadDelay, [this, address, folderGbk] {
        const DemoFile *file = nullptr;
        for (const DemoFile &candidate : demoFiles) {
            // The whole address must match, so one with extra query items is not found in the
            // table.
            if (address == std::string(demoFileHost) + candidate.path)
                file = &candidate;
        }
        const DemoTextFile *textFile = nullptr;
        for (const DemoTextFile &candidate : demoTextFiles) {
            if (address == std::string(demoFileHost) + candidate.path)
                textFile = &candidate;
        }
        RookSDK::OvDownloadStatusInfo info;
        info.url = ovText(address);
        // The name depends on the full address, query included: the same address in the same
        // folder overwrites its earlier file.
        const std::string name = md5Hex(address);
        // This UTF-8 path is for opening the file here; the path reported to the client keeps the
        // folder in its GBK form.
        const std::string target = gbkToUtf8(folderGbk) + "/" + name;
        bool written = false;
        std::string uploaded;
        const bool isUploaded = Demo::uploadedAvatar(address, uploaded);
        ChatFile chatFile;
        // Chat addresses are tried before the other kinds are served, and this branch sends its
        // own status and returns.
        if (chatDownload(address, chatFile)) {
            // A single progress report at one half, sent ahead of the final status.
            if (chatFile.reportsProgress) {
                RookSDK::OvDownloadProgress progress;
                progress.url = ovText(address);
                progress.progress = 0.5;
                context.callbacks.send([progress](RookSDK::IRookSDKCallbacks &client) {
                    client.onDownloadProgressChanged(progress);
                });
            }
            std::ofstream out(target, std::ios::binary | std::ios::trunc);
            out.write(chatFile.content.data(), std::streamsize(chatFile.content.size()));
            if (out) {
                info.status = downloadFinished;
                info.filePath = ovText(folderGbk + "/" + name);
                info.fileName = ovText(chatFile.fileName);
                // The log leaves out the query. Without a "?" find returns npos and substr keeps
                // the whole address.
                context.log.engine("chat download of " + address.substr(0, address.find('?')) +
                                   " written as " + name);
            } else {
                info.status = downloadFailed;
                context.log.engine("chat download of " + address.substr(0, address.find('?')) + " failed");
            }
            context.callbacks.send(
                [info](RookSDK::IRookSDKCallbacks &client) { client.onDownloadStatusChanged(info); });
            return;
        }
        if (file || isUploaded || textFile) {
            std::ofstream out(target, std::ios::binary | std::ios::trunc);
            // Text files come first, then uploaded pictures, then the table. Since one of the
            // three was found, file is not null when the last two cases read it; colour 0 there
            // selects the export text.
            const std::string content = textFile       ? std::string(textFile->content)
                                        : isUploaded   ? uploaded
                                        : file->colour ? bandedBitmap(file->colour, file->width, file->height)
                                                       : std::string("会议投票导出\n选项,票数\n同意,3\n");
            out.write(content.data(), std::streamsize(content.size()));
            written = bool(out);
        }
        // An unknown address and a failed write both leave this false, so the client sees the same
        // failed status for either.
        if (written) {
            info.status = downloadFinished;
            info.filePath = ovText(folderGbk + "/" + name);
            // An uploaded picture has no table entry, so its name is made from the digest.
            const std::string fileName = textFile ? textFile->fileName
                                         : file   ? file->fileName
                                                  : name + ".png";
            // The name is reported inside double quotes, as in "alice.bmp", unlike the plain name
            // of a chat file.
            info.fileName = ovText("\"" + fileName + "\"");
            context.log.engine("download of " + address + " written as " + name);
        } else {
            info.status = downloadFailed;
            context.log.engine("download of " + address +
                               " failed: not a demo address or the folder is not writable");
        }
        // The status is captured by value, so the callback does not depend on this task's local
        // variables.
        context.callbacks.send(
            [info](RookSDK::IRookSDKCallbacks &client) { client.onDownloadStatusChanged(info); });
    });
}

// Only records the request and changes no state; a null id is logged as empty.
void DownloadSimulation::cancelDownload(const char *id)
{
    context.calls.note("cancelDownload");
    context.log.engine(std::string("cancelDownload of ") + (id ? id : "") + ": nothing is running any more");
}

} // namespace StandIn
