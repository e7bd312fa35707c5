#include "core/LogSite.h"

#include <unistd.h>

#include <cstdarg>
#include <cstdio>

namespace KYTSDK {

namespace {

// Bounded formatting keeps every message within one fixed buffer, zero included.
constexpr std::size_t kMessageBufferSize = 1023;

// A thread's id never changes; asking the kernel once per thread keeps a system
// call off every logging site.
std::uint32_t currentThreadId()
{
    thread_local const auto id = static_cast<std::uint32_t>(::gettid());
    return id;
}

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
    Logger::instance().log(level, currentThreadId(), tag, function, line, message);
}

}  // namespace KYTSDK
