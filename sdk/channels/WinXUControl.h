#pragma once

#include "channels/XUControl.h"
#include "platform/XuTransport.h"

#include <functional>
#include <memory>
#include <vector>

namespace KYTSDK {

// The extension-unit transport of the models that have one: finds the unit whose GUID the
// model's table row names and sends every request to the first of its units that answers.
class WinXUControl final : public XUControl {
public:
    // transport: the SDK's backend (Platform::PlatformBackends::xuTransport).
    explicit WinXUControl(std::shared_ptr<Platform::XuTransport> transport);

    KytResult openDevice(const Device::KytDevice& device) override;
    void close() override;
    KytResult getXUSize(std::uint32_t selector, std::uint32_t& size) override;
    KytResult getXU(std::uint32_t selector, std::uint8_t* buffer, std::int32_t length) override;
    KytResult setXU(std::uint32_t selector, const std::uint8_t* buffer, std::int32_t length) override;

private:
    bool updateGUID(std::uint32_t vendorId, std::uint32_t productId);
    bool findExtensionNodes(std::unique_ptr<Platform::XuChannel> channel);
    // True at the first node for which the request succeeds.
    bool tryNodes(const std::function<bool(std::uint32_t node)>& request) const;

    const std::shared_ptr<Platform::XuTransport> m_transport;
    Platform::ExtensionUnitGuid m_guid{};
    std::unique_ptr<Platform::XuChannel> m_channel;
    std::vector<std::uint32_t> m_nodes;
};

}  // namespace KYTSDK
