/*
 * Parses a capture card's audio text into channel counts grouped by sample rate. For example,
 * "48000:2-44100:2-48000:8" gives 44100 with {2} and 48000 with {2, 8}.
 */
#include "discovery/PciAudioCaps.h"

#include "core/TextUtilities.h"

#include <cctype>
#include <cstdint>
#include <limits>
#include <optional>

namespace KYTSDK {

namespace {

// A decimal number with optional leading white space and sign; text after the digits is
// ignored. Only counts and rates above 0 that fit a signed 32-bit number are taken.
std::optional<int> positiveNumber(const std::string& text)
{
    std::size_t at = 0;
    // The cast is needed because isspace is undefined for negative char values.
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        negative = text[at++] == '-';
    std::int64_t value = 0;
    std::size_t digits = 0;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at, ++digits) {
        value = value * 10 + (text[at] - '0');
        // Checking after each digit stops long input early, so the 64-bit value cannot overflow.
        if (value > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
    }
    if (digits == 0 || negative || value == 0)
        return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace

std::map<int, std::set<int>> parsePciAudioCaps(const std::string& text)
{
    std::map<int, std::set<int>> channelsByRate;
    for (const auto& item : splitString(text, "-")) {
        const auto colon = item.find(':');
        if (colon == std::string::npos)
            continue;
        // A second colon ends the channel count and the rest is ignored: in "48000:2:x" the colons
        // are at 5 and 7, so one character, "2", is taken.
        const auto secondColon = item.find(':', colon + 1);
        const auto rate = positiveNumber(item.substr(0, colon));
        const auto channels = positiveNumber(item.substr(colon + 1, secondColon == std::string::npos
                                                                        ? std::string::npos
                                                                        : secondColon - colon - 1));
        // Both numbers must be valid before the map is touched, so no rate appears with an empty
        // set.
        if (rate && channels)
            channelsByRate[*rate].insert(*channels);
    }
    return channelsByRate;
}

}  // namespace KYTSDK
