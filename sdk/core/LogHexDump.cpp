#include "core/LogHexDump.h"

#include "core/LogSite.h"

#include <algorithm>
#include <string>

namespace KYTSDK {

namespace {

// Three characters per byte; more would be cut by the message limit anyway, and
// firmware blocks of many kilobytes are not worth formatting in full.
constexpr std::size_t kMaxShownBytes = 340;

std::string hexText(const std::uint8_t* data, std::size_t length)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(length * 3);
    for (std::size_t index = 0; index < length; ++index) {
        text += ' ';
        text += kDigits[data[index] >> 4];
        text += kDigits[data[index] & 0x0F];
    }
    return text;
}

}  // namespace

void logHexDump(const char* tag, const char* function, std::int32_t line, const char* direction,
                const std::uint8_t* data, std::size_t length)
{
    if (!logEnabled(Log::DEBUG)) {
        return;
    }
    const std::string hex = hexText(data, std::min(length, kMaxShownBytes));
    logMessage(Log::DEBUG, tag, function, line, "%s [%zu]:%s", direction, length, hex.c_str());
}

}  // namespace KYTSDK
