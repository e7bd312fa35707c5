/*
 * Answers a console tool run from two state keys alone, with one handler for both families, so the
 * device state decides what the tool appears to print.
 */
#include "sim/protocols/Vx64ConsoleProtocol.h"

#include "sim/BenchDevice.h"
#include "sim/ConsoleTool.h"
#include "sim/protocols/StateValues.h"

namespace Sim {

namespace {

CallResult runTool(const CallRequest& request)
{
    const nlohmann::json state = request.device.state();
    // The hang is checked first, so a hanging tool times out without any bytes even when output is
    // set.
    if (StateValues::flagAt(state, "consoleHangs", false))
        return {CallStatus::Timeout, {}};
    const std::string output = StateValues::textAt(state, "consoleOutput", std::string());
    return {CallStatus::Ok, Bytes(output.begin(), output.end())};
}

}  // namespace

void Vx64ConsoleProtocol::install(ProtocolTable& table)
{
    table.add(Family::Vx64, ConsoleTool::kCallKind, runTool);
    table.add(Family::Vx64Pro, ConsoleTool::kCallKind, runTool);
}

nlohmann::json Vx64ConsoleProtocol::defaultState()
{
    return {{"consoleOutput", "R-Avuvivi console\r\nFW_VER: 1.0.7\r\n"}, {"consoleHangs", false}};
}

}  // namespace Sim
