/*
 * Keeps one simulated unit: an identity fixed at construction, and a JSON state and latency that
 * change behind one mutex. Readers get copies, writers hand updateState a function, and each
 * finished update raises the revision. Re-enumeration builds a second object from the present
 * values and leaves the first as it is.
 */
#include "BenchDevice.h"

#include "DeviceDescription.h"

namespace Sim {

namespace {

// The description's own ids win; without them the model's first id set applies, and with neither
// the list is empty.
std::vector<std::uint16_t> productIdsOf(const DeviceDescription& spec)
{
    if (!spec.usbProductIds.empty() || spec.model.usbProductIdSets.empty())
        return spec.usbProductIds;
    return spec.model.usbProductIdSets.front();
}

}  // namespace

BenchDevice::BenchDevice(const DeviceDescription& spec, nlohmann::json state, std::string pciAddress)
    : m_model(spec.model)
    , m_serial(spec.serial)
    , m_displayName(spec.displayName.empty() ? spec.model.displayName : spec.displayName)
    , m_usbProductIds(productIdsOf(spec))
    , m_releaseNumber(spec.releaseNumber)
    , m_pciAddress(std::move(pciAddress))
    , m_state(std::move(state))
    , m_latency(spec.latency)
{
}

nlohmann::json BenchDevice::state() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_state;
}

// change runs with the non-recursive m_mutex held, so it must not call state(), revision() or
// latency() on this device.
void BenchDevice::updateState(const std::function<void(nlohmann::json& state)>& change)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    change(m_state);
    ++m_revision;
}

std::uint64_t BenchDevice::revision() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_revision;
}

BenchDevice::Duration BenchDevice::latency() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_latency;
}

void BenchDevice::setLatency(Duration latency)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_latency = latency;
}

std::shared_ptr<BenchDevice> BenchDevice::reenumerated() const
{
    DeviceDescription spec;
    spec.model = m_model;
    spec.serial = m_serial;
    spec.usbProductIds = m_usbProductIds;
    spec.displayName = m_displayName;
    spec.releaseNumber = m_releaseNumber;
    std::lock_guard<std::mutex> lock(m_mutex);
    // The new object counts its revisions from 0 again, so revisions of the two objects cannot be
    // compared.
    auto device = std::make_shared<BenchDevice>(spec, m_state, m_pciAddress);
    device->m_latency = m_latency;
    return device;
}

}  // namespace Sim
