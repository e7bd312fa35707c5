#pragma once

#include "discovery/PresentedDevice.h"
#include "discovery/WinAudioDeviceInfo.h"
#include "kytsdk/KytDeviceType.h"
#include "kytsdk/KytTransportType.h"
#include "platform/DefaultAudioEndpoints.h"

#include <cstdint>
#include <string>

namespace KYTSDK {

// The readers that each take one fact of a device: its provider, path, unique id, default
// flag, USB or PCI ids and serial number. Each returns true when its out values are set and
// leaves them untouched otherwise; failures are logged at WARNING.
class DevicePropertyReader {
public:
    DevicePropertyReader(const WinAudioDeviceInfo& audioInfo, Platform::DefaultAudioEndpoints& defaultAudio);

    bool isSupportedDevice(const PresentedDevice& device, Device::KytDeviceType type) const;
    bool getDeviceAPI(const GstStructure* properties, std::string& api) const;
    bool getDevicePath(const PresentedDevice& device, Device::KytDeviceType type, std::string& path) const;
    bool getVideoDevicePath(const PresentedDevice& device, std::string& path) const;
    bool getAudioDevicePath(const GstStructure* properties, std::string& path) const;
    bool getAudioSinkDevicePath(const GstStructure* properties, std::string& path) const;
    // interfacePath: audio sources only.
    bool getUniqueID(const GstStructure* properties, Device::KytDeviceType type, const std::string& displayName,
                     std::string& uniqueId, std::string& interfacePath) const;
    bool getAudioUniqueID(const GstStructure* properties, std::string& uniqueId, std::string& interfacePath) const;
    void getDeviceDefault(const GstStructure* properties, Device::KytDeviceType type, bool& isDefault) const;
    Device::KytTransportType getAudioTransportType(const std::string& path) const;
    bool getVIDAndPID(std::string text, Device::KytDeviceType type, std::uint32_t& vendorId,
                      std::uint32_t& productId) const;
    bool getAudioVIDAndPID(const std::string& path, std::uint32_t& vendorId, std::uint32_t& productId) const;
    bool getVenAndDevAndSubsys(std::string text, Device::KytDeviceType type, std::uint32_t& vendorId,
                               std::uint32_t& deviceId, std::uint32_t& subsystemId) const;
    bool getSN(std::string instanceId, Device::KytDeviceType type, std::string& serialNumber) const;

    bool getDefaultCaptureEndpointId(std::string& endpointId) const;
    bool getDefaultRenderEndpointId(std::string& endpointId) const;

private:
    const WinAudioDeviceInfo& m_audioInfo;
    Platform::DefaultAudioEndpoints& m_defaultAudio;
};

}  // namespace KYTSDK
