/*
 * Maps device paths to shared virtual devices and hands out channels on them, with one mutex
 * guarding both the map and the open counter. Plugging must come before opening, since an unknown
 * path yields a null channel.
 */
#include "sim/platform/SimXuTransport.h"

#include "sim/platform/SimXuChannel.h"
#include "sim/platform/SimXuDevice.h"

namespace Sim {

std::shared_ptr<SimXuDevice> SimXuTransport::plug(const std::string& devicePath)
{
    auto device = std::make_shared<SimXuDevice>();
    plug(devicePath, device);
    return device;
}

void SimXuTransport::plug(const std::string& devicePath, std::shared_ptr<SimXuDevice> device)
{
    std::lock_guard lock(m_mutex);
    // A device object can be plugged in again after unplug cleared its flag, so the flag is set
    // here each time.
    device->setPlugged(true);
    m_devices[devicePath] = std::move(device);
}

void SimXuTransport::unplug(const std::string& devicePath)
{
    std::lock_guard lock(m_mutex);
    const auto found = m_devices.find(devicePath);
    if (found == m_devices.end())
        return;
    // Other holders of the shared pointer keep the device after the map drops it, so it must be
    // told it is gone.
    found->second->setPlugged(false);
    m_devices.erase(found);
}

int SimXuTransport::opens() const
{
    std::lock_guard lock(m_mutex);
    return m_opens;
}

std::unique_ptr<KYTSDK::Platform::XuChannel>
SimXuTransport::open(const std::string& devicePath, const KYTSDK::Platform::ExtensionUnitGuid& unitGuid)
{
    std::lock_guard lock(m_mutex);
    const auto found = m_devices.find(devicePath);
    if (found == m_devices.end())
        return nullptr;
    ++m_opens;
    return std::make_unique<SimXuChannel>(found->second, found->second->unitsWithGuid(unitGuid));
}

}  // namespace Sim
