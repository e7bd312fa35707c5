#pragma once

#include "pages/lighting/LightingWriter.h"
#include "pages/lighting/VX48G2RgbThread.h"
#include "services/DeviceCdcState.h"

#include <array>
#include <functional>

class LightingDevice;
class QObject;

// Hands each changed part to its own write thread. The page's first write, and the first after
// the controller cache reopened a device, first writes the pattern on the GUI thread through a
// controller asked for anew; when the device refuses it, up to ten rounds close the devices,
// ask again, wait 150 ms and retry, announcing each round to the information page (switching
// off, then off) so that it stops and resumes its polling.
class ThreadedLightingWriter : public LightingWriter {
public:
    using Announce = std::function<void(DEVICE_CDC_STATE state)>;

    static constexpr int kReopenRounds = 10;
    static constexpr int kReopenPauseMs = 150;

    ThreadedLightingWriter(LightingDevice& device, Announce announce, QObject* threadParent);

    // The controller the threads write to from now on.
    void handOver(VX48G2RgbThread::Controller* controller);
    void write(const LightingState& state, Changes& changes) override;
    void finish() override;

private:
    bool writePattern(int pattern) const;
    void reopen(int pattern);

    LightingDevice& m_device;
    Announce m_announce;
    // Pattern, colour, speed, brightness.
    std::array<VX48G2RgbThread*, 4> m_threads;
    bool m_firstWrite = true;
};
