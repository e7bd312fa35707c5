#include "core/LogSite.h"

#include <unistd.h>

#include <cstdarg>
#include <cstdio>

namespace KYTSDK {

namespace {

// Bounded formatting keeps every message within one fixed buffer, zero included.
constexpr std::size_t kMessageBufferSize = 1023;

}  // namespace

void logMessage(std::int32_t level, const char* tag, const char* function, std::int32_t line,
                const char* format, ...)
{
    char message[kMessageBufferSize];
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(message, sizeof message, format, arguments);
    va_end(arguments);
    if (length < 0) {
        message[0] = '\0';
    }
    Logger::instance().log(level, static_cast<std::uint32_t>(::gettid()), tag, function, line,
                           message);
}

}  // namespace KYTSDK
