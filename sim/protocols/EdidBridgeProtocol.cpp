/*
 * Simulates a register-driven EDID bridge whose whole state lives in the device's JSON under
 * "edidBridge". An output report goes through write, which checks its size, cuts it into header
 * and page and lets handle match the header against known prefixes. Requests that ask for data
 * leave their result in "answer"; inputReport later copies that page out behind the stored
 * read-back header. A reader therefore has to send the request before it fetches the input report.
 */
#include "sim/protocols/EdidBridgeProtocol.h"

#include "sim/BenchDevice.h"
#include "sim/protocols/HidInterface.h"
#include "sim/protocols/SampleEdid.h"
#include "sim/protocols/StateValues.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace Sim {

namespace {

constexpr std::size_t kReportSize = 263;
constexpr std::size_t kHeaderStart = 1;
constexpr std::size_t kPageStart = 7;
constexpr std::size_t kPageSize = 256;
constexpr std::size_t kEdidSize = 256;
constexpr std::size_t kHalf = 128;

constexpr std::uint8_t kHandshake = 0x17;
constexpr std::uint8_t kReadBackAddress = 0x11;
constexpr std::uint8_t kReadBackData = 0x12;
constexpr std::uint8_t kRestore = 0x20;
constexpr std::uint8_t kReadyBit = 0x04;

// The first header bytes of each request the bridge understands.
constexpr std::array<std::uint8_t, 1> kPrepareReadBack = {0xA6};
constexpr std::array<std::uint8_t, 3> kSetRegister = {0xAA, 0x09, 0x2A};
constexpr std::array<std::uint8_t, 3> kGetRegister = {0xAA, 0x09, 0x2B};
constexpr std::array<std::uint8_t, 3> kTakeEdidHalf = {0xAA, 0x06, 0xA0};
constexpr std::array<std::uint8_t, 3> kGiveEdid = {0xAA, 0x06, 0xA1};
constexpr std::array<std::uint8_t, 2> kCountTimings = {0xC0, 0x20};
constexpr std::array<std::uint8_t, 2> kGiveTiming = {0xC0, 0x21};

const char* const kBridge = "edidBridge";

template <std::size_t Size>
bool opens(const Bytes& header, const std::array<std::uint8_t, Size>& prefix)
{
    return header.size() >= Size && std::equal(prefix.begin(), prefix.end(), header.begin());
}

// Two lowercase hexadecimal digits, so register 0x1F becomes "1f". The state's "registers" and
// "refusedRegisters" have to use the same spelling to match.
std::string registerKey(std::uint8_t number)
{
    char key[3];
    std::snprintf(key, sizeof key, "%02x", number);
    return key;
}

// A register that was never written reads as 0.
std::uint8_t registerValue(const nlohmann::json& bridge, std::uint8_t number)
{
    const auto registers = bridge.find("registers");
    if (registers == bridge.end())
        return 0;
    return static_cast<std::uint8_t>(StateValues::integerAt(*registers, registerKey(number).c_str(), 0) & 0xFF);
}

void writeRegister(nlohmann::json& bridge, std::uint8_t number, std::uint8_t value)
{
    // The old value is compared before line-by-line storage below replaces it. Bit 5 restores on a
    // change in either direction: from 0x00, writing 0x20 restores, writing 0x20 again does
    // nothing, and writing 0x00 restores once more.
    if (number == kRestore && ((registerValue(bridge, kRestore) ^ value) & 0x20) != 0)
        bridge["edid"] = StateValues::bytesAt(bridge, "defaultEdid", kEdidSize);
    // A ready poll: the bridge answers it at once, unless it is stuck.
    if (number == kHandshake && value == 0x01 && !StateValues::flagAt(bridge, "neverReady", false))
        value |= kReadyBit;
    // An exact 0x01 written to the handshake register is stored as 0x05 unless the bridge is
    // stuck; other values are stored unchanged.
    bridge["registers"][registerKey(number)] = value;
}

Bytes readRegister(const nlohmann::json& bridge, std::uint8_t number)
{
    // Register 0x12 is a window onto the EDID: it returns the byte at the address held in register
    // 0x11, not a value stored under its own number. The address is one byte, so it stays within
    // the 256-byte image, and reading does not advance it.
    const Bytes edid = StateValues::bytesAt(bridge, "edid", kEdidSize);
    const std::uint8_t value =
        number == kReadBackData ? edid[registerValue(bridge, kReadBackAddress)] : registerValue(bridge, number);
    return Bytes{value};
}

void writeEdidHalf(nlohmann::json& bridge, std::size_t offset, const Bytes& page)
{
    // A bridge that never gets ready never takes the block either.
    if (StateValues::flagAt(bridge, "neverReady", false))
        return;
    Bytes edid = StateValues::bytesAt(bridge, "edid", kEdidSize);
    // Takes the first 128 bytes of the page and drops what would pass the end of the image: at
    // offset 192 just 64 bytes are stored.
    for (std::size_t index = 0; index < kHalf && offset + index < kEdidSize; ++index)
        edid[offset + index] = page[index];
    const long long corrupt = StateValues::integerAt(bridge, "corruptWrites", 0);
    // Only a write at offset 0 uses up a corruption; writes to other offsets leave the counter
    // alone.
    if (corrupt > 0 && offset == 0) {
        edid[offset] = static_cast<std::uint8_t>(~edid[offset]);
        bridge["corruptWrites"] = corrupt - 1;
    }
    bridge["edid"] = edid;
}

Bytes supportedEntry(const nlohmann::json& bridge, std::size_t index)
{
    const nlohmann::json::array_t* supported = StateValues::arrayAt(bridge, "supported");
    if (!supported || index >= supported->size())
        return {};
    // bytesAt looks values up by key, so the bare list entry is wrapped in a small object first.
    return StateValues::bytesAt(nlohmann::json{{"entry", (*supported)[index]}}, "entry", 18);
}

// Carries out one request on the bridge's state.
void handle(nlohmann::json& bridge, const Bytes& header, const Bytes& page)
{
    // Keeps the header for inputReport to echo and leaves "answer" as the previous request set it.
    if (opens(header, kPrepareReadBack)) {
        bridge["readBackHeader"] = header;
        return;
    }
    if (opens(header, kSetRegister))
        writeRegister(bridge, header[3], page[0]);
    else if (opens(header, kGetRegister))
        bridge["answer"] = readRegister(bridge, header[3]);
    else if (opens(header, kTakeEdidHalf))
        writeEdidHalf(bridge, header[3], page);
    else if (opens(header, kGiveEdid)) {
        const Bytes edid = StateValues::bytesAt(bridge, "edid", kEdidSize);
        Bytes answer;
        // header[3] is the start address and header[5] the byte count. The answer stops at the end
        // of the image, so start 0xF0 with count 0x20 gives 16 bytes.
        for (std::size_t index = 0; index < header[5] && header[3] + index < kEdidSize; ++index)
            answer.push_back(edid[header[3] + index]);
        bridge["answer"] = answer;
    } else if (opens(header, kCountTimings))
        bridge["answer"] = Bytes{static_cast<std::uint8_t>(bridge.value("supported", nlohmann::json::array()).size())};
    else if (opens(header, kGiveTiming))
        bridge["answer"] = supportedEntry(bridge, header[2]);
}

bool isRefused(const nlohmann::json& bridge, const Bytes& header)
{
    const bool registerWrite = opens(header, kSetRegister);
    const nlohmann::json::array_t* refused = StateValues::arrayAt(bridge, "refusedRegisters");
    if (!registerWrite || !refused)
        return false;
    // The register number is looked at only once the header is known to be a register write.
    return std::find(refused->begin(), refused->end(), registerKey(header[3])) != refused->end();
}

CallResult write(const CallRequest& request)
{
    const nlohmann::json state = request.device.state();
    if (!state.contains(kBridge))
        return {CallStatus::Unhandled, {}};
    // The exact size makes the slices below valid and guarantees handle a 6-byte header and a
    // 256-byte page to index.
    if (request.data.size() != kReportSize)
        return {CallStatus::TransferFailed, {}};
    const Bytes header(request.data.begin() + kHeaderStart, request.data.begin() + kPageStart);
    if (isRefused(state[kBridge], header))
        return {CallStatus::TransferFailed, {}};
    const Bytes page(request.data.begin() + kPageStart, request.data.end());
    // Reached only after the refusal check, so a refused write leaves the state untouched.
    request.device.updateState([&](nlohmann::json& all) { handle(all[kBridge], header, page); });
    return {CallStatus::Ok, {}};
}

CallResult inputReport(const CallRequest& request)
{
    const nlohmann::json state = request.device.state();
    if (!state.contains(kBridge))
        return {CallStatus::Unhandled, {}};
    const nlohmann::json& bridge = state[kBridge];
    Bytes report(kReportSize, 0);
    // Byte 0 of the report stays zero. Nothing is consumed, so repeated reads give the same page
    // until another request replaces the answer.
    const Bytes header = StateValues::bytesAt(bridge, "readBackHeader", kPageStart - kHeaderStart);
    std::copy(header.begin(), header.end(), report.begin() + kHeaderStart);
    const Bytes answer = StateValues::bytesAt(bridge, "answer", kPageSize);
    std::copy(answer.begin(), answer.end(), report.begin() + kPageStart);
    return {CallStatus::Ok, report};
}

// 1280 x 720 at 60 Hz (CTA-861 VIC 4).
const Bytes k720p60{0x01, 0x1D, 0x00, 0x72, 0x51, 0xD0, 0x1E, 0x20, 0x6E,
                    0x28, 0x55, 0x00, 0xC4, 0x8E, 0x21, 0x00, 0x00, 0x1E};

}  // namespace

void EdidBridgeProtocol::install(ProtocolTable& table)
{
    table.add(Family::UvcCapture, HidInterface::kWrite, write);
    table.add(Family::UvcCapture, HidInterface::kInputGet, inputReport);
}

nlohmann::json EdidBridgeProtocol::defaultState()
{
    const Bytes edid = SampleEdid::image();
    // Bytes 54 to 71 of an EDID base block hold its first 18-byte detailed timing.
    const Bytes timing1080p(edid.begin() + 54, edid.begin() + 72);
    return {{"edid", edid},
            {"defaultEdid", edid},
            {"supported", {timing1080p, k720p60}},
            {"registers", nlohmann::json::object()},
            {"neverReady", false},
            {"corruptWrites", 0}};
}

}  // namespace Sim
