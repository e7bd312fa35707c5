#include "channels/vx64/VX64DeviceController.h"

#include "channels/ResultCode.h"
#include "core/LogTags.h"

namespace KYTSDK::Device::Controller {

VX64DeviceController::VX64DeviceController(const DeviceModelRecord& model,
                                           std::shared_ptr<const Platform::PlatformBackends> services)
    : KYTDeviceControllerBase(model)
    , m_console(LogTags::VX64DeviceController, services)
{
}

KytResult VX64DeviceController::openDevice(const KytDevice&)
{
    return ResultCode::Success;
}

KytResult VX64DeviceController::getAPVersion(KytString& version)
{
    KytString toolVersion;
    if (m_console.getGSVersion(toolVersion) != ResultCode::Success)
        toolVersion.setString("0.0.0.0");
    version.setString(toolVersion.getString());
    return ResultCode::Success;
}

}  // namespace KYTSDK::Device::Controller
