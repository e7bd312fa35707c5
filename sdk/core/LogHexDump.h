#pragma once

#include <cstddef>
#include <cstdint>

namespace KYTSDK {

// Logs byte traffic at DEBUG as "<direction> [<count>]: 01 A0 ..." (upper-case
// hex); a long block shows as many bytes as fit in one message.
void logHexDump(const char* tag, const char* function, std::int32_t line, const char* direction,
                const std::uint8_t* data, std::size_t length);

}  // namespace KYTSDK

// direction labels the traffic, e.g. "send" or "recv".
#define KYT_LOG_BYTES(tag, direction, data, length) \
    ::KYTSDK::logHexDump((tag), __func__, __LINE__, (direction), (data), (length))
