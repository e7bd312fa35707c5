#pragma once

#include "sim/Bytes.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Sim {
class Bench;
class BenchDevice;
}

namespace KYTSDK::Platform {

// The control pipe of one bench device's video function: every request goes through the
// bench, so its faults, latency, call log and unplugging apply.
class UvcControlPipe {
public:
    // productId: the USB function whose pipe this is, on a device that presents several (the
    // VX92's outputs); 0 for the device as a whole.
    UvcControlPipe(std::shared_ptr<Sim::Bench> bench, std::shared_ptr<Sim::BenchDevice> device,
                   std::uint16_t productId = 0);

    // The reply; nullopt when the device refused, stalled, stopped answering or is gone.
    std::optional<Sim::Bytes> transfer(const char* callKind, const Sim::Bytes& request) const;

private:
    const std::shared_ptr<Sim::Bench> m_bench;
    const std::shared_ptr<Sim::BenchDevice> m_device;
    const std::uint16_t m_productId;
};

}  // namespace KYTSDK::Platform
