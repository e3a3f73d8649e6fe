#pragma once

#include <QString>
#include <QVariant>

#include <cstdint>

// One status command for the chat's status machine: a four-letter code packed into 32 bits (first letter
// in the most significant byte) and its text parameter. The load command carries the chat page's address,
// the count command the count as text.
constexpr std::int32_t imFourCC(char a, char b, char c, char d)
{
    return std::int32_t((std::uint32_t(std::uint8_t(a)) << 24) | (std::uint32_t(std::uint8_t(b)) << 16) |
                        (std::uint32_t(std::uint8_t(c)) << 8) | std::uint32_t(std::uint8_t(d)));
}

struct IMCommand
{
    static constexpr std::int32_t imlo = imFourCC('i', 'm', 'l', 'o');
    static constexpr std::int32_t imsh = imFourCC('i', 'm', 's', 'h');
    static constexpr std::int32_t imhi = imFourCC('i', 'm', 'h', 'i');
    static constexpr std::int32_t immi = imFourCC('i', 'm', 'm', 'i');
    static constexpr std::int32_t imcl = imFourCC('i', 'm', 'c', 'l');
    static constexpr std::int32_t imco = imFourCC('i', 'm', 'c', 'o');
    static constexpr std::int32_t imre = imFourCC('i', 'm', 'r', 'e');

    IMCommand() = default;
    // imlo: the chat page address built from the meeting parameter map; imco: the value's text.
    IMCommand(std::int32_t code, const QVariant &value);

    // The chat page's address for a meeting parameter map: the base "url" (which has its own query) with
    // the meeting's items appended, each value encoded; empty without a map or a base address.
    static QString buildChatPageUrl(const QVariant &meetingParams);

    std::int32_t code = 0;
    QString param;
};
