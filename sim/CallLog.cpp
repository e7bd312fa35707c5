/*
 * Collects call records behind one mutex and hands out copies, so a reader's list is unaffected by
 * later appends or clears.
 */
#include "CallLog.h"

namespace Sim {

void CallLog::append(CallRecord record)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_records.push_back(std::move(record));
}

std::vector<CallRecord> CallLog::records() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_records;
}

void CallLog::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_records.clear();
}

}  // namespace Sim
