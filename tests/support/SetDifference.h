#pragma once

#include <string>

// The whole difference of an expected set and the one found, for a failure message: every item
// the found set lacks and every item it has besides, each written by `write` (ids in hex as the
// tables write them), never cut off as a printed container is.
template <typename Set, typename Write>
std::string setDifference(const Set& expected, const Set& found, Write write)
{
    std::string missing;
    std::string unexpected;
    for (const auto& item : expected) {
        if (found.find(item) == found.end())
            missing += ' ' + std::string(write(item));
    }
    for (const auto& item : found) {
        if (expected.find(item) == expected.end())
            unexpected += ' ' + std::string(write(item));
    }
    return "missing:" + (missing.empty() ? std::string(" none") : missing)
        + "; unexpected:" + (unexpected.empty() ? std::string(" none") : unexpected);
}
