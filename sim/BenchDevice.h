#pragma once

#include "ModelInfo.h"

#include "shared/Clock.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Sim {

struct DeviceDescription;

// One virtual device: its model, identity and state. The state is free-form JSON
// that each family's protocol side reads and changes. Thread-safe.
class BenchDevice {
public:
    using Duration = KYTSDK::Platform::Clock::Duration;

    // state: the whole starting state, the model's defaults included. pciAddress: where a PCI
    // card sits ("0000:10:00.0"), empty for USB and name-only devices.
    BenchDevice(const DeviceDescription& spec, nlohmann::json state, std::string pciAddress = {});

    const ModelInfo& model() const { return m_model; }
    const std::string& serial() const { return m_serial; }
    const std::string& displayName() const { return m_displayName; }
    // Every USB product id the device presents; empty on PCI and name-only devices.
    const std::vector<std::uint16_t>& usbProductIds() const { return m_usbProductIds; }
    // The release number its USB devices show in sysfs ("bcdDevice"); absent: none.
    const std::optional<std::uint16_t>& releaseNumber() const { return m_releaseNumber; }
    // The PCI address a card shows in sysfs and in its device path; empty when it is no card.
    const std::string& pciAddress() const { return m_pciAddress; }

    nlohmann::json state() const;
    // Runs change on the state with the device locked, so a read-modify-write is atomic.
    void updateState(const std::function<void(nlohmann::json& state)>& change);
    // Counts the updates of the state, so that what is derived from it can be kept until the next.
    std::uint64_t revision() const;

    Duration latency() const;
    void setLatency(Duration latency);

    // The same unit as it comes back onto the bus: its identity, address, latency and state as
    // they are now, in a device object of its own, so that calls made through this one stay gone.
    std::shared_ptr<BenchDevice> reenumerated() const;

private:
    const ModelInfo m_model;
    const std::string m_serial;
    const std::string m_displayName;
    const std::vector<std::uint16_t> m_usbProductIds;
    const std::optional<std::uint16_t> m_releaseNumber;
    const std::string m_pciAddress;

    mutable std::mutex m_mutex;
    nlohmann::json m_state;
    std::uint64_t m_revision = 0;
    Duration m_latency;
};

}  // namespace Sim
