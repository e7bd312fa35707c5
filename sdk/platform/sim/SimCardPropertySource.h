#pragma once

#include "platform/CardProperties.h"

#include <memory>

namespace Sim {
class Bench;
}

namespace KYTSDK::Platform {

// Finds the bench's PCIe cards by the device path the bench gives each of them.
class SimCardPropertySource final : public CardPropertySource {
public:
    // The bench is kept alive while cards opened from it are.
    explicit SimCardPropertySource(std::shared_ptr<Sim::Bench> bench);

    std::unique_ptr<CardProperties> open(const std::string& devicePath) override;

private:
    std::shared_ptr<Sim::Bench> m_bench;
};

}  // namespace KYTSDK::Platform
