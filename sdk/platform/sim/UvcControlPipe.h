#pragma once

#include "sim/Bytes.h"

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
    UvcControlPipe(std::shared_ptr<Sim::Bench> bench, std::shared_ptr<Sim::BenchDevice> device);

    // The reply; nullopt when the device refused, stalled, stopped answering or is gone.
    std::optional<Sim::Bytes> transfer(const char* callKind, const Sim::Bytes& request) const;

private:
    const std::shared_ptr<Sim::Bench> m_bench;
    const std::shared_ptr<Sim::BenchDevice> m_device;
};

}  // namespace KYTSDK::Platform
