/*
 * Answers the three chip calls for a webcam around a single byte of device state. install binds
 * init, getRegister and setRegister; the last two share the byte under kStateKey. Each handler
 * checks the request's exact length before it decodes numbers from it, and a malformed or foreign
 * request ends in stall without changing the state. No handler checks that init ran first.
 */
#include "sim/protocols/FocusChipProtocol.h"

#include "sim/BenchDevice.h"
#include "sim/protocols/StateValues.h"

#include <nlohmann/json.hpp>

#include <cstdint>

namespace Sim {

namespace {

constexpr std::uint32_t kVendorId = 0xd7e3;
constexpr std::uint32_t kProductId = 0xb112;
constexpr std::uint32_t kFocusModeRegister = 0x510;
constexpr std::size_t kNumberSize = 4;
constexpr int kContinuousAutofocus = 0x20;

// Does no bounds check, so callers must have checked the length. The bytes 10 05 00 00 give 0x510.
std::uint32_t numberAt(const Bytes& bytes, std::size_t offset)
{
    std::uint32_t bits = 0;
    for (std::size_t index = 0; index < kNumberSize; ++index)
        bits |= static_cast<std::uint32_t>(bytes[offset + index]) << (8 * index);
    return bits;
}

CallResult stall()
{
    return {CallStatus::TransferFailed, {}};
}

bool namesTheFocusRegister(const Bytes& request)
{
    // Needs at least 8 bytes: the bank, then the address.
    return numberAt(request, 0) == 0 && numberAt(request, kNumberSize) == kFocusModeRegister;
}

CallResult init(const CallRequest& request)
{
    if (request.data.size() != 2 * kNumberSize || numberAt(request.data, 0) != kVendorId
        || numberAt(request.data, kNumberSize) != kProductId)
        return stall();
    return {CallStatus::Ok, {}};
}

CallResult getRegister(const CallRequest& request)
{
    if (request.data.size() != 2 * kNumberSize || !namesTheFocusRegister(request.data))
        return stall();
    const nlohmann::json state = request.device.state();
    // A device without the key reads as continuous autofocus, 0x20.
    const auto value = StateValues::integerAt(state, FocusChipProtocol::kStateKey, kContinuousAutofocus);
    return {CallStatus::Ok, {static_cast<std::uint8_t>(value)}};
}

CallResult setRegister(const CallRequest& request)
{
    // Eight bytes of bank and address plus one value byte. The value itself is not restricted.
    if (request.data.size() != 2 * kNumberSize + 1 || !namesTheFocusRegister(request.data))
        return stall();
    const int value = request.data[2 * kNumberSize];
    request.device.updateState([value](nlohmann::json& state) { state[FocusChipProtocol::kStateKey] = value; });
    return {CallStatus::Ok, {}};
}

}  // namespace

void FocusChipProtocol::install(ProtocolTable& table)
{
    table.add(Family::Webcam, kInit, init);
    table.add(Family::Webcam, kGet, getRegister);
    table.add(Family::Webcam, kSet, setRegister);
}

nlohmann::json FocusChipProtocol::defaultState()
{
    return {{kStateKey, kContinuousAutofocus}};
}

}  // namespace Sim
