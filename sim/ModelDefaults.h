#pragma once

#include "ModelInfo.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <utility>

namespace Sim {

// The state a device starts with where its bench description leaves a value unset.
// Two layers: a family's defaults, then a model's own, each merged over the one
// before as a JSON merge patch (objects merge key by key, anything else replaces).
class ModelDefaults {
public:
    // The defaults every bench starts from: the families' layers from their protocol sides
    // (ModelDefaults.cpp), each model's from the starting state its row names (StartingStates.cpp).
    static const ModelDefaults& builtIn();

    void setFamilyDefaults(Family family, nlohmann::json state);
    // Merges state over the family's defaults, for families that several protocol sides serve.
    void addFamilyDefaults(Family family, const nlohmann::json& state);
    void setModelDefaults(const ModelInfo& model, nlohmann::json state);
    // Appends an extension-unit block ({"unit", "selector", "data"}) to the model's own layer,
    // unless that layer already has a block for the same unit and selector.
    void addModelExtensionBlock(const ModelInfo& model, nlohmann::json block);

    // Family defaults, then the model's, then the given overrides.
    nlohmann::json stateFor(const ModelInfo& model, const nlohmann::json& overrides) const;

private:
    std::map<Family, nlohmann::json> m_familyDefaults;
    // Keyed by name and id together: some SDK model ids carry no name.
    std::map<std::pair<std::string, int>, nlohmann::json> m_modelDefaults;
};

}  // namespace Sim
