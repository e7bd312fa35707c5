#pragma once

#include "platform/CameraControls.h"
#include "platform/CardProperties.h"
#include "platform/ChipLibrary.h"
#include "platform/HidTransport.h"
#include "platform/ProcessRunner.h"
#include "platform/XuTransport.h"
#include "shared/Clock.h"

#include "kytsdk/kytsdk_export.h"

#include <filesystem>
#include <functional>
#include <memory>

// As GLib declares it; the parts of the SDK that never meet GLib include this header too.
typedef struct _GMainContext GMainContext;

namespace Sim {
class Bench;
}

namespace KYTSDK::Platform {

struct DiscoveryBackends;

// The backends of every device seam, chosen once when the SDK starts: the process bench's
// when there is one (Sim::processBench), else the Linux ones. Controllers take the backends
// they need from it by constructor; nothing above a seam knows which serve.
class PlatformBackends {
public:
    // clock: the clock of the SDK's waits; a real process still takes real time.
    static std::shared_ptr<const PlatformBackends> onLinux(std::shared_ptr<Clock> clock = systemClock());
    // Every seam serves from this bench alone, on the bench's clock.
    static std::shared_ptr<const PlatformBackends> onBench(const std::shared_ptr<Sim::Bench>& bench);

    // The SDK's bundle; chosen on first use when the SDK has not started yet.
    static std::shared_ptr<const PlatformBackends> current();
    // Chooses the bundle anew from the process bench: when the SDK starts, and in tests after
    // they installed a bench. Controllers opened before keep the backends they were given.
    // Exported for the program's tests, which install a bench in a running process.
    KYTSDK_EXPORT static void restart();

    Clock& clock() const { return *m_clock; }
    const std::shared_ptr<XuTransport>& xuTransport() const { return m_xuTransport; }
    const std::shared_ptr<CameraControls>& cameraControls() const { return m_cameraControls; }
    const std::shared_ptr<CardPropertySource>& cardProperties() const { return m_cardProperties; }
    const std::shared_ptr<HidTransport>& hid() const { return m_hid; }
    const std::shared_ptr<ProcessRunner>& processes() const { return m_processes; }
    // The process's one chip library; null without a bench, as there is no Linux backend, so
    // no Realtek device can be opened.
    ChipLibrary* chipLibrary() const { return m_chipLibrary.get(); }
    // Where the chip's cross-process lock lives: the machine's lock folder for a real chip; a
    // folder of the bench's own for a simulated one, which no other process shares.
    const std::filesystem::path& chipLockFolder() const { return *m_chipLockFolder; }
    // What a device discovery stands on, made for each discovery that starts; context: the
    // SDK's main context, on which the Linux watchers read their events.
    DiscoveryBackends discovery(GMainContext* context) const;

    ~PlatformBackends();

private:
    PlatformBackends();

    static std::shared_ptr<Clock> systemClock();

    std::shared_ptr<Clock> m_clock;
    std::shared_ptr<XuTransport> m_xuTransport;
    std::shared_ptr<CameraControls> m_cameraControls;
    std::shared_ptr<CardPropertySource> m_cardProperties;
    std::shared_ptr<HidTransport> m_hid;
    std::shared_ptr<ProcessRunner> m_processes;
    std::shared_ptr<ChipLibrary> m_chipLibrary;
    std::shared_ptr<const std::filesystem::path> m_chipLockFolder;
    std::function<DiscoveryBackends(GMainContext*)> m_discovery;
};

}  // namespace KYTSDK::Platform
