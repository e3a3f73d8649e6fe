/*
 * Answers the client's two encryption requests. AESCTR_encrypt works at once through OpenSSL and
 * fills the caller's buffer, while RSA_encrypt only schedules an answer that reaches the client
 * through onRSAEncrypt. That answer is built from two SHA-256 digests in Base64, so no RSA takes
 * place. Both calls are noted and logged through the shared context.
 */
#include "encryptionsimulation.h"

#include "standincontext.h"

#include <openssl/evp.h>

#include <memory>
#include <string>

namespace StandIn {

namespace {
constexpr int rsaAnswerDelay = 100;

std::string base64(const unsigned char *bytes, int length)
{
    // Base64 turns each started group of 3 bytes into 4 characters: a 32-byte digest gives 4 * (34
    // / 3) = 44. EVP_EncodeBlock also writes a closing zero byte, which lands on the string's own
    // terminator.
    std::string text(std::size_t(4 * ((length + 2) / 3)), '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char *>(text.data()), bytes, length);
    text.resize(std::size_t(written));
    return text;
}

// The digest of the text, Base64: the stand-in's "encrypted" key, which gives nothing of the key away.
std::string digest(const std::string &text)
{
    unsigned char value[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), value, &length, EVP_sha256(), nullptr);
    return base64(value, int(length));
}
} // namespace

EncryptionSimulation::EncryptionSimulation(StandInContext &context)
    : context(context)
{}

bool EncryptionSimulation::AESCTR_encrypt(unsigned char *key, int keyLength, const unsigned char *input,
                                          int inputLength, unsigned char *output, int &outputLength)
{
    context.calls.note("AESCTR_encrypt");
    // outputLength carries the buffer's size in and the number of bytes written out. It is zeroed
    // before the checks, so each failing return leaves it at 0.
    const int capacity = outputLength;
    outputLength = 0;
    if (!key || keyLength != 16 || !input || inputLength < 0 || !output || capacity < inputLength) {
        context.log.engine("AESCTR_encrypt refused: key of " + std::to_string(keyLength) +
                           " bytes, input of " + std::to_string(inputLength) + " bytes, room for " +
                           std::to_string(capacity));
        return false;
    }
    // Counter mode with a zero initial counter block: the output is exactly as long as the input.
    const unsigned char counter[16] = {};
    std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX *)> cipher(EVP_CIPHER_CTX_new(),
                                                                       EVP_CIPHER_CTX_free);
    int written = 0;
    int finalWritten = 0;
    const bool ok = cipher &&
                    EVP_EncryptInit_ex(cipher.get(), EVP_aes_128_ctr(), nullptr, key, counter) == 1 &&
                    EVP_EncryptUpdate(cipher.get(), output, &written, input, inputLength) == 1 &&
                    EVP_EncryptFinal_ex(cipher.get(), output + written, &finalWritten) == 1;
    if (!ok)
        return false;
    outputLength = written + finalWritten;
    context.log.engine("AESCTR_encrypt of " + std::to_string(inputLength) + " bytes");
    return true;
}

void EncryptionSimulation::RSA_encrypt(const char *text)
{
    context.calls.note("RSA_encrypt");
    // Null counts as empty text. The copy lets the answer be built later without the caller's
    // pointer.
    const std::string input = text ? text : "";
    context.log.engine("RSA_encrypt of " + std::to_string(input.size()) + " characters");
    context.answer(rsaAnswerDelay, [input](RookSDK::IRookSDKCallbacks &client) {
        // The second part is the same for each call; the whole answer has 44 + 12 + 44 = 100
        // characters.
        const std::string answer = digest(input) + "segmentation" + digest("standin-public-key");
        client.onRSAEncrypt(RookSDK::OvString(answer.c_str()));
    });
}

} // namespace StandIn
