/*
 * Builds the starting state of a device from JSON layers and keeps those layers in two maps, one
 * by family and one by model. The built-in set is assembled once, from the protocol sides and the
 * starting states, and stateFor() then merges the layers for one model into a fresh object. The
 * set methods replace a whole layer while the add methods extend it, so a set has to come before
 * the adds it belongs with.
 */
#include "ModelDefaults.h"

#include "ModelCatalog.h"
#include "StartingStates.h"
#include "protocols/CameraControlProtocol.h"
#include "protocols/PcieProtocol.h"
#include "protocols/RealtekProtocol.h"
#include "protocols/StateValues.h"
#include "protocols/UvcExtensionUnitProtocol.h"
#include "protocols/Vx64ConsoleProtocol.h"
#include "protocols/Vx64ProProtocol.h"
#include "protocols/Vx92Protocol.h"

#include <algorithm>

namespace Sim {

namespace {

// Gives an array of one object, such as [{"productId": "b120", "interface": 0}].
nlohmann::json hidInterface(const char* productId, int interfaceNumber)
{
    return nlohmann::json::array({{{"productId", productId}, {"interface", interfaceNumber}}});
}

ModelDefaults buildBuiltIn()
{
    // Each family's layer from its protocol sides; each model's own from its starting state.
    ModelDefaults defaults;
    defaults.setFamilyDefaults(Family::Realtek, RealtekProtocol::familyDefaults());
    // The VX92's microcontroller is a USB device of its own inside the box.
    nlohmann::json vx92 = Vx92Protocol::defaultState();
    vx92["hidInterfaces"] = hidInterface("b120", 0);
    defaults.setFamilyDefaults(Family::Vx92, vx92);
    nlohmann::json vx64Pro = Vx64ProProtocol::defaultState();
    // The console side is merged second, so its value wins where both sides define a key.
    vx64Pro.merge_patch(Vx64ConsoleProtocol::defaultState());
    vx64Pro["hidInterfaces"] = hidInterface("b110", 4);
    defaults.setFamilyDefaults(Family::Vx64Pro, vx64Pro);
    defaults.setFamilyDefaults(Family::Vx64, Vx64ConsoleProtocol::defaultState());
    // Every family with a model that has a vendor extension unit.
    for (const Family family : {Family::UvcCapture, Family::Webcam, Family::Vx92})
        defaults.addFamilyDefaults(family, UvcExtensionUnitProtocol::familyDefaults());
    // The UVC cameras and capture boxes answer the image and camera controls.
    for (const Family family : {Family::UvcCapture, Family::Realtek, Family::Webcam})
        defaults.addFamilyDefaults(family, CameraControlProtocol::familyDefaults());
    defaults.setFamilyDefaults(Family::Pcie, PcieProtocol::defaultState());
    for (const ModelInfo& model : ModelCatalog::all())
        StartingStates::addTo(defaults, model);
    return defaults;
}

void mergeInto(nlohmann::json& state, const nlohmann::json& layer)
{
    // A merge patch that is not an object replaces its whole target, so a null layer would wipe
    // the state without this check. A null inside an object still removes that key.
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
    // For a family without a layer yet, operator[] creates a null value, which the merge turns
    // into an object.
    mergeInto(m_familyDefaults[family], state);
}

void ModelDefaults::setModelDefaults(const ModelInfo& model, nlohmann::json state)
{
    // Drops blocks added earlier through addModelExtensionBlock().
    m_modelDefaults[{model.name, model.modelId}] = std::move(state);
}

void ModelDefaults::addModelExtensionBlock(const ModelInfo& model, nlohmann::json block)
{
    nlohmann::json& layer = m_modelDefaults[{model.name, model.modelId}];
    if (!layer.is_object())
        layer = nlohmann::json::object();
    // A merge patch replaces arrays whole, so once a model has its own list here, stateFor() no
    // longer shows the family's blocks.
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
    // Overrides come last and win: {"b": {"c": 9}} over {"a": 1, "b": {"c": 2, "d": 3}} gives
    // {"a": 1, "b": {"c": 9, "d": 3}}.
    mergeInto(state, overrides);
    return state;
}

}  // namespace Sim
