#include "ModelDefaults.h"

#include "ModelCatalog.h"
#include "protocols/CameraControlProtocol.h"
#include "protocols/PcieProtocol.h"
#include "protocols/RealtekProtocol.h"
#include "protocols/UvcExtensionUnitProtocol.h"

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

ModelDefaults buildBuiltIn()
{
    // Filled by each family's protocol side as it arrives.
    ModelDefaults defaults;
    defaults.setFamilyDefaults(Family::Realtek, RealtekProtocol::familyDefaults());
    for (const char* hdmi21Model : {"VX85", "VX48G2", "VX19"})
        defaults.setModelDefaults(*ModelCatalog::findByName(hdmi21Model), RealtekProtocol::hdmi21Defaults());
    // The VX92's microcontroller is a USB device of its own inside the box.
    defaults.setFamilyDefaults(Family::Vx92, {{"hidInterfaces", hidInterface("b120", 0)}});
    defaults.setFamilyDefaults(Family::Vx64Pro, {{"hidInterfaces", hidInterface("b110", 4)}});
    // The EDID bridge of these two sits behind a HID interface of the capture device itself.
    setNamedModelDefaults(defaults, "VX83", {{"hidInterfaces", hidInterface("b101", 4)}});
    setNamedModelDefaults(defaults, "VX48", {{"hidInterfaces", hidInterface("b103", 4)}});
    // Every family with a model that has a vendor extension unit.
    for (const Family family : {Family::UvcCapture, Family::Webcam, Family::Vx92})
        defaults.addFamilyDefaults(family, UvcExtensionUnitProtocol::familyDefaults());
    // The UVC cameras and capture boxes answer the image and camera controls.
    for (const Family family : {Family::UvcCapture, Family::Realtek, Family::Webcam})
        defaults.addFamilyDefaults(family, CameraControlProtocol::familyDefaults());
    defaults.setFamilyDefaults(Family::Pcie, PcieProtocol::defaultState());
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
