#pragma once

#include "platform/XuTransport.h"

#include <memory>

namespace Sim {

class SimXuDevice;

// The SDK's side of an opened virtual device: every request goes to the device as it is.
class SimXuChannel final : public KYTSDK::Platform::XuChannel {
public:
    SimXuChannel(std::shared_ptr<SimXuDevice> device, std::vector<std::uint32_t> unitIds);

    std::vector<std::uint32_t> unitIds() const override;
    std::uint32_t queryLength(std::uint32_t unitId, std::uint32_t selector) override;
    bool getCurrent(std::uint32_t unitId, std::uint32_t selector, std::uint8_t* data,
                    std::size_t length) override;
    bool setCurrent(std::uint32_t unitId, std::uint32_t selector, const std::uint8_t* data,
                    std::size_t length) override;

private:
    const std::shared_ptr<SimXuDevice> m_device;
    const std::vector<std::uint32_t> m_unitIds;
};

}  // namespace Sim
