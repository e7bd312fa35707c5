#include "sim/protocols/CameraFeatureBlocks.h"

namespace Sim {

namespace {

using nlohmann::json;

constexpr int kUnit = 4;

// The camera's extension-unit selectors this file fills.
constexpr int kNoiseReductionModeSelector = 14;
constexpr int kFeatureSwitchesSelector = 21;
constexpr int kFramingDetectionSelector = 24;
constexpr int kParameterQuerySelector = 26;
constexpr int kAccessorySelector = 30;

json block(int selector, json data, int length)
{
    return {{"unit", kUnit}, {"selector", selector}, {"data", std::move(data)}, {"length", length}};
}

}  // namespace

// Auto framing, 3D noise reduction and face auto focus on, sensitivity 2, active noise
// reduction on; the rest off.
json CameraFeatureBlocks::featureSwitches()
{
    return block(kFeatureSwitchesSelector, {0x58, 0x00, 0x00, 0x02, 0x02, 0x00, 0x00, 0x00}, 8);
}

// Framing detection running.
json CameraFeatureBlocks::framingDetection()
{
    return block(kFramingDetectionSelector, {0x01, 0x00}, 2);
}

// The groups answer 3/x with the request echoed. Last paused at 192, 108, 1440 x 810; framing
// the whole 1920 x 1080 picture; white balance done at 5240 K; no colour-checker run yet.
json CameraFeatureBlocks::parameterQuery()
{
    json parameters = block(kParameterQuerySelector, json::array(), 32);
    parameters["answers"] = {
        {"3/3", {3, 3, 0x40, 0x80}},
        {"3/4", {3, 4, 0, 0, 0, 0xC0, 0x6C, 0x00, 0xA0, 0x2A, 0x35, 0x00, 0x00, 0x00, 0x80, 0x38, 0x47}},
        {"3/5", {3, 5, 4}},
        {"4/1", {1, 0x78, 0x14}},
        {"4/2", {0, 0, 0}},
    };
    return parameters;
}

// Readings 0x123, 0x245, 0x367, 0x489, 0x5AB, 0x6CD, 0x7EF and 0x801; video valid with the first
// flag set: YUY2, 1920 x 1080, 30/1.
json CameraFeatureBlocks::tz74Status()
{
    return block(kAccessorySelector, {0x23, 0x45, 0x21, 0x67, 0x89, 0x43, 0xAB, 0xCD, 0x65, 0xEF, 0x01, 0x87, 0x18, 0x66}, 14);
}

// Low.
json CameraFeatureBlocks::km87NoiseReduction()
{
    return block(kNoiseReductionModeSelector, {0x01, 0x00}, 2);
}

}  // namespace Sim
