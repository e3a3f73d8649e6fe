/*
 * Computes CRC-32 checksums and encrypts record payloads, turning a crypt key, a file salt and a
 * record offset into an AES keystream. The constructor hashes the key and prepares one cipher
 * context, which apply reuses from call to call, so calls on one object must not overlap. keyCheck
 * uses the same hashed key but not the context. With an empty key no context is made.
 */
#include "recordcipher.h"

#include <algorithm>
#include <cstring>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace {

// Slicing by eight: tables[k][b] is the CRC of byte b followed by k zero bytes.
struct CrcTables
{
    uint32_t tables[8][256];
    constexpr CrcTables()
        : tables()
    {
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int bit = 0; bit < 8; ++bit)
                c = (c & 1) ? (0xEDB88320u ^ (c >> 1)) : (c >> 1);
            tables[0][i] = c;
        }
        // Needs tables[0] complete, since the lookup can hit any of its entries.
        for (uint32_t i = 0; i < 256; ++i) {
            for (int k = 1; k < 8; ++k)
                tables[k][i] = (tables[k - 1][i] >> 8) ^ tables[0][tables[k - 1][i] & 0xff];
        }
    }
};

constexpr CrcTables crc;

// The terminating zero is hashed too: 18 label bytes and 16 salt bytes. A changed text would make
// the key check of existing encrypted files fail.
const char keyCheckLabel[] = "kvstore key check";

} // namespace

// Inverting on entry and exit lets calls be chained: passing the CRC of a as value while hashing b
// gives the CRC of a followed by b. Zero bytes return value unchanged.
uint32_t crc32(const void *data, size_t size, uint32_t value)
{
    const auto *bytes = static_cast<const uint8_t *>(data);
    const auto &t = crc.tables;
    value = ~value;
    for (; size >= 8; size -= 8, bytes += 8) {
        const uint32_t low = value ^ (uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 |
                                      uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24);
        value = t[7][low & 0xff] ^ t[6][(low >> 8) & 0xff] ^ t[5][(low >> 16) & 0xff] ^ t[4][low >> 24] ^
                t[3][bytes[4]] ^ t[2][bytes[5]] ^ t[1][bytes[6]] ^ t[0][bytes[7]];
    }
    for (; size > 0; --size, ++bytes)
        value = t[0][(value ^ *bytes) & 0xff] ^ (value >> 8);
    return ~value;
}

RecordCipher::RecordCipher(const std::string &cryptKey)
{
    if (cryptKey.empty())
        return;
    // Set before the context exists, so that a failed set-up shows as invalid and not as a plain
    // store.
    m_encrypted = true;
    SHA256(reinterpret_cast<const unsigned char *>(cryptKey.data()), cryptKey.size(), m_key.data());
    m_context = EVP_CIPHER_CTX_new();
    if (m_context && (EVP_EncryptInit_ex(m_context, EVP_aes_256_ecb(), nullptr, m_key.data(), nullptr) != 1 ||
                      EVP_CIPHER_CTX_set_padding(m_context, 0) != 1)) {
        EVP_CIPHER_CTX_free(m_context);
        m_context = nullptr;
    }
}

RecordCipher::~RecordCipher()
{
    EVP_CIPHER_CTX_free(m_context);
    OPENSSL_cleanse(m_key.data(), m_key.size());
}

bool RecordCipher::randomSalt(Salt &salt)
{
    return RAND_bytes(salt.data(), static_cast<int>(salt.size())) == 1;
}

RecordCipher::KeyCheck RecordCipher::keyCheck(const Salt &salt) const
{
    KeyCheck check{};
    if (!m_encrypted)
        return check;
    unsigned char message[sizeof keyCheckLabel + 16];
    std::memcpy(message, keyCheckLabel, sizeof keyCheckLabel);
    std::memcpy(message + sizeof keyCheckLabel, salt.data(), salt.size());
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digestSize = 0;
    HMAC(EVP_sha256(), m_key.data(), static_cast<int>(m_key.size()), message, sizeof message, digest,
         &digestSize);
    std::memcpy(check.data(), digest, check.size());
    return check;
}

// in and out may be the same buffer, as in encodeRecord. On false, out may already hold some
// processed bytes.
bool RecordCipher::apply(const Salt &salt, uint64_t offset, const uint8_t *in, uint8_t *out, size_t size)
{
    if (!m_encrypted) {
        if (in != out)
            std::memmove(out, in, size);
        return true;
    }
    if (!m_context)
        return false;
    // CTR mode, built on ECB so that no per-record cipher set-up is needed: the keystream is
    // the encryption of the counter blocks salt + offset, salt + offset + 1, ...
    uint64_t high = 0;
    uint64_t low = 0;
    for (int i = 0; i < 8; ++i) {
        high = high << 8 | salt[static_cast<size_t>(i)];
        low = low << 8 | salt[static_cast<size_t>(i + 8)];
    }
    // The salt is a 128-bit big-endian number in two halves. With low at its maximum and offset 1,
    // low wraps to 0, which is less than offset, so 1 is carried into high.
    low += offset;
    high += low < offset ? 1 : 0;

    constexpr size_t chunkBlocks = 32;
    uint8_t counters[chunkBlocks * 16];
    uint8_t stream[chunkBlocks * 16];
    for (size_t done = 0; done < size;) {
        const size_t chunk = std::min(size - done, sizeof stream);
        // A size of 520 gives 512 bytes (32 blocks), then 8, where (8 + 15) / 16 = 1 block is made
        // and half of it used.
        const size_t blocks = (chunk + 15) / 16;
        for (size_t b = 0; b < blocks; ++b) {
            for (int i = 0; i < 8; ++i) {
                counters[b * 16 + size_t(i)] = static_cast<uint8_t>(high >> (56 - 8 * i));
                counters[b * 16 + 8 + size_t(i)] = static_cast<uint8_t>(low >> (56 - 8 * i));
            }
            if (++low == 0)
                ++high;
        }
        int written = 0;
        if (EVP_EncryptUpdate(m_context, stream, &written, counters, static_cast<int>(blocks * 16)) != 1 ||
            written != static_cast<int>(blocks * 16))
            return false;
        for (size_t i = 0; i < chunk; ++i)
            out[done + i] = in[done + i] ^ stream[i];
        done += chunk;
    }
    return true;
}
