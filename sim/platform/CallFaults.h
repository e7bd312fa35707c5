#pragma once

#include <map>

namespace Sim {

// Counts a virtual device's calls per kind and refuses the next few of a kind on demand.
// Not locked: the device that owns it calls it under its own mutex.
template <typename Kind>
class CallFaults {
public:
    void failNext(Kind kind, int count) { m_failuresLeft[kind] = count; }

    int calls(Kind kind) const
    {
        const auto found = m_calls.find(kind);
        return found == m_calls.end() ? 0 : found->second;
    }

    // Counts the call; false when it is one of those to refuse.
    bool admit(Kind kind)
    {
        ++m_calls[kind];
        int& failuresLeft = m_failuresLeft[kind];
        if (failuresLeft == 0)
            return true;
        --failuresLeft;
        return false;
    }

private:
    std::map<Kind, int> m_calls;
    std::map<Kind, int> m_failuresLeft;
};

}  // namespace Sim
