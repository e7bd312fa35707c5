/*
 * Answers version queries by running the console tool, with no device connection: openDevice
 * succeeds without using its argument, and getAPVersion does not depend on it.
 */
#include "channels/vx64/VX64DeviceController.h"

#include "core/LogTags.h"
#include "core/ResultCode.h"

namespace KYTSDK::Device::Controller {

VX64DeviceController::VX64DeviceController(const DeviceModelRecord& model,
                                           std::shared_ptr<const Platform::PlatformBackends> services)
    : KYTDeviceControllerBase(model)
    , m_console(LogTags::kVX64DeviceController, services)
{
}

KytResult VX64DeviceController::openDevice(const KytDevice&)
{
    return ResultCode::kSuccess;
}

KytResult VX64DeviceController::getAPVersion(KytString& version)
{
    KytString toolVersion;
    // The reader has already logged the reason, so its failure code is dropped here.
    if (m_console.getGSVersion(toolVersion) != ResultCode::kSuccess)
        toolVersion.setString("0.0.0.0");
    version.setString(toolVersion.getString());
    return ResultCode::kSuccess;
}

}  // namespace KYTSDK::Device::Controller
