/*
 * Keeps the lists of video sources, audio sources, audio sinks and serial ports in step with the
 * system and announces what changes. Device monitor messages arrive on the main-loop thread, are
 * parsed into records with a Base64 id and then enter or leave a list by that id; serial-port and
 * default-endpoint changes are posted to the same thread. Models that need time to settle wait in
 * pending lists, which a publisher thread empties. Where both mutexes are needed, m_listMutex is
 * taken before m_pendingMutex, and notifications go out after both are released.
 */
#include "discovery/WinDeviceManager.h"

#include "core/Base64.h"
#include "core/DeviceId.h"
#include "core/DeviceModelTable.h"
#include "core/LogSite.h"
#include "core/LogTags.h"
#include "core/MainLoop.h"
#include "core/ResultCode.h"
#include "discovery/DeviceAvailabilityProbe.h"
#include "discovery/DeviceIdText.h"
#include "discovery/GstHelper.h"
#include "discovery/PciAudioCaps.h"
#include "discovery/PciLinkQuery.h"
#include "discovery/WinUSBTreeWalker.h"
#include "kytsdk/KytAudioFormat.h"

#include <algorithm>
#include <system_error>

namespace KYTSDK {

namespace {

using namespace Device;
using namespace std::chrono_literals;

// Longer ids are refused, not cut, because a cut id could match another device. Base64 makes 4
// characters of 3 bytes, so 189 bytes of id text give 252 characters and still fit.
constexpr std::size_t kMaximumIdLength = 255;

// Compared with exact letter case, so paths have to come in lower case to be recognised as USB or
// PCI.
constexpr char kUsbPathPrefix[] = "\\\\?\\usb";
constexpr char kPciPathPrefix[] = "\\\\?\\pci";
constexpr char kDefaultRenderPlaceholder[] = "Default Audio Render Device";

// A model whose video and audio open only about 800 ms after the device appears (VX29) has its
// arrival held back that long; the publisher looks again every 100 ms while arrivals wait.
constexpr auto kSettlingTime = 800ms;
constexpr auto kPublisherPause = 100ms;

// How long stopping waits for the main-loop thread to finish what it is dispatching.
constexpr auto kMainLoopAnswerTime = 2000ms;
constexpr char kLoopDoesNotAnswer[] = "The SDK main loop does not answer.";

// The serial-port scan logs under its own name, also from its helpers.
constexpr char kScanSerialDevice[] = "scanSerialDevice";

// KSCATEGORY_VIDEO and KSCATEGORY_CAPTURE, as they appear in interface paths.
constexpr char kVideoInterfaceClass[] = "6994ad05-93ef-11d0-a3cc-00a0c9223196";
constexpr char kCaptureInterfaceClass[] = "65e8773d-8f56-11d0-a3b9-00a0c9223196";

constexpr char kVideoSourceClass[] = "Video/Source";
constexpr char kSourceVideoClass[] = "Source/Video";
constexpr char kAudioSourceClass[] = "Audio/Source";
constexpr char kAudioSinkClass[] = "Audio/Sink";

// Searching backwards from position 0 tests the start of the text alone, without scanning the
// rest.
bool startsWith(const std::string& text, const char* prefix)
{
    return text.rfind(prefix, 0) == 0;
}

// The caller holds m_listMutex. The result tells a removal handler whether the device was listed;
// if not, it may still be waiting among the pending arrivals.
template <typename Record>
bool eraseFirst(std::vector<Record>& list, const std::string& id)
{
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const Record& record) { return id == record.id.getString(); });
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

template <typename Pending>
bool holdsPending(const std::vector<Pending>& pending, const std::string& id)
{
    return std::any_of(pending.begin(), pending.end(),
                       [&](const Pending& entry) { return id == entry.record.id.getString(); });
}

template <typename Pending>
void eraseFirstPending(std::vector<Pending>& pending, const std::string& id)
{
    const auto found = std::find_if(pending.begin(), pending.end(),
                                    [&](const Pending& entry) { return id == entry.record.id.getString(); });
    if (found != pending.end())
        pending.erase(found);
}

// The first entry whose settling time has passed moves into the list.
template <typename Pending, typename Record>
bool publishDue(std::vector<Pending>& pending, std::vector<Record>& list, Platform::Clock::TimePoint now,
                std::string& id)
{
    // The bound is inclusive: an entry that arrived at 1000 ms is due from 1800 ms on. Arrivals
    // are appended, so the search meets the earliest one first.
    const auto due = std::find_if(pending.begin(), pending.end(),
                                  [&](const Pending& entry) { return entry.arrivalTime + kSettlingTime <= now; });
    if (due == pending.end())
        return false;
    // The id and the record are copied out before the erase, which invalidates due.
    id = due->record.id.getString();
    list.push_back(due->record);
    pending.erase(due);
    return true;
}

// The source's key is its strid piece, the sink's the endpoint id inside its path.
bool keyOf(const KytAudioSourceDevice& record, std::string& key)
{
    return getStridPartOfPath(record.path.getString(), key) == 0;
}

bool keyOf(const KytAudioSinkDevice& record, std::string& key)
{
    return extractEndpointId(record.path.getString(), key);
}

// Writes the flag on the whole list, so a record without a key or with another key loses an old
// default mark. Keys are compared without regard to letter case.
template <typename Record>
void markDefault(std::vector<Record>& list, const std::string& defaultId)
{
    for (auto& record : list) {
        std::string key;
        record.isDefault = keyOf(record, key) && equalsIgnoringCase(key, defaultId);
    }
}

// Moves the default flag to the records whose key matches; the id of the last one found.
template <typename Record>
std::optional<std::string> moveDefault(std::vector<Record>& list, const std::string& endpointId)
{
    std::optional<std::string> found;
    for (auto& record : list) {
        std::string key;
        // Flags are cleared as the loop goes, so when no key matches the list is left without a
        // default and the caller gets nullopt.
        record.isDefault = keyOf(record, key) && equalsIgnoringCase(key, endpointId);
        if (record.isDefault)
            found = record.id.getString();
    }
    return found;
}

bool isVideoClass(const std::string& deviceClass)
{
    return deviceClass == kVideoSourceClass || deviceClass == kSourceVideoClass;
}

// The transport chosen here decides which ids parseDevice insists on: vendor and product for USB,
// vendor, device and subsystem for PCI, none for an unknown path.
KytTransportType videoTransportOf(const std::string& path)
{
    if (startsWith(path, kUsbPathPrefix))
        return KYT_TRANSPORT_TYPE_USB;
    if (startsWith(path, kPciPathPrefix))
        return KYT_TRANSPORT_TYPE_PCI;
    return KYT_TRANSPORT_TYPE_UNKNOWN;
}

// Swaps the interface class inside a copy of the path; a path without the video class comes back
// unchanged.
std::string withCaptureClass(std::string path)
{
    const auto at = path.find(kVideoInterfaceClass);
    if (at != std::string::npos)
        path.replace(at, std::string(kVideoInterfaceClass).size(), kCaptureInterfaceClass);
    return path;
}

}  // namespace

// The later members read from m_backends and not from the parameter, which has been moved from.
// m_backends therefore has to be initialised first, and that depends on the order of declaration
// in the class. defaultAudio must not be null, since it is dereferenced here.
WinDeviceManager::WinDeviceManager(Platform::DiscoveryBackends backends)
    : m_backends(std::move(backends))
    , m_sysfs(m_backends.sysfsRoot)
    , m_paths(m_sysfs)
    , m_audioInfo(m_endpoints)
    , m_presenter(m_sysfs, m_endpoints)
    , m_reader(m_audioInfo, *m_backends.defaultAudio)
{
    // The scans read the defaults with the device lists locked: the one wait for the system
    // happens here, before any lock.
    m_backends.defaultAudio->refresh();
}

// The publisher thread and the bus watch work through a bare this pointer, so they are stopped
// before the members are destroyed. Destroying a std::thread that is still joinable would also end
// the process.
WinDeviceManager::~WinDeviceManager()
{
    stopDeviceDetector();
}

// ---- Device parsing and ids

bool WinDeviceManager::parseDevice(const PresentedDevice& device, KytDeviceType type, KytDevice& record)
{
    // Fills record step by step and gives false at the first thing that is missing. Type,
    // transport and path may be written by then, so a caller must discard the record on false.
    const GstStructure* const properties = device.properties();
    if (properties == nullptr) {
        KYT_LOG(Log::WARNING, LogTags::kWinDeviceManager, "Failed to get device property.");
        return false;
    }
    if (!m_reader.isSupportedDevice(device, type)) {
        KYT_LOG(Log::INFO, LogTags::kWinDeviceManager, "Device api is not supported.");
        return false;
    }
    // The caller has to set displayName beforehand: the placeholder check and the unique id lookup
    // both read it from here.
    const std::string displayName = record.displayName.getString();
    if (type == KYT_DEVICE_TYPE_AUDIO_SINK && displayName == kDefaultRenderPlaceholder) {
        KYT_LOG(Log::INFO, LogTags::kWinDeviceManager, "Skipping GStreamer default audio render device placeholder.");
        return false;
    }
    record.type = type;
    std::string path;
    if (!m_reader.getDevicePath(device, type, path)) {
        KYT_LOG(Log::WARNING, LogTags::kWinDeviceManager, "Failed to get device path.");
        return false;
    }
    std::string uniqueId;
    std::string interfacePath;
    // Without a unique id the path takes its place, in the container id as well as in those id
    // forms below that use the unique id.
    if (!m_reader.getUniqueID(properties, type, displayName, uniqueId, interfacePath))
        uniqueId = path;
    // An audio sink gets no transport here and keeps the value its record came with.
    if (type == KYT_DEVICE_TYPE_VIDEO_SOURCE)
        record.transport = videoTransportOf(path);
    else if (type == KYT_DEVICE_TYPE_AUDIO_SOURCE)
        record.transport = m_reader.getAudioTransportType(path);
    record.builtIn = false;
    m_reader.getDeviceDefault(properties, type, record.isDefault);

    std::uint32_t vendorId = 0, productId = 0, pciVendorId = 0, pciDeviceId = 0, subsystemId = 0;
    // Ids that the transport does not call for stay 0, so a video source on an unknown transport
    // has "0-0-" at the start of its id text.
    if (record.transport == KYT_TRANSPORT_TYPE_USB && !m_reader.getVIDAndPID(path, type, vendorId, productId)) {
        KYT_LOG(Log::WARNING, LogTags::kWinDeviceManager, "Failed to get vid and pid");
        return false;
    }
    if (record.transport == KYT_TRANSPORT_TYPE_PCI &&
        !m_reader.getVenAndDevAndSubsys(path, type, pciVendorId, pciDeviceId, subsystemId)) {
        KYT_LOG(Log::WARNING, LogTags::kWinDeviceManager, "Failed to get ven and dev and subsys");
        return false;
    }
    // Added after the transport and the hardware ids were read from the plain path. The stored
    // path and the endpoint extraction below see the longer form.
    if (type == KYT_DEVICE_TYPE_AUDIO_SOURCE && isNotToUseDevice(record))
        path += "&&" + interfacePath;
    record.path.setString(path.c_str());

    std::string idText;
    std::string api;
    // The id text has to come out the same on arrival and on removal, since the lists are searched
    // by it. Numbers are decimal: a video source with vendor 0xD7E3 and product 0xB10C starts with
    // "55267-45324-", followed by its api, "-&&" and the unique id. A PCI video source has three
    // numbers and then the unique id.
    if (type == KYT_DEVICE_TYPE_VIDEO_SOURCE && record.transport == KYT_TRANSPORT_TYPE_PCI) {
        idText = formatIdText("%u-%u-%u-%s", pciVendorId, pciDeviceId, subsystemId, uniqueId.c_str());
    } else if (type == KYT_DEVICE_TYPE_VIDEO_SOURCE &&
               GstHelper::getStructureString(properties, "device.api", api)) {
        idText = formatIdText("%u-%u-%s-&&%s", vendorId, productId, api.c_str(), uniqueId.c_str());
    } else if (type == KYT_DEVICE_TYPE_AUDIO_SOURCE) {
        std::string endpoint;
        getEndpointPartOfPath(path, endpoint);
        idText = formatIdText("%u-%u-%s", vendorId, productId, endpoint.c_str());
    } else {
        // A sink is told apart by its path. A video source that is not PCI and has no "device.api"
        // also ends up here and uses its unique id.
        idText = formatIdText("%u-%u-%s", vendorId, productId,
                              type == KYT_DEVICE_TYPE_AUDIO_SINK ? path.c_str() : uniqueId.c_str());
    }
    const std::string id = base64Encode(idText);
    if (id.size() > kMaximumIdLength) {
        KYT_LOG(Log::WARNING, LogTags::kWinDeviceManager, "Device ID is too long");
        return false;
    }
    record.id.setString(id.c_str());
    // Built from the vendor, the mapped product and the unique id, without api or endpoint.
    // Records that agree in these three share a container id even where their device ids differ.
    record.containerId.setString(
        base64Encode(formatIdText("%u-%u-%s", vendorId, containerProductIdOf(productId), uniqueId.c_str())).c_str());
    return true;
}

KytResult WinDeviceManager::parseVIDAndPID(const std::string& id, std::uint32_t& vendorId, std::uint32_t& productId)
{
    return parseVIDAndPIDFromId(id, vendorId, productId);
}

KytResult WinDeviceManager::parseVenAndDevAndSubsys(const std::string& id, std::uint32_t& vendorId,
                                                    std::uint32_t& deviceId, std::uint32_t& subsystemId)
{
    return parseVenAndDevAndSubsysFromId(id, vendorId, deviceId, subsystemId);
}

std::shared_ptr<const PresentedDevice> WinDeviceManager::presentDevice(GstDevice* device)
{
    return m_presenter.present(device);
}

void WinDeviceManager::forgetPresentedDevices()
{
    m_presenter.forgetAll();
}

KytResult WinDeviceManager::checkDeviceAvailability(const KytDevice& device, KytDeviceType type, bool& available)
{
    return DeviceAvailabilityProbe(*m_backends.availability).checkDeviceAvailability(device, type, available);
}

// ---- USB and PCI Express links

KytResult WinDeviceManager::getUSBInfo(const std::string& id, KytDeviceType type, std::string& version,
                                       std::uint32_t& speed, std::string& hostControllerPath)
{
    KytVideoSourceDevice video;
    KytAudioSourceDevice audio;
    // Points at one of the two local records above, which is why both are declared outside the
    // branches.
    const KytDevice* record = nullptr;
    if (type == KYT_DEVICE_TYPE_VIDEO_SOURCE) {
        if (const KytResult result = getVideoSourceDevice(id, video); result != 0) {
            KYT_LOG(Log::WARNING, LogTags::kWinDeviceManager, "Failed to get video device");
            return result;
        }
        record = &video;
    } else if (type == KYT_DEVICE_TYPE_AUDIO_SOURCE) {
        if (const KytResult result = getAudioSourceDevice(id, audio); result != 0) {
            KYT_LOG(Log::WARNING, LogTags::kWinDeviceManager, "Failed to get audio device");
            return result;
        }
        record = &audio;
    } else {
        KYT_LOG(Log::WARNING, LogTags::kWinDeviceManager, "Device type %d is not supported.", static_cast<int>(type));
        return ResultCode::kNotSupported;
    }
    std::uint32_t vendorId = 0;
    std::uint32_t productId = 0;
    if (const KytResult result = parseVIDAndPID(record->id.getString(), vendorId, productId); result != 0) {
        KYT_LOG(Log::WARNING, LogTags::kWinDeviceManager, "Failed to get vid and pid");
        return result;
    }
    if (!WinUSBTreeWalker(m_sysfs, m_paths).getDeviceVersion(usbDevicePathOf(*record, type), version, speed,
                                                             hostControllerPath)) {
        KYT_LOG(Log::WARNING, LogTags::kWinDeviceManager, "Failed to get version.");
        return ResultCode::kNoVersion;
    }
    return 0;
}

// The path of a video record is used as it stands. An audio record's path yields an endpoint id,
// and the endpoint directory leads from there to the interface path of the sound device. The
// result is empty when either step finds nothing.
std::string WinDeviceManager::usbDevicePathOf(const KytDevice& record, KytDeviceType type) const
{
    if (type == KYT_DEVICE_TYPE_VIDEO_SOURCE)
        return record.path.getString();
    std::string endpointId;
    if (getStridPartOfPath(record.path.getString(), endpointId) != 0)
        return {};
    const auto endpoint = m_endpoints.findContaining(endpointId, true);
    return endpoint ? endpoint->second : std::string();
}

KytResult WinDeviceManager::getPCILinkInfo(const std::string& path, std::uint32_t& currentLinkSpeed,
                                           std::uint32_t& currentLinkWidth, std::uint32_t& maxLinkSpeed,
                                           std::uint32_t& maxLinkWidth)
{
    // Values that cannot be read keep what the caller put in, so the caller should initialise all
    // four. The result 0 does not tell whether any of them was read.
    PciLinkQuery(m_sysfs, m_paths).getLinkInfo(path, currentLinkSpeed, currentLinkWidth, maxLinkSpeed, maxLinkWidth);
    return 0;
}

// ---- Audio capabilities and the PCI audio source

void WinDeviceManager::setFixedAudioCapabilities(KytAudioSourceDevice& record)
{
    if (!isNotToUseDevice(record))
        return;
    // These sources carry the AC-3 bit stream of the input: 6 channels at 48 kHz.
    KytAudioDeviceCapability capability;
    capability.format = KYT_AUDIO_FORMAT_AC3;
    capability.sampleRate = 48000;
    capability.channels.pushBack(6);
    // The fixed entry replaces whatever capabilities were gathered before; adding to them would
    // offer formats next to the bit stream.
    record.capabilities.clear();
    record.capabilities.pushBack(capability);
}

// The caller holds the mutex of the list. False means that no audio record was added, and the
// caller then announces no audio arrival.
bool WinDeviceManager::addPCIAudioDevice(AudioSourceList& list, const KytVideoSourceDevice& video,
                                         const PresentedDevice& device)
{
    if (device.properties() == nullptr) {
        KYT_LOG(Log::WARNING, LogTags::kWinDeviceManager, "Failed to get device property.");
        return false;
    }
    std::string audioCaps;
    if (!GstHelper::getStructureString(device.properties(), "audio_caps", audioCaps))
        return false;
    KytAudioSourceDevice audio;
    // Copies the common part of the video record, including its id. Removal relies on this:
    // onVideoSourceRemoved finds the audio record by the id of the video source.
    static_cast<KytDevice&>(audio) = video;
    audio.type = KYT_DEVICE_TYPE_AUDIO_SOURCE;
    audio.path.setString(withCaptureClass(video.path.getString()).c_str());
    // One capability is made per sample rate, with all channel counts of that rate inside it.
    for (const auto& [rate, channelCounts] : parsePciAudioCaps(audioCaps)) {
        KytAudioDeviceCapability capability;
        capability.format = KYT_AUDIO_FORMAT_S16LE;
        capability.sampleRate = rate;
        for (const int channels : channelCounts)
            capability.channels.pushBack(channels);
        audio.capabilities.pushBack(capability);
    }
    list.push_back(audio);
    return true;
}

// ---- Default audio endpoints

void WinDeviceManager::markDefaultAudioSourceDevice(AudioSourceList& list)
{
    // When the default endpoint cannot be determined, the flags in the list stay as they are.
    std::string defaultId;
    if (m_reader.getDefaultCaptureEndpointId(defaultId))
        markDefault(list, defaultId);
}

void WinDeviceManager::markDefaultAudioSinkDevice(AudioSinkList& list)
{
    std::string defaultId;
    if (m_reader.getDefaultRenderEndpointId(defaultId))
        markDefault(list, defaultId);
}

void WinDeviceManager::onDefaultAudioSourceDeviceChanged(const std::string& endpointId)
{
    std::optional<std::string> found;
    {
        std::lock_guard<std::mutex> lock(m_listMutex);
        found = moveDefault(m_audioSourceDevices, endpointId);
    }
    // The id was copied under the lock and is announced after its release. std::mutex is not
    // recursive, so a listener that reached a method locking m_listMutex on this thread would
    // otherwise block itself.
    if (found)
        onNotifyDefaultAudioDeviceChanged(KYT_DEVICE_TYPE_AUDIO_SOURCE, *found);
    else
        KYT_LOG(Log::WARNING, LogTags::kWinDeviceManager, "Default audio source device not found in list: %s",
                endpointId.c_str());
}

void WinDeviceManager::onDefaultAudioSinkDeviceChanged(const std::string& endpointId)
{
    std::optional<std::string> found;
    {
        std::lock_guard<std::mutex> lock(m_listMutex);
        found = moveDefault(m_audioSinkDevices, endpointId);
    }
    if (found)
        onNotifyDefaultAudioDeviceChanged(KYT_DEVICE_TYPE_AUDIO_SINK, *found);
    else
        KYT_LOG(Log::WARNING, LogTags::kWinDeviceManager, "Default audio sink device not found in list: %s",
                endpointId.c_str());
}

void WinDeviceManager::onDefaultEndpointChanged(Platform::AudioFlow flow, const std::string& endpointId)
{
    if (flow == Platform::AudioFlow::Capture)
        onDefaultAudioSourceDeviceChanged(endpointId);
    else
        onDefaultAudioSinkDeviceChanged(endpointId);
}

// ---- Serial ports

bool WinDeviceManager::scanSerialDevice(SerialList& list)
{
    // One port that cannot be read is skipped; the ports after it are still listed.
    for (const auto& node : m_paths.nodes(Platform::DeviceKind::Serial))
        appendSerialPort(list, node);
    // Ports are appended, so a caller that wants a fresh list clears it first, as
    // onSerialPortChanged does. The result is true even when no port was added.
    return true;
}

// Adds the port only after all checks have passed, so false means that list is unchanged.
bool WinDeviceManager::appendSerialPort(SerialList& list, const Platform::DeviceNode& node)
{
    const auto path = m_paths.pathOf(node);
    const auto instance = m_paths.instanceOf(node);
    // The vendor and product ids are read from the path, which has to be a USB interface path for
    // that.
    if (!path || !instance || !startsWith(*path, kUsbPathPrefix))
        return false;
    std::uint32_t vendorId = 0;
    std::uint32_t productId = 0;
    if (!m_reader.getVIDAndPID(*path, KYT_DEVICE_TYPE_SERIAL_PORT, vendorId, productId)) {
        KYT_LOG_AS(Log::WARNING, LogTags::kWinDeviceManager, kScanSerialDevice, "Failed to get vid and pid");
        return false;
    }
    // Only the ports of the maker's serial-port model (VX64) are listed.
    DeviceModelRecord model;
    // The lookup comes first because it fills model; when it fails, the second test is skipped and
    // model is not read.
    if (findDeviceModelByUSB(KYT_TRANSPORT_TYPE_USB, vendorId, productId, model) != 0
        || model.chipChannel != ChipChannel::kVX64Console)
        return false;
    // The port's parent is the USB device, whose instance id ends in its serial.
    const std::string parentInstanceId =
        formatIdText("USB\\VID_%04X&PID_%04X\\%s", vendorId, productId, instance->c_str());
    // Vendor 0xD7E3, product 0xB10C and instance 123 give "USB\VID_D7E3&PID_B10C\123" as the
    // parent instance id, with hexadecimal numbers padded to four digits.
    std::string serialNumber;
    if (!m_reader.getSN(parentInstanceId, KYT_DEVICE_TYPE_SERIAL_PORT, serialNumber)) {
        KYT_LOG_AS(Log::WARNING, LogTags::kWinDeviceManager, kScanSerialDevice, "Failed to get sn");
        return false;
    }
    // Here the numbers are decimal, as in "55267-45324-123" for serial 123. The node name is left
    // out, so a port keeps its id when it comes back as another tty.
    const std::string id = base64Encode(formatIdText("%u-%u-%s", vendorId, productId, serialNumber.c_str()));
    if (id.size() > kMaximumIdLength) {
        KYT_LOG_AS(Log::WARNING, LogTags::kWinDeviceManager, kScanSerialDevice, "Device ID is too long");
        return false;
    }
    KytSerialDevice record;
    record.type = KYT_DEVICE_TYPE_SERIAL_PORT;
    record.displayName.setString(friendlyNameOf(node).c_str());
    record.transport = KYT_TRANSPORT_TYPE_USB;
    record.path.setString(path->c_str());
    record.id.setString(id.c_str());
    list.push_back(record);
    return true;
}

// "<USB product name> (ttyACM0)", the way Windows names a port "<name> (COM3)".
std::string WinDeviceManager::friendlyNameOf(const Platform::DeviceNode& node) const
{
    // Climbs from the port's folder towards the sysfs root, because the product text belongs to
    // the USB device above the interface. The second condition ends the walk at the top of the
    // file system if the folder does not lie below the root. A port with no product text above it
    // is called by its node name alone.
    for (auto folder = node.deviceFolder; folder != m_sysfs.root() && folder.has_relative_path();
         folder = folder.parent_path()) {
        if (const auto product = m_sysfs.readText(folder, "product"))
            return *product + " (" + node.name + ")";
    }
    return node.name;
}

void WinDeviceManager::onSerialPortChanged(Platform::SerialPortWatcher::Change change,
                                           const std::string& interfacePath)
{
    // Stored paths are compared exactly, so the incoming path is brought to lower case first.
    const std::string path = asciiLower(interfacePath);
    std::optional<KytSerialDevice> found;
    {
        std::lock_guard<std::mutex> lock(m_listMutex);
        const auto matches = [&](const KytSerialDevice& record) { return path == record.path.getString(); };
        // A removed port has to be looked up before the rescan, which no longer lists it. An
        // arrived port can be found only after the rescan.
        if (change == Platform::SerialPortWatcher::Change::Removed) {
            const auto last = std::find_if(m_serialDevices.rbegin(), m_serialDevices.rend(), matches);
            if (last != m_serialDevices.rend())
                found = *last;
        }
        // The list is rebuilt from the nodes present now, whichever port changed, so it also
        // catches up with a change that was missed.
        m_serialDevices.clear();
        scanSerialDevice(m_serialDevices);
        if (change == Platform::SerialPortWatcher::Change::Arrived) {
            const auto first = std::find_if(m_serialDevices.begin(), m_serialDevices.end(), matches);
            if (first != m_serialDevices.end())
                found = *first;
        }
    }
    // A port that appendSerialPort does not list gives no match, so its coming and going refreshes
    // the list without a notification.
    if (found)
        onNotifyDeviceChanges(found->type,
                              change == Platform::SerialPortWatcher::Change::Arrived ? KYT_DEVICE_EVENT_ARRIVED
                                                                                      : KYT_DEVICE_EVENT_REMOVED,
                              found->id.getString());
}

// ---- Detectors

// Serial-port hot-plug is optional here: where udev cannot be watched (a container, a sandbox)
// the bus watch, the publisher and the default-endpoint tracking still run.
bool WinDeviceManager::startDeviceDetector()
{
    // The callback passes the change on to the main loop instead of touching the list itself, so
    // it is handled in turn with the device monitor messages.
    const bool watchingPorts = m_backends.serialPorts->start(
        [this](Platform::SerialPortWatcher::Change change, const std::string& path) {
            postToSdkThread([this, change, path] { onSerialPortChanged(change, path); });
        });
    if (!watchingPorts)
        KYT_LOG(Log::WARNING, LogTags::kWinDeviceManager, "Failed to register for device notification");
    // Has to be set before the publisher thread starts: waitForPendingArrivals returns false while
    // it is unset, and the thread would end at once.
    m_running = true;
    attachBusWatch();
    try {
        m_pendingPublisherThread = std::thread([this] { publishPendingArrivals(); });
    } catch (const std::system_error&) {
        KYT_LOG(Log::WARNING, LogTags::kWinDeviceManager, "Failed to start the pending publisher");
        // Takes back what was started above, the port watcher and the bus watch, so a failed start
        // leaves nothing running.
        stopDeviceDetector();
        return false;
    }
    const bool watchingDefaults =
        m_backends.defaultAudio->start([this](Platform::AudioFlow flow, const std::string& endpointId) {
            postToSdkThread([this, flow, endpointId] { onDefaultEndpointChanged(flow, endpointId); });
        });
    if (!watchingDefaults)
        KYT_LOG(Log::WARNING, LogTags::kWinDeviceManager, "Failed to watch the default audio devices.");
    return true;
}

void WinDeviceManager::stopDeviceDetector()
{
    {
        // Changed under the mutex that the publisher's wait uses. Otherwise the publisher could
        // test the old value, miss the notification and sleep on, and the join below would not
        // return.
        std::lock_guard<std::mutex> lock(m_pendingMutex);
        m_running = false;
    }
    m_pendingCondition.notify_all();
    // The publisher needs both mutexes to finish a pass, so the caller must hold neither, and it
    // must not be the publisher thread itself. After a failed start, or a second stop, there is no
    // thread to join.
    if (m_pendingPublisherThread.joinable())
        m_pendingPublisherThread.join();
    m_backends.defaultAudio->stop();
    // The watcher's source may be dispatching on the main-loop thread right now: it is
    // released there, between two dispatches.
    if (!runOnMainContext(MainLoop::context(), [this] { m_backends.serialPorts->stop(); }, kMainLoopAnswerTime)) {
        // When the loop gives no answer within 2000 ms, the watcher is stopped from the calling
        // thread, so stopping does not depend on a blocked loop.
        KYT_LOG(Log::WARNING, LogTags::kWinDeviceManager, kLoopDoesNotAnswer);
        m_backends.serialPorts->stop();
    }
    // Comes before the drain below: with the source gone no new bus message is dispatched, and the
    // drain has only running or queued work to wait for.
    detachBusWatch();
    // A bus message or a posted task may be running right now on the main-loop thread; on that
    // thread itself nothing else runs meanwhile.
    GMainContext* const loop = MainLoop::context();
    if (!g_main_context_is_owner(loop) && !drainMainContext(loop, kMainLoopAnswerTime))
        KYT_LOG(Log::WARNING, LogTags::kWinDeviceManager, kLoopDoesNotAnswer);
}

void WinDeviceManager::attachBusWatch()
{
    // A second start keeps the watch that is already attached; another one would deliver each
    // message twice.
    if (m_monitorBus != nullptr)
        return;
    m_monitorBus = gst_device_monitor_get_bus(m_deviceMonitor);
    if (m_monitorBus == nullptr)
        return;
    // Attached to the SDK's private context, never the default one that the caller's GUI
    // thread iterates, so that the watch never runs on the caller's thread.
    m_busWatch = gst_bus_create_watch(m_monitorBus);
    // A bus source calls its callback with the signature of a GstBusFunc, although
    // g_source_set_callback takes a GSourceFunc. The step through void (*)() keeps compilers from
    // warning about the differing function types.
    g_source_set_callback(m_busWatch, reinterpret_cast<GSourceFunc>(reinterpret_cast<void (*)()>(onDeviceMonitorMessage)),
                          this, nullptr);
    // The context takes its own reference to the source; the one from gst_bus_create_watch stays
    // with m_busWatch until detachBusWatch.
    g_source_attach(m_busWatch, MainLoop::context());
}

void WinDeviceManager::detachBusWatch()
{
    // Destroying takes the source out of its context, and the unref then gives up the manager's
    // own reference. The pointers are set to null so that a repeated detach does nothing and a
    // later attach starts anew.
    if (m_busWatch != nullptr) {
        g_source_destroy(m_busWatch);
        g_source_unref(m_busWatch);
        m_busWatch = nullptr;
    }
    if (m_monitorBus != nullptr) {
        gst_object_unref(m_monitorBus);
        m_monitorBus = nullptr;
    }
}

void WinDeviceManager::postToSdkThread(std::function<void()> task)
{
    // A task may still be queued when the manager is gone. Its weak reference then no longer
    // locks, and the task, which holds a bare this pointer, is dropped.
    std::weak_ptr<int> alive = m_alive;
    postToMainContext(MainLoop::context(), [alive, task = std::move(task)] {
        if (alive.lock())
            task();
    });
}

gboolean WinDeviceManager::onDeviceMonitorMessage(GstBus*, GstMessage* message, gpointer self)
{
    auto* const manager = static_cast<WinDeviceManager*>(self);
    GstDevice* device = nullptr;
    if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_DEVICE_ADDED) {
        gst_message_parse_device_added(message, &device);
        manager->onDeviceAdded(device);
    } else if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_DEVICE_REMOVED) {
        gst_message_parse_device_removed(message, &device);
        manager->onDeviceRemoved(device);
    }
    // Parsing the message hands over a reference to the device, which is released here after the
    // handler has run. For other messages device is still null.
    if (device != nullptr)
        gst_object_unref(device);
    // Any other result would remove the watch after its first message.
    return G_SOURCE_CONTINUE;
}

// The device class selects the record type and the list; a device of another class is ignored. A
// device that cannot be presented or parsed is left out without a notification.
void WinDeviceManager::onDeviceAdded(GstDevice* gstDevice)
{
    const auto device = m_presenter.present(gstDevice);
    if (!device)
        return;
    const std::string deviceClass = device->deviceClass();
    if (isVideoClass(deviceClass)) {
        KytVideoSourceDevice record;
        if (onGetVideoSourceDevice(*device, record, false))
            onVideoSourceArrived(record, *device);
    } else if (deviceClass == kAudioSourceClass) {
        KytAudioSourceDevice record;
        if (onGetAudioSourceDevice(*device, record, false))
            onAudioSourceArrived(record);
    } else if (deviceClass == kAudioSinkClass) {
        KytAudioSinkDevice record;
        if (onGetAudioSinkDevice(*device, record, false))
            onAudioSinkArrived(record);
    }
}

void WinDeviceManager::onDeviceRemoved(GstDevice* gstDevice)
{
    // From here a removed device takes the same way as an added one, so that its record gets the
    // id under which it was listed.
    const auto device = m_presenter.presentRemoved(gstDevice);
    if (!device)
        return;
    const std::string deviceClass = device->deviceClass();
    if (isVideoClass(deviceClass)) {
        KytVideoSourceDevice record;
        if (onGetVideoSourceDevice(*device, record, true))
            onVideoSourceRemoved(record);
    } else if (deviceClass == kAudioSourceClass) {
        KytAudioSourceDevice record;
        if (onGetAudioSourceDevice(*device, record, true))
            onAudioSourceRemoved(record);
    } else if (deviceClass == kAudioSinkClass) {
        KytAudioSinkDevice record;
        if (onGetAudioSinkDevice(*device, record, true))
            onAudioSinkRemoved(record);
    }
}

bool WinDeviceManager::isHeldBack(const KytDevice& record)
{
    std::uint32_t vendorId = 0;
    std::uint32_t productId = 0;
    DeviceModelRecord model;
    // The order matters, since the parsed ids feed the model lookup and that fills model. A
    // failure at any step means no delay, and the device is listed at once.
    return record.transport == KYT_TRANSPORT_TYPE_USB &&
           parseVIDAndPID(record.id.getString(), vendorId, productId) == 0 &&
           findDeviceModelByUSB(KYT_TRANSPORT_TYPE_USB, vendorId, productId, model) == 0 &&
           model.settlingArrivalFlag;
}

// The check for a known or waiting device and the append happen under one hold of the
// locks, so that a device announced twice by the monitor is listed and announced once.
void WinDeviceManager::onVideoSourceArrived(const KytVideoSourceDevice& record, const PresentedDevice& device)
{
    const std::string id = record.id.getString();
    bool withAudio = false;
    {
        std::lock_guard<std::mutex> lists(m_listMutex);
        // The publisher takes the two mutexes in this same order; the reverse order here could
        // leave both threads waiting for each other.
        std::lock_guard<std::mutex> pending(m_pendingMutex);
        if (holdsId(m_videoSourceDevices, id) || holdsPending(m_pendingVideoArrivals, id))
            return;
        if (isHeldBack(record)) {
            // The settling time counts from this moment. The notification wakes the publisher,
            // which sleeps without a time limit while nothing is pending.
            m_pendingVideoArrivals.push_back({record, m_backends.clock->now()});
            m_pendingCondition.notify_all();
            return;
        }
        m_videoSourceDevices.push_back(record);
        // Receives the whole list, so it runs again whenever the list has changed: here, after a
        // removal and after a delayed arrival is published.
        nameCaptureNodes(m_videoSourceDevices);
        // Only this direct way adds the audio side of a PCI device. The publisher does not have
        // to, because isHeldBack accepts USB devices alone.
        if (record.transport == KYT_TRANSPORT_TYPE_PCI)
            withAudio = addPCIAudioDevice(m_audioSourceDevices, record, device);
    }
    onNotifyDeviceChanges(KYT_DEVICE_TYPE_VIDEO_SOURCE, KYT_DEVICE_EVENT_ARRIVED, id);
    // The audio record carries the id of the video source, so both events name the same id and
    // differ in type.
    if (withAudio)
        onNotifyDeviceChanges(KYT_DEVICE_TYPE_AUDIO_SOURCE, KYT_DEVICE_EVENT_ARRIVED, id);
}

void WinDeviceManager::onAudioSourceArrived(const KytAudioSourceDevice& record)
{
    const std::string id = record.id.getString();
    {
        std::lock_guard<std::mutex> lists(m_listMutex);
        std::lock_guard<std::mutex> pending(m_pendingMutex);
        if (holdsId(m_audioSourceDevices, id) || holdsPending(m_pendingAudioArrivals, id))
            return;
        if (isHeldBack(record)) {
            // Audio waits in a list of its own with its own arrival time, so the video and audio
            // of one model are published separately.
            m_pendingAudioArrivals.push_back({record, m_backends.clock->now()});
            m_pendingCondition.notify_all();
            return;
        }
        m_audioSourceDevices.push_back(record);
    }
    onNotifyDeviceChanges(KYT_DEVICE_TYPE_AUDIO_SOURCE, KYT_DEVICE_EVENT_ARRIVED, id);
}

void WinDeviceManager::onAudioSinkArrived(const KytAudioSinkDevice& record)
{
    const std::string id = record.id.getString();
    {
        // Sinks are not held back, so there is no pending list to lock or search.
        std::lock_guard<std::mutex> lists(m_listMutex);
        if (holdsId(m_audioSinkDevices, id))
            return;
        m_audioSinkDevices.push_back(record);
    }
    onNotifyDeviceChanges(KYT_DEVICE_TYPE_AUDIO_SINK, KYT_DEVICE_EVENT_ARRIVED, id);
}

void WinDeviceManager::onVideoSourceRemoved(const KytVideoSourceDevice& record)
{
    const std::string id = record.id.getString();
    bool withAudio = false;
    {
        std::lock_guard<std::mutex> lists(m_listMutex);
        if (!eraseFirst(m_videoSourceDevices, id)) {
            // The device may have gone before it settled. Its entry is dropped without an event,
            // since its arrival was not announced. m_listMutex is still held, so the publisher
            // cannot move the entry into the list between the two searches.
            std::lock_guard<std::mutex> pending(m_pendingMutex);
            eraseFirstPending(m_pendingVideoArrivals, id);
            return;
        }
        nameCaptureNodes(m_videoSourceDevices);
        // The audio event below is sent only if an audio record with this id was really listed; a
        // PCI source without "audio_caps" has none.
        if (record.transport == KYT_TRANSPORT_TYPE_PCI)
            withAudio = eraseFirst(m_audioSourceDevices, id);
    }
    onNotifyDeviceChanges(KYT_DEVICE_TYPE_VIDEO_SOURCE, KYT_DEVICE_EVENT_REMOVED, id);
    if (withAudio)
        onNotifyDeviceChanges(KYT_DEVICE_TYPE_AUDIO_SOURCE, KYT_DEVICE_EVENT_REMOVED, id);
}

void WinDeviceManager::onAudioSourceRemoved(const KytAudioSourceDevice& record)
{
    const std::string id = record.id.getString();
    {
        std::lock_guard<std::mutex> lists(m_listMutex);
        if (!eraseFirst(m_audioSourceDevices, id)) {
            // As with video, an audio source that is still settling disappears without a removal
            // event.
            std::lock_guard<std::mutex> pending(m_pendingMutex);
            eraseFirstPending(m_pendingAudioArrivals, id);
            return;
        }
    }
    onNotifyDeviceChanges(KYT_DEVICE_TYPE_AUDIO_SOURCE, KYT_DEVICE_EVENT_REMOVED, id);
}

void WinDeviceManager::onAudioSinkRemoved(const KytAudioSinkDevice& record)
{
    const std::string id = record.id.getString();
    {
        std::lock_guard<std::mutex> lists(m_listMutex);
        eraseFirst(m_audioSinkDevices, id);
    }
    onNotifyDeviceChanges(KYT_DEVICE_TYPE_AUDIO_SINK, KYT_DEVICE_EVENT_REMOVED, id);
}

void WinDeviceManager::publishPendingArrivals()
{
    // Runs on the publisher thread until the detector stops. Each round publishes one arrival at
    // most and announces it with no mutex held.
    while (waitForPendingArrivals()) {
        KytDeviceType type = KYT_DEVICE_TYPE_UNKNOWN;
        std::string id;
        bool moreWaiting = false;
        if (publishOneDueArrival(type, id, moreWaiting))
            onNotifyDeviceChanges(type, KYT_DEVICE_EVENT_ARRIVED, id);
        // An entry is published in the first round that finds it 800 ms old. If two are due
        // together, the second follows one pause later. With nothing left there is no pause, and
        // the thread blocks in waitForPendingArrivals.
        if (moreWaiting)
            m_backends.clock->sleepFor(kPublisherPause);
    }
}

// False once the detector stops.
bool WinDeviceManager::waitForPendingArrivals()
{
    // The condition is tested under the mutex before sleeping and after each wake-up, so an
    // arrival queued before the wait begins is not missed.
    std::unique_lock<std::mutex> lock(m_pendingMutex);
    m_pendingCondition.wait(lock, [this] {
        return !m_running || !m_pendingVideoArrivals.empty() || !m_pendingAudioArrivals.empty();
    });
    // Stopping goes before waiting entries: the loop ends and they stay unpublished.
    return m_running;
}

// At most one entry per pass, video before audio.
bool WinDeviceManager::publishOneDueArrival(KytDeviceType& type, std::string& id, bool& moreWaiting)
{
    // One reading of the clock serves both lists. An entry that comes due while the locks are
    // awaited is left for the next round.
    const TimePoint now = m_backends.clock->now();
    std::lock_guard<std::mutex> lists(m_listMutex);
    std::lock_guard<std::mutex> pending(m_pendingMutex);
    bool published = publishDue(m_pendingVideoArrivals, m_videoSourceDevices, now, id);
    if (published)
        nameCaptureNodes(m_videoSourceDevices);
    // The type is set even when nothing is published; type and id have a meaning only if the
    // result is true.
    type = KYT_DEVICE_TYPE_VIDEO_SOURCE;
    if (!published) {
        published = publishDue(m_pendingAudioArrivals, m_audioSourceDevices, now, id);
        type = KYT_DEVICE_TYPE_AUDIO_SOURCE;
    }
    // Counted after the move and including entries that are not yet due, so the caller pauses and
    // looks again instead of spinning.
    moreWaiting = !m_pendingVideoArrivals.empty() || !m_pendingAudioArrivals.empty();
    return published;
}

}  // namespace KYTSDK
