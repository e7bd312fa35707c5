#pragma once

#include <cstddef>

namespace Sim {

enum class FaultKind {
    TransferFails,     // the bus reports an error; the device never sees the command
    StopsAnswering,    // the device keeps silent: the seam runs into its time-out
    ShortReply,        // the device answers with fewer bytes than it should
    Busy,              // the device refuses the command for now
    UnplugMidCommand,  // the device takes the command and drops off the bus
};

// What goes wrong with one call.
struct Fault {
    FaultKind kind = FaultKind::TransferFails;
    // ShortReply: the number of reply bytes that still arrive.
    std::size_t replyLength = 0;
};

}  // namespace Sim
