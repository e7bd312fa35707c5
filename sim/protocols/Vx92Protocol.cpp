/*
 * Emulates the microcontroller's command channel: a feature send runs one command against the
 * device state and leaves a full-size answer in "pendingReply", which a feature get returns
 * without clearing it. Input reports take another path: they are built afresh from the current
 * source values and do not depend on the last command. Settings live only in the JSON state, so
 * the HDMI code one command stores decides which EDID bank a later read shows.
 */
#include "sim/protocols/Vx92Protocol.h"

#include "sim/BenchDevice.h"
#include "sim/protocols/HidInterface.h"
#include "sim/protocols/SampleEdid.h"
#include "sim/protocols/StateValues.h"

#include <algorithm>

namespace Sim {

namespace {

constexpr std::size_t kReportSize = 65;
constexpr std::size_t kEdidSize = 256;
constexpr std::size_t kPayloadByte = 5;
// Byte 1 of a feature report: what the box's microcontroller is asked; with the top bit set
// the same item is written instead of read.
constexpr std::uint8_t kSetFlag = 0x80;
constexpr std::uint8_t kAskFirmware = 0x02;
constexpr std::uint8_t kAskInputSelection = 0x03;
constexpr std::uint8_t kAskCopyProtection = 0x09;
constexpr std::uint8_t kAskDiagnostics = 0x0A;
constexpr std::uint8_t kAskHdmiLevel = 0x10;
constexpr std::uint8_t kAskEdidSharing = 0x11;
constexpr std::uint8_t kFetchEdidChunk = 0x12;
// This is not the fetch command with the top bit set, which would be 0x92, so it needs its own
// case.
constexpr std::uint8_t kStoreEdidChunk = 0xA0;
constexpr std::uint8_t kGreeting = 0xC2;

// Keeps the low eight bits: a missing key gives 0, and a stored 256 gives 0 as well.
std::uint8_t byteAt(const nlohmann::json& state, const char* key)
{
    return static_cast<std::uint8_t>(StateValues::integerAt(state, key, 0) & 0xFF);
}

// A missing bank reads as 256 zeros instead of failing. The bank is wrapped in a one-key object
// because bytesAt looks values up by key.
Bytes edidBank(const nlohmann::json& state, std::size_t bank)
{
    const auto banks = state.find("edidBanks");
    if (banks == state.end() || !banks->is_array() || bank >= banks->size())
        return Bytes(kEdidSize, 0);
    return StateValues::bytesAt(nlohmann::json{{"image", (*banks)[bank]}}, "image", kEdidSize);
}

// The bank comes from the current HDMI code, not from the request. A report carries at most 65 - 5
// = 60 bytes; start 240 with length 60 copies 16 and leaves the rest of the reply zero.
void readEdid(const nlohmann::json& state, const Bytes& request, Bytes& reply)
{
    const Bytes image = edidBank(state, byteAt(state, "hdmiVersionCode"));
    const std::size_t start = request[3];
    const std::size_t length = std::min<std::size_t>(request[4], kReportSize - kPayloadByte);
    for (std::size_t index = 0; index < length && start + index < kEdidSize; ++index)
        reply[kPayloadByte + index] = image[start + index];
}

// Unlike a read, a write names its bank in byte 2, so it can fill a bank that reads do not
// currently show. A bank above 1 stores nothing, yet is answered like any other write.
void writeEdid(nlohmann::json& state, const Bytes& request, Bytes& reply)
{
    const std::size_t bank = request[2];
    const std::size_t start = request[3];
    const std::size_t length = std::min<std::size_t>(request[4], kReportSize - kPayloadByte);
    if (bank < 2) {
        Bytes image = edidBank(state, bank);
        for (std::size_t index = 0; index < length && start + index < kEdidSize; ++index)
            image[start + index] = request[kPayloadByte + index];
        // Indexing a missing key inserts null, which is no array either, so both banks exist
        // before one is assigned.
        if (!state["edidBanks"].is_array())
            state["edidBanks"] = nlohmann::json::array({Bytes(kEdidSize, 0), Bytes(kEdidSize, 0)});
        state["edidBanks"][bank] = image;
    }
    // The bytes are already stored at this point; only the acknowledgement is held back.
    if (!StateValues::flagAt(state, "edidAcknowledges", true)) {
        reply[2] = 1;  // still busy
        return;
    }
    reply[2] = 0;
    reply[4] = request[3];
    reply[5] = request[4];
}

// Carries out one command on the state and gives the report the next feature get returns.
Bytes answer(nlohmann::json& state, const Bytes& request)
{
    Bytes reply(kReportSize, 0);
    const std::uint8_t command = request[1];
    reply[1] = command;
    switch (command) {
    case kAskFirmware: {
        const Bytes version = StateValues::bytesAt(state, "version", 4);
        std::copy(version.begin(), version.end(), reply.begin() + 2);
        break;
    }
    case kAskInputSelection:
        reply[2] = byteAt(state, "sourceMode");
        break;
    case kAskInputSelection | kSetFlag:
        // A mode above 2 leaves the state alone, yet the reply still echoes it.
        if (request[2] <= 2)
            state["sourceMode"] = request[2];
        reply[2] = request[2];
        break;
    case kAskCopyProtection:
        reply[2] = StateValues::flagAt(state, "hdcp", true) ? 1 : 0;
        break;
    case kAskCopyProtection | kSetFlag:
        // Both bytes must be 1 to turn it on; any other pair turns it off.
        state["hdcp"] = request[2] == 1 && request[3] == 1;
        break;
    case kAskDiagnostics | kSetFlag:
        state["debugState"] = request[2] == 1;
        break;
    case kAskHdmiLevel:
        reply[2] = byteAt(state, "hdmiVersionCode");
        break;
    case kAskHdmiLevel | kSetFlag:
        state["hdmiVersionCode"] = request[2];
        break;
    case kAskEdidSharing:
        reply[2] = byteAt(state, "edidSplitterCode");
        break;
    case kAskEdidSharing | kSetFlag:
        state["edidSplitterCode"] = request[2];
        break;
    case kFetchEdidChunk:
        readEdid(state, request, reply);
        break;
    case kStoreEdidChunk:
        writeEdid(state, request, reply);
        break;
    case kGreeting:
        state["opened"] = true;
        break;
    // Unknown commands change nothing and are answered with just the command byte.
    default:
        break;
    }
    return reply;
}

CallResult sendFeature(const CallRequest& request)
{
    if (request.data.size() != kReportSize)
        return {CallStatus::TransferFailed, {}};
    request.device.updateState([&](nlohmann::json& state) { state["pendingReply"] = answer(state, request.data); });
    return {CallStatus::Ok, {}};
}

CallResult getFeature(const CallRequest& request)
{
    Bytes reply = StateValues::bytesAt(request.device.state(), "pendingReply", kReportSize);
    return {CallStatus::Ok, reply};
}

CallResult readInput(const CallRequest& request)
{
    const nlohmann::json state = request.device.state();
    if (!StateValues::flagAt(state, "inputReports", true))
        return {CallStatus::Timeout, {}};
    Bytes report(kReportSize, 0);
    report[1] = byteAt(state, "sourceMode");
    report[2] = byteAt(state, "sourceEngine");
    return {CallStatus::Ok, report};
}

}  // namespace

void Vx92Protocol::install(ProtocolTable& table)
{
    table.add(Family::Vx92, HidInterface::kFeatureSend, sendFeature);
    table.add(Family::Vx92, HidInterface::kFeatureGet, getFeature);
    table.add(Family::Vx92, HidInterface::kRead, readInput);
}

nlohmann::json Vx92Protocol::defaultState()
{
    const Bytes edid = SampleEdid::image();
    return {{"version", {1, 0, 4, 2}},   {"sourceMode", 0},          {"sourceEngine", 0},
            {"hdcp", true},              {"debugState", false},      {"hdmiVersionCode", 0},
            {"edidSplitterCode", 0},     {"edidBanks", {edid, edid}}, {"edidAcknowledges", true},
            {"inputReports", true}};
}

}  // namespace Sim
