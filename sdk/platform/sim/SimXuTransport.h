#pragma once

#include "platform/XuTransport.h"

namespace Sim {
class Bench;
}

namespace KYTSDK::Platform {

// Extension units of the bench's devices, found by the paths the bench gives their video.
class SimXuTransport final : public XuTransport {
public:
    explicit SimXuTransport(std::shared_ptr<Sim::Bench> bench);

    std::unique_ptr<XuChannel> open(const std::string& devicePath, const ExtensionUnitGuid& unitGuid) override;

private:
    const std::shared_ptr<Sim::Bench> m_bench;
};

}  // namespace KYTSDK::Platform
