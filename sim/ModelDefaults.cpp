#include "ModelDefaults.h"

#include "ModelCatalog.h"
#include "protocols/CameraControlProtocol.h"
#include "protocols/EdidBridgeProtocol.h"
#include "protocols/PcieProtocol.h"
#include "protocols/RealtekProtocol.h"
#include "protocols/UvcExtensionUnitProtocol.h"
#include "protocols/Vx64ConsoleProtocol.h"
#include "protocols/Vx64ProProtocol.h"
#include "protocols/Vx92Protocol.h"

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
        {11, 19, UvcExtensionUnitProtocol::vx29EdidBlock()},
    };
}

void addExtensionUnitBlocks(ModelDefaults& defaults)
{
    std::map<int, nlohmann::json> blocksByModel;
    for (const ExtensionUnitBlock& row : extensionUnitBlocks())
        blocksByModel[row.modelId].push_back(UvcExtensionUnitProtocol::defaultBlock(row.selector, row.data));
    for (const auto& [modelId, blocks] : blocksByModel) {
        if (const ModelInfo* model = ModelCatalog::findById(modelId))
            defaults.addModelDefaults(*model, {{"extensionUnit", {{"blocks", blocks}}}});
    }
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
    addExtensionUnitBlocks(defaults);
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

void ModelDefaults::addModelDefaults(const ModelInfo& model, const nlohmann::json& state)
{
    mergeInto(m_modelDefaults[{model.name, model.modelId}], state);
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
