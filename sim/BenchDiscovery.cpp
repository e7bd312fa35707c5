/*
 * Turns the bench's plugged devices into what a program finds when it looks for hardware: sysfs
 * folders, GStreamer devices, and video, sound card and tty node names. Bench events drive it: a
 * plug works out the device's functions, writes the tree and then tells the listeners, and a
 * removal undoes the same in that order. What each serial shows is kept in one record, with a
 * separate list for plug order; both change together under m_mutex, as do the default audio names.
 * Listeners are called after that mutex is released, so they may query this object.
 */
#include "BenchDiscovery.h"

#include "BenchDeviceProvider.h"
#include "BenchGstDevice.h"

#include <algorithm>
#include <cstdio>

namespace Sim {

namespace {

constexpr char VideoClass[] = "Video/Source";
constexpr char AudioSourceClass[] = "Audio/Source";
constexpr char AudioSinkClass[] = "Audio/Sink";

constexpr char DefaultVideoCaps[] =
    "image/jpeg, width=(int)1920, height=(int)1080, framerate=(fraction){ 60/1, 30/1 }; "
    "video/x-raw, format=(string)YUY2, width=(int)1920, height=(int)1080, framerate=(fraction)60/1";
constexpr char DefaultAudioCaps[] =
    "audio/x-raw, format=(string)S16LE, layout=(string)interleaved, rate=(int)48000, channels=(int)2";
constexpr char DefaultPciAudioCaps[] = "48000:2-44100:2";

// USB interface numbers of the functions a bench device shows.
constexpr unsigned VideoInterface = 0;
constexpr unsigned AudioInterface = 1;
constexpr unsigned SerialInterface = 2;

// Which functions a device shows to discovery; see sim/README.md.
struct Functions {
    bool video = false;
    bool audioSource = false;
    bool audioSink = false;
    bool serialPort = false;
    std::string videoCaps = DefaultVideoCaps;
    std::string audioCaps = DefaultAudioCaps;
    // Empty leaves the audio_caps property off. Video devices on the PCI bus read it; USB devices
    // ignore it.
    std::string pciAudioCaps;
};

// The starting point before the device's state has its say. A PCIe card gets no audio source or
// sink of its own: its audio is described by a property on its video device.
Functions familyFunctions(Family family)
{
    Functions functions;
    switch (family) {
    case Family::Pcie:
        functions.video = true;
        functions.pciAudioCaps = DefaultPciAudioCaps;
        break;
    case Family::Vx64:
        functions.serialPort = true;
        break;
    case Family::Microphone:
        functions.audioSource = true;
        functions.audioSink = true;
        break;
    case Family::UvcCapture:
    case Family::Realtek:
    case Family::Vx92:
    case Family::Vx64Pro:
    case Family::Webcam:
        functions.video = true;
        functions.audioSource = true;
        break;
    }
    return functions;
}

// An absent key keeps the value given by the family. A key that is present must hold the right
// JSON type, since get throws on a mismatch, and null counts as a mismatch too.
template <typename Value>
void override(const nlohmann::json& layer, const char* key, Value& value)
{
    if (layer.contains(key))
        value = layer.at(key).get<Value>();
}

Functions functionsOf(const BenchDevice& device)
{
    Functions functions = familyFunctions(device.model().family);
    // One copy of the state serves all the lookups below, so they agree even if the state is
    // updated meanwhile. Overrides are laid over the family's functions key by key: a Vx64 whose
    // layer holds just videoSource true shows video and keeps its serial port.
    const nlohmann::json state = device.state();
    if (!state.contains("functions") || !state.at("functions").is_object())
        return functions;
    const nlohmann::json& layer = state.at("functions");
    override(layer, "videoSource", functions.video);
    override(layer, "audioSource", functions.audioSource);
    override(layer, "audioSink", functions.audioSink);
    override(layer, "serialPort", functions.serialPort);
    override(layer, "videoCaps", functions.videoCaps);
    override(layer, "audioCaps", functions.audioCaps);
    override(layer, "pciAudioCaps", functions.pciAudioCaps);
    return functions;
}

// The device has already fallen back to its model's display name, so the serial appears when the
// model has none either.
std::string displayNameOf(const BenchDevice& device)
{
    return device.displayName().empty() ? device.serial() : device.displayName();
}

// Takes over properties and frees it, so callers must not use or free it afterwards. Caps that do
// not parse reach newBenchGstDevice as null.
GstDevice* newDevice(const std::string& name, const char* deviceClass, const std::string& caps,
                     GstStructure* properties, const std::string& internalName)
{
    GstCaps* const parsedCaps = gst_caps_from_string(caps.c_str());
    GstDevice* const device = newBenchGstDevice(name, deviceClass, parsedCaps, properties, internalName);
    if (parsedCaps != nullptr)
        gst_caps_unref(parsedCaps);
    gst_structure_free(properties);
    return device;
}

// Shaped like a device of GStreamer's v4l2 provider.
// busInfo: V4L2's bus info, the port path ("usb-1-3", "PCI:0000:10:00.0").
GstDevice* newVideoDevice(const std::string& name, const std::string& node, const Functions& functions, bool pci,
                          const std::string& busInfo)
{
    // The temporary path string lives until the call returns, which is long enough because
    // GStreamer copies string fields. The closing nullptr ends the argument list and must stay
    // last.
    GstStructure* const properties = gst_structure_new(
        "v4l2deviceprovider", "device.api", G_TYPE_STRING, "v4l2", "device.path", G_TYPE_STRING,
        ("/dev/" + node).c_str(), "device.bus", G_TYPE_STRING, pci ? "pci" : "usb", "v4l2.device.bus_info",
        G_TYPE_STRING, busInfo.c_str(), nullptr);
    if (pci && !functions.pciAudioCaps.empty())
        gst_structure_set(properties, "audio_caps", G_TYPE_STRING, functions.pciAudioCaps.c_str(), nullptr);
    return newDevice(name, VideoClass, functions.videoCaps, properties, "");
}

// Shaped like a device of GStreamer's PulseAudio provider.
GstDevice* newAudioDevice(const std::string& name, const char* deviceClass, const std::string& sysfsPath,
                          const std::string& caps, const std::string& serverName)
{
    // serverName becomes the device's internal name. It comes from serverNameOf, as the default
    // audio names do, so a default can be matched to its device.
    GstStructure* const properties =
        gst_structure_new("pulse-proplist", "device.class", G_TYPE_STRING, "sound", "sysfs.path", G_TYPE_STRING,
                          sysfsPath.c_str(), "device.api", G_TYPE_STRING, "alsa", nullptr);
    return newDevice(name, deviceClass, caps, properties, serverName);
}

}  // namespace

// Everything one serial shows, so that hide can undo it without asking the device again. It owns a
// reference to each GStreamer device; the sysfs folders are removed by hide, not by the
// destructor.
struct BenchDiscovery::Shown {
    std::vector<std::filesystem::path> folders;
    std::vector<GstDevice*> devices;
    std::vector<VideoNode> videoNodes;
    std::vector<std::string> ttyNodes;
    std::vector<std::string> nodeNames;  // every node's: video, sound card and tty

    ~Shown()
    {
        for (GstDevice* device : devices)
            gst_object_unref(device);
    }
};

BenchDiscovery::BenchDiscovery(Bench& bench)
    : m_bench(bench)
{
    m_subscription = m_bench.subscribe([this](const BenchEvent& event) { onBenchEvent(event); });
    for (const auto& device : m_bench.devices())
        show(*device);
    // Installed last, so that a provider already running reads the devices shown above through
    // devices().
    BenchDeviceProvider::install(*this);
}

BenchDiscovery::~BenchDiscovery()
{
    // The provider must let go first: it removes its listener from this object and drops the
    // devices it was showing. After unsubscribe returns, no bench event can reach the members
    // about to be destroyed.
    BenchDeviceProvider::uninstall(*this);
    m_bench.unsubscribe(m_subscription);
}

std::filesystem::path BenchDiscovery::sysfsRoot() const
{
    return m_tree.sysRoot();
}

// In plug order. Each pointer carries a reference of its own that the caller must release or pass
// on; it keeps the device alive even if it is unplugged straight afterwards.
std::vector<GstDevice*> BenchDiscovery::devices() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<GstDevice*> devices;
    for (const auto& serial : m_order) {
        for (GstDevice* device : m_shown.at(serial)->devices)
            devices.push_back(GST_DEVICE(gst_object_ref(device)));
    }
    return devices;
}

std::optional<std::string> BenchDiscovery::defaultAudio(AudioDirection direction) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_defaults.find(direction);
    return found == m_defaults.end() ? std::nullopt : std::optional<std::string>(found->second);
}

// Fails without touching the current default when the serial is not shown. On success the
// listeners are told even if the name is the same as before.
Status BenchDiscovery::setDefaultAudio(AudioDirection direction, const std::string& serial)
{
    const std::string name = serverNameOf(direction, serial);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_shown.count(serial) == 0)
            return Status::failure("no plugged device has the serial " + serial);
        m_defaults[direction] = name;
    }
    m_defaultAudioListeners.notify(direction, name);
    return Status::success();
}

// Depends on direction and serial alone: serial A1 gives bench_input.A1 and bench_output.A1. A
// unit plugged again under its serial therefore gets the same names, and hide can recognise a
// default that belongs to it.
std::string BenchDiscovery::serverNameOf(AudioDirection direction, const std::string& serial)
{
    return (direction == AudioDirection::Input ? "bench_input." : "bench_output.") + serial;
}

void BenchDiscovery::onBenchEvent(const BenchEvent& event)
{
    // Every kind other than Plugged is treated as a removal.
    if (event.kind == BenchEvent::Kind::Plugged)
        show(*event.device);
    else
        hide(event.device->serial());
}

// Writes the device's sysfs folders first and announces its devices afterwards, as the kernel
// and udev do. The bench delivers plug and unplug one at a time, so show and hide never overlap.
void BenchDiscovery::show(const BenchDevice& device)
{
    // Read once per plug, so a later change to the state's functions layer shows when the device
    // is next plugged or comes back from re-enumeration.
    const Functions functions = functionsOf(device);
    const ModelInfo& model = device.model();
    const std::string name = displayNameOf(device);
    auto owned = std::make_unique<Shown>();
    // Stays valid after owned moves into the map, as the record itself does not move. It is used
    // below without the lock, which relies on hide not running meanwhile.
    Shown* const shown = owned.get();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_order.push_back(device.serial());
        // Entered before any node name is taken, because takeNodeName searches m_shown: a unit
        // with two product ids must see its own video0 to give its second node video1.
        m_shown[device.serial()] = std::move(owned);
        if (model.bus == Bus::Pci) {
            // The subsystem id is split into its low 16 bits, then its high 16 bits: 0x1234abcd is
            // passed as 0xabcd and 0x1234.
            const auto function = m_tree.addPciFunction(
                device.pciAddress(),
                {model.vendorId, model.pciDeviceId, model.pciSubsystemId & 0xffffU, model.pciSubsystemId >> 16, 0});
            shown->folders.push_back(function);
            if (functions.video) {
                const std::string node = takeNodeName(*shown, "video");
                m_tree.addVideoNode(function, node, name, 0);
                const std::string busInfo = "PCI:" + device.pciAddress();
                shown->devices.push_back(newVideoDevice(name, node, functions, true, busInfo));
                shown->videoNodes.push_back({device.serial(), 0, name, busInfo});
            }
        } else {
            // Name-only models carry no USB ids of their own: they show 0000:0000.
            std::vector<std::uint16_t> productIds = device.usbProductIds();
            // The single 0 makes the loop run once, so a device without ids still gets its folder
            // and functions.
            if (productIds.empty())
                productIds.push_back(0);
            for (std::size_t index = 0; index < productIds.size(); ++index) {
                // Each product id takes a port of its own and the counter only goes up here, so a
                // USB unit that comes back sits on a new port, while a PCI card keeps its address.
                const std::string port = "1-" + std::to_string(m_nextPort++);
                const auto usb = m_tree.addUsbDevice(port, model.vendorId, productIds[index], device.serial());
                SysfsTree::write(usb, "product", name);
                if (const auto& release = device.releaseNumber()) {
                    // Four hex digits and the terminator, enough for any 16-bit value: 0x21 is
                    // written as 0021.
                    char text[5];
                    std::snprintf(text, sizeof text, "%04x", unsigned(*release));
                    SysfsTree::write(usb, "bcdDevice", text);
                }
                shown->folders.push_back(usb);
                if (functions.video) {
                    const std::string node = takeNodeName(*shown, "video");
                    m_tree.addVideoNode(m_tree.addUsbInterface(usb, VideoInterface), node, name, 0);
                    shown->devices.push_back(newVideoDevice(name, node, functions, false, "usb-" + port));
                    shown->videoNodes.push_back({device.serial(), productIds[index], name, "usb-" + port});
                }
                // Audio and the serial port sit on the first USB device of a unit.
                if (index > 0)
                    continue;
                // Source and sink share one sound card, and so one sysfs path; their server names
                // tell them apart. Those names hold no product id, so a second card of the same
                // unit would repeat them.
                if (functions.audioSource || functions.audioSink) {
                    const auto card = m_tree.addSoundCard(m_tree.addUsbInterface(usb, AudioInterface),
                                                          takeNodeName(*shown, "card"));
                    // Drops the tree's root, so the path reads as if it started below /sys: a card
                    // in a/b under the root becomes /a/b.
                    const std::string sysfsPath = "/" + card.lexically_relative(m_tree.sysRoot()).string();
                    if (functions.audioSource)
                        shown->devices.push_back(newAudioDevice(name, AudioSourceClass, sysfsPath, functions.audioCaps,
                                                                serverNameOf(AudioDirection::Input, device.serial())));
                    if (functions.audioSink)
                        shown->devices.push_back(newAudioDevice(name, AudioSinkClass, sysfsPath, functions.audioCaps,
                                                                serverNameOf(AudioDirection::Output, device.serial())));
                }
                if (functions.serialPort) {
                    const std::string node = takeNodeName(*shown, "ttyACM");
                    m_tree.addTtyNode(m_tree.addUsbInterface(usb, SerialInterface), node);
                    shown->ttyNodes.push_back(node);
                }
            }
        }
    }
    // By now the record is complete and m_mutex is free, so a listener that calls devices() or
    // deviceFolders() finds the new device.
    for (GstDevice* gstDevice : shown->devices)
        m_deviceListeners.notify(gstDevice, true);
    for (const auto& node : shown->ttyNodes)
        m_portListeners.notify(true, node);
}

// As the kernel, which gives a new node the lowest free minor: a freed node's name goes to the
// next device that needs one. m_mutex is held.
std::string BenchDiscovery::takeNodeName(Shown& shown, const std::string& prefix) const
{
    // Looks through every shown device, the one being built included. Whole names are compared, so
    // each prefix has its own numbering.
    const auto inUse = [&](const std::string& name) {
        return std::any_of(m_shown.begin(), m_shown.end(), [&](const auto& entry) {
            const auto& names = entry.second->nodeNames;
            return std::find(names.begin(), names.end(), name) != names.end();
        });
    };
    // With video0 and video2 in use, 0 is refused and video1 is taken. The name is recorded before
    // returning, so the next search sees it.
    for (int number = 0;; ++number) {
        std::string name = prefix + std::to_string(number);
        if (!inUse(name)) {
            shown.nodeNames.push_back(name);
            return name;
        }
    }
}

// In plug order, with one entry for each product id of a USB unit that shows video; a PCI card's
// entry has product id 0.
std::vector<BenchDiscovery::VideoNode> BenchDiscovery::videoNodes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<VideoNode> nodes;
    for (const std::string& serial : m_order) {
        const std::vector<VideoNode>& shown = m_shown.at(serial)->videoNodes;
        nodes.insert(nodes.end(), shown.begin(), shown.end());
    }
    return nodes;
}

// One folder per product id for a USB unit, one for a PCI card; empty when the serial is not
// shown.
std::vector<std::filesystem::path> BenchDiscovery::deviceFolders(const std::string& serial) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_shown.find(serial);
    return found == m_shown.end() ? std::vector<std::filesystem::path>{} : found->second->folders;
}

// Removes the sysfs folders first, then announces the removals: a reader of the removal no
// longer finds the device in sysfs, as on a real machine.
void BenchDiscovery::hide(const std::string& serial)
{
    // Declared outside the locked block so that the record outlives it: the listeners below still
    // get live devices, and the references are dropped when the function returns.
    std::unique_ptr<Shown> shown;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_shown.find(serial);
        if (found == m_shown.end())
            return;
        shown = std::move(found->second);
        // Removing the record also frees its node names for the next plug. The serial must leave
        // m_order under the same lock, since devices() and videoNodes() look up each listed serial
        // with at(), which throws when it is missing.
        m_shown.erase(found);
        m_order.erase(std::find(m_order.begin(), m_order.end(), serial));
        for (const auto& folder : shown->folders)
            m_tree.remove(folder);
        for (auto direction : {AudioDirection::Input, AudioDirection::Output}) {
            const auto current = m_defaults.find(direction);
            // Clears a default only if it names this device; defaultAudio then returns nothing for
            // that direction until a new one is set. A default on another device stays.
            if (current != m_defaults.end() && current->second == serverNameOf(direction, serial))
                m_defaults.erase(current);
        }
    }
    for (GstDevice* gstDevice : shown->devices)
        m_deviceListeners.notify(gstDevice, false);
    for (const auto& node : shown->ttyNodes)
        m_portListeners.notify(false, node);
}

}  // namespace Sim
