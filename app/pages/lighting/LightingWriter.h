#pragma once

struct LightingState;

// How a lighting page takes its state to the device: only the parts marked changed, in the
// order pattern, colour, speed, brightness. A writer clears the marks of what it wrote.
class LightingWriter {
public:
    struct Changes {
        bool pattern = false;
        bool colour = false;
        bool speed = false;
        bool brightness = false;

        void markAll() { pattern = colour = speed = brightness = true; }
    };

    virtual ~LightingWriter() = default;

    virtual void write(const LightingState& state, Changes& changes) = 0;
    // Returns once no write is under way, for a page whose device is about to be closed.
    virtual void finish() {}
};
