/*
 * Plays a device's extension units as blocks of bytes, one per unit and selector. Setup calls fill
 * the table; the three requests lock the mutex, pass admit, look up the selector, and then report
 * its length or move its block. Whether a transfer is accepted hangs on reportedLength, not on the
 * size of the stored block, and the two can be set apart. The unit list serves only the lookup by
 * GUID, so a request can succeed for a unit that was not added.
 */
#include "sim/platform/SimXuDevice.h"

#include <algorithm>

namespace Sim {

bool XuWrite::operator==(const XuWrite& other) const
{
    return unitId == other.unitId && selector == other.selector && data == other.data;
}

void SimXuDevice::addUnit(std::uint32_t unitId, const KYTSDK::Platform::ExtensionUnitGuid& guid)
{
    std::lock_guard lock(m_mutex);
    m_units.emplace_back(unitId, guid);
}

void SimXuDevice::setBlock(std::uint32_t unitId, std::uint32_t selector, std::vector<std::uint8_t> block)
{
    std::lock_guard lock(m_mutex);
    Selector& entry = m_selectors[{unitId, selector}];
    // Read before the move below, after which block no longer has its size.
    entry.reportedLength = static_cast<std::uint32_t>(block.size());
    entry.block = std::move(block);
}

void SimXuDevice::setReportedLength(std::uint32_t unitId, std::uint32_t selector, std::uint32_t length)
{
    std::lock_guard lock(m_mutex);
    // Makes an entry with an empty block if there is none, which then reads as zeros.
    m_selectors[{unitId, selector}].reportedLength = length;
}

std::vector<std::uint8_t> SimXuDevice::block(std::uint32_t unitId, std::uint32_t selector) const
{
    std::lock_guard lock(m_mutex);
    const auto found = m_selectors.find({unitId, selector});
    return found == m_selectors.end() ? std::vector<std::uint8_t>() : found->second.block;
}

void SimXuDevice::failNextCalls(XuCall kind, int count)
{
    std::lock_guard lock(m_mutex);
    m_faults.failNext(kind, count);
}

void SimXuDevice::setPlugged(bool plugged)
{
    std::lock_guard lock(m_mutex);
    m_plugged = plugged;
}

std::vector<std::uint32_t> SimXuDevice::unitsWithGuid(const KYTSDK::Platform::ExtensionUnitGuid& guid) const
{
    std::lock_guard lock(m_mutex);
    std::vector<std::uint32_t> ids;
    for (const auto& [unitId, unitGuid] : m_units) {
        if (unitGuid == guid)
            ids.push_back(unitId);
    }
    return ids;
}

std::vector<XuWrite> SimXuDevice::writes() const
{
    std::lock_guard lock(m_mutex);
    return m_writes;
}

int SimXuDevice::calls(XuCall kind) const
{
    std::lock_guard lock(m_mutex);
    return m_faults.calls(kind);
}

std::uint32_t SimXuDevice::queryLength(std::uint32_t unitId, std::uint32_t selector)
{
    std::lock_guard lock(m_mutex);
    const Selector* entry = admit(XuCall::QueryLength) ? find(unitId, selector) : nullptr;
    // 0 stands for refused, unplugged and unknown selector alike, besides a reported length of 0.
    return entry == nullptr ? 0 : entry->reportedLength;
}

bool SimXuDevice::getCurrent(std::uint32_t unitId, std::uint32_t selector, std::uint8_t* data,
                             std::size_t length)
{
    std::lock_guard lock(m_mutex);
    const Selector* entry = admit(XuCall::GetCurrent) ? find(unitId, selector) : nullptr;
    // Like a UVC device, the block travels whole: a request of another length stalls.
    if (entry == nullptr || length != entry->reportedLength)
        return false;
    // With 8 reported and 5 stored, the last 3 bytes read as zeros; with 3 reported, the first 3
    // of the 5 are copied.
    std::fill_n(data, length, 0);
    std::copy_n(entry->block.begin(), std::min(length, entry->block.size()), data);
    return true;
}

bool SimXuDevice::setCurrent(std::uint32_t unitId, std::uint32_t selector, const std::uint8_t* data,
                             std::size_t length)
{
    std::lock_guard lock(m_mutex);
    Selector* entry = admit(XuCall::SetCurrent) ? find(unitId, selector) : nullptr;
    if (entry == nullptr || length != entry->reportedLength)
        return false;
    entry->block.assign(data, data + length);
    m_writes.push_back({unitId, selector, entry->block});
    return true;
}

bool SimXuDevice::admit(XuCall kind)
{
    // Counting comes first, so calls to an unplugged device are counted too and use up planned
    // refusals.
    return m_faults.admit(kind) && m_plugged;
}

// Needs m_mutex held, as the pointer leads into the shared map.
SimXuDevice::Selector* SimXuDevice::find(std::uint32_t unitId, std::uint32_t selector)
{
    const auto found = m_selectors.find({unitId, selector});
    return found == m_selectors.end() ? nullptr : &found->second;
}

}  // namespace Sim
