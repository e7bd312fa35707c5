#include "sim/protocols/InformationBlocks.h"

#include "sim/Bytes.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace Sim {

namespace {

using nlohmann::json;

constexpr int kUnit = 4;
constexpr std::size_t kStateLength = 16;
constexpr std::size_t kVersionLength = 32;

enum Selector { State = 10, CaptureVersion = 12, VideoInfo = 18, CameraVersion = 20 };

json block(int selector, Bytes data, std::size_t length)
{
    data.resize(std::max(length, data.size()), 0);
    return {{"unit", kUnit}, {"selector", selector}, {"data", data}};
}

json stateBlock(std::uint8_t timing)
{
    return block(State, {timing, 0x40, 0, 0, 8, 0, 0, 2, 0}, kStateLength);
}

}  // namespace

// Timing index 16 of the general table, 14 of the VX29's: both 1920 x 1080 at 60 Hz.
json InformationBlocks::inputState()
{
    return stateBlock(16);
}

json InformationBlocks::vx29InputState()
{
    return stateBlock(14);
}

// Main 1.2.0.5, sub 2.0.1.3, AP 1.6.0.0, third 3.1.0.2 at bytes 14, 18, 22 and 26.
json InformationBlocks::captureVersion()
{
    Bytes data(14, 0);
    data.insert(data.end(), {1, 2, 0, 5, 2, 0, 1, 3, 1, 6, 0, 0, 3, 1, 0, 2});
    return block(CaptureVersion, data, kVersionLength);
}

// The VX29: AP 1.2.a.0, main 2.0.1.b, sub 1.0.7, third 3.1.0.2.0.1 from byte 14 on.
json InformationBlocks::vx29Version()
{
    Bytes data(14, 0);
    data.insert(data.end(), {1, 2, 0x0a, 0, 2, 0, 1, 0x0b, 1, 0, 7, 3, 1, 0, 2, 0, 1});
    return block(CaptureVersion, data, kVersionLength);
}

json InformationBlocks::cameraVideoInfo()
{
    return block(VideoInfo, {1, 0x01, 0x66}, 4);
}

// AP 1.4.291, main 2.1.16, sub 1.0.5; no TZ74 attached (bytes 26 to 29 zero).
json InformationBlocks::cameraVersion()
{
    Bytes data(14, 0);
    data.insert(data.end(), {1, 4, 0x23, 0x01, 2, 1, 16, 0, 1, 0, 5, 0});
    return block(CameraVersion, data, kVersionLength);
}

json InformationBlocks::km87Version()
{
    const std::string text = "KM87-1.0.12";
    return block(CameraVersion, Bytes(text.begin(), text.end()), kVersionLength);
}

}  // namespace Sim
