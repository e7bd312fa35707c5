#pragma once

#include "discovery/AudioEndpointDirectory.h"
#include "discovery/PresentedDevice.h"
#include "shared/DevicePath.h"
#include "shared/SysfsRoot.h"

#include <gst/gst.h>

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>

namespace KYTSDK {

// Presents the devices of GStreamer's Linux providers the way discovery's readers expect the
// Windows providers' devices; the one place that knows both shapes.
//
// Video, from the v4l2 provider ("device.api" "v4l2"): no "device.api" (the shape of the
// provider whose element reports "device-path"); "device.uniqueid" is the device's instance
// (its USB serial, else its port name; lower case, never empty, free of "-"); the element's
// "device-path" is the Windows-shaped path of its node; "audio_caps" passes through.
// Audio, from the PulseAudio provider (monitor sources skipped): sources as the "wasapi"
// provider ("device.guid" and "device.strid"), sinks as the "wasapi2" provider ("device.id"
// with the endpoint id between its second and third "#"); endpoint ids are made from the
// Pulse name (platform/AudioEndpointId.h), and each endpoint's sound device, found through
// "sysfs.path", is remembered in the endpoint directory.
// Any other device is not presented. A device is remembered until its removal is presented,
// because by then its sysfs folder is gone, and keeps the node its first look found there: a
// freed node's name goes to the next device.
class DevicePresenter {
public:
    DevicePresenter(const Platform::SysfsRoot& sysfs, AudioEndpointDirectory& endpoints);

    // Null for a device of another provider and for monitor sources.
    std::shared_ptr<const PresentedDevice> present(GstDevice* device);
    // The device as it was presented while present; null when it never was.
    std::shared_ptr<const PresentedDevice> presentRemoved(GstDevice* device);
    // Forgets every device (before a full listing from a restarted monitor).
    void forgetAll();

private:
    // A device as one look found it, with the path of the node it was found at (a video node's,
    // or an audio endpoint's sound device's), none when that node was not there.
    struct Look {
        std::shared_ptr<const PresentedDevice> presented;
        std::optional<std::string> nodePath;
        std::string endpointId;  // audio only
    };

    Look presentVideo(GstDevice* device, const GstStructure* raw) const;
    Look presentAudio(GstDevice* device, const GstStructure* raw, bool source) const;
    std::optional<std::string> soundDevicePathOf(const GstStructure* raw) const;
    // The presentation kept for the device: its first look that found its node, until then its first.
    std::shared_ptr<const PresentedDevice> remember(Look look);

    const Platform::SysfsRoot& m_sysfs;
    Platform::DevicePath m_paths;
    AudioEndpointDirectory& m_endpoints;
    std::mutex m_mutex;
    std::map<GstDevice*, Look> m_presented;
};

}  // namespace KYTSDK
