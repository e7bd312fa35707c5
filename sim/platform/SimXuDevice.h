#pragma once

#include "platform/XuTransport.h"
#include "sim/platform/CallFaults.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace Sim {

enum class XuCall { QueryLength, GetCurrent, SetCurrent };

struct XuWrite {
    std::uint32_t unitId;
    std::uint32_t selector;
    std::vector<std::uint8_t> data;

    bool operator==(const XuWrite& other) const;
};

// The extension units of one virtual video device, as the device answers them: one byte block
// per unit and selector, with the length the device reports for it. Thread-safe, since the SDK
// writes some blocks from a worker thread.
class SimXuDevice {
public:
    void addUnit(std::uint32_t unitId, const KYTSDK::Platform::ExtensionUnitGuid& guid);
    // The reported length follows the block unless overridden.
    void setBlock(std::uint32_t unitId, std::uint32_t selector, std::vector<std::uint8_t> block);
    // Reports a length other than the block's (a device that answers a short or long block).
    void setReportedLength(std::uint32_t unitId, std::uint32_t selector, std::uint32_t length);
    std::vector<std::uint8_t> block(std::uint32_t unitId, std::uint32_t selector) const;

    // The next count calls of this kind are refused, whichever unit they ask.
    void failNextCalls(XuCall kind, int count);
    // An unplugged device refuses every call.
    void setPlugged(bool plugged);

    std::vector<std::uint32_t> unitsWithGuid(const KYTSDK::Platform::ExtensionUnitGuid& guid) const;
    // Every successful write, in order.
    std::vector<XuWrite> writes() const;
    // Calls of this kind that reached the device, refused ones included.
    int calls(XuCall kind) const;

    std::uint32_t queryLength(std::uint32_t unitId, std::uint32_t selector);
    bool getCurrent(std::uint32_t unitId, std::uint32_t selector, std::uint8_t* data, std::size_t length);
    bool setCurrent(std::uint32_t unitId, std::uint32_t selector, const std::uint8_t* data, std::size_t length);

private:
    struct Selector {
        std::vector<std::uint8_t> block;
        std::uint32_t reportedLength = 0;
    };
    using Key = std::pair<std::uint32_t, std::uint32_t>;

    // Counts the call and tells whether the device answers it at all.
    bool admit(XuCall kind);
    Selector* find(std::uint32_t unitId, std::uint32_t selector);

    mutable std::mutex m_mutex;
    std::vector<std::pair<std::uint32_t, KYTSDK::Platform::ExtensionUnitGuid>> m_units;
    std::map<Key, Selector> m_selectors;
    CallFaults<XuCall> m_faults;
    std::vector<XuWrite> m_writes;
    bool m_plugged = true;
};

}  // namespace Sim
