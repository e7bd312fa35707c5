#include "ModelDefaults.h"

#include "protocols/PcieProtocol.h"

namespace Sim {

namespace {

ModelDefaults buildBuiltIn()
{
    // Filled by each family's protocol side as it arrives.
    ModelDefaults defaults;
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
