#pragma once

#include "Bytes.h"

namespace Sim {

enum class CallStatus {
    Ok,              // the device answered; the reply may be shorter than asked for
    TransferFailed,  // the bus reported an error
    Timeout,         // the device did not answer; the seam waits out its own time-out
    Busy,            // the device refused the command for now
    DeviceGone,      // the device is not (or no longer) plugged in
    Unhandled,       // the bench has no protocol side for this call kind on this device
};

struct CallResult {
    CallStatus status = CallStatus::Ok;
    Bytes reply;
};

}  // namespace Sim
