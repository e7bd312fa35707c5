/*
 * Offers the HID interfaces of a shared bench for listing and opening, either by an interface's
 * own path or by the path of the device it belongs to.
 */
#pragma once

#include "platform/HidTransport.h"

#include <memory>

namespace Sim {
// Declarations are enough because this header names both classes only inside shared_ptr, so it
// needs neither definition.
class Bench;
class BenchDevice;
}

namespace KYTSDK::Platform {

// The HID interfaces of the bench's virtual devices; every transfer is one Bench::call.
class SimHidTransport final : public HidTransport {
public:
    explicit SimHidTransport(std::shared_ptr<Sim::Bench> bench);

    std::vector<HidDeviceInfo> enumerate(std::uint16_t vendorId, std::uint16_t productId) override;
    std::unique_ptr<HidDevice> openPath(const std::string& path) override;
    std::unique_ptr<HidDevice> openForDevice(const std::string& devicePath, std::uint16_t vendorId,
                                             std::uint16_t productId) override;
    std::vector<HidDeviceInfo> enumerateForDevice(const std::string& devicePath, std::uint16_t vendorId,
                                                  std::uint16_t productId) override;

private:
    std::unique_ptr<HidDevice> open(const std::shared_ptr<Sim::BenchDevice>& device, const std::string& path);

    // Shared ownership keeps the bench alive at least as long as the transport.
    const std::shared_ptr<Sim::Bench> m_bench;
};

}  // namespace KYTSDK::Platform
