#pragma once

#include "platform/DefaultAudioEndpoints.h"
#include "platform/SerialPortWatcher.h"
#include "platform/SourceAvailability.h"
#include "shared/Clock.h"

#include <glib.h>

#include <filesystem>
#include <memory>

namespace Sim {
class Bench;
}

namespace KYTSDK::Platform {

// What device discovery stands on: the sysfs tree its readers see, the default audio
// endpoints, the serial-port watcher, the availability checks and the clock of its waits. With a bench, the bench's
// device provider is registered with GStreamer as well, so the device monitor lists the
// bench's devices.
struct DiscoveryBackends {
    std::filesystem::path sysfsRoot;
    std::unique_ptr<DefaultAudioEndpoints> defaultAudio;
    std::unique_ptr<SerialPortWatcher> serialPorts;
    std::unique_ptr<SourceAvailability> availability;
    std::shared_ptr<Clock> clock;

    // context: the SDK's main context, on which the Linux watchers read their events.
    static DiscoveryBackends onLinux(std::shared_ptr<Clock> clock, GMainContext* context);
    // The bench's facts and events, on the bench's clock.
    static DiscoveryBackends onBench(const std::shared_ptr<Sim::Bench>& bench);
};

}  // namespace KYTSDK::Platform
