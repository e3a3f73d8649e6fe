#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

struct evp_cipher_ctx_st;

uint32_t crc32(const void *data, size_t size, uint32_t crc = 0);

// AES-256 in CTR mode over the records of one file. The counter block of a record is the file's salt
// plus the record's offset: a record of n bytes uses fewer than n counter values, so records
// of one file never share keystream, and a rewritten file gets a new salt.
// Without a crypt key the cipher leaves the bytes as they are.
class RecordCipher
{
public:
    using Salt = std::array<uint8_t, 16>;
    using KeyCheck = std::array<uint8_t, 16>;

    explicit RecordCipher(const std::string &cryptKey);
    ~RecordCipher();
    RecordCipher(const RecordCipher &) = delete;
    RecordCipher &operator=(const RecordCipher &) = delete;

    bool isEncrypted() const { return m_encrypted; }
    // False when the cipher could not be set up (the store cannot be used then).
    bool isValid() const { return !m_encrypted || m_context; }

    static bool randomSalt(Salt &salt);
    // A value stored in the header that tells whether a file was written with this key.
    KeyCheck keyCheck(const Salt &salt) const;
    // Encrypts or decrypts (the same in CTR mode) size bytes of the record at offset.
    bool apply(const Salt &salt, uint64_t offset, const uint8_t *in, uint8_t *out, size_t size);

private:
    bool m_encrypted = false;
    std::array<uint8_t, 32> m_key{};
    evp_cipher_ctx_st *m_context = nullptr;
};
