/*
 * Answers single questions about a discovered device by choosing a source of data for its type.
 * Text properties are read from the GStreamer structure through GstHelper. Facts those properties
 * lack come from two collaborators: WinAudioDeviceInfo maps a strid or endpoint to parent and
 * instance ids, and DefaultAudioEndpoints names the current defaults. Texts that carry hardware
 * ids or a serial number go on to the parsers of DeviceIdText. The reader keeps no results between
 * calls, and a type that a method does not handle is logged and rejected.
 */
#include "discovery/DevicePropertyReader.h"

#include "core/LogSite.h"
#include "core/LogTags.h"
#include "core/TextUtilities.h"
#include "discovery/DeviceIdText.h"
#include "discovery/GstHelper.h"

namespace KYTSDK {

namespace {

using Device::KytDeviceType;

// Provider names are compared exactly, case included. Sources and sinks must report different
// ones, so the two audio names are not interchangeable.
constexpr char kMediaFoundationApi[] = "mediafoundation";
constexpr char kAudioSourceApi[] = "wasapi";
constexpr char kAudioSinkApi[] = "wasapi2";
// The escaped text is USB\VID, so an instance id that begins with USB\VID_1234 matches and one
// that begins with PCI\VEN does not.
constexpr char kUsbInstancePrefix[] = "USB\\VID";

// The caller passes its own __func__, so the log names the method that rejected the type. The line
// number is still the one in this helper.
void logUnsupportedType(const char* function, KytDeviceType type)
{
    if (logEnabled(Log::WARNING))
        logMessage(Log::WARNING, LogTags::kWinDeviceManager, function, __LINE__, "Device Type [%s] is not supported.",
                   deviceTypeToString(type));
}

// A null structure counts as a missing field, and text keeps its old value on failure.
bool readText(const GstStructure* properties, const char* name, std::string& text)
{
    return GstHelper::getStructureString(properties, name, text);
}

}  // namespace

// Both collaborators are held by reference, so they must outlive the reader.
DevicePropertyReader::DevicePropertyReader(const WinAudioDeviceInfo& audioInfo,
                                           Platform::DefaultAudioEndpoints& defaultAudio)
    : m_audioInfo(audioInfo)
    , m_defaultAudio(defaultAudio)
{
}

// Video sources pass whatever their provider is, while audio devices pass only with the one
// provider set for their direction.
bool DevicePropertyReader::isSupportedDevice(const PresentedDevice& device, KytDeviceType type) const
{
    std::string api;
    switch (type) {
    case Device::KYT_DEVICE_TYPE_VIDEO_SOURCE:
        return true;
    case Device::KYT_DEVICE_TYPE_AUDIO_SOURCE:
        // A missing device.api makes the device unsupported, and getDeviceAPI has then already
        // logged a warning.
        return getDeviceAPI(device.properties(), api) && api == kAudioSourceApi;
    case Device::KYT_DEVICE_TYPE_AUDIO_SINK:
        return getDeviceAPI(device.properties(), api) && api == kAudioSinkApi;
    default:
        logUnsupportedType(__func__, type);
        return false;
    }
}

bool DevicePropertyReader::getDeviceAPI(const GstStructure* properties, std::string& api) const
{
    if (readText(properties, "device.api", api))
        return true;
    KYT_LOG(Log::WARNING, LogTags::kWinDeviceManager, "Failed to get api.");
    return false;
}

bool DevicePropertyReader::getDevicePath(const PresentedDevice& device, KytDeviceType type, std::string& path) const
{
    switch (type) {
    case Device::KYT_DEVICE_TYPE_VIDEO_SOURCE: {
        std::string api;
        // The && binds tighter than the ?:, so device.path is read only when the provider is
        // present and is mediafoundation. Any other or missing provider uses the path from the
        // device's element. A mediafoundation device without device.path fails, with no second try
        // through the element.
        const bool found = readText(device.properties(), "device.api", api) && api == kMediaFoundationApi
                               ? readText(device.properties(), "device.path", path)
                               : getVideoDevicePath(device, path);
        if (!found)
            KYT_LOG(Log::WARNING, LogTags::kWinDeviceManager, "Failed to get video device path.");
        return found;
    }
    case Device::KYT_DEVICE_TYPE_AUDIO_SOURCE:
        // The helper logs which property was missing and this method adds the general message, so
        // one failure gives two warnings.
        if (getAudioDevicePath(device.properties(), path))
            return true;
        KYT_LOG(Log::WARNING, LogTags::kWinDeviceManager, "Failed to get audio device path.");
        return false;
    case Device::KYT_DEVICE_TYPE_AUDIO_SINK:
        if (getAudioSinkDevicePath(device.properties(), path))
            return true;
        KYT_LOG(Log::WARNING, LogTags::kWinDeviceManager, "Failed to get audio sink device path.");
        return false;
    default:
        logUnsupportedType(__func__, type);
        return false;
    }
}

bool DevicePropertyReader::getVideoDevicePath(const PresentedDevice& device, std::string& path) const
{
    // An empty element path is treated like an absent one, so success here means a path with text
    // in it.
    if (!device.elementDevicePath() || device.elementDevicePath()->empty())
        return false;
    path = *device.elementDevicePath();
    return true;
}

bool DevicePropertyReader::getAudioDevicePath(const GstStructure* properties, std::string& path) const
{
    std::string guid;
    std::string strid;
    if (!readText(properties, "device.guid", guid)) {
        KYT_LOG(Log::WARNING, LogTags::kWinDeviceManager, "Failed to get guid.");
        return false;
    }
    if (!readText(properties, "device.strid", strid)) {
        KYT_LOG(Log::WARNING, LogTags::kWinDeviceManager, "Failed to get strid.");
        return false;
    }
    // Both parts are required, and path is written only after both reads succeed. A guid of "G"
    // and a strid of "S" give "G&&S".
    path = guid + "&&" + strid;
    return true;
}

bool DevicePropertyReader::getAudioSinkDevicePath(const GstStructure* properties, std::string& path) const
{
    if (readText(properties, "device.id", path))
        return true;
    KYT_LOG(Log::WARNING, LogTags::kWinDeviceManager, "Failed to get id.");
    return false;
}

// What success means depends on the type. A video source must have its own device.uniqueid. An
// audio source always succeeds, because the display name stands in when no parent id is found. A
// sink succeeds with both out values left as the caller passed them.
bool DevicePropertyReader::getUniqueID(const GstStructure* properties, KytDeviceType type,
                                       const std::string& displayName, std::string& uniqueId,
                                       std::string& interfacePath) const
{
    switch (type) {
    case Device::KYT_DEVICE_TYPE_VIDEO_SOURCE:
        return readText(properties, "device.uniqueid", uniqueId);
    case Device::KYT_DEVICE_TYPE_AUDIO_SOURCE:
        if (!getAudioUniqueID(properties, uniqueId, interfacePath))
            uniqueId = displayName;
        return true;
    case Device::KYT_DEVICE_TYPE_AUDIO_SINK:
        return true;
    default:
        logUnsupportedType(__func__, type);
        return false;
    }
}

// The strid is the key for the lookup of the parent device, which supplies both the unique id and
// the interface path.
bool DevicePropertyReader::getAudioUniqueID(const GstStructure* properties, std::string& uniqueId,
                                            std::string& interfacePath) const
{
    std::string strid;
    if (!readText(properties, "device.strid", strid)) {
        KYT_LOG(Log::WARNING, LogTags::kWinDeviceManager, "Failed to query strid.");
        return false;
    }
    return m_audioInfo.getParentUniqueId(strid, uniqueId, interfacePath);
}

// Video sources are never the default. For audio, any missing piece gives false, and an
// unsupported type leaves isDefault unchanged.
void DevicePropertyReader::getDeviceDefault(const GstStructure* properties, KytDeviceType type,
                                            bool& isDefault) const
{
    std::string key;
    std::string defaultId;
    switch (type) {
    case Device::KYT_DEVICE_TYPE_VIDEO_SOURCE:
        isDefault = false;
        return;
    case Device::KYT_DEVICE_TYPE_AUDIO_SOURCE:
        // The property is read first, so the default endpoint is not queried for a device without
        // a strid. The ids are compared without regard to case.
        isDefault = readText(properties, "device.strid", key) && getDefaultCaptureEndpointId(defaultId) &&
                    equalsIgnoringCase(key, defaultId);
        return;
    case Device::KYT_DEVICE_TYPE_AUDIO_SINK: {
        std::string interfacePath;
        // A sink's device.id is not compared as it stands: the endpoint id is first extracted from
        // it, and only that part is matched against the default render endpoint.
        isDefault = readText(properties, "device.id", interfacePath) && extractEndpointId(interfacePath, key) &&
                    getDefaultRenderEndpointId(defaultId) && equalsIgnoringCase(key, defaultId);
        return;
    }
    default:
        logUnsupportedType(__func__, type);
        return;
    }
}

Device::KytTransportType DevicePropertyReader::getAudioTransportType(const std::string& path) const
{
    std::string endpoint;
    std::string instanceId;
    getEndpointPartOfPath(path, endpoint);
    if (!m_audioInfo.getInstanceId(endpoint, instanceId))
        return Device::KYT_TRANSPORT_TYPE_UNKNOWN;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // that does not scan the rest of the id.
    return instanceId.rfind(kUsbInstancePrefix, 0) == 0 ? Device::KYT_TRANSPORT_TYPE_USB
                                                       : Device::KYT_TRANSPORT_TYPE_UNKNOWN;
}

// For video sources and serial ports the text itself holds the ids and is moved into the parser.
// For audio sources it is a path that must first be resolved to an instance id. Audio sinks are
// rejected.
bool DevicePropertyReader::getVIDAndPID(std::string text, KytDeviceType type, std::uint32_t& vendorId,
                                        std::uint32_t& productId) const
{
    switch (type) {
    case Device::KYT_DEVICE_TYPE_VIDEO_SOURCE:
    case Device::KYT_DEVICE_TYPE_SERIAL_PORT:
        return extractVIDAndPID(std::move(text), vendorId, productId);
    case Device::KYT_DEVICE_TYPE_AUDIO_SOURCE:
        return getAudioVIDAndPID(text, vendorId, productId);
    default:
        logUnsupportedType(__func__, type);
        return false;
    }
}

// Goes from the path to its endpoint part, then to the instance id, and parses the ids from that
// last text.
bool DevicePropertyReader::getAudioVIDAndPID(const std::string& path, std::uint32_t& vendorId,
                                             std::uint32_t& productId) const
{
    std::string endpoint;
    std::string instanceId;
    getEndpointPartOfPath(path, endpoint);
    if (!m_audioInfo.getInstanceId(endpoint, instanceId)) {
        KYT_LOG(Log::WARNING, LogTags::kWinDeviceManager, "Failed to get instance ID");
        return false;
    }
    return extractVIDAndPID(instanceId, vendorId, productId);
}

// Only video sources are accepted here, as opposed to getVIDAndPID, which also serves serial ports
// and audio sources.
bool DevicePropertyReader::getVenAndDevAndSubsys(std::string text, KytDeviceType type, std::uint32_t& vendorId,
                                                 std::uint32_t& deviceId, std::uint32_t& subsystemId) const
{
    if (type == Device::KYT_DEVICE_TYPE_VIDEO_SOURCE)
        return extractVenAndDevAndSubsys(std::move(text), vendorId, deviceId, subsystemId);
    logUnsupportedType(__func__, type);
    return false;
}

bool DevicePropertyReader::getSN(std::string instanceId, KytDeviceType type, std::string& serialNumber) const
{
    // The instance id is parsed for serial ports only, and other types fail without the text being
    // looked at.
    if (type == Device::KYT_DEVICE_TYPE_SERIAL_PORT)
        return parseSN(instanceId, serialNumber);
    logUnsupportedType(__func__, type);
    return false;
}

// The endpoint is asked for on each call and not stored here. When there is no default, the result
// is false and endpointId is unchanged.
bool DevicePropertyReader::getDefaultCaptureEndpointId(std::string& endpointId) const
{
    const auto id = m_defaultAudio.defaultEndpointId(Platform::AudioFlow::Capture);
    if (!id)
        return false;
    endpointId = *id;
    return true;
}

bool DevicePropertyReader::getDefaultRenderEndpointId(std::string& endpointId) const
{
    const auto id = m_defaultAudio.defaultEndpointId(Platform::AudioFlow::Render);
    if (!id)
        return false;
    endpointId = *id;
    return true;
}

}  // namespace KYTSDK
