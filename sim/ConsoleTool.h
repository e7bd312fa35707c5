#pragma once

#include "CallResult.h"

#include <string>
#include <vector>

namespace Sim {

class Bench;

// The VX64 console tool as the bench answers it: the first plugged device whose protocol side
// answers "console.run" runs it. Request: the arguments, each followed by a NUL byte; reply:
// the tool's standard output; Timeout: the tool never ends. Unhandled when no device answers.
class ConsoleTool {
public:
    static constexpr const char* kProgramName = "R-Avuvivi-Console";
    static constexpr const char* kCallKind = "console.run";

    static CallResult run(Bench& bench, const std::vector<std::string>& arguments);
};

}  // namespace Sim
