#pragma once

#include "core/Logger.h"

namespace KYTSDK {

// The level test every logging site makes before it evaluates or formats anything.
inline bool logEnabled(std::int32_t level)
{
    return Logger::instance().level() >= level;
}

// Formats printf-style into 1023 bytes (longer messages are cut at 1022
// characters) and logs it with the calling thread's id.
void logMessage(std::int32_t level, const char* tag, const char* function, std::int32_t line,
                const char* format, ...) __attribute__((format(printf, 5, 6)));

}  // namespace KYTSDK

// Captures the calling function and line; the arguments are not evaluated when
// the level is disabled.
#define KYT_LOG(level, tag, ...)                                                       \
    do {                                                                               \
        if (::KYTSDK::logEnabled(level))                                               \
            ::KYTSDK::logMessage((level), (tag), __func__, __LINE__, __VA_ARGS__);     \
    } while (false)

// The same for a site that logs in the name of another function, such as a shared frame that
// reports under the name of the operation it serves.
#define KYT_LOG_AS(level, tag, function, ...)                                          \
    do {                                                                               \
        if (::KYTSDK::logEnabled(level))                                               \
            ::KYTSDK::logMessage((level), (tag), (function), __LINE__, __VA_ARGS__);   \
    } while (false)
