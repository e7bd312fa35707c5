/*
 * Turns bytes into base64 text and back through 24-bit groups held in a 32-bit integer, with the
 * first byte or character in the highest bits. Encoding cuts each group into four 6-bit alphabet
 * indexes and writes "=" where the input ran out. Decoding counts those marks first, because they
 * decide how many bytes the last group yields. No state is kept between calls.
 */
#include "core/Base64.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace KYTSDK {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::size_t kGroupChars = 4;
constexpr std::size_t kGroupBytes = 3;

std::uint32_t byteAt(const std::string& bytes, std::size_t index)
{
    // The cast to unsigned char keeps a byte such as 0xFF from being sign-extended over its
    // neighbours' bits. Past the end, 0 fills up the last group.
    return index < bytes.size() ? static_cast<unsigned char>(bytes[index]) : 0U;
}

char sextetChar(std::uint32_t group, int shift)
{
    return kAlphabet[(group >> shift) & 0x3FU];
}

// Anything outside the alphabet (padding and bytes above 0x7F included) reads as 0.
std::uint32_t sextetValue(char character)
{
    if (character >= 'A' && character <= 'Z') {
        return static_cast<std::uint32_t>(character - 'A');
    }
    if (character >= 'a' && character <= 'z') {
        return static_cast<std::uint32_t>(character - 'a') + 26U;
    }
    if (character >= '0' && character <= '9') {
        return static_cast<std::uint32_t>(character - '0') + 52U;
    }
    if (character == '+') {
        return 62U;
    }
    if (character == '/') {
        return 63U;
    }
    return 0U;
}

std::uint32_t decodeGroup(const std::string& text, std::size_t start)
{
    std::uint32_t group = 0;
    for (std::size_t i = 0; i < kGroupChars; ++i) {
        group = (group << 6) | sextetValue(text[start + i]);
    }
    return group;
}

std::size_t paddingCount(const std::string& text)
{
    const std::size_t length = text.size();
    // Needs at least two characters; base64Decode has refused empty and uneven lengths before it
    // calls this.
    return static_cast<std::size_t>(text[length - 1] == '=') + static_cast<std::size_t>(text[length - 2] == '=');
}

}  // namespace

std::string base64Encode(const std::string& bytes)
{
    std::string text;
    text.reserve((bytes.size() + kGroupBytes - 1) / kGroupBytes * kGroupChars);
    for (std::size_t start = 0; start < bytes.size(); start += kGroupBytes) {
        const std::size_t present = std::min(kGroupBytes, bytes.size() - start);
        const std::uint32_t group = (byteAt(bytes, start) << 16) | (byteAt(bytes, start + 1) << 8) | byteAt(bytes, start + 2);
        text += sextetChar(group, 18);
        text += sextetChar(group, 12);
        // A single byte "M" (0x4D) makes the group 0x4D0000, whose indexes 19 and 16 give "TQ",
        // and the two absent bytes give "==".
        text += present > 1 ? sextetChar(group, 6) : '=';
        text += present > 2 ? sextetChar(group, 0) : '=';
    }
    return text;
}

std::string base64Decode(const std::string& text)
{
    if (text.empty()) {
        return {};
    }
    if (text.size() % kGroupChars != 0) {
        throw std::invalid_argument("The base64 text is not devisible by 4");
    }
    const std::size_t outputLength = text.size() / kGroupChars * kGroupBytes - paddingCount(text);
    std::string bytes;
    bytes.reserve(outputLength);
    for (std::size_t start = 0; start < text.size(); start += kGroupChars) {
        const std::uint32_t group = decodeGroup(text, start);
        // The length test drops the fill bytes of a padded group: "TQ==" has an outputLength of 3
        // - 2 = 1, so the loop ends after "M".
        for (int shift = 16; shift >= 0 && bytes.size() < outputLength; shift -= 8) {
            bytes += static_cast<char>((group >> shift) & 0xFFU);
        }
    }
    return bytes;
}

}  // namespace KYTSDK
