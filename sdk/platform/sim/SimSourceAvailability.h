#pragma once

#include "platform/SourceAvailability.h"

#include <memory>

namespace Sim {
class Bench;
class BenchDevice;
}

namespace KYTSDK::Platform {

// Availability answered by the bench: each check and trial pipeline is one call to the device
// behind the path (sim/protocols/AvailabilityProtocol.h). A pipeline that never starts waits
// out its time-out on the bench's clock.
class SimSourceAvailability final : public SourceAvailability {
public:
    explicit SimSourceAvailability(std::shared_ptr<Sim::Bench> bench);

    std::optional<std::int32_t> readProperty(std::string_view factory, std::string_view property,
                                             const std::string& devicePath) override;
    bool tryPipeline(std::string_view description, const std::string& devicePath, Clock::Duration timeout) override;

private:
    std::shared_ptr<Sim::BenchDevice> deviceAt(const std::string& devicePath) const;

    std::shared_ptr<Sim::Bench> m_bench;
};

}  // namespace KYTSDK::Platform
