/*
 * Turns the starting state named in a model's row into a layer of JSON keys and extension-unit
 * blocks, and passes that layer to ModelDefaults. layerOf() only chooses and builds; addTo() is
 * the one place that changes the defaults, keys first and then the blocks in their listed order.
 * Ids that differ between models sharing a state come from the model's row.
 */
#include "StartingStates.h"

#include "ModelDefaults.h"
#include "protocols/CameraFeatureBlocks.h"
#include "protocols/CaptureBoxBlocks.h"
#include "protocols/EdidBridgeProtocol.h"
#include "protocols/InformationBlocks.h"
#include "protocols/RealtekProtocol.h"
#include "protocols/Vx29EdidBlock.h"
#include "protocols/WebcamControlRanges.h"

#include <cstdio>
#include <string>
#include <vector>

namespace Sim {

namespace {

using nlohmann::json;
using Box = CaptureBoxBlocks;
using Info = InformationBlocks;
using Camera = CameraFeatureBlocks;
using Controls = WebcamControlRanges;

// A model's own layer: the keys it sets, then the extension-unit blocks it adds in this order.
struct Layer {
    // Null when the model sets no keys, which is how addTo() knows to leave them out.
    json keys;
    std::vector<json> blocks;
};

std::string hexId(std::uint16_t productId)
{
    // Four digits at most, padded with zeros: 0x2a becomes "002a", which fits the buffer with its
    // terminator.
    char text[8];
    std::snprintf(text, sizeof text, "%04x", static_cast<unsigned>(productId));
    return text;
}

// The EDID bridge sits behind HID interface 4 of the capture device itself.
json edidBridgeBehindHid(const ModelInfo& model)
{
    // Uses the first product id of the first hardware variant. A model without variants gets 0,
    // written "0000"; a variant that is listed must hold at least one id, or front() has nothing
    // to return.
    const std::uint16_t productId = model.usbProductIdSets.empty() ? 0 : model.usbProductIdSets.front().front();
    // The JSON library reads a brace list of pairs that each start with a string as an object, so
    // this is one object with two keys. json::array keeps the single interface entry in a list.
    return {{"hidInterfaces", json::array({{{"productId", hexId(productId)}, {"interface", 4}}})},
            {"edidBridge", EdidBridgeProtocol::defaultState()}};
}

Layer layerOf(const ModelInfo& model)
{
    using S = StartingState;
    // Without a default label, compilers can warn when a new starting state has no case here.
    switch (model.startingState) {
    case S::FamilyOnly:
        return {};
    case S::Model1:
        return {{}, {Box::settings({Box::kHdcpOn}), Info::inputState(), Info::captureVersion()}};
    case S::Model2:
        return {{}, {Info::inputState(), Info::captureVersion()}};
    case S::Nq24:
        return {{},
                {Box::settings({Box::kLedOn, Box::kHdcpOn}), Box::noHdrMetadata(), Info::inputState(),
                 Info::captureVersion()}};
    case S::Vx62:
        return {{},
                {Box::settings({Box::kLedOn, Box::kYear, Box::kMonth, Box::kDay, Box::kH264Good, Box::kHdcpOn}),
                 Box::colourRange(), Info::inputState(), Info::captureVersion()}};
    case S::Vx27:
        // The Vx62 list with the combined H264 and MJPEG setting in place of the H264 one, and the
        // volumes added.
        return {{},
                {Box::settings({Box::kLedOn, Box::kYear, Box::kMonth, Box::kDay, Box::kH264AndMjpegGood, Box::kHdcpOn}),
                 Box::volumes(), Box::colourRange(), Info::inputState(), Info::captureVersion()}};
    case S::Vx29:
        // Uses its own input state and version blocks instead of the common ones, and adds a codec
        // and an EDID block.
        return {{},
                {Box::settings({Box::kYear, Box::kMonth, Box::kDay, Box::kH264Good, Box::kHdcpOn, Box::kH265Good,
                                Box::kAPControlOn, Box::kRecordingStopped, Box::kDebugLevel0}),
                 Box::vx29Codec(), Vx29EdidBlock::defaultBlock(), Info::vx29InputState(), Info::vx29Version()}};
    case S::Vx83:
        // This state and Vx48 are the capture states that set keys as well as blocks; they differ
        // only in the debug level setting.
        return {edidBridgeBehindHid(model),
                {Box::settings({Box::kLedOn, Box::kHdcpOn, Box::kDebugLevel0}), Box::colourRange(),
                 Box::noHdrMetadata(), Info::inputState(), Info::captureVersion()}};
    case S::Vx48:
        return {edidBridgeBehindHid(model),
                {Box::settings({Box::kLedOn, Box::kHdcpOn}), Box::colourRange(), Box::noHdrMetadata(),
                 Info::inputState(), Info::captureVersion()}};
    case S::Vx92:
        return {{},
                {Box::settings({Box::kHdcpOn}), Box::noHdrMetadata(), Info::inputState(), Info::captureVersion()}};
    case S::Model26:
        // Shares its camera blocks with Km89 and adds the TZ74 status, but sets no control ranges.
        return {{},
                {Camera::featureSwitches(), Camera::framingDetection(), Camera::parameterQuery(), Camera::tz74Status(),
                 Info::cameraVideoInfo(), Info::cameraVersion()}};
    case S::Km89:
        return {Controls::km89(),
                {Camera::featureSwitches(), Camera::framingDetection(), Camera::parameterQuery(),
                 Info::cameraVideoInfo(), Info::cameraVersion()}};
    case S::Km87:
        return {Controls::km87(), {Camera::km87NoiseReduction(), Info::km87Version()}};
    case S::Km65:
        return {Controls::km65(), {}};
    case S::Km63:
        return {Controls::km63(), {}};
    case S::Km60P:
        return {Controls::km60p(), {}};
    case S::Km63R:
        return {Controls::km63r(), {}};
    case S::Km63L:
        return {Controls::km63l(), {}};
    case S::RealtekLighting:
        // The side channel's id comes from the row, so models with different ids can share this
        // state.
        return {RealtekProtocol::lightingModelDefaults(hexId(model.sideChannelProductId)), {}};
    }
    // Reached only by a value outside the enumerators, which is treated like FamilyOnly.
    return {};
}

}  // namespace

void StartingStates::addTo(ModelDefaults& defaults, const ModelInfo& model)
{
    Layer layer = layerOf(model);
    // Empty braces leave keys null, so a model with blocks alone never calls setModelDefaults().
    if (!layer.keys.is_null())
        defaults.setModelDefaults(model, std::move(layer.keys));
    // The layer is a local copy, so its blocks can be moved out.
    for (json& block : layer.blocks)
        defaults.addModelExtensionBlock(model, std::move(block));
}

}  // namespace Sim
