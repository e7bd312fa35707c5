#pragma once

#include "Bench.h"

#include <memory>

namespace Sim {

// The process's one bench: loaded from the file that KYTSDK_SIM_BENCH names, once, at first
// use; null without a bench. A file that cannot be loaded prints one line on standard error
// and gives an empty bench, so real hardware stays out of reach.
std::shared_ptr<Bench> processBench();
// Tests: replaces the process's bench for everything that asks afterwards; null makes the
// next processBench() read the environment again.
void installProcessBench(std::shared_ptr<Bench> bench);

}  // namespace Sim
