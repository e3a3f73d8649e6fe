#pragma once

namespace StandIn {

class StandInContext;

// The engine's encryption helpers: real AES-128-CTR and a stand-in for the RSA key exchange.
class EncryptionSimulation
{
public:
    explicit EncryptionSimulation(StandInContext &context);

    // Real AES-128-CTR; the output is as long as the input.
    bool AESCTR_encrypt(unsigned char *key, int keyLength, const unsigned char *input, int inputLength,
                        unsigned char *output, int &outputLength);
    // Answered with two Base64 texts joined by "segmentation"; only the input's length is logged.
    void RSA_encrypt(const char *text);

private:
    StandInContext &context;
};

} // namespace StandIn
