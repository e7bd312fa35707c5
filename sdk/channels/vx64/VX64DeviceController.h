#pragma once

#include "channels/KYTDeviceControllerBase.h"
#include "channels/vx64/ConsoleVersionReader.h"

namespace KYTSDK::Device::Controller {

// VX64: no device channel of its own; its firmware version comes from the console tool.
class VX64DeviceController final : public KYTDeviceControllerBase {
public:
    VX64DeviceController(const DeviceModelRecord& model,
                         std::shared_ptr<const Platform::PlatformBackends> services = Platform::PlatformBackends::current());

    KytResult openDevice(const KytDevice& device) override;
    // Always 0: "0.0.0.0" when the tool gives no version.
    KytResult getAPVersion(KytString& version) override;

private:
    ConsoleVersionReader m_console;
};

}  // namespace KYTSDK::Device::Controller
