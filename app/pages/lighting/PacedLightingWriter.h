#pragma once

#include "pages/lighting/LightingWriter.h"

class LightingDevice;

// Writes each changed part once on the GUI thread and then holds it 50 ms, so that the device
// takes one command after another: four parts block the window for about 200 ms. Where the
// member keeps the pattern's mark, every write starts with the pattern again.
class PacedLightingWriter : public LightingWriter {
public:
    static constexpr int kWriteGapMs = 50;

    PacedLightingWriter(LightingDevice& device, bool keepsPatternMark);

    void write(const LightingState& state, Changes& changes) override;

private:
    LightingDevice& m_device;
    bool m_keepsPatternMark;
};
