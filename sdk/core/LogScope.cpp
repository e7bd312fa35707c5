/*
 * Writes the paired log lines of a scope, both carrying the line where the scope was made.
 */
#include "core/LogScope.h"

#include "core/LogSite.h"

namespace KYTSDK {

LogScope::LogScope(const char* tag, const char* function, std::int32_t line)
    : m_tag(tag)
    , m_function(function)
    , m_line(line)
{
    if (logEnabled(Log::DEBUG)) {
        logMessage(Log::DEBUG, m_tag, m_function, m_line, "Enter");
    }
}

LogScope::~LogScope()
{
    // The level is tested afresh, so changing it mid-scope can leave one line unpaired.
    if (logEnabled(Log::DEBUG)) {
        logMessage(Log::DEBUG, m_tag, m_function, m_line, "Leave");
    }
}

}  // namespace KYTSDK
