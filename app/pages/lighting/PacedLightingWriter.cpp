/*
 * Sends the marked parts of a lighting state to the controller one after another, blocking the
 * calling thread after each command. All four parts pass through one local helper, which decides
 * whether to send, clears the caller's mark and waits.
 */
#include "pages/lighting/PacedLightingWriter.h"

#include "pages/lighting/LightingDevice.h"
#include "pages/lighting/LightingState.h"
#include "platform/ProgramTime.h"

#include <functional>

using KYTSDK::Device::Controller::KytLEDPattern;

PacedLightingWriter::PacedLightingWriter(LightingDevice& device, bool keepsPatternMark)
    : m_device(device)
    , m_keepsPatternMark(keepsPatternMark)
{
}

void PacedLightingWriter::write(const LightingState& state, Changes& changes)
{
    using Controller = LightingDevice::Controller;
    // The results are not looked at: the page shows and stores the user's choice either way.
    const auto send = [this](bool& changed, bool clear, const std::function<void(Controller&)>& call) {
        // Fetched anew for each part. Without a controller the part is skipped without a wait and
        // its mark stays set, so a later write sends it.
        Controller* controller = m_device.controller();
        if (!changed || !controller)
            return;
        call(*controller);
        if (clear)
            changed = false;
        ProgramTime::current().block(kWriteGapMs);
    };
    int red = state.red;
    int green = state.green;
    int blue = state.blue;
    // With the mark kept, a write for a new speed alone sends pattern and speed and blocks about
    // 100 ms.
    send(changes.pattern, !m_keepsPatternMark,
         [&](Controller& controller) { controller.setLEDPattern(static_cast<KytLEDPattern>(state.effectId)); });
    send(changes.colour, true, [&](Controller& controller) { controller.setLEDPatternColor(red, green, blue); });
    send(changes.speed, true, [&](Controller& controller) { controller.setLEDPatternSpeed(state.speed); });
    send(changes.brightness, true,
         [&](Controller& controller) { controller.setLEDPatternBrightness(state.brightness); });
}
