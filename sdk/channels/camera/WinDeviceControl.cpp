/*
 * Translates camera settings into the platform's camera properties and runs the requests on a
 * session opened by device path. A setting first goes through mappingOf, which yields the property
 * and whether it has a mode; the session then does the reading or writing. Without a session, or
 * with an unmapped setting, value, range and mode requests answer kNotSupported instead of
 * reporting a closed device. The session exists from a successful openDevice until close.
 */
#include "channels/camera/WinDeviceControl.h"

#include "core/LogSite.h"
#include "core/LogTags.h"
#include "core/ResultCode.h"
#include "core/TextUtilities.h"
#include "kytsdk/KytDevice.h"

namespace KYTSDK::Device::Controller {

namespace {

constexpr const char* kTag = LogTags::kWinDeviceControl;

using Platform::CameraProperty;

// One row of the table that ties a setting to the property the platform knows it by.
struct SettingMapping {
    KytDeviceSetting setting;
    CameraProperty property;
    // Only these settings have an automatic/manual flag of their own on the device.
    bool hasMode;
};

// Indexed by the setting's value.
constexpr SettingMapping kSettingMap[] = {
    {KYT_DEVICE_SETTING_BRIGHTNESS, CameraProperty::Brightness, false},
    {KYT_DEVICE_SETTING_CONTRAST, CameraProperty::Contrast, false},
    {KYT_DEVICE_SETTING_SATURATION, CameraProperty::Saturation, false},
    {KYT_DEVICE_SETTING_HUE, CameraProperty::Hue, true},
    {KYT_DEVICE_SETTING_GAMMA, CameraProperty::Gamma, false},
    {KYT_DEVICE_SETTING_SHARPNESS, CameraProperty::Sharpness, false},
    {KYT_DEVICE_SETTING_WHITE_BALANCE, CameraProperty::WhiteBalance, true},
    {KYT_DEVICE_SETTING_GAIN, CameraProperty::Gain, false},
    {KYT_DEVICE_SETTING_POWER_LINE_FREQUENCY, CameraProperty::PowerLineFrequency, false},
    {KYT_DEVICE_SETTING_BACKLIGHT_COMPENSATION, CameraProperty::BacklightCompensation, false},
    {KYT_DEVICE_SETTING_EXPOSURE, CameraProperty::Exposure, true},
    {KYT_DEVICE_SETTING_FOCUS, CameraProperty::Focus, true},
    {KYT_DEVICE_SETTING_LOW_LIGHT_COMPENSATION, CameraProperty::ExposurePriority, false},
    {KYT_DEVICE_SETTING_ZOOM, CameraProperty::Zoom, false},
    {KYT_DEVICE_SETTING_PAN, CameraProperty::Pan, false},
    {KYT_DEVICE_SETTING_TILT, CameraProperty::Tilt, false},
};

const SettingMapping* mappingOf(KytDeviceSetting setting)
{
    // The value is used directly as the row number and the row's own setting field is not
    // compared, so rows must stay in value order: 3 picks the fourth row, hue. Signed arithmetic
    // lets a negative value be caught by the same test.
    const auto index = static_cast<std::int32_t>(setting);
    if (index < 0 || index >= static_cast<std::int32_t>(std::size(kSettingMap)))
        return nullptr;
    return &kSettingMap[index];
}

// Drivers that report no capability at all are treated as automatic only.
std::int32_t capabilityFlags(std::int32_t reported)
{
    // Compares whole values rather than single bits, so a report carrying any further bit also
    // ends up as automatic only.
    if (reported == (CONTROL_FLAG_AUTO | CONTROL_FLAG_MANUAL) || reported == CONTROL_FLAG_MANUAL)
        return reported;
    return CONTROL_FLAG_AUTO;
}

}  // namespace

WinDeviceControl::WinDeviceControl(Platform::CameraControls& cameraControls)
    : m_cameraControls(cameraControls)
{
}

KytResult WinDeviceControl::openDevice(const KytDevice& device)
{
    // A failed open leaves the session empty, which the later requests test before using it.
    m_session = m_cameraControls.open(device.path.getString());
    if (!m_session) {
        KYT_LOG(Log::WARNING, kTag, "Failed to get video capture filter.");
        return ResultCode::kOpenFailed;
    }
    return ResultCode::kSuccess;
}

void WinDeviceControl::close()
{
    m_session.reset();
}

KytResult WinDeviceControl::isSupported(KytDeviceSetting setting, bool& supported)
{
    std::int32_t value = 0;
    // Support is found by trying a read. A failed read becomes supported = false, while the call
    // itself succeeds even for an unknown setting or without a session.
    supported = getValue(setting, value) == ResultCode::kSuccess;
    return ResultCode::kSuccess;
}

KytResult WinDeviceControl::getRange(KytDeviceSetting setting, KytDeviceControlRange& range)
{
    const SettingMapping* mapping = mappingOf(setting);
    if (mapping == nullptr)
        return ResultCode::kNotSupported;
    Platform::CameraPropertyRange reported;
    // The session test must stay on the left, since the call on the right goes through the
    // session.
    if (!m_session || !m_session->getRange(mapping->property, reported)) {
        KYT_LOG(Log::WARNING, kTag, "Device Control [%s] is not supported.", deviceSettingToString(setting));
        return ResultCode::kNotSupported;
    }
    // Copied only after the driver has answered, so the caller's range is unchanged on failure.
    range.min = reported.min;
    range.max = reported.max;
    range.step = reported.step;
    range.defaultValue = reported.defaultValue;
    range.flags = capabilityFlags(reported.capabilities);
    return ResultCode::kSuccess;
}

KytResult WinDeviceControl::getValue(KytDeviceSetting setting, std::int32_t& value)
{
    const SettingMapping* mapping = mappingOf(setting);
    // Read into a local first; value is assigned only on success. The flags are needed for the
    // call but not passed on.
    std::int32_t current = 0;
    std::int32_t flags = 0;
    if (mapping == nullptr || !m_session || !m_session->get(mapping->property, current, flags))
        return ResultCode::kNotSupported;
    value = current;
    return ResultCode::kSuccess;
}

// A written value always goes with the manual flag, so it also turns an automatic control manual.
KytResult WinDeviceControl::setValue(KytDeviceSetting setting, std::int32_t value)
{
    const SettingMapping* mapping = mappingOf(setting);
    if (mapping == nullptr || !m_session || !m_session->set(mapping->property, value, CONTROL_FLAG_MANUAL))
        return ResultCode::kNotSupported;
    return ResultCode::kSuccess;
}

KytResult WinDeviceControl::getControlMode(KytDeviceSetting setting, ControlFlag& mode)
{
    const SettingMapping* mapping = mappingOf(setting);
    if (mapping == nullptr)
        return ResultCode::kNotSupported;
    // Refused before any device access. DeviceControllerImpl answers such settings itself, so this
    // matters to callers that use the channel directly.
    if (!mapping->hasMode) {
        KYT_LOG(Log::WARNING, kTag, "Device Control [%s] is not supported.", deviceSettingToString(setting));
        return ResultCode::kNotSupported;
    }
    std::int32_t value = 0;
    std::int32_t flags = 0;
    if (!m_session || !m_session->get(mapping->property, value, flags))
        return ResultCode::kNotSupported;
    // The device must name exactly one mode. Neither flag, or both together, is refused, so the
    // cast below yields one of these two enumerators.
    if (flags != CONTROL_FLAG_AUTO && flags != CONTROL_FLAG_MANUAL)
        return ResultCode::kNotSupported;
    mode = static_cast<ControlFlag>(flags);
    return ResultCode::kSuccess;
}

// The device takes a mode only together with a value: the current one is written back.
KytResult WinDeviceControl::setControlMode(KytDeviceSetting setting, ControlFlag mode)
{
    const SettingMapping* mapping = mappingOf(setting);
    if (mapping == nullptr)
        return ResultCode::kNotSupported;
    if (!mapping->hasMode) {
        KYT_LOG(Log::WARNING, kTag, "Device Control [%s] is not supported.", deviceSettingToString(setting));
        return ResultCode::kNotSupported;
    }
    // Anything other than automatic is written as manual.
    const std::int32_t newFlags = mode == CONTROL_FLAG_AUTO ? CONTROL_FLAG_AUTO : CONTROL_FLAG_MANUAL;
    std::int32_t value = 0;
    std::int32_t flags = 0;
    // The read has to succeed before the write, otherwise the initial 0 would be written as the
    // setting's value. With a current value of 40 and manual requested, the device is sent 40 with
    // the manual flag.
    if (!m_session || !m_session->get(mapping->property, value, flags)
        || !m_session->set(mapping->property, value, newFlags))
        return ResultCode::kNotSupported;
    return ResultCode::kSuccess;
}

}  // namespace KYTSDK::Device::Controller
