#pragma once

#include "platform/CardProperties.h"

#include <memory>

namespace KYTSDK::Platform {

class PlatformServices;

// Finds the bench's PCIe cards by the device path the bench gives each of them.
class SimCardPropertySource final : public CardPropertySource {
public:
    // services must carry a bench; it is kept alive while cards opened from it are.
    explicit SimCardPropertySource(std::shared_ptr<const PlatformServices> services);

    std::unique_ptr<CardProperties> open(const std::string& devicePath) override;

private:
    std::shared_ptr<const PlatformServices> m_services;
};

}  // namespace KYTSDK::Platform
