/*
 * Keeps the lists of video, audio and serial devices and answers questions about them by id.
 * start() fills the GStreamer lists by restarting the monitor, turning each device into a
 * PresentedDevice and sorting it by class into the add functions, which parse it into a record.
 * Lookups copy records out under m_listMutex, while callbacks and capture nodes have mutexes of
 * their own. The onGet functions reuse the add functions on temporary lists. Queries about USB or
 * PCI links find the record first and then read ids and link data.
 */
#include "discovery/DeviceManager.h"

#include "core/DeviceId.h"
#include "core/DeviceModelTable.h"
#include "core/LogSite.h"
#include "core/LogTags.h"
#include "core/MainLoop.h"
#include "core/ResultCode.h"
#include "core/TextUtilities.h"
#include "discovery/CapabilityParsing.h"
#include "discovery/DeviceLogText.h"
#include "discovery/GstHelper.h"
#include "discovery/WinDeviceManager.h"
#include "platform/DiscoveryBackends.h"
#include "platform/PlatformBackends.h"
#include "shared/CaptureNodeNames.h"

namespace KYTSDK {

namespace {

using namespace Device;

constexpr char kVideoSourceClass[] = "Video/Source";
constexpr char kSourceVideoClass[] = "Source/Video";
constexpr char kAudioSourceClass[] = "Audio/Source";
constexpr char kAudioSinkClass[] = "Audio/Sink";

// The V4L2 bus info the presenter passes on; empty for a device without one.
std::string busInfoOf(const PresentedDevice& device)
{
    std::string busInfo;
    if (device.properties() != nullptr)
        GstHelper::getStructureString(device.properties(), kBusInfoProperty, busInfo);
    return busInfo;
}

std::string propertiesText(const PresentedDevice& device)
{
    if (device.properties() == nullptr)
        return {};
    // gst_structure_to_string() returns memory the caller owns, so it is copied and then released
    // with g_free().
    gchar* const text = gst_structure_to_string(device.properties());
    std::string copy = text;
    g_free(text);
    return copy;
}

bool isVideoClass(const std::string& deviceClass)
{
    return deviceClass == kVideoSourceClass || deviceClass == kSourceVideoClass;
}

}  // namespace

DeviceManager& DeviceManager::instance()
{
    // The static's initialization runs once, and threads that call instance() meanwhile wait until
    // start() has filled the lists. start() must therefore not call instance() on the same thread.
    // The static holds a plain pointer, so no destructor runs at process exit.
    static DeviceManager* const manager = [] {
        auto* const created = new WinDeviceManager(
            Platform::PlatformBackends::current()->discovery(MainLoop::context()));
        created->start();
        return created;
    }();
    return *manager;
}

DeviceManager::DeviceManager()
    : m_deviceMonitor(gst_device_monitor_new())
{
}

DeviceManager::~DeviceManager()
{
    if (m_deviceMonitor != nullptr) {
        gst_device_monitor_stop(m_deviceMonitor);
        gst_object_unref(m_deviceMonitor);
    }
    m_hotplugCallbacks.clear();
    m_defaultAudioCallbacks.clear();
}

// The order matters: the lists are filled and the defaults marked before the detector starts, so a
// change it reports meets filled lists. A detector that does not start is only logged; lookups and
// rescans still work.
void DeviceManager::start()
{
    buildDeviceModelTable();
    {
        std::lock_guard<std::mutex> lock(m_listMutex);
        listDevices(&m_videoSourceDevices, &m_audioSourceDevices, &m_audioSinkDevices);
    }
    markDefaultAudioSourceDevice(m_audioSourceDevices);
    markDefaultAudioSinkDevice(m_audioSinkDevices);
    scanSerialDevice(m_serialDevices);
    if (!startDeviceDetector())
        KYT_LOG_AS(Log::WARNING, LogTags::kDeviceManager, "instance", "Device detector is not supported.");
}

// start() and rescan() call this with m_listMutex held, since both restart the one monitor. A null
// list means that kind is not wanted, and its devices are skipped. Records are appended, so a list
// that is not empty keeps its old ones.
void DeviceManager::listDevices(VideoSourceList* videoSources, AudioSourceList* audioSources,
                                AudioSinkList* audioSinks)
{
    // Stopping and starting makes the monitor probe its providers anew instead of handing out what
    // it had gathered. forgetPresentedDevices() runs in between, while the monitor is stopped.
    gst_device_monitor_stop(m_deviceMonitor);
    forgetPresentedDevices();
    gst_device_monitor_start(m_deviceMonitor);
    GList* const devices = gst_device_monitor_get_devices(m_deviceMonitor);
    // A PCI video device may bring an audio source; when the caller wants none, it lands in this
    // list and is dropped.
    AudioSourceList ignoredAudioSources;
    for (GList* item = devices; item != nullptr; item = item->next) {
        const auto device = presentDevice(GST_DEVICE(item->data));
        if (!device)
            continue;
        const std::string deviceClass = device->deviceClass();
        if (isVideoClass(deviceClass) && videoSources != nullptr)
            addVideoSourceDevice(*videoSources, audioSources ? *audioSources : ignoredAudioSources, *device, false);
        else if (deviceClass == kAudioSourceClass && audioSources != nullptr)
            addAudioSourceDevice(*audioSources, *device, false);
        else if (deviceClass == kAudioSinkClass && audioSinks != nullptr)
            addAudioSinkDevice(*audioSinks, *device, false);
    }
    // Frees the list and the reference held on each device, so a raw GstDevice pointer must not be
    // used beyond here without a reference of its own.
    g_list_free_full(devices, gst_object_unref);
    // Naming needs the whole list, because names depend on which sources share a card name, so it
    // runs after the loop.
    if (videoSources != nullptr)
        nameCaptureNodes(*videoSources);
}

// The outputs of a unit that share one card name would otherwise share one friendly name, and a
// search by name would find the first output for every one. A source discovery never presented
// keeps its name.
void DeviceManager::nameCaptureNodes(VideoSourceList& videoSources)
{
    // Nodes are gathered in list order, so names[i] belongs to videoSources[i]. The last loop runs
    // to names.size() and relies on captureNodeNames() returning no more names than it was given
    // nodes.
    std::vector<Platform::CaptureNode> nodes;
    {
        // Taken while listDevices() runs under m_listMutex; code that holds this mutex must not
        // ask for m_listMutex, or two threads could block each other.
        std::lock_guard<std::mutex> lock(m_captureNodeMutex);
        for (const KytVideoSourceDevice& source : videoSources) {
            const auto found = m_captureNodes.find(source.id.getString());
            nodes.push_back(found != m_captureNodes.end() ? found->second
                                                          : Platform::CaptureNode{source.displayName.getString(), {}});
        }
    }
    const std::vector<std::string> names = Platform::captureNodeNames(nodes);
    for (std::size_t index = 0; index < names.size(); ++index)
        videoSources[index].displayName.setString(names[index].c_str());
}

bool DeviceManager::rescan(VideoSourceList* videoSources, AudioSourceList* audioSources, AudioSinkList* audioSinks)
{
    {
        std::lock_guard<std::mutex> lock(m_listMutex);
        listDevices(videoSources, audioSources, audioSinks);
    }
    if (audioSources != nullptr)
        markDefaultAudioSourceDevice(*audioSources);
    if (audioSinks != nullptr)
        markDefaultAudioSinkDevice(*audioSinks);
    return true;
}

template <typename Record>
KytResult DeviceManager::lookUp(const std::vector<Record>& list, const std::string& id, Record& record)
{
    std::lock_guard<std::mutex> lock(m_listMutex);
    // The first record with the id wins, and the out record stays unchanged when none matches. The
    // mutex is not recursive, so no code holding it may call a lookup.
    for (const auto& candidate : list) {
        if (id == candidate.id.getString()) {
            record = candidate;
            return 0;
        }
    }
    return ResultCode::kNoSuchDevice;
}

template <typename Record>
std::vector<Record> DeviceManager::copyOf(const std::vector<Record>& list)
{
    std::lock_guard<std::mutex> lock(m_listMutex);
    // The returned copy is made before the lock is released, so callers can walk it while the
    // lists change.
    return list;
}

KytResult DeviceManager::getVideoSourceDevice(const std::string& id, KytVideoSourceDevice& device)
{
    return lookUp(m_videoSourceDevices, id, device);
}

KytResult DeviceManager::getAudioSourceDevice(const std::string& id, KytAudioSourceDevice& device)
{
    return lookUp(m_audioSourceDevices, id, device);
}

KytResult DeviceManager::getAudioSinkDevice(const std::string& id, KytAudioSinkDevice& device)
{
    return lookUp(m_audioSinkDevices, id, device);
}

KytResult DeviceManager::getSerialDevice(const std::string& id, KytSerialDevice& device)
{
    return lookUp(m_serialDevices, id, device);
}

VideoSourceList DeviceManager::getVideoSourceDeviceList()
{
    return copyOf(m_videoSourceDevices);
}

AudioSourceList DeviceManager::getAudioSourceDeviceList()
{
    return copyOf(m_audioSourceDevices);
}

AudioSinkList DeviceManager::getAudioSinkDeviceList()
{
    return copyOf(m_audioSinkDevices);
}

SerialList DeviceManager::getSerialDeviceList()
{
    return copyOf(m_serialDevices);
}

KytResult DeviceManager::isDeviceAvailable(KytDeviceType type, std::string id, bool& available)
{
    // Held through the checks because each record refers into the list. checkDeviceAvailability()
    // must therefore not call a lookup of this class, and lookups on other threads wait until it
    // returns.
    std::lock_guard<std::mutex> lock(m_listMutex);
    // Walks on after a match, so with duplicate ids every matching record is checked and the last
    // one decides available; the first failing check ends the walk and returns its result.
    const auto check = [&](const auto& list) -> KytResult {
        bool matched = false;
        for (const auto& record : list) {
            if (id != record.id.getString())
                continue;
            matched = true;
            const KytResult result = checkDeviceAvailability(record, type, available);
            if (result != 0) {
                KYT_LOG_AS(Log::WARNING, LogTags::kDeviceManager, "isDeviceAvailable",
                           "Failed to check device availability.");
                return result;
            }
        }
        return matched ? 0 : ResultCode::kNoSuchDevice;
    };
    // Audio sinks and other types have no check and answer like an unknown device.
    if (type == KYT_DEVICE_TYPE_VIDEO_SOURCE)
        return check(m_videoSourceDevices);
    if (type == KYT_DEVICE_TYPE_AUDIO_SOURCE)
        return check(m_audioSourceDevices);
    return ResultCode::kNoSuchDevice;
}

std::int32_t DeviceManager::registerHotplugCallback(Manager::KytHotplugCallback callback, void* userData)
{
    // A null function would be called later on an SDK thread and end the process there.
    if (callback == nullptr) {
        KYT_LOG(Log::ERROR, LogTags::kDeviceManager, "Callback can not be null");
        return ResultCode::kFailed;
    }
    std::lock_guard<std::mutex> lock(m_hotplugMutex);
    // The counter goes up before use and is not lowered by deregistering, so an old id does not
    // come to mean a new callback.
    m_hotplugCallbacks[++m_nextHotplugCallbackId] = {callback, userData};
    return m_nextHotplugCallbackId;
}

void DeviceManager::deregisterHotplugCallback(std::int32_t id)
{
    std::lock_guard<std::mutex> lock(m_hotplugMutex);
    // Erasing an unknown id does nothing. Because notifications hold the same mutex, no callback
    // of this id is running or will run once this returns.
    m_hotplugCallbacks.erase(id);
}

std::int32_t DeviceManager::registerDefaultAudioDeviceCallback(Manager::KytDefaultAudioDeviceCallback callback,
                                                               void* userData)
{
    if (callback == nullptr) {
        KYT_LOG(Log::ERROR, LogTags::kDeviceManager, "Callback can not be null");
        return ResultCode::kFailed;
    }
    std::lock_guard<std::mutex> lock(m_defaultAudioMutex);
    // Counted apart from the hotplug ids, so the same number can name one callback of each kind.
    m_defaultAudioCallbacks[++m_nextDefaultAudioCallbackId] = {callback, userData};
    return m_nextDefaultAudioCallbackId;
}

void DeviceManager::deregisterDefaultAudioDeviceCallback(std::int32_t id)
{
    std::lock_guard<std::mutex> lock(m_defaultAudioMutex);
    m_defaultAudioCallbacks.erase(id);
}

void DeviceManager::onNotifyDeviceChanges(KytDeviceType type, KytDeviceEvent event, const std::string& id)
{
    // Callbacks run with the mutex held, so a callback must not register or deregister hotplug
    // callbacks on its own thread; a slow one delays the others.
    std::lock_guard<std::mutex> lock(m_hotplugMutex);
    for (const auto& entry : m_hotplugCallbacks)
        entry.second.first(type, event, id.c_str(), entry.second.second);
    KYT_LOG(Log::DEBUG, LogTags::kDeviceManager, "Device ID [%s] is %s", id.c_str(), deviceEventToString(event));
}

void DeviceManager::onNotifyDefaultAudioDeviceChanged(KytDeviceType type, const std::string& id)
{
    // Held during the calls, so a default audio callback must not register or deregister one of
    // its own kind.
    std::lock_guard<std::mutex> lock(m_defaultAudioMutex);
    for (const auto& entry : m_defaultAudioCallbacks)
        entry.second.first(type, id.c_str(), entry.second.second);
    KYT_LOG(Log::DEBUG, LogTags::kDeviceManager, "Default audio device changed: type [%s] id [%s]",
            deviceTypeToString(type), id.c_str());
}

bool DeviceManager::onGetVideoSourceDevice(const PresentedDevice& device, KytVideoSourceDevice& record, bool removed)
{
    VideoSourceList videoSources;
    AudioSourceList audioSources;
    addVideoSourceDevice(videoSources, audioSources, device, removed);
    // Exactly one record means the device was parsed; otherwise the add function has logged the
    // reason and appended nothing. A PCI audio source that came with it is dropped with the local
    // list.
    if (videoSources.size() != 1) {
        KYT_LOG(Log::WARNING, LogTags::kDeviceManager, "Failed to get video device.");
        return false;
    }
    record = videoSources.front();
    return true;
}

bool DeviceManager::onGetAudioSourceDevice(const PresentedDevice& device, KytAudioSourceDevice& record, bool removed)
{
    AudioSourceList audioSources;
    addAudioSourceDevice(audioSources, device, removed);
    if (audioSources.size() != 1)
        return false;
    record = audioSources.front();
    return true;
}

bool DeviceManager::onGetAudioSinkDevice(const PresentedDevice& device, KytAudioSinkDevice& record, bool removed)
{
    AudioSinkList audioSinks;
    addAudioSinkDevice(audioSinks, device, removed);
    if (audioSinks.size() != 1)
        return false;
    record = audioSinks.front();
    return true;
}

void DeviceManager::addVideoSourceDevice(VideoSourceList& videoSources, AudioSourceList& audioSources,
                                         const PresentedDevice& device, bool removed)
{
    KytVideoSourceDevice record;
    record.displayName.setString(device.displayName().c_str());
    if (!parseDevice(device, KYT_DEVICE_TYPE_VIDEO_SOURCE, record)) {
        KYT_LOG(Log::WARNING, LogTags::kDeviceManager, "Failed to parse video source device. [Property: %s]",
                propertiesText(device).c_str());
        return;
    }
    // With removed set the caps are not read, so a device that can no longer give them still
    // yields a record.
    if (!removed && !parseVideoDeviceCapability(device, record)) {
        KYT_LOG(Log::WARNING, LogTags::kDeviceManager, "Failed to parse video device capability.");
        return;
    }
    KYT_LOG(Log::DEBUG, LogTags::kDeviceManager, "Find Video Source Device: %s", videoDeviceToString(record).c_str());
    if (!removed) {
        std::lock_guard<std::mutex> lock(m_captureNodeMutex);
        // Kept for nameCaptureNodes(), which looks it up by id. The presented name is stored, not
        // the record's, and a call for a removed device leaves the entry in place.
        m_captureNodes[record.id.getString()] = {device.displayName(), busInfoOf(device)};
    }
    videoSources.push_back(record);
    if (record.transport == KYT_TRANSPORT_TYPE_PCI)
        addPCIAudioDevice(audioSources, record, device);
}

void DeviceManager::addAudioSourceDevice(AudioSourceList& list, const PresentedDevice& device, bool removed)
{
    KytAudioSourceDevice record;
    record.displayName.setString(device.displayName().c_str());
    if (!parseDevice(device, KYT_DEVICE_TYPE_AUDIO_SOURCE, record)) {
        KYT_LOG(Log::INFO, LogTags::kDeviceManager, "Failed to add audio source device. [Property: %s]",
                propertiesText(device).c_str());
        return;
    }
    if (!removed && !parseAudioDeviceCapability(device, record)) {
        KYT_LOG(Log::WARNING, LogTags::kDeviceManager, "Failed to parse audio device capability.");
        return;
    }
    KYT_LOG(Log::DEBUG, LogTags::kDeviceManager, "Find Audio Source Device: %s", audioDeviceToString(record).c_str());
    list.push_back(record);
}

void DeviceManager::addAudioSinkDevice(AudioSinkList& list, const PresentedDevice& device, bool removed)
{
    KytAudioSinkDevice record;
    record.displayName.setString(device.displayName().c_str());
    if (!parseDevice(device, KYT_DEVICE_TYPE_AUDIO_SINK, record)) {
        KYT_LOG(Log::INFO, LogTags::kDeviceManager, "Failed to add audio sink device. [Property: %s]",
                propertiesText(device).c_str());
        return;
    }
    if (!removed && !parseAudioDeviceCapability(device, record)) {
        KYT_LOG(Log::WARNING, LogTags::kDeviceManager, "Failed to parse audio device capability.");
        return;
    }
    list.push_back(record);
}

bool DeviceManager::parseVideoDeviceCapability(const PresentedDevice& device, KytVideoSourceDevice& record)
{
    GstCaps* const caps = device.caps();
    if (caps == nullptr) {
        KYT_LOG(Log::WARNING, LogTags::kDeviceManager, "Device caps is null.");
        return false;
    }
    for (guint index = 0; index < gst_caps_get_size(caps); ++index) {
        const GstStructure* const structure = gst_caps_get_structure(caps, index);
        KytVideoDeviceCapability capability;
        // Structures that cannot be parsed are skipped, so a device can be listed with fewer
        // capabilities or none; only null caps count as failure. The KYTSDK:: prefix is needed
        // because the member of the same name hides the free function.
        if (structure != nullptr && KYTSDK::parseVideoDeviceCapability(structure, capability))
            record.capabilities.pushBack(capability);
    }
    setFixedVideoCapabilities(record);
    // Structures belong to the caps, so the reference is released only after the last one was
    // read.
    gst_caps_unref(caps);
    return true;
}

// Only the first structure is read: it holds what the endpoint's shared mode runs at.
template <typename Record>
static bool readFirstAudioCapability(const PresentedDevice& device, Record& record)
{
    GstCaps* const caps = device.caps();
    if (caps == nullptr) {
        KYT_LOG_AS(Log::WARNING, LogTags::kDeviceManager, "parseAudioDeviceCapability", "Device caps is null.");
        return false;
    }
    // Empty caps give null here and a record without a capability from caps, which still counts as
    // success.
    const GstStructure* const first = gst_caps_get_size(caps) > 0 ? gst_caps_get_structure(caps, 0) : nullptr;
    KytAudioDeviceCapability capability;
    if (first != nullptr && parseAudioDeviceCapability(first, capability))
        record.capabilities.pushBack(capability);
    gst_caps_unref(caps);
    return true;
}

bool DeviceManager::parseAudioDeviceCapability(const PresentedDevice& device, KytAudioSinkDevice& record)
{
    return readFirstAudioCapability(device, record);
}

bool DeviceManager::parseAudioDeviceCapability(const PresentedDevice& device, KytAudioSourceDevice& record)
{
    if (!readFirstAudioCapability(device, record))
        return false;
    setFixedAudioCapabilities(record);
    return true;
}

bool DeviceManager::containsDevice(KytDeviceType type, const std::string& id)
{
    std::lock_guard<std::mutex> lock(m_listMutex);
    switch (type) {
    case KYT_DEVICE_TYPE_VIDEO_SOURCE:
        return holdsId(m_videoSourceDevices, id);
    case KYT_DEVICE_TYPE_AUDIO_SOURCE:
        return holdsId(m_audioSourceDevices, id);
    case KYT_DEVICE_TYPE_AUDIO_SINK:
        return holdsId(m_audioSinkDevices, id);
    default:
        return false;
    }
}

bool DeviceManager::checkKytTransportType(KytDeviceType type, const std::string& id, KytTransportType transport)
{
    KytVideoSourceDevice video;
    KytAudioSourceDevice audio;
    KytResult found = ResultCode::kNoSuchDevice;
    KytTransportType actual = KYT_TRANSPORT_TYPE_UNKNOWN;
    if (type == KYT_DEVICE_TYPE_VIDEO_SOURCE) {
        found = getVideoSourceDevice(id, video);
        actual = video.transport;
    } else if (type == KYT_DEVICE_TYPE_AUDIO_SOURCE) {
        found = getAudioSourceDevice(id, audio);
        actual = audio.transport;
    } else {
        KYT_LOG(Log::WARNING, LogTags::kDeviceManager, "Device Type [%s] is not supported.", deviceTypeToString(type));
        return false;
    }
    if (found != 0) {
        KYT_LOG(Log::WARNING, LogTags::kDeviceManager, "Device is not found.");
        return false;
    }
    return actual == transport;
}

KytResult DeviceManager::getUSBInfo(const std::string& id, KytDeviceType type, KytUSBDeviceInfo& info, bool simple)
{
    KytVideoSourceDevice video;
    KytAudioSourceDevice audio;
    // Points at one of the two locals above, so the steps below can work on the shared base type;
    // it must not outlive this call.
    const KytDevice* record = nullptr;
    if (type == KYT_DEVICE_TYPE_VIDEO_SOURCE) {
        if (getVideoSourceDevice(id, video) != 0) {
            KYT_LOG(Log::WARNING, LogTags::kDeviceManager, "Failed to get video device");
            return ResultCode::kNoSuchDevice;
        }
        record = &video;
    } else if (type == KYT_DEVICE_TYPE_AUDIO_SOURCE) {
        if (getAudioSourceDevice(id, audio) != 0) {
            KYT_LOG(Log::WARNING, LogTags::kDeviceManager, "Failed to get audio device");
            return ResultCode::kNoSuchDevice;
        }
        record = &audio;
    } else {
        KYT_LOG(Log::WARNING, LogTags::kDeviceManager, "Unsupported device type");
        return ResultCode::kBadArgument;
    }
    if (record->transport != KYT_TRANSPORT_TYPE_USB) {
        KYT_LOG(Log::WARNING, LogTags::kDeviceManager, "Transport type is not USB");
        return ResultCode::kBadArgument;
    }
    // The vendor and product ids come from the id text, not from the record, and a failure returns
    // before the other fields are written.
    if (const KytResult result = parseVIDAndPID(id, info.vid, info.pid); result != 0) {
        KYT_LOG(Log::WARNING, LogTags::kDeviceManager, "Failed to parse device vid and pid");
        return result;
    }
    // A container id without a third field leaves uniqueId as the caller passed it.
    std::string uniqueId;
    if (parseThirdFieldFromId(record->containerId.getString(), uniqueId) == 0)
        info.uniqueId.setString(uniqueId.c_str());
    // The simple form stops before the link is read and leaves speed and version untouched.
    if (simple)
        return 0;
    // Cleared so that a number left by the caller does not pass for a measured speed.
    info.speed = 0;
    std::string version;
    std::string hostControllerPath;
    // The identity fields stand even when the link cannot be read.
    if (getUSBInfo(id, type, version, info.speed, hostControllerPath) == 0)
        info.version.setString(version.c_str());
    return 0;
}

KytResult DeviceManager::getPCIInfo(const std::string& id, KytDeviceType type, KytPCIDeviceInfo& info)
{
    if (type != KYT_DEVICE_TYPE_VIDEO_SOURCE) {
        KYT_LOG(Log::WARNING, LogTags::kDeviceManager, "Unsupported device type");
        return ResultCode::kBadArgument;
    }
    KytVideoSourceDevice record;
    if (getVideoSourceDevice(id, record) != 0) {
        KYT_LOG(Log::WARNING, LogTags::kDeviceManager, "Failed to get video device");
        return ResultCode::kNoSuchDevice;
    }
    std::string linkPath;
    if (record.transport == KYT_TRANSPORT_TYPE_USB) {
        std::string version;
        std::uint32_t speed = 0;
        // For USB the PCI link in question is that of the host controller, whose path comes back
        // in linkPath; version and speed are only required by the call.
        if (const KytResult result = getUSBInfo(id, type, version, speed, linkPath); result != 0) {
            KYT_LOG(Log::WARNING, LogTags::kDeviceManager, "Failed to get usb info");
            return result;
        }
        // For a USB device, vendor and device receive the VID and PID from its id, and subsystem
        // is set to 0.
        const KytResult parsed = parseVIDAndPID(id, info.vendor, info.device);
        info.subsystem = 0;
        if (parsed != 0)
            return parsed;
    } else {
        if (const KytResult result = parseVenAndDevAndSubsys(id, info.vendor, info.device, info.subsystem);
            result != 0)
            return result;
        linkPath = record.path.getString();
    }
    return getPCILinkInfo(linkPath, info.currentLinkSpeed, info.currentLinkWidth, info.maxLinkSpeed,
                          info.maxLinkWidth);
}

KytResult DeviceManager::getThunderboltInfo(const std::string& id, std::uint32_t& vendorId, std::uint32_t& productId)
{
    // Only the id text is read: no lookup is made, so neither presence in a list nor the transport
    // is checked.
    return parseVIDAndPID(id, vendorId, productId);
}

// Does nothing at this level; a call that ends here leaves the records as they were listed.
void DeviceManager::markDefaultAudioSourceDevice(AudioSourceList&) {}

void DeviceManager::markDefaultAudioSinkDevice(AudioSinkList&) {}

bool DeviceManager::startDeviceDetector()
{
    // Returning false makes start() log its own warning too and go on without change reports.
    KYT_LOG(Log::WARNING, LogTags::kDeviceManager, "Device detector is not supported.");
    return false;
}

void DeviceManager::stopDeviceDetector()
{
    KYT_LOG(Log::WARNING, LogTags::kDeviceManager, "Device detector is not supported.");
}

// Called after the caps were parsed, even when they gave no capability; does nothing at this
// level.
void DeviceManager::setFixedVideoCapabilities(KytVideoSourceDevice&) {}

void DeviceManager::setFixedAudioCapabilities(KytAudioSourceDevice&) {}

bool DeviceManager::addPCIAudioDevice(AudioSourceList&, const KytVideoSourceDevice&, const PresentedDevice&)
{
    // False says that no audio source was added; addVideoSourceDevice() does not read the result
    // and keeps the video record either way.
    return false;
}

}  // namespace KYTSDK
