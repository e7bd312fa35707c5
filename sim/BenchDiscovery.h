#pragma once

#include "Bench.h"
#include "BenchEvent.h"
#include "ListenerSet.h"
#include "Status.h"
#include "SysfsTree.h"

#include <gst/gst.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Sim {

enum class AudioDirection { Input, Output };

// What the bench's devices show to discovery, as the operating system would: a sysfs tree
// in a private temporary folder, GStreamer devices shaped like those of the v4l2 and
// PulseAudio providers (published through BenchDeviceProvider), serial-port node events and
// the sound server's default input and output. Follows plug and unplug; thread-safe.
// Which functions a device shows comes from its family (see sim/README.md) and can be
// changed with the state key "functions".
class BenchDiscovery {
public:
    using DeviceListener = ListenerSet<GstDevice*, bool>;
    using PortListener = ListenerSet<bool, const std::string&>;
    using DefaultAudioListener = ListenerSet<AudioDirection, const std::string&>;

    explicit BenchDiscovery(Bench& bench);
    ~BenchDiscovery();
    BenchDiscovery(const BenchDiscovery&) = delete;
    BenchDiscovery& operator=(const BenchDiscovery&) = delete;

    std::filesystem::path sysfsRoot() const;

    // The GStreamer devices shown now, in order of plugging; each with a new reference.
    std::vector<GstDevice*> devices() const;

    // A video node shown now: the device's serial, the USB product id of its function (0 on a
    // card), its card name and its V4L2 bus info.
    struct VideoNode {
        std::string serial;
        std::uint16_t productId = 0;
        std::string cardName;
        std::string busInfo;
    };
    // In order of plugging.
    std::vector<VideoNode> videoNodes() const;
    // The sysfs folders of a device shown now, where tests write its link facts: a card's PCI
    // function, or a USB unit's USB devices. Empty when the device is not shown.
    std::vector<std::filesystem::path> deviceFolders(const std::string& serial) const;
    // (device, true) when a device appears, (device, false) when it goes; the device is
    // valid during the call.
    DeviceListener& deviceListeners() { return m_deviceListeners; }
    // (true, "ttyACM0") and (false, "ttyACM0"): a tty node appeared or went.
    PortListener& portListeners() { return m_portListeners; }
    // The sound server's name of the new default.
    DefaultAudioListener& defaultAudioListeners() { return m_defaultAudioListeners; }

    // The sound server's name of the default input or output; nullopt when none is set.
    std::optional<std::string> defaultAudio(AudioDirection direction) const;
    // Makes the audio input or output of the plugged device the default and announces it.
    Status setDefaultAudio(AudioDirection direction, const std::string& serial);

    // The sound server's name of a device's audio input or output ("bench_input.SERIAL").
    static std::string serverNameOf(AudioDirection direction, const std::string& serial);

private:
    struct Shown;

    void onBenchEvent(const BenchEvent& event);
    void show(const BenchDevice& device);
    void hide(const std::string& serial);
    std::string takeNodeName(Shown& shown, const std::string& prefix) const;

    Bench& m_bench;
    Bench::SubscriptionId m_subscription = 0;
    SysfsTree m_tree;

    mutable std::mutex m_mutex;
    std::map<std::string, std::unique_ptr<Shown>> m_shown;  // by serial
    std::vector<std::string> m_order;                        // serials in order of plugging
    std::map<AudioDirection, std::string> m_defaults;
    int m_nextPort = 1;

    DeviceListener m_deviceListeners;
    PortListener m_portListeners;
    DefaultAudioListener m_defaultAudioListeners;
};

}  // namespace Sim
