#pragma once

#include "discovery/AudioEndpointDirectory.h"
#include "discovery/DeviceManager.h"
#include "discovery/DevicePresenter.h"
#include "discovery/DevicePropertyReader.h"
#include "discovery/WinAudioDeviceInfo.h"
#include "platform/DiscoveryBackends.h"
#include "shared/DevicePath.h"
#include "shared/SysfsRoot.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <thread>

namespace KYTSDK {

// The concrete device manager: device parsing and ids, the property readers, audio
// capabilities and endpoints, the PCI audio source, the serial-port scan and the detectors
// (the GStreamer bus watch on the SDK's main context, the pending publisher thread, the
// serial-port watcher and the default-endpoint notifications). Every hot-plug and
// default-audio callback runs on the SDK's main-loop thread or on the publisher thread.
class WinDeviceManager final : public DeviceManager {
public:
    explicit WinDeviceManager(Platform::DiscoveryBackends backends);
    // Stops the detectors first.
    ~WinDeviceManager() override;

    void onDefaultAudioSourceDeviceChanged(const std::string& endpointId);
    void onDefaultAudioSinkDeviceChanged(const std::string& endpointId);

    // Stops every detector; returns once no detector runs any more. Nothing in the SDK calls it:
    // the detectors of the process's manager live as long as the process.
    void stopDeviceDetector() override;

    using DeviceManager::getUSBInfo;

protected:
    bool scanSerialDevice(SerialList& list) override;
    KytResult getUSBInfo(const std::string& id, Device::KytDeviceType type, std::string& version,
                         std::uint32_t& speed, std::string& hostControllerPath) override;
    KytResult getPCILinkInfo(const std::string& path, std::uint32_t& currentLinkSpeed,
                             std::uint32_t& currentLinkWidth, std::uint32_t& maxLinkSpeed,
                             std::uint32_t& maxLinkWidth) override;
    KytResult checkDeviceAvailability(const Device::KytDevice& device, Device::KytDeviceType type,
                                      bool& available) override;
    void markDefaultAudioSourceDevice(AudioSourceList& list) override;
    void markDefaultAudioSinkDevice(AudioSinkList& list) override;
    bool startDeviceDetector() override;
    bool parseDevice(const PresentedDevice& device, Device::KytDeviceType type, Device::KytDevice& record) override;
    KytResult parseVIDAndPID(const std::string& id, std::uint32_t& vendorId, std::uint32_t& productId) override;
    KytResult parseVenAndDevAndSubsys(const std::string& id, std::uint32_t& vendorId, std::uint32_t& deviceId,
                                      std::uint32_t& subsystemId) override;
    void setFixedAudioCapabilities(Device::KytAudioSourceDevice& record) override;
    bool addPCIAudioDevice(AudioSourceList& list, const Device::KytVideoSourceDevice& video,
                           const PresentedDevice& device) override;
    std::shared_ptr<const PresentedDevice> presentDevice(GstDevice* device) override;
    void forgetPresentedDevices() override;

private:
    using TimePoint = Platform::Clock::TimePoint;
    struct PendingVideoArrival {
        Device::KytVideoSourceDevice record;
        TimePoint arrivalTime;
    };
    struct PendingAudioArrival {
        Device::KytAudioSourceDevice record;
        TimePoint arrivalTime;
    };

    static gboolean onDeviceMonitorMessage(GstBus* bus, GstMessage* message, gpointer self);
    void onDeviceAdded(GstDevice* gstDevice);
    void onDeviceRemoved(GstDevice* gstDevice);
    void onVideoSourceArrived(const Device::KytVideoSourceDevice& record, const PresentedDevice& device);
    void onAudioSourceArrived(const Device::KytAudioSourceDevice& record);
    void onAudioSinkArrived(const Device::KytAudioSinkDevice& record);
    void onVideoSourceRemoved(const Device::KytVideoSourceDevice& record);
    void onAudioSourceRemoved(const Device::KytAudioSourceDevice& record);
    void onAudioSinkRemoved(const Device::KytAudioSinkDevice& record);
    bool isHeldBack(const Device::KytDevice& record);

    void publishPendingArrivals();
    bool waitForPendingArrivals();
    bool publishOneDueArrival(Device::KytDeviceType& type, std::string& id, bool& moreWaiting);

    void onSerialPortChanged(Platform::SerialPortWatcher::Change change, const std::string& interfacePath);
    void onDefaultEndpointChanged(Platform::AudioFlow flow, const std::string& endpointId);
    bool appendSerialPort(SerialList& list, const Platform::DeviceNode& node);
    std::string friendlyNameOf(const Platform::DeviceNode& node) const;
    // The USB interface path of a source's own device: a video source's path, or for an audio
    // source the path of the sound device behind its endpoint.
    std::string usbDevicePathOf(const Device::KytDevice& record, Device::KytDeviceType type) const;

    void attachBusWatch();
    void detachBusWatch();
    // Runs task later on the SDK's main-loop thread, unless this manager is gone by then.
    void postToSdkThread(std::function<void()> task);

    Platform::DiscoveryBackends m_backends;
    Platform::SysfsRoot m_sysfs;
    Platform::DevicePath m_paths;
    AudioEndpointDirectory m_endpoints;
    WinAudioDeviceInfo m_audioInfo;
    DevicePresenter m_presenter;
    DevicePropertyReader m_reader;

    GstBus* m_monitorBus = nullptr;
    GSource* m_busWatch = nullptr;
    std::atomic<bool> m_running{false};
    std::thread m_pendingPublisherThread;
    std::condition_variable m_pendingCondition;
    std::mutex m_pendingMutex;
    std::vector<PendingVideoArrival> m_pendingVideoArrivals;
    std::vector<PendingAudioArrival> m_pendingAudioArrivals;
    // Tasks posted to the main loop hold it weakly, so that none runs on a destroyed manager.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace KYTSDK
