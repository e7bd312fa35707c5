/*
 * Holds a GStreamer device and its property structure for as long as the object lives, and turns
 * the strings that GStreamer hands over into std::string.
 */
#include "discovery/PresentedDevice.h"

namespace KYTSDK {

namespace {

// Takes ownership of text, which is freed after the copy; null becomes an empty string.
std::string takeText(gchar* text)
{
    std::string copy = text ? text : "";
    g_free(text);
    return copy;
}

}  // namespace

PresentedDevice::PresentedDevice(GstDevice* device, GstStructure* properties,
                                 std::optional<std::string> elementDevicePath)
    : m_device(GST_DEVICE(gst_object_ref(device)))
    , m_properties(properties)
    , m_elementDevicePath(std::move(elementDevicePath))
{
}

PresentedDevice::~PresentedDevice()
{
    // gst_structure_free does not accept null, and a device may come without properties.
    if (m_properties != nullptr)
        gst_structure_free(m_properties);
    gst_object_unref(m_device);
}

std::string PresentedDevice::deviceClass() const
{
    return takeText(gst_device_get_device_class(m_device));
}

std::string PresentedDevice::displayName() const
{
    return takeText(gst_device_get_display_name(m_device));
}

GstCaps* PresentedDevice::caps() const
{
    return gst_device_get_caps(m_device);
}

}  // namespace KYTSDK
