/*
 * Decodes the display name of a speaking request and writes the request to the engine log; the
 * client gets no answer from here.
 */
#include "standinengine.h"

#include <string>

namespace StandIn {

namespace {

// The request carries the name as Base64 of its UTF-8 bytes; an unreadable character ends the text.
std::string fromBase64(const char *text)
{
    static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string decoded;
    unsigned buffer = 0;
    int bits = 0;
    for (const char *c = text ? text : ""; *c && *c != '='; ++c) {
        const std::size_t value = alphabet.find(*c);
        if (value == std::string::npos)
            break;
        // Four characters of six bits make three bytes, so leftover bits wait in the buffer:
        // "QUI=" reads 16, 20 and 8 and yields the bytes 65 and 66, "AB". Used bits may shift out
        // at the top.
        buffer = (buffer << 6) | static_cast<unsigned>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            decoded.push_back(static_cast<char>((buffer >> bits) & 0xff));
        }
    }
    return decoded;
}

} // namespace

void StandInEngine::applySpeaking(const RookSDK::OvApplySpeaking &apply)
{
    context.calls.note("applySpeaking");
    context.log.engine("applySpeaking apply:" + std::to_string(apply.apply ? 1 : 0) +
                       " name:" + fromBase64(apply.displayName) + " time:" + std::to_string(apply.time) +
                       " uri:" + (apply.callUri ? apply.callUri : ""));
}

} // namespace StandIn
