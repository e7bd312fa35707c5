#pragma once

#include "platform/StaleDeviceCleanup.h"

#include <memory>

namespace Sim {
class Bench;
}

// The bench host's entries of disconnected devices. A clean-up runs for its scripted time on
// the program's time seam (the bench's clock), then removes the entries its pattern matches,
// unless the user refused it, and writes the marker; one that never ends writes nothing.
class SimStaleDeviceCleanup : public StaleDeviceCleanup {
public:
    explicit SimStaleDeviceCleanup(std::shared_ptr<Sim::Bench> bench);

    DisconnectedDeviceListing listDisconnectedDevices() override;
    // Call from the GUI thread: the clean-up's end runs there.
    void startCleanup(const QString& instancePattern, const QString& markerPath) override;

private:
    std::shared_ptr<Sim::Bench> m_bench;
};
