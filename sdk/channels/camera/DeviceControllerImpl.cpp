/*
 * Decides which camera requests reach the device and which are answered from the model table or
 * fixed rules. A controller starts from a device record or from a path whose ids are turned into
 * such a record. Opening looks the model up first and only then creates the channel, whose
 * presence is the open state that isOpen checks. The per-setting calls then apply their rules
 * before forwarding to that channel. Closing drops the channel but keeps the record and the model,
 * so the controller can be opened again.
 */
#include "channels/camera/DeviceControllerImpl.h"

#include "channels/camera/WinDeviceControl.h"
#include "core/Base64.h"
#include "core/DeviceId.h"
#include "core/DeviceModelTable.h"
#include "core/LogSite.h"
#include "core/LogTags.h"
#include "core/ResultCode.h"
#include "core/TextUtilities.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace KYTSDK::Device::Controller {

namespace {

constexpr const char* kTag = LogTags::kDeviceControllerImpl;

// The image controls a camera without them (VX62) lacks, although its driver answers for them.
constexpr KytDeviceSetting kImageControls[] = {
    KYT_DEVICE_SETTING_WHITE_BALANCE, KYT_DEVICE_SETTING_EXPOSURE, KYT_DEVICE_SETTING_FOCUS,
    KYT_DEVICE_SETTING_LOW_LIGHT_COMPENSATION};

// The settings whose automatic/manual flag lives on the device; the others are manual only.
constexpr KytDeviceSetting kSettingsWithMode[] = {
    KYT_DEVICE_SETTING_HUE, KYT_DEVICE_SETTING_WHITE_BALANCE, KYT_DEVICE_SETTING_EXPOSURE,
    KYT_DEVICE_SETTING_FOCUS};

// Low light compensation is a plain on/off switch, whatever the device reports.
const KytDeviceControlRange kLowLightCompensationRange = {0, 1, 1, 0, CONTROL_FLAG_MANUAL};

template <std::size_t Count>
bool contains(const KytDeviceSetting (&settings)[Count], KytDeviceSetting setting)
{
    return std::find(std::begin(settings), std::end(settings), setting) != std::end(settings);
}

bool isKnownSetting(KytDeviceSetting setting)
{
    // Relies on brightness being the lowest and tilt the highest setting value, with no gaps in
    // between.
    return setting >= KYT_DEVICE_SETTING_BRIGHTNESS && setting <= KYT_DEVICE_SETTING_TILT;
}

// The hexadecimal digits right after marker, up to the first other character.
std::uint32_t hexAfter(std::string_view text, std::size_t markerEnd)
{
    // Stays 0 when no hexadecimal digit follows the marker.
    std::uint32_t value = 0;
    for (std::size_t index = markerEnd; index < text.size() && std::isxdigit(static_cast<unsigned char>(text[index]));
         ++index) {
        const char digit = static_cast<char>(std::tolower(static_cast<unsigned char>(text[index])));
        // Each digit shifts the earlier ones up by four bits: "1a2b&" gives 1, 26, 418 and then
        // 6699 (0x1a2b), and the '&' ends the loop. Digits sort below letters, so one comparison
        // with '9' tells them apart.
        value = value * 16 + static_cast<std::uint32_t>(digit <= '9' ? digit - '0' : digit - 'a' + 10);
    }
    return value;
}

// The bus a path names and its two ids: vid and pid for USB, ven and dev for PCI.
struct PathIds {
    KytTransportType transport;
    std::uint32_t first;
    std::uint32_t second;
};

// Markers are matched case-sensitively, as the lower-case paths discovery reports carry them.
std::optional<PathIds> idsOfPath(std::string_view path)
{
    struct Rule {
        const char* bus;
        const char* firstMarker;
        const char* secondMarker;
        KytTransportType transport;
    };
    const Rule rules[] = {{"usb#", "vid_", "pid_", KYT_TRANSPORT_TYPE_USB},
                          {"pci#", "ven_", "dev_", KYT_TRANSPORT_TYPE_PCI}};
    for (const Rule& rule : rules) {
        // The first bus found settles the outcome. A path with "usb#" but without both USB markers
        // gives no ids, and the PCI rule is not tried after it.
        if (path.find(rule.bus) == std::string_view::npos)
            continue;
        const std::size_t first = path.find(rule.firstMarker);
        const std::size_t second = path.find(rule.secondMarker);
        if (first == std::string_view::npos || second == std::string_view::npos)
            return std::nullopt;
        // Parsing starts past the marker text, so the marker's own letters, such as the 'd' in
        // "vid_", are not read as digits.
        return PathIds{rule.transport, hexAfter(path, first + std::strlen(rule.firstMarker)),
                       hexAfter(path, second + std::strlen(rule.secondMarker))};
    }
    return std::nullopt;
}

}  // namespace

DeviceControllerImpl::DeviceControllerImpl(const KytVideoSourceDevice& device,
                                           std::shared_ptr<Platform::CameraControls> cameraControls)
    : m_device(device)
    , m_cameraControls(std::move(cameraControls))
{
}

DeviceControllerImpl::DeviceControllerImpl(const char* devicePath,
                                           std::shared_ptr<Platform::CameraControls> cameraControls)
    : m_cameraControls(std::move(cameraControls))
{
    // The null test has to come first, because building a string_view from a null pointer is
    // undefined.
    const auto ids = devicePath == nullptr ? std::nullopt : idsOfPath(devicePath);
    if (!ids)
        return;
    m_device.transport = ids->transport;
    // Builds the id as Base64 over the two ids in decimal joined by a dash, so that findModel can
    // parse it like the id of a supplied record. Ids 0x1a2b and 0x0001 become "6699-1" before
    // encoding.
    m_device.id.setString(base64Encode(std::to_string(ids->first) + "-" + std::to_string(ids->second)).c_str());
    m_device.path.setString(devicePath);
}

DeviceControllerImpl::~DeviceControllerImpl()
{
    close();
}

KytResult DeviceControllerImpl::open()
{
    // Opening an open controller succeeds at once and leaves the model and the channel as they
    // are.
    if (m_control)
        return ResultCode::kSuccess;
    // The lookup fills a local record, so a failed one leaves m_model with its earlier contents.
    DeviceModelRecord model;
    const KytResult found = findModel(model);
    if (found != ResultCode::kSuccess)
        return found;
    m_model = model;
    // The channel keeps a reference to the backend, not a share of it. m_cameraControls is
    // declared before m_control and is therefore destroyed after it, which keeps that reference
    // valid for the channel's whole life.
    m_control = std::make_unique<WinDeviceControl>(*m_cameraControls);
    const KytResult opened = m_control->openDevice(m_device);
    // A channel that failed to open must not stay in m_control, or isOpen would report an open
    // device and the next open would return success without trying again.
    if (opened != ResultCode::kSuccess)
        close();
    return opened;
}

void DeviceControllerImpl::close()
{
    // Makes a repeated close harmless, including the one the destructor makes after an explicit
    // close or a failed open.
    if (!m_control)
        return;
    m_control->close();
    m_control.reset();
}

KytResult DeviceControllerImpl::getValue(KytDeviceSetting setting, int& value)
{
    if (!isOpen(__func__))
        return ResultCode::kNotOpen;
    return m_control->getValue(setting, value);
}

KytResult DeviceControllerImpl::setValue(KytDeviceSetting setting, int value)
{
    if (!isOpen(__func__))
        return ResultCode::kNotOpen;
    return m_control->setValue(setting, value);
}

KytResult DeviceControllerImpl::getRange(KytDeviceSetting setting, KytDeviceControlRange& range)
{
    // Answered before the open check, so this one range is available on a closed controller too;
    // other settings need the channel.
    if (setting == KYT_DEVICE_SETTING_LOW_LIGHT_COMPENSATION) {
        range = kLowLightCompensationRange;
        return ResultCode::kSuccess;
    }
    if (!isOpen(__func__))
        return ResultCode::kNotOpen;
    return m_control->getRange(setting, range);
}

KytResult DeviceControllerImpl::isSupported(KytDeviceSetting setting, bool& supported)
{
    if (!isOpen(__func__))
        return ResultCode::kNotOpen;
    // The model's rule overrides the driver. With kNone no setting is supported; with
    // kWithoutImageControls the four image controls are refused and the rest are still probed on
    // the device. A refusal is a successful call with supported set to false.
    if (m_model.cameraSettings == CameraSettings::kNone
        || (m_model.cameraSettings == CameraSettings::kWithoutImageControls && contains(kImageControls, setting))) {
        supported = false;
        return ResultCode::kSuccess;
    }
    return m_control->isSupported(setting, supported);
}

KytResult DeviceControllerImpl::getControlMode(KytDeviceSetting setting, ControlFlag& mode)
{
    if (!isOpen(__func__))
        return ResultCode::kNotOpen;
    // Checked after the open state, so a closed controller answers kNotOpen even for an unknown
    // setting.
    if (!isKnownSetting(setting))
        return ResultCode::kNotSupported;
    // Only these four are forwarded, because the channel refuses a mode request for the others.
    // Brightness, for example, is reported as manual without asking the device.
    if (contains(kSettingsWithMode, setting))
        return m_control->getControlMode(setting, mode);
    mode = CONTROL_FLAG_MANUAL;
    return ResultCode::kSuccess;
}

KytResult DeviceControllerImpl::setControlMode(KytDeviceSetting setting, ControlFlag mode)
{
    if (!isOpen(__func__))
        return ResultCode::kNotOpen;
    if (!isKnownSetting(setting)) {
        KYT_LOG(Log::WARNING, kTag, "Device Setting [%s] is not supported.", deviceSettingToString(setting));
        return ResultCode::kNotSupported;
    }
    if (contains(kSettingsWithMode, setting))
        return m_control->setControlMode(setting, mode);
    // A manual-only setting is already in the requested mode, so success is returned without any
    // device access.
    if (mode == CONTROL_FLAG_MANUAL)
        return ResultCode::kSuccess;
    KYT_LOG(Log::WARNING, kTag, "Manual only.");
    return ResultCode::kFailed;
}

const KytVideoSourceDevice& DeviceControllerImpl::device() const
{
    return m_device;
}

const DeviceModelRecord& DeviceControllerImpl::model() const
{
    return m_model;
}

KytResult DeviceControllerImpl::findModel(DeviceModelRecord& model) const
{
    const std::string id = m_device.id.getString();
    std::uint32_t vendorId = 0;
    std::uint32_t deviceId = 0;
    // The transport decides how the id text is read: two numbers for USB and Thunderbolt, three
    // with the subsystem for PCI. A parse failure is passed on as it is, and open returns it to
    // its caller.
    switch (m_device.transport) {
    case KYT_TRANSPORT_TYPE_USB:
    case KYT_TRANSPORT_TYPE_THUNDERBOLT: {
        // The table holds USB and PCI rows only, so a Thunderbolt device finds no row.
        const KytResult parsed = parseVIDAndPIDFromId(id, vendorId, deviceId);
        if (parsed != ResultCode::kSuccess)
            return parsed;
        return findDeviceModelByUSB(m_device.transport, vendorId, deviceId, model);
    }
    case KYT_TRANSPORT_TYPE_PCI: {
        std::uint32_t subsystemId = 0;
        const KytResult parsed = parseVenAndDevAndSubsysFromId(id, vendorId, deviceId, subsystemId);
        if (parsed != ResultCode::kSuccess)
            return parsed;
        return findDeviceModelByPCI(KYT_TRANSPORT_TYPE_PCI, vendorId, deviceId, subsystemId, model);
    }
    default:
        return ResultCode::kNotSupported;
    }
}

// The function name is the caller's, so the warning names the operation that was refused.
bool DeviceControllerImpl::isOpen(const char* function) const
{
    // m_control is set only between a successful open and the next close, so its presence serves
    // as the open flag.
    if (m_control)
        return true;
    if (logEnabled(Log::WARNING))
        logMessage(Log::WARNING, kTag, function, __LINE__, "Device is not opened.");
    return false;
}

}  // namespace KYTSDK::Device::Controller
