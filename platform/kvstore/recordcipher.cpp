#include "recordcipher.h"

#include <cstring>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace {

struct CrcTable
{
    uint32_t entries[256];
    constexpr CrcTable() : entries()
    {
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int bit = 0; bit < 8; ++bit)
                c = (c & 1) ? (0xEDB88320u ^ (c >> 1)) : (c >> 1);
            entries[i] = c;
        }
    }
};

constexpr CrcTable crcTable;

const char keyCheckLabel[] = "kvstore key check";

} // namespace

uint32_t crc32(const void *data, size_t size, uint32_t crc)
{
    const auto *bytes = static_cast<const uint8_t *>(data);
    crc = ~crc;
    for (size_t i = 0; i < size; ++i)
        crc = crcTable.entries[(crc ^ bytes[i]) & 0xff] ^ (crc >> 8);
    return ~crc;
}

RecordCipher::RecordCipher(const std::string &cryptKey)
{
    if (cryptKey.empty())
        return;
    m_encrypted = true;
    SHA256(reinterpret_cast<const unsigned char *>(cryptKey.data()), cryptKey.size(), m_key.data());
    m_context = EVP_CIPHER_CTX_new();
    if (m_context && EVP_EncryptInit_ex(m_context, EVP_aes_256_ctr(), nullptr, m_key.data(), nullptr) != 1) {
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

bool RecordCipher::apply(const Salt &salt, uint64_t offset, const uint8_t *in, uint8_t *out, size_t size)
{
    if (!m_encrypted) {
        if (in != out)
            std::memmove(out, in, size);
        return true;
    }
    if (!m_context || size > static_cast<size_t>(INT32_MAX))
        return false;
    // Counter block = salt + offset as one big-endian 128-bit number.
    uint8_t iv[16];
    uint64_t carry = offset;
    for (int i = 15; i >= 0; --i) {
        const uint64_t sum = salt[static_cast<size_t>(i)] + (carry & 0xff);
        iv[i] = static_cast<uint8_t>(sum);
        carry = (carry >> 8) + (sum >> 8);
    }
    int written = 0;
    return EVP_EncryptInit_ex(m_context, nullptr, nullptr, nullptr, iv) == 1
           && EVP_EncryptUpdate(m_context, out, &written, in, static_cast<int>(size)) == 1
           && written == static_cast<int>(size);
}
