#pragma once

#include "recordcipher.h"
#include "valueindex.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>

// The data file of one store: a header followed by an append-only run of records.
//
// Header (44 bytes): "KVST", version (u16), flags (u16, bit 0: encrypted), salt (16 bytes),
// key check (16 bytes), CRC-32 of the bytes before it. Integers are little-endian.
// Record: payload length (u32), length check (u16), payload. The payload is an operation byte
// (put or remove), the key length (varint), the key, the value, and the CRC-32 of all of that;
// the whole payload is encrypted. Appends go through a shared mapping of the file, so a record
// is in the page cache as soon as it is copied; the file grows in preallocated steps, and the
// zeros behind the last record are cut off when the file is closed.
//
// One process at a time owns a store file: it holds an exclusive advisory lock (flock) on the file
// at the store's path for as long as it has the store open, and a rewrite locks the new file before
// it takes the path. Any other process reads the file as it is, and changes nothing until it takes
// the lock over.

// The live values of a store, and the bytes their records would take in a rewritten file. With
// removals tracked it also names the keys whose last change was a removal (a change log's contents).
struct StoreContents
{
    ValueIndex values;
    std::unordered_set<std::string> removed;
    uint64_t liveSize;
    bool tracksRemovals = false;

    StoreContents();
    void put(std::string_view key, std::string_view value);
    // False when there was no such key.
    bool remove(std::string_view key);
};

class StoreFile
{
public:
    enum class LoadStatus {
        Loaded,
        TooShort, // shorter than a header
        Damaged,  // foreign, wrong key, damaged header or a bad record before good ones
        Failed    // not readable at all
    };

    StoreFile(std::string path, const std::string &cryptKey);
    ~StoreFile();
    StoreFile(const StoreFile &) = delete;
    StoreFile &operator=(const StoreFile &) = delete;

    // Opens the file, creating it when missing, and reads its records into contents. A damaged
    // last record (a write cut short) is left out, and the file rewritten without it (the file as it
    // was kept beside it).
    // When another process owns the file and lets go of it within lockWait, this one takes it over;
    // otherwise it is read without being repaired or checked beyond its last good record, and the
    // store stays read-only.
    LoadStatus load(StoreContents &contents, std::chrono::milliseconds lockWait = {});
    bool isReadOnly() const { return m_readOnly; }
    // For a read-only file whose owner has let go: takes the lock, reads the file anew into contents
    // as its owner (status as for load) and returns true. False while another process owns it.
    bool takeOver(StoreContents &contents, LoadStatus &status);
    // Every record of the loaded file that passes its own check, for a file that failed as a whole.
    StoreContents recoverRecords();
    // Writes the values as a fresh file with a new salt and makes it this store's file. With an
    // asidePath the previous file is kept under that name instead of being replaced.
    bool rewrite(const StoreContents &contents, const std::string &asidePath = {});

    bool appendPut(std::string_view key, std::string_view value);
    bool appendRemove(std::string_view key);

    // Bytes of header and records (the preallocated zeros not counted).
    uint64_t size() const { return m_end; }
    const std::string &path() const { return m_path; }
    // A name beside the file, not yet taken, for keeping a damaged file.
    std::string unusedAsidePath() const;

    static uint64_t putRecordSize(size_t keySize, size_t valueSize);

private:
    enum Operation : uint8_t { Put = 1, Remove = 2 };
    struct Record
    {
        uint64_t size = 0; // 0: no valid record
        Operation operation = Put;
        const char *key = nullptr;
        size_t keySize = 0;
        const char *value = nullptr;
        size_t valueSize = 0;
    };

    bool openOwned(std::chrono::milliseconds lockWait);
    // Locks the file now at the path when no other process holds it.
    bool lockIfFree();
    LoadStatus loadOwned(StoreContents &contents);
    LoadStatus loadReadOnly(StoreContents &contents);
    bool headerMatches() const;
    Record recordAt(uint64_t offset);
    static void applyRecord(const Record &record, StoreContents &contents);
    bool encodeRecord(std::string &out, uint64_t offset, Operation operation, std::string_view key,
                      std::string_view value);
    bool append(Operation operation, std::string_view key, std::string_view value);
    bool reserve(uint64_t size);
    bool mapWhole();
    void unmap();
    void release(bool trim);

    std::string m_path;
    RecordCipher m_cipher;
    RecordCipher::Salt m_salt{};
    int m_fd = -1;
    bool m_readOnly = false;
    uint8_t *m_map = nullptr;
    uint64_t m_mapSize = 0; // the file's size while it is mapped
    uint64_t m_end = 0;
    std::string m_plain;  // scratch for decrypted payloads
    std::string m_record; // scratch for encoded records
};
