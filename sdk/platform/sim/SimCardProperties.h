#pragma once

#include "platform/CardProperties.h"

#include <memory>

namespace Sim {
class Bench;
class BenchDevice;
}

namespace KYTSDK::Platform {

// One simulated card's property sets: every call goes through the bench to the card's
// protocol side; any answer but Ok counts as a refusal by the driver.
class SimCardProperties final : public CardProperties {
public:
    SimCardProperties(std::shared_ptr<Sim::Bench> bench, std::shared_ptr<Sim::BenchDevice> card);

    bool querySupported(const Guid& set, std::uint32_t id, std::uint32_t& support) override;
    bool get(const Guid& set, std::uint32_t id, const std::uint8_t* instance, std::size_t instanceSize,
             std::uint8_t* value, std::size_t valueSize, std::size_t& returned) override;
    bool set(const Guid& set, std::uint32_t id, const std::uint8_t* instance, std::size_t instanceSize,
             const std::uint8_t* value, std::size_t valueSize) override;

private:
    std::shared_ptr<Sim::Bench> m_bench;
    std::shared_ptr<Sim::BenchDevice> m_card;
};

}  // namespace KYTSDK::Platform
