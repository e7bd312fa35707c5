#pragma once

#include "discovery/AudioEndpointDirectory.h"

#include <string>

namespace KYTSDK {

// From an audio endpoint to the hardware behind it. The device instance ids have the
// Windows shape ("USB\VID_D7E3&PID_B10C&MI_01\INSTANCE"), made from the interface path of
// the endpoint's sound device.
class WinAudioDeviceInfo {
public:
    explicit WinAudioDeviceInfo(const AudioEndpointDirectory& endpoints);

    // The instance id of the sound device of the first endpoint whose id contains key,
    // ignoring letter case; appended to instanceId.
    bool getInstanceId(const std::string& key, std::string& instanceId) const;
    // For the endpoint whose id contains key: its sound device's interface path up to the
    // last "#" into path, and when the device's parent is a USB device, the parent's unique
    // id (the serial field of its instance id) into uniqueId and true.
    bool getParentUniqueId(const std::string& key, std::string& uniqueId, std::string& path) const;

private:
    const AudioEndpointDirectory& m_endpoints;
};

}  // namespace KYTSDK
