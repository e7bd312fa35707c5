#pragma once

#include <nlohmann/json.hpp>

namespace Sim {

// The device side of a webcam's camera-parameter selector: one block that answers a read with
// the group the last write asked for.
//
// Block key "answers" (on an "extensionUnit" block): {"3/4": [3, 4, ...]} maps a request's bytes 0
// and 1, written as "command/item", to the bytes the block then holds. Groups selected with
// command 3 echo the request in bytes 0 and 1; the status groups of command 4 begin with the status.
// A write of a command that stores a group (4/3 white balance bytes 2-3, 5/4 framing position
// bytes 11-16, 6/5 AI noise reduction byte 2) updates that group's answer and leaves it selected;
// 5/0 starts the colour-checker calibration, which this device finishes at once with the
// white-balance value of group 4/1. Any other write stays in the block as written.
class CameraParameterQuery {
public:
    // Called after a write has been stored as the block's "data".
    static void answer(nlohmann::json& block);
};

}  // namespace Sim
