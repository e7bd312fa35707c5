/*
 * Emulates register and memory access as a two-step exchange: a feature send carries out the
 * command on the device state and stores the answer under "pendingReply", and a feature get only
 * hands that out. A send must therefore come before its get, and a second accepted send replaces
 * the first one's answer. Both calls turn away report ids the device does not take.
 */
#include "sim/protocols/Vx64ProProtocol.h"

#include "sim/BenchDevice.h"
#include "sim/protocols/HidInterface.h"
#include "sim/protocols/StateValues.h"

#include <algorithm>
#include <cstdio>

namespace Sim {

namespace {

constexpr std::size_t kReportSize = 9;
constexpr std::size_t kMemorySize = 16;

// Builds the lower-case, zero-padded key a register is stored under: 0xB0 with 2 digits gives
// "b0", 0xF051 with 4 gives "f051". Reads and writes share it so that they meet on the same key.
std::string addressKey(unsigned address, int digits)
{
    char key[8];
    std::snprintf(key, sizeof key, "%0*x", digits, address);
    return key;
}

std::uint8_t registerValue(const nlohmann::json& state, const std::string& key)
{
    const auto registers = state.find("registers");
    if (registers == state.end())
        return 0;
    return static_cast<std::uint8_t>(StateValues::integerAt(*registers, key.c_str(), 0) & 0xFF);
}

// Byte 1 of a feature report: the bridge chip's register and memory commands.
constexpr std::uint8_t kPeekWide = 0xB5;    // a register with a 16-bit address
constexpr std::uint8_t kPokeWide = 0xB6;
constexpr std::uint8_t kPeekNarrow = 0xC5;  // a register with an 8-bit address
constexpr std::uint8_t kPokeNarrow = 0xC6;
constexpr std::uint8_t kDumpMemory = 0xF7;

bool takesReportId(const nlohmann::json& state, std::uint8_t id)
{
    const nlohmann::json::array_t* ids = StateValues::arrayAt(state, "reportIds");
    if (!ids)
        return id == 0;
    return std::find(ids->begin(), ids->end(), id) != ids->end();
}

Bytes answer(nlohmann::json& state, const Bytes& request)
{
    // The reply starts as an echo, so register writes, the memory set-up and unknown commands
    // return the request unchanged.
    Bytes reply = request;
    const bool numbered = request[0] == 1;
    const unsigned wide = static_cast<unsigned>(request[2]) << 8 | request[3];
    switch (request[1]) {
    case kPeekWide:
        reply[numbered ? 3 : 4] = registerValue(state, addressKey(wide, 4));
        break;
    case kPokeWide:
        state["registers"][addressKey(wide, 4)] = request[4];
        break;
    case kPeekNarrow:
        reply[numbered ? 2 : 3] = registerValue(state, addressKey(request[2], 2));
        break;
    case kPokeNarrow:
        state["registers"][addressKey(request[2], 2)] = request[3];
        break;
    case kDumpMemory:
        if (request[2] == 0x00) {
            const Bytes memory = StateValues::bytesAt(state, "memory", kMemorySize);
            const std::size_t offset = static_cast<std::size_t>(request[6]) << 8 | request[7];
            // Positions past the 16 bytes read as zero: offset 12 gives memory 12 to 15, then four
            // zeros.
            for (std::size_t index = 0; index < 8; ++index)
                reply[1 + index] = offset + index < kMemorySize ? memory[offset + index] : 0;
        }
        break;
    default:
        break;
    }
    return reply;
}

CallResult sendFeature(const CallRequest& request)
{
    // The exact size matters because answer() indexes fixed bytes up to 8 without checking.
    if (request.data.size() != kReportSize || !takesReportId(request.device.state(), request.data[0]))
        return {CallStatus::TransferFailed, {}};
    request.device.updateState([&](nlohmann::json& state) { state["pendingReply"] = answer(state, request.data); });
    return {CallStatus::Ok, {}};
}

CallResult getFeature(const CallRequest& request)
{
    const nlohmann::json state = request.device.state();
    // A get without data counts as report id 0. The stored answer stays, so a repeated get returns
    // it again.
    if (!takesReportId(state, request.data.empty() ? 0 : request.data[0]))
        return {CallStatus::TransferFailed, {}};
    return {CallStatus::Ok, StateValues::bytesAt(state, "pendingReply", kReportSize)};
}

}  // namespace

void Vx64ProProtocol::install(ProtocolTable& table)
{
    table.add(Family::Vx64Pro, HidInterface::kFeatureSend, sendFeature);
    table.add(Family::Vx64Pro, HidInterface::kFeatureGet, getFeature);
}

nlohmann::json Vx64ProProtocol::defaultState()
{
    return {{"registers", {{"f051", 0x5A}, {"b0", 0x07}, {"a0", 0x00}, {"f01f", 0xFF}, {"611c", 0xFF}}},
            {"memory", {1, 0, 3, 12, 0, 0, 0, 0}},
            {"reportIds", {0}}};
}

}  // namespace Sim
