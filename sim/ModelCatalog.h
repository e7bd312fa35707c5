#pragma once

#include "ModelInfo.h"

#include <string_view>
#include <vector>

namespace Sim {

// Every model the bench can stand in for, looked up by the name the system uses
// ("VX48G2", "KM89", "HZ40") or by the SDK model id.
class ModelCatalog {
public:
    static const std::vector<ModelInfo>& all();
    // Null when no model has this name; names are compared exactly.
    static const ModelInfo* findByName(std::string_view name);
    // Null for 0 and for ids no model carries.
    static const ModelInfo* findById(int modelId);
};

}  // namespace Sim
