/*
 * Decides which calls fail by keeping a list of rules, each with its own call counter and a range
 * of failing call numbers. The public fail methods differ only in the range they store, and
 * onCall() advances the counters and picks the fault.
 */
#include "FaultPlan.h"

namespace Sim {

namespace {

constexpr int kNoEnd = -1;

bool matchesField(const std::string& pattern, const std::string& value)
{
    return pattern == FaultPlan::kAny || pattern == value;
}

}  // namespace

void FaultPlan::failNext(const std::string& serial, const std::string& callKind, int count, Fault fault)
{
    // A count of 3 stores the range 1 to 3; zero or less adds no rule.
    if (count > 0)
        add({serial, callKind, fault, 1, count});
}

void FaultPlan::failCall(const std::string& serial, const std::string& callKind, int callNumber, Fault fault)
{
    if (callNumber > 0)
        add({serial, callKind, fault, callNumber, callNumber});
}

void FaultPlan::failAlways(const std::string& serial, const std::string& callKind, Fault fault)
{
    add({serial, callKind, fault, 1, kNoEnd});
}

void FaultPlan::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_rules.clear();
}

std::optional<Fault> FaultPlan::onCall(const std::string& serial, const std::string& callKind)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::optional<Fault> injected;
    for (Rule& rule : m_rules) {
        if (!matches(rule, serial, callKind))
            continue;
        const int call = ++rule.matchedCalls;
        const bool fires = call >= rule.firstFailingCall
                           && (rule.lastFailingCall == kNoEnd || call <= rule.lastFailingCall);
        // The loop goes on after a hit so that later rules still count the call. With failNext(1)
        // and then failCall(2), call 1 takes the first rule's fault and call 2 the second's.
        if (fires && !injected)
            injected = rule.fault;
    }
    return injected;
}

void FaultPlan::add(Rule rule)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_rules.push_back(std::move(rule));
}

bool FaultPlan::matches(const Rule& rule, const std::string& serial, const std::string& callKind)
{
    return matchesField(rule.serial, serial) && matchesField(rule.callKind, callKind);
}

}  // namespace Sim
