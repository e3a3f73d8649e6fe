/*
 * Keeps a store's records in one memory-mapped, append-only file guarded by a lock. load locks the
 * file, or falls back to just reading it, checks the header and replays the records into a
 * StoreContents. An append encodes its record for offset m_end, grows the mapping if needed,
 * copies the record in and moves m_end on. rewrite puts the live values into a temporary file and
 * renames it over the path. m_fd, m_map, m_mapSize, m_end and m_salt describe the same file and
 * have to change together; load or rewrite comes before any append.
 */
#include "storefile.h"

#include "kvlog.h"
#include "valuecodec.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr char magic[4] = {'K', 'V', 'S', 'T'};
constexpr uint16_t formatVersion = 1;
constexpr uint16_t flagEncrypted = 1;
// Each offset follows from the field before it: the salt fills bytes 8 to 23, the key check 24 to
// 39, the CRC 40 to 43. The CRC covers the 40 bytes in front of it.
constexpr uint64_t saltOffset = 8;
constexpr uint64_t keyCheckOffset = 24;
constexpr uint64_t headerCrcOffset = 40;
constexpr uint64_t headerBytes = 44;

// Payload length and length check stay unencrypted, so that recordAt can test them before it
// decrypts.
constexpr uint64_t recordHeaderBytes = 6;
// Operation byte, an empty key's length and the CRC.
constexpr uint64_t minPayloadBytes = 6;
constexpr uint64_t minGrowth = 64 * 1024;
constexpr uint64_t maxGrowth = 8 * 1024 * 1024;
constexpr int maxAsideNames = 1000;

// Bytes 2A 01 with width 2 give 0x012A, whatever the machine's byte order. The width is at most 4.
uint32_t readLe(const uint8_t *p, int width)
{
    uint32_t value = 0;
    for (int i = 0; i < width; ++i)
        value |= static_cast<uint32_t>(p[i]) << (8 * i);
    return value;
}

void writeLe(uint8_t *p, uint32_t value, int width)
{
    for (int i = 0; i < width; ++i)
        p[i] = static_cast<uint8_t>(value >> (8 * i));
}

// Lets a scan for records skip most non-record positions without decrypting anything.
uint16_t lengthCheck(uint32_t length)
{
    uint8_t bytes[4];
    writeLe(bytes, length, 4);
    return static_cast<uint16_t>(crc32(bytes, sizeof bytes) >> 16);
}

// 300 needs two bytes: 300 >> 7 is 2, which is below 0x80. Has to match what
// valuecodec::appendVarint writes, since encodeRecord stores the payload size before the varint.
size_t varintSize(uint64_t value)
{
    size_t size = 1;
    while (value >= 0x80) {
        value >>= 7;
        ++size;
    }
    return size;
}

uint8_t *bytesOf(std::string &s)
{
    return reinterpret_cast<uint8_t *>(&s[0]);
}

// A write may take just part of the data, so the loop goes on from done. A result of 0 counts as
// failure, or the loop might not end.
bool writeAll(int fd, const std::string &data)
{
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Compares device and inode: false once a rename has put another file at the path, although fd
// still refers to the old one.
bool isFileAt(int fd, const std::string &path)
{
    struct stat opened;
    struct stat atPath;
    return fstat(fd, &opened) == 0 && ::stat(path.c_str(), &atPath) == 0 && opened.st_dev == atPath.st_dev &&
           opened.st_ino == atPath.st_ino;
}

uint64_t pageRounded(uint64_t size)
{
    const auto page = static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
    return (size + page - 1) / page * page;
}

} // namespace

StoreContents::StoreContents()
    : liveSize(headerBytes)
{}

// Replacing a value swaps one record size for another: with a 3-byte key, a 5-byte value takes
// liveSize from 44 to 64, and a 9-byte value in its place makes it 68.
void StoreContents::put(std::string_view key, std::string_view value)
{
    if (tracksRemovals)
        removed.erase(std::string(key));
    const size_t previous = values.put(key, value);
    if (previous != ValueIndex::npos)
        liveSize -= StoreFile::putRecordSize(key.size(), previous);
    liveSize += StoreFile::putRecordSize(key.size(), value.size());
}

bool StoreContents::remove(std::string_view key)
{
    // Noted even when the key has no value here; a later put takes it out again.
    if (tracksRemovals)
        removed.emplace(key);
    const size_t previous = values.remove(key);
    if (previous == ValueIndex::npos)
        return false;
    liveSize -= StoreFile::putRecordSize(key.size(), previous);
    return true;
}

StoreFile::StoreFile(std::string path, const std::string &cryptKey)
    : m_path(std::move(path))
    , m_cipher(cryptKey)
{}

StoreFile::~StoreFile()
{
    release(true);
}

// A 3-byte key and a 5-byte value take 6 + 1 + 1 + 3 + 5 + 4 = 20 bytes. Has to stay in step with
// encodeRecord, or liveSize drifts from the real size.
uint64_t StoreFile::putRecordSize(size_t keySize, size_t valueSize)
{
    return recordHeaderBytes + 1 + varintSize(keySize) + keySize + valueSize + 4;
}

StoreFile::LoadStatus StoreFile::load(StoreContents &contents, std::chrono::milliseconds lockWait)
{
    if (!m_cipher.isValid()) {
        KV_LOG(LevelError, "cannot set up the cipher for " + m_path);
        return LoadStatus::Failed;
    }
    // With m_readOnly set, the file is open but not locked and can still be read; otherwise there
    // is no open file.
    if (!openOwned(lockWait))
        return m_readOnly ? loadReadOnly(contents) : LoadStatus::Failed;
    return loadOwned(contents);
}

bool StoreFile::takeOver(StoreContents &contents, LoadStatus &status)
{
    if (!m_readOnly || !lockIfFree())
        return false;
    // The mapping so far is read-only and may be shorter than the file is now. With m_end at 0, a
    // load that stops early leaves release nothing to trim.
    unmap();
    m_readOnly = false;
    m_end = 0;
    status = loadOwned(contents);
    if (status == LoadStatus::Failed) {
        // Not to be appended to: the next attempt starts from the file at the path again.
        release(false);
        m_readOnly = true;
    }
    return true;
}

StoreFile::LoadStatus StoreFile::loadOwned(StoreContents &contents)
{
    struct stat info;
    if (fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        KV_LOG(LevelError, m_path + " is not a regular file");
        return LoadStatus::Failed;
    }
    // A file just created: it needs a header, and mmap refuses a length of 0.
    if (info.st_size == 0)
        return rewrite(contents) ? LoadStatus::Loaded : LoadStatus::Failed;
    if (!mapWhole())
        return LoadStatus::Failed;
    if (m_mapSize < headerBytes)
        return LoadStatus::TooShort;
    // headerMatches computes the key check from m_salt, so the salt is copied first.
    std::memcpy(m_salt.data(), m_map + saltOffset, m_salt.size());
    if (!headerMatches())
        return LoadStatus::Damaged;

    // A guess from typical record sizes; saves most rehashing of a large index.
    contents.values.reserve(static_cast<size_t>(m_mapSize / 48));
    uint64_t offset = headerBytes;
    // The record points into m_plain, which the next recordAt overwrites, so it is applied before
    // moving on. Going in file order lets the last change of a key win. Preallocated zeros end the
    // loop, as a length of 0 is below minPayloadBytes.
    for (Record record = recordAt(offset); record.size; record = recordAt(offset)) {
        applyRecord(record, contents);
        offset += record.size;
    }

    uint64_t contentEnd = m_mapSize;
    while (contentEnd > offset && m_map[contentEnd - 1] == 0)
        --contentEnd;
    if (contentEnd == offset) {
        m_end = offset;
        return LoadStatus::Loaded;
    }
    // Something follows the last good record: a cut-off write, unless good records follow.
    for (uint64_t probe = offset + 1; probe < contentEnd; ++probe) {
        // Each position is tried, as a bad record's length cannot tell where the next one starts.
        // A good record further on means the damage lies in the middle, and the file is left as it
        // is.
        if (recordAt(probe).size)
            return LoadStatus::Damaged;
    }
    // Rewritten rather than appended to, so that the cut-off record's offset is not used again; the file as
    // it was stays beside it.
    const std::string aside = unusedAsidePath();
    KV_LOG(LevelWarning,
           "dropped a cut-off last record of " + m_path + (aside.empty() ? "" : "; kept as " + aside));
    return rewrite(contents, aside) ? LoadStatus::Loaded : LoadStatus::Failed;
}

bool StoreFile::openOwned(std::chrono::milliseconds lockWait)
{
    m_fd = ::open(m_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_fd < 0) {
        KV_LOG(LevelError, "cannot open " + m_path + ": " + kvlog::systemError());
        return false;
    }
    // An owner that is ending (a restart, a second start in the same moment) lets go soon.
    const auto deadline = std::chrono::steady_clock::now() + lockWait;
    // After a failed try, m_fd below 0 means that no file could be opened, so waiting is
    // pointless. With a lockWait of 0 the lock is tried once.
    while (!lockIfFree()) {
        if (m_fd < 0)
            return false;
        if (std::chrono::steady_clock::now() >= deadline) {
            KV_LOG(LevelInfo, "another process has " + m_path + " open; opened read-only until it lets go");
            m_readOnly = true;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

bool StoreFile::lockIfFree()
{
    // A few tries: each failed one means the owner replaced the file and let it go in between.
    for (int attempt = 0; attempt < 8; ++attempt) {
        if (m_fd < 0) {
            m_fd = ::open(m_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
            if (m_fd < 0) {
                KV_LOG(LevelError, "cannot open " + m_path + ": " + kvlog::systemError());
                return false;
            }
        }
        const bool locked = flock(m_fd, LOCK_EX | LOCK_NB) == 0;
        if (!locked && errno != EWOULDBLOCK && errno != EINTR)
            KV_LOG(LevelError, "cannot lock " + m_path + ": " + kvlog::systemError());
        // Locked the file at the path, not one a rewrite has just replaced.
        const bool current = isFileAt(m_fd, m_path);
        // m_fd stays open even without the lock, so that the caller can still read the file.
        if (current)
            return locked;
        // Closing lets go of a lock taken on the replaced file; the next round opens the path
        // anew.
        unmap();
        ::close(m_fd);
        m_fd = -1;
    }
    KV_LOG(LevelError, "cannot lock " + m_path + ": it keeps being replaced");
    return false;
}

StoreFile::LoadStatus StoreFile::loadReadOnly(StoreContents &contents)
{
    struct stat info;
    if (m_fd < 0 || fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        KV_LOG(LevelError, "cannot read " + m_path);
        return LoadStatus::Failed;
    }
    // Just created by its owner, which has not written the header yet.
    if (info.st_size == 0)
        return LoadStatus::Loaded;
    void *map = mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ, MAP_SHARED, m_fd, 0);
    if (map == MAP_FAILED) {
        KV_LOG(LevelError, "cannot map " + m_path + ": " + kvlog::systemError());
        return LoadStatus::Failed;
    }
    m_map = static_cast<uint8_t *>(map);
    m_mapSize = static_cast<uint64_t>(info.st_size);
    // A bad header is Failed here, where loadOwned tells TooShort from Damaged.
    if (m_mapSize < headerBytes)
        return LoadStatus::Failed;
    std::memcpy(m_salt.data(), m_map + saltOffset, m_salt.size());
    if (!headerMatches())
        return LoadStatus::Failed;
    // What follows the last good record may be a write of the owner still under way: it is the
    // owner's to judge.
    uint64_t offset = headerBytes;
    for (Record record = recordAt(offset); record.size; record = recordAt(offset)) {
        applyRecord(record, contents);
        offset += record.size;
    }
    m_end = offset;
    return LoadStatus::Loaded;
}

// Needs the file mapped by an earlier load. The header is not checked, so damage outside the salt
// does not stop it. After a bad position it moves on byte by byte until a record checks out. An
// encrypted record is found just at the offset it was written for, since the keystream depends on
// it.
StoreContents StoreFile::recoverRecords()
{
    StoreContents contents;
    if (!m_map || m_mapSize < headerBytes)
        return contents;
    std::memcpy(m_salt.data(), m_map + saltOffset, m_salt.size());
    uint64_t offset = headerBytes;
    while (offset < m_mapSize) {
        const Record record = recordAt(offset);
        if (record.size) {
            applyRecord(record, contents);
            offset += record.size;
        } else {
            ++offset;
        }
    }
    return contents;
}

// The key check is compared for a plain store too, where keyCheck gives zeros.
bool StoreFile::headerMatches() const
{
    const uint8_t *header = m_map;
    const uint16_t expectedFlags = m_cipher.isEncrypted() ? flagEncrypted : 0;
    const RecordCipher::KeyCheck keyCheck = m_cipher.keyCheck(m_salt);
    return std::memcmp(header, magic, sizeof magic) == 0 && readLe(header + 4, 2) == formatVersion &&
           readLe(header + 6, 2) == expectedFlags &&
           std::memcmp(header + keyCheckOffset, keyCheck.data(), keyCheck.size()) == 0 &&
           readLe(header + headerCrcOffset, 4) == crc32(header, headerCrcOffset);
}

// Tests go from cheap to costly: length check and bounds, then decryption, CRC and layout. size
// stays 0 unless all of them pass. key and value point into m_plain and hold until the next call.
StoreFile::Record StoreFile::recordAt(uint64_t offset)
{
    Record record;
    // The first test keeps the subtraction in the second from wrapping.
    if (offset > m_mapSize || m_mapSize - offset < recordHeaderBytes)
        return record;
    const uint8_t *at = m_map + offset;
    const uint32_t payloadSize = readLe(at, 4);
    if (readLe(at + 4, 2) != lengthCheck(payloadSize) || payloadSize < minPayloadBytes ||
        payloadSize > m_mapSize - offset - recordHeaderBytes)
        return record;

    m_plain.resize(payloadSize);
    uint8_t *plain = bytesOf(m_plain);
    if (!m_cipher.apply(m_salt, offset, at + recordHeaderBytes, plain, payloadSize))
        return record;
    // The CRC lies inside the encrypted payload, so a wrong key, salt or offset shows up here as
    // well.
    const size_t contentSize = payloadSize - 4;
    if (readLe(plain + contentSize, 4) != crc32(plain, contentSize))
        return record;

    const uint8_t operation = plain[0];
    m_plain.resize(contentSize);
    size_t pos = 1;
    uint64_t keySize;
    // What follows the key of a put is its value, possibly empty; a removal has to end with its
    // key.
    if ((operation != Put && operation != Remove) || !valuecodec::readVarint(m_plain, pos, keySize) ||
        keySize > contentSize - pos || (operation == Remove && keySize != contentSize - pos))
        return record;

    record.size = recordHeaderBytes + payloadSize;
    record.operation = static_cast<Operation>(operation);
    record.key = m_plain.data() + pos;
    record.keySize = static_cast<size_t>(keySize);
    record.value = record.key + record.keySize;
    record.valueSize = contentSize - pos - record.keySize;
    return record;
}

void StoreFile::applyRecord(const Record &record, StoreContents &contents)
{
    const std::string_view key(record.key, record.keySize);
    if (record.operation == Remove)
        contents.remove(key);
    else
        contents.put(key, std::string_view(record.value, record.valueSize));
}

// offset has to be where the record will stand in the file, since recordAt decrypts with it:
// append passes m_end, rewrite the size of the data so far. The CRC is taken before the payload is
// encrypted in place. On false, out may hold part of a record.
bool StoreFile::encodeRecord(std::string &out, uint64_t offset, Operation operation, std::string_view key,
                             std::string_view value)
{
    const uint64_t payloadSize = 1 + varintSize(key.size()) + key.size() + value.size() + 4;
    if (payloadSize > UINT32_MAX)
        return false;
    const size_t start = out.size();
    out.resize(start + recordHeaderBytes);
    writeLe(bytesOf(out) + start, static_cast<uint32_t>(payloadSize), 4);
    writeLe(bytesOf(out) + start + 4, lengthCheck(static_cast<uint32_t>(payloadSize)), 2);
    out.push_back(static_cast<char>(operation));
    valuecodec::appendVarint(out, key.size());
    out += key;
    out += value;
    const size_t contentStart = start + recordHeaderBytes;
    const uint32_t crc = crc32(out.data() + contentStart, out.size() - contentStart);
    out.resize(out.size() + 4);
    writeLe(bytesOf(out) + out.size() - 4, crc, 4);
    uint8_t *payload = bytesOf(out) + contentStart;
    return m_cipher.apply(m_salt, offset, payload, payload, static_cast<size_t>(payloadSize));
}

bool StoreFile::appendPut(std::string_view key, std::string_view value)
{
    return append(Put, key, value);
}

bool StoreFile::appendRemove(std::string_view key)
{
    return append(Remove, key, std::string_view());
}

bool StoreFile::append(Operation operation, std::string_view key, std::string_view value)
{
    m_record.clear();
    if (m_readOnly) {
        KV_LOG(LevelError, "not changed: " + m_path + " belongs to another process");
        return false;
    }
    // reserve comes before the copy, as it may move m_map, and maps the file on the first append
    // after a rewrite. On failure nothing is copied and m_end stays.
    if (m_fd < 0 || !encodeRecord(m_record, m_end, operation, key, value) ||
        !reserve(m_end + m_record.size()))
        return false;
    std::memcpy(m_map + m_end, m_record.data(), m_record.size());
    m_end += m_record.size();
    return true;
}

bool StoreFile::reserve(uint64_t size)
{
    if (m_map && size <= m_mapSize)
        return true;
    // Grows by the mapped size, within the two limits: 1 MiB becomes 2 MiB, 20 MiB becomes 28 MiB.
    const uint64_t growth = std::min(std::max(m_mapSize, minGrowth), maxGrowth);
    const uint64_t newSize = pageRounded(std::max(size, m_mapSize + growth));
    // Allocating the blocks up front turns a full disk into a failed write instead of a SIGBUS.
    const int error = posix_fallocate(m_fd, 0, static_cast<off_t>(newSize));
    if (error != 0) {
        // posix_fallocate returns its error and does not set errno.
        errno = error;
        KV_LOG(LevelError, "cannot grow " + m_path + ": " + kvlog::systemError());
        return false;
    }
    // The file is extended first, since touching mapped pages beyond its end raises SIGBUS. When
    // mremap fails the old mapping stays valid, so m_map and m_mapSize are left alone.
    void *map = m_map ? mremap(m_map, m_mapSize, newSize, MREMAP_MAYMOVE)
                      : mmap(nullptr, newSize, PROT_READ | PROT_WRITE, MAP_SHARED, m_fd, 0);
    if (map == MAP_FAILED) {
        KV_LOG(LevelError, "cannot map " + m_path + ": " + kvlog::systemError());
        return false;
    }
    m_map = static_cast<uint8_t *>(map);
    m_mapSize = newSize;
    return true;
}

bool StoreFile::mapWhole()
{
    struct stat info;
    if (fstat(m_fd, &info) != 0)
        return false;
    const auto size = static_cast<uint64_t>(info.st_size);
    // Populated at once: the whole file is read next, and one call is cheaper than a fault per page.
    void *map = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE, m_fd, 0);
    if (map == MAP_FAILED) {
        KV_LOG(LevelError, "cannot map " + m_path + ": " + kvlog::systemError());
        return false;
    }
    m_map = static_cast<uint8_t *>(map);
    m_mapSize = size;
    return true;
}

bool StoreFile::rewrite(const StoreContents &contents, const std::string &asidePath)
{
    if (m_readOnly)
        return false;
    RecordCipher::Salt salt;
    if (!RecordCipher::randomSalt(salt)) {
        KV_LOG(LevelError, "no random salt for " + m_path);
        return false;
    }
    // encodeRecord encrypts with m_salt, so the new salt goes in before the records are encoded.
    // On failure the old file stays in use and needs its own salt back.
    const RecordCipher::Salt previousSalt = m_salt;
    m_salt = salt;

    std::string data(headerBytes, '\0');
    data.reserve(static_cast<size_t>(contents.liveSize));
    uint8_t *header = bytesOf(data);
    std::memcpy(header, magic, sizeof magic);
    writeLe(header + 4, formatVersion, 2);
    writeLe(header + 6, m_cipher.isEncrypted() ? flagEncrypted : 0, 2);
    std::memcpy(header + saltOffset, salt.data(), salt.size());
    const RecordCipher::KeyCheck keyCheck = m_cipher.keyCheck(salt);
    std::memcpy(header + keyCheckOffset, keyCheck.data(), keyCheck.size());
    writeLe(header + headerCrcOffset, crc32(header, headerCrcOffset), 4);
    bool encoded = true;
    contents.values.forEach([&](std::string_view key, std::string_view value) {
        // data begins with the header, so its size is the record's offset in the new file. After
        // one failure the rest are skipped.
        encoded = encoded && encodeRecord(data, data.size(), Put, key, value);
    });

    // A name of its own, so that no other writer can truncate it, and locked before it takes the path.
    std::string tempPath = m_path + ".XXXXXX";
    // Created beside the store file, so that the rename stays within one file system.
    const int fd = mkostemp(&tempPath[0], O_CLOEXEC);
    // Synced because the rename below replaces the only other copy of the data.
    bool ok =
        encoded && fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0 && writeAll(fd, data) && fdatasync(fd) == 0;
    // The damaged file is kept under a second name: the path never lacks a file another process
    // could create anew.
    if (ok && !asidePath.empty())
        ok = ::link(m_path.c_str(), asidePath.c_str()) == 0;
    // When the rename fails the old file is still at the path, and the second name made by link is
    // taken away again.
    if (ok && ::rename(tempPath.c_str(), m_path.c_str()) != 0) {
        ok = false;
        if (!asidePath.empty())
            ::unlink(asidePath.c_str());
    }
    if (!ok) {
        KV_LOG(LevelError, "cannot rewrite " + m_path + ": " + kvlog::systemError());
        if (fd >= 0) {
            ::close(fd);
            ::unlink(tempPath.c_str());
        }
        m_salt = previousSalt;
        return false;
    }
    // The previous file is either gone or kept aside as it was: no trimming.
    release(false);
    // The new file has been locked since before the rename, so letting go of the old one leaves no
    // gap in ownership. It is not mapped yet and has no zeros behind m_end.
    m_fd = fd;
    m_end = data.size();
    return true;
}

void StoreFile::unmap()
{
    if (m_map)
        munmap(m_map, m_mapSize);
    m_map = nullptr;
    m_mapSize = 0;
}

// Trims just an owned, mapped file whose m_end lies past the header: a load that stopped early
// left m_end at 0, and that file must keep its bytes. Truncating comes before the close, while the
// lock is still held.
void StoreFile::release(bool trim)
{
    if (m_fd >= 0) {
        if (trim && !m_readOnly && m_map && m_end >= headerBytes && m_end < m_mapSize &&
            ftruncate(m_fd, static_cast<off_t>(m_end)) != 0)
            KV_LOG(LevelWarning, "cannot trim " + m_path + ": " + kvlog::systemError());
    }
    unmap();
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

// Tries .corrupt, then .corrupt.1 to .corrupt.999. lstat makes a dangling link count as taken. An
// empty result means no name was found, and rewrite then keeps no copy. The name is not reserved;
// if it gets taken meanwhile, link fails and so does the rewrite.
std::string StoreFile::unusedAsidePath() const
{
    const std::string base = m_path + ".corrupt";
    for (int n = 0; n < maxAsideNames; ++n) {
        const std::string candidate = n == 0 ? base : base + "." + std::to_string(n);
        struct stat info;
        if (lstat(candidate.c_str(), &info) != 0 && errno == ENOENT)
            return candidate;
    }
    return std::string();
}
