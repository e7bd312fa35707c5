#pragma once

#include <gst/gst.h>

#include <optional>
#include <string>

namespace KYTSDK {

// The V4L2 bus info of a video device (the USB port path), as the v4l2 provider names it and
// the presenter passes it on.
inline constexpr char kBusInfoProperty[] = "v4l2.device.bus_info";

// A device of the GStreamer device monitor as discovery's readers see it: the device itself
// (class, display name, caps) with the property structure in the shape of the Windows
// providers ("device.uniqueid", "device.api", "device.guid", "device.strid", "device.id",
// "audio_caps") and the "device-path" that its element would report.
class PresentedDevice {
public:
    // Takes a reference to device and ownership of properties (may be null).
    PresentedDevice(GstDevice* device, GstStructure* properties, std::optional<std::string> elementDevicePath);
    ~PresentedDevice();
    PresentedDevice(const PresentedDevice&) = delete;
    PresentedDevice& operator=(const PresentedDevice&) = delete;

    GstDevice* device() const { return m_device; }
    std::string deviceClass() const;
    // Empty when the device has none.
    std::string displayName() const;
    // Null when the device has no properties.
    const GstStructure* properties() const { return m_properties; }
    // A new reference, or null.
    GstCaps* caps() const;
    const std::optional<std::string>& elementDevicePath() const { return m_elementDevicePath; }

private:
    GstDevice* const m_device;
    GstStructure* const m_properties;
    const std::optional<std::string> m_elementDevicePath;
};

}  // namespace KYTSDK
