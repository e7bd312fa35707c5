/*
 * Forwards the public controller calls to a DeviceControllerImpl and adds logging around them. The
 * calls that take a setting go through traced, which logs the setting's name, runs the operation
 * and logs a failure, then returns the result unchanged. Open and close work without a setting and
 * so bypass it. The object owns its implementation from construction to destruction.
 */
#include "kytsdk/KytDeviceController.h"

#include "channels/camera/DeviceControllerImpl.h"
#include "core/LogScope.h"
#include "core/LogSite.h"
#include "core/LogTags.h"
#include "core/ResultCode.h"
#include "core/TextUtilities.h"
#include "platform/PlatformBackends.h"

namespace KYTSDK::Device::Controller {

namespace {

constexpr const char* kTag = LogTags::kKytDeviceController;

// Logs the setting an operation works on and, when it fails, its failure text.
template <typename Operation>
KytResult traced(const char* function, KytDeviceSetting setting, const char* failureText, Operation operation)
{
    // Looked up once, since both messages use it.
    const char* settingText = deviceSettingToString(setting);
    // logMessage is called directly with the caller's function name; __func__ in here would name
    // this helper instead.
    if (logEnabled(Log::INFO))
        logMessage(Log::INFO, kTag, function, __LINE__, "Device Setting: %s", settingText);
    const KytResult result = operation();
    // Covers every code but success, so a closed device or an unsupported setting is logged as an
    // error here, unlike in open.
    if (result != ResultCode::kSuccess && logEnabled(Log::ERROR))
        logMessage(Log::ERROR, kTag, function, __LINE__, "%s [%s].", failureText, settingText);
    return result;
}

}  // namespace

// The backend current at this moment is handed over and kept; the implementation does not ask for
// it again when it opens.
KytDeviceController::KytDeviceController(const KytVideoSourceDevice& device)
    : m_impl(new DeviceControllerImpl(device, Platform::PlatformBackends::current()->cameraControls()))
{
}

KytDeviceController::KytDeviceController(const char* devicePath)
    : m_impl(new DeviceControllerImpl(devicePath, Platform::PlatformBackends::current()->cameraControls()))
{
}

KytDeviceController::~KytDeviceController()
{
    // Runs the implementation's destructor, which closes a device that is still open.
    delete m_impl;
}

KytResult KytDeviceController::open()
{
    KYT_LOG_SCOPE(kTag);
    const KytResult result = m_impl->open();
    // An unknown model is an answer, not a failure: the application asks every camera.
    if (result != ResultCode::kSuccess && result != ResultCode::kNotSupported)
        KYT_LOG(Log::ERROR, kTag, "Failed to open device");
    return result;
}

void KytDeviceController::close()
{
    KYT_LOG_SCOPE(kTag);
    m_impl->close();
}

KytResult KytDeviceController::getValue(KytDeviceSetting setting, int& value)
{
    KYT_LOG_SCOPE(kTag);
    // The lambda captures by reference, which works because traced runs it before returning and
    // does not store it.
    return traced(__func__, setting, "Failed to get setting value", [&] { return m_impl->getValue(setting, value); });
}

KytResult KytDeviceController::setValue(KytDeviceSetting setting, int value)
{
    KYT_LOG_SCOPE(kTag);
    return traced(__func__, setting, "Failed to set setting value", [&] { return m_impl->setValue(setting, value); });
}

KytResult KytDeviceController::getRange(KytDeviceSetting setting, KytDeviceControlRange& range)
{
    KYT_LOG_SCOPE(kTag);
    return traced(__func__, setting, "Failed to get setting range", [&] { return m_impl->getRange(setting, range); });
}

KytResult KytDeviceController::isSupported(KytDeviceSetting setting, bool& supported)
{
    // Success means only that the question was answered; the answer itself is in supported.
    KYT_LOG_SCOPE(kTag);
    return traced(__func__, setting, "Failed to check device setting",
                  [&] { return m_impl->isSupported(setting, supported); });
}

KytResult KytDeviceController::getControlMode(KytDeviceSetting setting, ControlFlag& mode)
{
    KYT_LOG_SCOPE(kTag);
    return traced(__func__, setting, "Failed to get control mode",
                  [&] { return m_impl->getControlMode(setting, mode); });
}

KytResult KytDeviceController::setControlMode(KytDeviceSetting setting, ControlFlag mode)
{
    KYT_LOG_SCOPE(kTag);
    return traced(__func__, setting, "Failed to set control mode",
                  [&] { return m_impl->setControlMode(setting, mode); });
}

}  // namespace KYTSDK::Device::Controller
