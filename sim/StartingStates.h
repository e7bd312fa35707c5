#pragma once

#include "ModelInfo.h"

namespace Sim {

class ModelDefaults;

// The one table of what each model starts with beyond its family's state, keyed by the starting
// state its catalogue row names (ModelInfo::startingState): a model like the VX48 gets the
// VX48's state by naming it, with the ids that are its own (its HID interface, its lights' side
// channel) taken from its row.
class StartingStates {
public:
    // Sets the model's own layer in the defaults; nothing for a model of its family's state alone.
    static void addTo(ModelDefaults& defaults, const ModelInfo& model);
};

}  // namespace Sim
