#include "sim/protocols/AudioLightingBlocks.h"

#include "sim/ModelCatalog.h"
#include "sim/protocols/UvcExtensionUnitProtocol.h"

#include <initializer_list>

namespace Sim {

namespace {

constexpr std::uint8_t kSettingsSelector = 11;
constexpr std::uint8_t kVolumeSelector = 13;
constexpr std::uint8_t kCodecSelector = 17;
constexpr std::uint8_t kCameraFeatureSelector = 21;

// 32 bytes; the firmware keeps its LED on (1) until told otherwise.
Bytes settingsBlock()
{
    Bytes block(32, 0);
    block[1] = 1;
    return block;
}

// Byte 1 HDMI, 2 line-in, 3 microphone, 5 headphone; levels 0 to 20, the microphone 0 to 4.
const Bytes kVolumeBlock = {0x00, 16, 12, 2, 0x00, 14, 0x00, 0x00};
// Byte 8 the recording codec (H.264), byte 9 the headphone volume 64 of 127, not muted.
const Bytes kCodecBlock = {0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x40, 0, 0, 0, 0, 0, 0};
const Bytes kCameraFeatureBlock(8, 0);

void addBlock(ModelDefaults& defaults, std::initializer_list<int> modelIds, std::uint8_t selector, const Bytes& data)
{
    for (const int modelId : modelIds) {
        if (const ModelInfo* model = ModelCatalog::findById(modelId))
            defaults.addModelExtensionBlock(*model, UvcExtensionUnitProtocol::blockOnDefaultUnit(selector, data));
    }
}

}  // namespace

void AudioLightingBlocks::addDefaults(ModelDefaults& defaults)
{
    // The extension-unit models with an LED (3, 7, 9, 10, 12, 15, 16) or, on VX29 (11), a pattern.
    addBlock(defaults, {3, 7, 9, 10, 11, 12, 15, 16}, kSettingsSelector, settingsBlock());
    addBlock(defaults, {9, 10}, kVolumeSelector, kVolumeBlock);
    addBlock(defaults, {11}, kCodecSelector, kCodecBlock);
    // The KM89 family (25, 26, 33).
    addBlock(defaults, {25, 26, 33}, kCameraFeatureSelector, kCameraFeatureBlock);
}

}  // namespace Sim
