/*
 * Passes queries and block transfers on to the shared virtual device, whose mutex and checks cover
 * them; the channel adds no state beyond its unit list.
 */
#include "sim/platform/SimXuChannel.h"

#include "sim/platform/SimXuDevice.h"

namespace Sim {

SimXuChannel::SimXuChannel(std::shared_ptr<SimXuDevice> device, std::vector<std::uint32_t> unitIds)
    : m_device(std::move(device))
    , m_unitIds(std::move(unitIds))
{
}

std::vector<std::uint32_t> SimXuChannel::unitIds() const
{
    // The list given at construction; units added to the device later do not appear, and the
    // requests below do not consult it.
    return m_unitIds;
}

std::uint32_t SimXuChannel::queryLength(std::uint32_t unitId, std::uint32_t selector)
{
    return m_device->queryLength(unitId, selector);
}

bool SimXuChannel::getCurrent(std::uint32_t unitId, std::uint32_t selector, std::uint8_t* data,
                              std::size_t length)
{
    return m_device->getCurrent(unitId, selector, data, length);
}

bool SimXuChannel::setCurrent(std::uint32_t unitId, std::uint32_t selector, const std::uint8_t* data,
                              std::size_t length)
{
    return m_device->setCurrent(unitId, selector, data, length);
}

}  // namespace Sim
