#pragma once

#include "core/LogSite.h"
#include "core/LogTags.h"
#include "core/ResultCode.h"

#include <cstdint>

// What the source files of RTKDeviceController share.
namespace KYTSDK::RTK {

inline constexpr const char* kTag = LogTags::kRTKDeviceController;

// The chip needs this long between commands, in milliseconds.
inline constexpr std::int64_t kReadGap = 100;
inline constexpr std::int64_t kWriteGap = 200;

// Failures of this controller are logged at WARNING with the operation's name.
inline void warn(const char* function, const char* text)
{
    if (logEnabled(Log::WARNING))
        logMessage(Log::WARNING, kTag, function, __LINE__, "%s", text);
}

}  // namespace KYTSDK::RTK
