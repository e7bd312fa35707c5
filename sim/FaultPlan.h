#pragma once

#include "Fault.h"

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Sim {

// Faults to inject, by device serial and call kind ("xu.get", "hid.feature.set"...).
// Each rule counts the matching calls made after it was added; when several rules
// fire on one call, the one added first wins. Thread-safe.
class FaultPlan {
public:
    // Matches every device or every call kind.
    static constexpr const char* kAny = "*";

    // The next count matching calls fail.
    void failNext(const std::string& serial, const std::string& callKind, int count, Fault fault);
    // Only the callNumber-th matching call fails (1 is the next one).
    void failCall(const std::string& serial, const std::string& callKind, int callNumber, Fault fault);
    // Every matching call fails until clear().
    void failAlways(const std::string& serial, const std::string& callKind, Fault fault);
    void clear();

    // Counts this call against every matching rule and returns the fault to inject, if any.
    std::optional<Fault> onCall(const std::string& serial, const std::string& callKind);

private:
    struct Rule {
        std::string serial;
        std::string callKind;
        Fault fault;
        int firstFailingCall;  // 1-based, among the calls this rule matched
        int lastFailingCall;   // -1: no end
        int matchedCalls = 0;
    };

    void add(Rule rule);
    static bool matches(const Rule& rule, const std::string& serial, const std::string& callKind);

    std::mutex m_mutex;
    std::vector<Rule> m_rules;
};

}  // namespace Sim
