/*
 * Turns a GStreamer device into the property set that discovery's readers expect, and keeps one
 * presentation per device until its removal. A look is first built from the device's class and raw
 * properties without holding the lock; it is then settled under the mutex against what is already
 * kept for that device pointer. Removal is answered from that kept state alone, so a device has to
 * be presented before its removal can be. Audio looks that found their sound device also feed the
 * endpoint directory.
 */
#include "discovery/DevicePresenter.h"

#include "discovery/GstHelper.h"
#include "platform/AudioEndpointId.h"

namespace KYTSDK {

namespace {

constexpr char kVideoSourceClass[] = "Video/Source";
constexpr char kSourceVideoClass[] = "Source/Video";
constexpr char kAudioSourceClass[] = "Audio/Source";
constexpr char kAudioSinkClass[] = "Audio/Sink";
// The interface class of a render endpoint's interface path (KSCATEGORY_AUDIO_DEVICE).
constexpr char kRenderEndpointClass[] = "{e6327cad-dcec-4949-ae8a-991e976a79d2}";
constexpr char kRenderEndpointPrefix[] = "\\\\?\\SWD#MMDEVAPI#";

// "/dev/video0" gives "video0"; text without a slash comes back whole, and a trailing slash gives
// an empty name.
std::string baseName(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The lookup's result is dropped, so callers cannot tell a missing field from an empty one.
std::string textProperty(const GstStructure* raw, const char* name)
{
    std::string text;
    GstHelper::getStructureString(raw, name, text);
    return text;
}

// The PulseAudio provider's devices carry the server's device name as "internal-name".
std::string internalNameOf(GstDevice* device)
{
    // Asking g_object_get for a property the class lacks logs a GLib warning, so devices of other
    // providers are turned away here with an empty name.
    if (g_object_class_find_property(G_OBJECT_GET_CLASS(device), "internal-name") == nullptr)
        return {};
    gchar* name = nullptr;
    g_object_get(device, "internal-name", &name, nullptr);
    std::string text = name ? name : "";
    g_free(name);
    return text;
}

}  // namespace

// Both references are kept, so the sysfs root and the directory must outlive the presenter.
// m_paths is built from m_sysfs, which therefore has to stay declared before it.
DevicePresenter::DevicePresenter(const Platform::SysfsRoot& sysfs, AudioEndpointDirectory& endpoints)
    : m_sysfs(sysfs)
    , m_paths(m_sysfs)
    , m_endpoints(endpoints)
{
}

std::shared_ptr<const PresentedDevice> DevicePresenter::present(GstDevice* device)
{
    // This is a copy owned by the caller, as is the class string below; the looks only read it,
    // and it is freed once they are done.
    GstStructure* const raw = gst_device_get_properties(device);
    gchar* const rawClass = gst_device_get_device_class(device);
    const std::string deviceClass = rawClass ? rawClass : "";
    g_free(rawClass);
    Look look;
    // Classes are compared whole, so any other spelling leaves the look empty and the result null.
    if (deviceClass == kVideoSourceClass || deviceClass == kSourceVideoClass)
        look = presentVideo(device, raw);
    else if (deviceClass == kAudioSourceClass || deviceClass == kAudioSinkClass)
        look = presentAudio(device, raw, deviceClass == kAudioSourceClass);
    if (raw != nullptr)
        gst_structure_free(raw);
    return look.presented ? remember(std::move(look)) : nullptr;
}

// The monitor announces a device it listed at its start once more, and by then the device may
// have gone and the kernel given its node's name to the next device: a later look finds either
// no node or another device's, and taking it would name the wrong device at the removal.
std::shared_ptr<const PresentedDevice> DevicePresenter::remember(Look look)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A device not seen before gets an empty entry here, which falls through the check below and
    // is filled at the end.
    Look& known = m_presented[look.presented->device()];
    // A first look without a node is replaced by a later one with a node; once a node was found,
    // or while neither look has one, the earlier presentation stays.
    if (known.presented && (known.nodePath || !look.nodePath))
        return known.presented;
    if (!look.endpointId.empty() && look.nodePath)
        m_endpoints.remember(look.endpointId, *look.nodePath);
    known = std::move(look);
    return known.presented;
}

std::shared_ptr<const PresentedDevice> DevicePresenter::presentRemoved(GstDevice* device)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_presented.find(device);
    if (found == m_presented.end())
        return nullptr;
    // Taken out before the erase destroys the entry; a second removal of the same device then
    // gives null.
    auto presented = found->second.presented;
    // The key is a bare address that a later device may reuse, so a stale entry could answer for
    // the wrong device.
    m_presented.erase(found);
    return presented;
}

void DevicePresenter::forgetAll()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_presented.clear();
}

DevicePresenter::Look DevicePresenter::presentVideo(GstDevice* device, const GstStructure* raw) const
{
    if (textProperty(raw, "device.api") != "v4l2")
        return {};
    const auto node = m_paths.nodeNamed(Platform::DeviceKind::Video, baseName(textProperty(raw, "device.path")));
    GstStructure* const properties = gst_structure_new_empty("kytsdk-video");
    std::optional<std::string> path;
    // Without a node the device is still presented, but with neither a path nor "device.uniqueid";
    // a later look can supply both.
    if (node) {
        path = m_paths.pathOf(*node);
        if (const auto instance = m_paths.instanceOf(*node))
            gst_structure_set(properties, "device.uniqueid", G_TYPE_STRING, instance->c_str(), nullptr);
    }
    std::string busInfo;
    if (GstHelper::getStructureString(raw, kBusInfoProperty, busInfo))
        gst_structure_set(properties, kBusInfoProperty, G_TYPE_STRING, busInfo.c_str(), nullptr);
    std::string audioCaps;
    if (GstHelper::getStructureString(raw, "audio_caps", audioCaps))
        gst_structure_set(properties, "audio_caps", G_TYPE_STRING, audioCaps.c_str(), nullptr);
    // The path goes to the readers and also to remember(), which weighs looks by it; the empty
    // endpoint id keeps video out of the endpoint directory.
    return {std::make_shared<const PresentedDevice>(device, properties, path), path, {}};
}

DevicePresenter::Look DevicePresenter::presentAudio(GstDevice* device, const GstStructure* raw, bool source) const
{
    const std::string serverName = internalNameOf(device);
    if (serverName.empty() || textProperty(raw, "device.class") == "monitor")
        return {};
    const auto flow = source ? Platform::AudioFlow::Capture : Platform::AudioFlow::Render;
    const std::string endpointId = Platform::endpointIdOf(flow, serverName);
    GstStructure* properties = nullptr;
    if (source) {
        // G_TYPE_STRING values are copied into the structure, so the temporary GUID string need
        // only last for this call.
        properties = gst_structure_new("kytsdk-audio", "device.api", G_TYPE_STRING, "wasapi", "device.guid",
                                       G_TYPE_STRING, Platform::endpointGuidOf(flow, serverName).c_str(),
                                       "device.strid", G_TYPE_STRING, endpointId.c_str(), nullptr);
    } else {
        const std::string interfacePath = kRenderEndpointPrefix + endpointId + "#" + kRenderEndpointClass;
        properties = gst_structure_new("kytsdk-audio", "device.api", G_TYPE_STRING, "wasapi2", "device.id",
                                       G_TYPE_STRING, interfacePath.c_str(), nullptr);
    }
    // The presentation itself gets no path; the sound device's path travels only in the look, for
    // remember() to file under the endpoint id.
    return {std::make_shared<const PresentedDevice>(device, properties, std::nullopt), soundDevicePathOf(raw),
            endpointId};
}

// "sysfs.path" names the sound card ("/devices/.../sound/card1"); its node gives the path.
std::optional<std::string> DevicePresenter::soundDevicePathOf(const GstStructure* raw) const
{
    const auto node = m_paths.nodeNamed(Platform::DeviceKind::Audio, baseName(textProperty(raw, "sysfs.path")));
    return node ? m_paths.pathOf(*node) : std::nullopt;
}

}  // namespace KYTSDK
