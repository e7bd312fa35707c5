#pragma once

#include "CallRecord.h"

#include <mutex>
#include <vector>

namespace Sim {

// Every call the bench answered, in the order the answers were given. Thread-safe.
class CallLog {
public:
    void append(CallRecord record);
    std::vector<CallRecord> records() const;
    void clear();

private:
    mutable std::mutex m_mutex;
    std::vector<CallRecord> m_records;
};

}  // namespace Sim
