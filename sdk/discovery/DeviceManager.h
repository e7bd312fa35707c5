#pragma once

#include "discovery/PresentedDevice.h"
#include "shared/CaptureNodeNames.h"
#include "kytsdk/KytAudioSinkDevice.h"
#include "kytsdk/KytAudioSourceDevice.h"
#include "kytsdk/KytDeviceManager.h"
#include "kytsdk/KytPCIDeviceInfo.h"
#include "kytsdk/KytSerialDevice.h"
#include "kytsdk/KytUSBDeviceInfo.h"
#include "kytsdk/KytVideoSourceDevice.h"

#include <gst/gst.h>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace KYTSDK {

using VideoSourceList = std::vector<Device::KytVideoSourceDevice>;
using AudioSourceList = std::vector<Device::KytAudioSourceDevice>;
using AudioSinkList = std::vector<Device::KytAudioSinkDevice>;
using SerialList = std::vector<Device::KytSerialDevice>;

// The SDK's one registry of connected devices: four lists filled from one GStreamer device
// monitor and the serial-port scan, lookups by device id, and the hot-plug and default-audio
// callbacks, called when a detector reports a change. Lock order: m_listMutex before the
// pending lock of the detector and before m_hotplugMutex; m_defaultAudioMutex alone.
class DeviceManager {
public:
    // The one manager of the process; the first call creates it and scans (callers that arrive
    // meanwhile wait). Never destroyed.
    static DeviceManager& instance();

    virtual ~DeviceManager();
    DeviceManager(const DeviceManager&) = delete;
    DeviceManager& operator=(const DeviceManager&) = delete;

    // First scan: lists the monitor's devices, marks the default audio devices, scans the
    // serial ports and starts the detectors.
    void start();

    KytResult getVideoSourceDevice(const std::string& id, Device::KytVideoSourceDevice& device);
    KytResult getAudioSourceDevice(const std::string& id, Device::KytAudioSourceDevice& device);
    KytResult getAudioSinkDevice(const std::string& id, Device::KytAudioSinkDevice& device);
    KytResult getSerialDevice(const std::string& id, Device::KytSerialDevice& device);
    VideoSourceList getVideoSourceDeviceList();
    AudioSourceList getAudioSourceDeviceList();
    AudioSinkList getAudioSinkDeviceList();
    SerialList getSerialDeviceList();

    // The device lists stay locked through the whole check.
    KytResult isDeviceAvailable(Device::KytDeviceType type, std::string id, bool& available);

    // -1 with an ERROR for a null callback.
    std::int32_t registerHotplugCallback(Device::Manager::KytHotplugCallback callback, void* userData);
    void deregisterHotplugCallback(std::int32_t id);
    std::int32_t registerDefaultAudioDeviceCallback(Device::Manager::KytDefaultAudioDeviceCallback callback,
                                                    void* userData);
    void deregisterDefaultAudioDeviceCallback(std::int32_t id);

    void onNotifyDeviceChanges(Device::KytDeviceType type, Device::KytDeviceEvent event, const std::string& id);
    void onNotifyDefaultAudioDeviceChanged(Device::KytDeviceType type, const std::string& id);

    // One device's record, into scratch lists; touches none of the four lists.
    bool onGetVideoSourceDevice(const PresentedDevice& device, Device::KytVideoSourceDevice& record, bool removed);
    bool onGetAudioSourceDevice(const PresentedDevice& device, Device::KytAudioSourceDevice& record, bool removed);
    bool onGetAudioSinkDevice(const PresentedDevice& device, Device::KytAudioSinkDevice& record, bool removed);

    // A fresh listing appended to the lists given (each may be null); always true.
    bool rescan(VideoSourceList* videoSources, AudioSourceList* audioSources, AudioSinkList* audioSinks);

    bool containsDevice(Device::KytDeviceType type, const std::string& id);

    // Link queries behind KytDeviceManager. getUSBInfo fills the ids and unique id, and unless
    // simple the release number and speed code; it answers 0 also when the link cannot be read.
    KytResult getUSBInfo(const std::string& id, Device::KytDeviceType type, Device::KytUSBDeviceInfo& info,
                         bool simple);
    KytResult getPCIInfo(const std::string& id, Device::KytDeviceType type, Device::KytPCIDeviceInfo& info);
    // What parseVIDAndPID gives for the id; no lock, no log.
    KytResult getThunderboltInfo(const std::string& id, std::uint32_t& vendorId, std::uint32_t& productId);
    bool checkKytTransportType(Device::KytDeviceType type, const std::string& id, Device::KytTransportType transport);

protected:
    DeviceManager();

    virtual bool scanSerialDevice(SerialList& list) = 0;
    // The release number and speed code of a listed USB source's own device, and the path of
    // the USB host controller it hangs on (left as it was when there is none).
    virtual KytResult getUSBInfo(const std::string& id, Device::KytDeviceType type, std::string& version,
                                 std::uint32_t& speed, std::string& hostControllerPath) = 0;
    // Writes each link value that can be read; always 0.
    virtual KytResult getPCILinkInfo(const std::string& path, std::uint32_t& currentLinkSpeed,
                                     std::uint32_t& currentLinkWidth, std::uint32_t& maxLinkSpeed,
                                     std::uint32_t& maxLinkWidth) = 0;
    virtual KytResult checkDeviceAvailability(const Device::KytDevice& device, Device::KytDeviceType type,
                                              bool& available) = 0;
    virtual void markDefaultAudioSourceDevice(AudioSourceList& list);
    virtual void markDefaultAudioSinkDevice(AudioSinkList& list);
    virtual bool parseAudioDeviceCapability(const PresentedDevice& device, Device::KytAudioSinkDevice& record);
    virtual bool parseAudioDeviceCapability(const PresentedDevice& device, Device::KytAudioSourceDevice& record);
    virtual bool startDeviceDetector();
    virtual void stopDeviceDetector();
    virtual bool parseDevice(const PresentedDevice& device, Device::KytDeviceType type, Device::KytDevice& record) = 0;
    virtual KytResult parseVIDAndPID(const std::string& id, std::uint32_t& vendorId, std::uint32_t& productId) = 0;
    virtual KytResult parseVenAndDevAndSubsys(const std::string& id, std::uint32_t& vendorId, std::uint32_t& deviceId,
                                              std::uint32_t& subsystemId) = 0;
    virtual void setFixedVideoCapabilities(Device::KytVideoSourceDevice& record);
    virtual void setFixedAudioCapabilities(Device::KytAudioSourceDevice& record);
    virtual bool addPCIAudioDevice(AudioSourceList& list, const Device::KytVideoSourceDevice& video,
                                   const PresentedDevice& device);
    // A monitor device in the shape the readers expect; null when it is none of discovery's.
    virtual std::shared_ptr<const PresentedDevice> presentDevice(GstDevice* device) = 0;
    // Called before a full listing from a restarted monitor.
    virtual void forgetPresentedDevices() = 0;

    void addVideoSourceDevice(VideoSourceList& videoSources, AudioSourceList& audioSources,
                              const PresentedDevice& device, bool removed);
    void addAudioSourceDevice(AudioSourceList& list, const PresentedDevice& device, bool removed);
    void addAudioSinkDevice(AudioSinkList& list, const PresentedDevice& device, bool removed);
    bool parseVideoDeviceCapability(const PresentedDevice& device, Device::KytVideoSourceDevice& record);

    // Names every source of the list from the card names and bus infos of all of them; call it
    // whenever the list changes.
    void nameCaptureNodes(VideoSourceList& videoSources);
    // Caller holds m_listMutex.
    void listDevices(VideoSourceList* videoSources, AudioSourceList* audioSources, AudioSinkList* audioSinks);

    GstDeviceMonitor* m_deviceMonitor = nullptr;
    VideoSourceList m_videoSourceDevices;
    AudioSourceList m_audioSourceDevices;
    AudioSinkList m_audioSinkDevices;
    SerialList m_serialDevices;
    std::mutex m_listMutex;
    // By device id: the card name and bus info of every video source presented so far.
    std::mutex m_captureNodeMutex;
    std::map<std::string, Platform::CaptureNode> m_captureNodes;

private:
    template <typename Record>
    KytResult lookUp(const std::vector<Record>& list, const std::string& id, Record& record);
    template <typename Record>
    std::vector<Record> copyOf(const std::vector<Record>& list);

    std::int32_t m_nextHotplugCallbackId = 0;
    std::map<std::int32_t, std::pair<Device::Manager::KytHotplugCallback, void*>> m_hotplugCallbacks;
    std::mutex m_hotplugMutex;
    std::int32_t m_nextDefaultAudioCallbackId = 0;
    std::map<std::int32_t, std::pair<Device::Manager::KytDefaultAudioDeviceCallback, void*>> m_defaultAudioCallbacks;
    std::mutex m_defaultAudioMutex;
};

// Whether a list holds a record with the id, compared byte for byte.
template <typename Record>
bool holdsId(const std::vector<Record>& list, const std::string& id)
{
    for (const auto& record : list) {
        if (id == record.id.getString())
            return true;
    }
    return false;
}

}  // namespace KYTSDK
