/*
 * Finds the v4l2 capture nodes through GStreamer's device monitor, to give the capabilities of one
 * or open a reader on it. Each call lists the nodes afresh, names them together and takes the
 * first whose name contains the fragment. The constructor initialises GStreamer, which must come
 * before its other calls.
 */
#include "platform/linux/LinuxVideoStreams.h"

#include "platform/GstVideoCaps.h"
#include "platform/linux/LinuxVideoReader.h"
#include "shared/CaptureNodeNames.h"

#include <gst/gst.h>

#include <optional>

namespace {

constexpr char kVideoSourceClass[] = "Video/Source";

// One capture node of the monitor: its name as discovery gives it, its node and its caps.
struct CaptureDevice {
    // Holds the card's display name while the nodes are being listed, and the name made by
    // captureNodeNames() after that.
    QString name;
    QString node;
    QString caps;
};

QString textOf(const GstStructure* properties, const char* field)
{
    const gchar* text = properties ? gst_structure_get_string(properties, field) : nullptr;
    return text ? QString::fromUtf8(text) : QString();
}

// Takes ownership of a string that GLib allocated: copies it, then frees it. Null gives an empty
// text.
QString takeText(gchar* text)
{
    const QString taken = text ? QString::fromUtf8(text) : QString();
    g_free(text);
    return taken;
}

QList<CaptureDevice> captureDevices()
{
    QList<CaptureDevice> devices;
    std::vector<KYTSDK::Platform::CaptureNode> nodes;
    GstDeviceMonitor* const monitor = gst_device_monitor_new();
    gst_device_monitor_add_filter(monitor, kVideoSourceClass, nullptr);
    GList* const listed = gst_device_monitor_get_devices(monitor);
    for (GList* item = listed; item != nullptr; item = item->next) {
        GstDevice* const device = GST_DEVICE(item->data);
        GstStructure* const properties = gst_device_get_properties(device);
        // A device without properties or without this field gives an empty text here and is passed
        // over.
        if (textOf(properties, "device.api") == u"v4l2") {
            const QString card = takeText(gst_device_get_display_name(device));
            GstCaps* const caps = gst_device_get_caps(device);
            devices.append({card, textOf(properties, "device.path"), caps ? takeText(gst_caps_to_string(caps)) : QString()});
            if (caps)
                gst_caps_unref(caps);
            // Grows in step with devices, one entry for each, because the names are matched back
            // to the devices by index.
            nodes.push_back({card.toStdString(), textOf(properties, "v4l2.device.bus_info").toStdString()});
        }
        if (properties)
            gst_structure_free(properties);
    }
    // The list owns a reference to each device, so the devices are released along with the list
    // itself.
    g_list_free_full(listed, gst_object_unref);
    gst_object_unref(monitor);
    const std::vector<std::string> names = KYTSDK::Platform::captureNodeNames(nodes);
    for (qsizetype index = 0; index < devices.size(); ++index)
        devices[index].name = QString::fromStdString(names[std::size_t(index)]);
    return devices;
}

std::optional<CaptureDevice> firstNamed(const QString& nameFragment, Qt::CaseSensitivity sensitivity)
{
    for (const CaptureDevice& device : captureDevices()) {
        // An empty fragment is contained in any name, so it picks the first node listed.
        if (device.name.contains(nameFragment, sensitivity))
            return device;
    }
    return std::nullopt;
}

}  // namespace

LinuxVideoStreams::LinuxVideoStreams()
{
    gst_init(nullptr, nullptr);
}

QList<VideoCapability> LinuxVideoStreams::capabilitiesOf(const QString& nameFragment) const
{
    // Case counts here, while openReader() ignores it: for a node named "Camera", the fragment
    // "camera" opens a reader but gives no capabilities.
    const std::optional<CaptureDevice> device = firstNamed(nameFragment, Qt::CaseSensitive);
    return device ? GstVideoCaps::capabilitiesOf(device->caps) : QList<VideoCapability>();
}

std::unique_ptr<VideoReader> LinuxVideoStreams::openReader(const QString& nameFragment) const
{
    const std::optional<CaptureDevice> device = firstNamed(nameFragment, Qt::CaseInsensitive);
    if (!device)
        return nullptr;
    auto reader = std::make_unique<LinuxVideoReader>(LinuxVideoReader::deviceSource(device->node), device->caps);
    // A pipeline that could not be built looks to the caller like a missing node: both give null.
    if (!reader->isOpen())
        return nullptr;
    return reader;
}
