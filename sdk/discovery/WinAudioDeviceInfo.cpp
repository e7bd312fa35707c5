/*
 * Derives Windows-style instance ids from the interface path of an audio endpoint's sound device.
 * Both lookups ask the endpoint directory for the endpoint whose id contains the key, split its
 * path with fieldsOf and join the fields again with backslashes. The parent lookup also drops the
 * interface part of the hardware id and accepts USB devices alone.
 */
#include "discovery/WinAudioDeviceInfo.h"

#include "core/TextUtilities.h"
#include "shared/DevicePath.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

namespace KYTSDK {

namespace {

constexpr char kPathPrefix[] = "\\\\?\\";
constexpr char kUsbParentPrefix[] = "USB\\VID";

std::string upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char character) { return static_cast<char>(std::toupper(character)); });
    return text;
}

// "\\?\usb#vid_d7e3&pid_b10c&mi_01#INSTANCE#{GUID}\global" gives the bus ("USB"), the
// hardware id ("VID_D7E3&PID_B10C&MI_01") and the instance.
struct InterfacePathFields {
    std::string bus;
    std::string hardwareId;
    std::string instance;
};

// The path needs the leading prefix and at least four fields separated by "#", otherwise there is
// no result. Bus and hardware id become upper case, while the instance keeps its case because it
// may be a serial.
std::optional<InterfacePathFields> fieldsOf(const std::string& path)
{
    if (path.rfind(kPathPrefix, 0) != 0)
        return std::nullopt;
    // The prefix is four characters long, so splitting starts at the bus name.
    const auto fields = splitString(path.substr(4), "#");
    if (fields.size() < 4)
        return std::nullopt;
    return InterfacePathFields{upper(fields[0]), upper(fields[1]), fields[2]};
}

// The USB device above an interface drops the interface's "&MI_xx".
std::string parentHardwareIdOf(const std::string& hardwareId)
{
    const auto interfacePart = hardwareId.find("&MI_");
    return interfacePart == std::string::npos ? hardwareId : hardwareId.substr(0, interfacePart);
}

}  // namespace

WinAudioDeviceInfo::WinAudioDeviceInfo(const AudioEndpointDirectory& endpoints)
    : m_endpoints(endpoints)
{
}

bool WinAudioDeviceInfo::getInstanceId(const std::string& key, std::string& instanceId) const
{
    const auto endpoint = m_endpoints.findContaining(key, true);
    const auto fields = endpoint ? fieldsOf(endpoint->second) : std::nullopt;
    if (!fields)
        return false;
    instanceId += fields->bus + "\\" + fields->hardwareId + "\\" + fields->instance;
    return true;
}

bool WinAudioDeviceInfo::getParentUniqueId(const std::string& key, std::string& uniqueId, std::string& path) const
{
    const auto endpoint = m_endpoints.findContaining(key, false);
    if (!endpoint)
        return false;
    const std::string& interfacePath = endpoint->second;
    // Written before the checks below, so a caller gets the path even when the result is false
    // because the parent is not a USB device.
    path = Platform::withoutLastField(interfacePath);
    const auto fields = fieldsOf(interfacePath);
    if (!fields)
        return false;
    const std::string parentId = fields->bus + "\\" + parentHardwareIdOf(fields->hardwareId) + "\\" + fields->instance;
    // "USB\VID_D7E3&PID_B10C\INSTANCE" gives three pieces and the last is the unique id. An
    // instance that itself holds a backslash gives more pieces and is refused.
    const auto pieces = splitString(parentId, "\\");
    if (parentId.rfind(kUsbParentPrefix, 0) != 0 || pieces.size() != 3)
        return false;
    uniqueId = pieces[2];
    return true;
}

}  // namespace KYTSDK
