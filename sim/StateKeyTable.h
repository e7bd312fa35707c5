#pragma once

#include "ModelInfo.h"
#include "Status.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Sim {

struct StateKey;

// The JSON shape a handler expects of one state value.
struct StateShape {
    enum class Kind {
        Integer,       // a whole number
        Byte,          // a whole number from 0 to 255
        Number,        // any number
        Flag,          // true or false
        Text,
        TextOrNumber,  // a text, or a number shown as its digits
        List,          // every entry of the shape `element`
        Map,           // an object with free keys, every value of the shape `element`
        Object,        // an object with only the `members` listed
    };

    Kind kind = Kind::Object;
    std::shared_ptr<const StateShape> element;
    std::vector<StateKey> members;
};

struct StateKey {
    std::string name;
    StateShape shape;
};

// The state keys the protocol handlers of each family read, with the shape each needs, so
// that a bench file can be refused at load instead of a handler failing on a device call.
class StateKeyTable {
public:
    // Every key a handler of the family reads at the top level of a device's state.
    static const std::vector<StateKey>& of(Family family);
    // The first key of state that no handler of the family reads, or of another shape than the
    // handlers expect, named by its path ("signal.width", "hidInterfaces[0].productId").
    // A null where an object member stands is a merge patch's removal and always passes.
    static Status check(Family family, const nlohmann::json& state);
};

}  // namespace Sim
