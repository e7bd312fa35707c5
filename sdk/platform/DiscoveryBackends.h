#pragma once

#include "platform/Clock.h"
#include "platform/DefaultAudioEndpoints.h"
#include "platform/SerialPortWatcher.h"
#include "platform/SourceAvailability.h"

#include <glib.h>

#include <filesystem>
#include <memory>

namespace KYTSDK::Platform {

class PlatformServices;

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
    static DiscoveryBackends select(const std::shared_ptr<const PlatformServices>& services, GMainContext* context);
};

}  // namespace KYTSDK::Platform
