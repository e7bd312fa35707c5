#pragma once

#include "sim/ProtocolTable.h"

#include <nlohmann/json.hpp>

namespace Sim {

// What the VX64 console tool prints when it runs against a VX64 or VX64PRO ("console.run",
// see ConsoleTool). State keys: "consoleOutput" text (the tool's whole standard output);
// "consoleHangs" bool (the tool never ends).
class Vx64ConsoleProtocol {
public:
    static void install(ProtocolTable& table);
    static nlohmann::json defaultState();
};

}  // namespace Sim
