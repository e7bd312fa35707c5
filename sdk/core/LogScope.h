#pragma once

#include <cstdint>

namespace KYTSDK {

// Logs "Enter" at DEBUG when made and "Leave" when destroyed, so an exported
// method writes "Leave" on every path, after its failure text.
class LogScope {
public:
    LogScope(const char* tag, const char* function, std::int32_t line);
    ~LogScope();
    LogScope(const LogScope&) = delete;
    LogScope& operator=(const LogScope&) = delete;

private:
    const char* const m_tag;
    const char* const m_function;
    const std::int32_t m_line;
};

}  // namespace KYTSDK

#define KYT_LOG_SCOPE(tag) const ::KYTSDK::LogScope kytLogScope((tag), __func__, __LINE__)
