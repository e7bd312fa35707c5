#pragma once

#include "sim/Bytes.h"

#include <nlohmann/json.hpp>

#include <cstdint>

namespace Sim {

// A phone or tablet on the HDMI input of a Realtek capture box (state key "phone": "locksOn",
// a list of [width, height, hz], and "asleep"). It reads the box's EDID as a source does:
// when the first detailed timing of the EDID the box presents is one of its timings it sends
// that timing, otherwise its own 1920x1080 at 60 Hz; asleep it sends nothing.
class PhoneSource {
public:
    static bool present(const nlohmann::json& state);
    // The box's VideoStable answer: 1 while the phone sends.
    static std::int64_t videoStable(const nlohmann::json& state);
    // The box's 40-byte raw timing block of what the phone sends; zero while it sleeps.
    static Bytes rawTiming(const nlohmann::json& state);
};

}  // namespace Sim
