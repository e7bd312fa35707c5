#include "ModelDefaults.h"

#include "ModelCatalog.h"
#include "protocols/AudioLightingBlocks.h"
#include "protocols/CaptureBoxBlocks.h"
#include "protocols/CameraControlProtocol.h"
#include "protocols/CameraFeatureBlocks.h"
#include "protocols/WebcamControlRanges.h"
#include "protocols/EdidBridgeProtocol.h"
#include "protocols/InformationBlocks.h"
#include "protocols/PcieProtocol.h"
#include "protocols/RealtekProtocol.h"
#include "protocols/StateValues.h"
#include "protocols/UvcExtensionUnitProtocol.h"
#include "protocols/Vx64ConsoleProtocol.h"
#include "protocols/Vx64ProProtocol.h"
#include "protocols/Vx29EdidBlock.h"
#include "protocols/Vx92Protocol.h"

#include <algorithm>

namespace Sim {

namespace {

nlohmann::json hidInterface(const char* productId, int interfaceNumber)
{
    return nlohmann::json::array({{{"productId", productId}, {"interface", interfaceNumber}}});
}

void setNamedModelDefaults(ModelDefaults& defaults, const char* name, nlohmann::json state)
{
    if (const ModelInfo* model = ModelCatalog::findByName(name))
        defaults.setModelDefaults(*model, std::move(state));
}

// Extension-unit blocks the models start with, one row per model and selector.
struct ExtensionUnitBlock {
    int modelId;
    int selector;
    Bytes data;
};

std::vector<ExtensionUnitBlock> extensionUnitBlocks()
{
    // Selector 16: the colour range code in byte 0 (0: full range).
    const Bytes colourRange = {0, 0, 0, 0};
    // Selector 19 of the HDR capture models: the HDR InfoFrame of the input, all 0 without HDR.
    const Bytes noHdrMetadata(32, 0);
    return {
        {7, 16, colourRange},
        {9, 16, colourRange},
        {10, 16, colourRange},
        {12, 16, colourRange},
        {16, 16, colourRange},
        {3, 19, noHdrMetadata},
        {12, 19, noHdrMetadata},
        {15, 19, noHdrMetadata},
        {16, 19, noHdrMetadata},
        {24, 19, noHdrMetadata},
    };
}

void addExtensionUnitBlocks(ModelDefaults& defaults)
{
    for (const ExtensionUnitBlock& row : extensionUnitBlocks()) {
        if (const ModelInfo* model = ModelCatalog::findById(row.modelId))
            defaults.addModelExtensionBlock(
                *model, UvcExtensionUnitProtocol::blockOnDefaultUnit(static_cast<std::uint8_t>(row.selector), row.data));
    }
    if (const ModelInfo* vx29 = ModelCatalog::findById(11))
        defaults.addModelExtensionBlock(*vx29, Vx29EdidBlock::defaultBlock());
}

ModelDefaults buildBuiltIn()
{
    // Filled by each family's protocol side as it arrives.
    ModelDefaults defaults;
    defaults.setFamilyDefaults(Family::Realtek, RealtekProtocol::familyDefaults());
    setNamedModelDefaults(defaults, "VX85", RealtekProtocol::lightingModelDefaults("b129"));
    setNamedModelDefaults(defaults, "VX48G2", RealtekProtocol::lightingModelDefaults("b12a"));
    setNamedModelDefaults(defaults, "VX19", RealtekProtocol::lightingModelDefaults("b12b"));
    // The VX92's microcontroller is a USB device of its own inside the box.
    nlohmann::json vx92 = Vx92Protocol::defaultState();
    vx92["hidInterfaces"] = hidInterface("b120", 0);
    defaults.setFamilyDefaults(Family::Vx92, vx92);
    nlohmann::json vx64Pro = Vx64ProProtocol::defaultState();
    vx64Pro.merge_patch(Vx64ConsoleProtocol::defaultState());
    vx64Pro["hidInterfaces"] = hidInterface("b110", 4);
    defaults.setFamilyDefaults(Family::Vx64Pro, vx64Pro);
    defaults.setFamilyDefaults(Family::Vx64, Vx64ConsoleProtocol::defaultState());
    // The EDID bridge of these two sits behind a HID interface of the capture device itself.
    const nlohmann::json bridge = EdidBridgeProtocol::defaultState();
    setNamedModelDefaults(defaults, "VX83", {{"hidInterfaces", hidInterface("b101", 4)}, {"edidBridge", bridge}});
    setNamedModelDefaults(defaults, "VX48", {{"hidInterfaces", hidInterface("b103", 4)}, {"edidBridge", bridge}});
    // Every family with a model that has a vendor extension unit.
    for (const Family family : {Family::UvcCapture, Family::Webcam, Family::Vx92})
        defaults.addFamilyDefaults(family, UvcExtensionUnitProtocol::familyDefaults());
    // The UVC cameras and capture boxes answer the image and camera controls.
    for (const Family family : {Family::UvcCapture, Family::Realtek, Family::Webcam})
        defaults.addFamilyDefaults(family, CameraControlProtocol::familyDefaults());
    defaults.setFamilyDefaults(Family::Pcie, PcieProtocol::defaultState());
    // The webcams' own layers first: the blocks added after them append to those layers.
    WebcamControlRanges::addDefaults(defaults);
    CameraFeatureBlocks::addDefaults(defaults);
    CaptureBoxBlocks::addDefaults(defaults);
    AudioLightingBlocks::addDefaults(defaults);
    addExtensionUnitBlocks(defaults);
    for (const ModelInfo& model : ModelCatalog::all()) {
        for (const nlohmann::json& block : InformationBlocks::defaultsFor(model))
            defaults.addModelExtensionBlock(model, block);
    }
    return defaults;
}

void mergeInto(nlohmann::json& state, const nlohmann::json& layer)
{
    if (layer.is_object())
        state.merge_patch(layer);
}


}  // namespace

const ModelDefaults& ModelDefaults::builtIn()
{
    static const ModelDefaults defaults = buildBuiltIn();
    return defaults;
}

void ModelDefaults::setFamilyDefaults(Family family, nlohmann::json state)
{
    m_familyDefaults[family] = std::move(state);
}

void ModelDefaults::addFamilyDefaults(Family family, const nlohmann::json& state)
{
    mergeInto(m_familyDefaults[family], state);
}

void ModelDefaults::setModelDefaults(const ModelInfo& model, nlohmann::json state)
{
    m_modelDefaults[{model.name, model.modelId}] = std::move(state);
}

void ModelDefaults::addModelExtensionBlock(const ModelInfo& model, nlohmann::json block)
{
    nlohmann::json& layer = m_modelDefaults[{model.name, model.modelId}];
    if (!layer.is_object())
        layer = nlohmann::json::object();
    nlohmann::json& blocks = layer["extensionUnit"]["blocks"];
    if (!blocks.is_array())
        blocks = nlohmann::json::array();
    const auto sameBlock = [&block](const nlohmann::json& existing) {
        return StateValues::integerAt(existing, "unit", -1) == StateValues::integerAt(block, "unit", -1)
            && StateValues::integerAt(existing, "selector", -1) == StateValues::integerAt(block, "selector", -1);
    };
    if (std::none_of(blocks.begin(), blocks.end(), sameBlock))
        blocks.push_back(std::move(block));
}

nlohmann::json ModelDefaults::stateFor(const ModelInfo& model, const nlohmann::json& overrides) const
{
    nlohmann::json state = nlohmann::json::object();
    if (const auto family = m_familyDefaults.find(model.family); family != m_familyDefaults.end())
        mergeInto(state, family->second);
    if (const auto own = m_modelDefaults.find({model.name, model.modelId}); own != m_modelDefaults.end())
        mergeInto(state, own->second);
    mergeInto(state, overrides);
    return state;
}

}  // namespace Sim
