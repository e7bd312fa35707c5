#pragma once

#include "platform/XuTransport.h"

namespace KYTSDK::Platform {

class PlatformServices;

// Extension units of the bench's devices, found by the paths the bench gives their video.
class SimXuTransport final : public XuTransport {
public:
    // services must carry a bench.
    explicit SimXuTransport(std::shared_ptr<const PlatformServices> services);

    std::unique_ptr<XuChannel> open(const std::string& devicePath, const ExtensionUnitGuid& unitGuid) override;

private:
    const std::shared_ptr<const PlatformServices> m_services;
};

}  // namespace KYTSDK::Platform
