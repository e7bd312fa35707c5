#pragma once

#include <memory>

namespace Sim {

class Bench;

// The one bench of this process, shared by the SDK and the program: loaded once from
// KYTSDK_SIM_BENCH (a file that cannot be loaded: one line on stderr and an empty bench),
// or installed by a test. Null when the process talks to real devices.
std::shared_ptr<Bench> processBench();
// Tests: replaces the process bench (null: back to the environment's choice on next use).
void installProcessBench(std::shared_ptr<Bench> bench);

}  // namespace Sim
