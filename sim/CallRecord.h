#pragma once

#include "Bytes.h"
#include "CallResult.h"

#include <string>

namespace Sim {

// One request a seam sent to a device, and what came back.
struct CallRecord {
    std::string serial;
    std::string callKind;
    Bytes request;
    Bytes reply;
    CallStatus status = CallStatus::Ok;
};

}  // namespace Sim
