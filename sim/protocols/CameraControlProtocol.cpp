/*
 * Answers range, read and write requests for camera controls out of the bench device's state,
 * where a control's value, limits and mode live together. The handlers turn the request's first
 * byte into a control name and look that name up in the state; a failure at either step ends in a
 * stall. Reads work on a local copy, while a write goes through updateState so that later reads
 * see it. The defaults build the starting state in the shape the handlers expect.
 */
#include "sim/protocols/CameraControlProtocol.h"

#include "sim/BenchDevice.h"
#include "sim/protocols/StateValues.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Sim {

namespace {

using nlohmann::json;

constexpr const char* kStateKey = "controls";
constexpr Family kFamilies[] = {Family::UvcCapture, Family::Realtek, Family::Pcie,   Family::Vx92,
                                Family::Vx64,       Family::Vx64Pro, Family::Webcam, Family::Microphone};

// Indexed by the control number a request carries.
constexpr const char* kControlNames[] = {
    "brightness", "contrast", "hue",  "saturation", "sharpness", "gamma",    "whiteBalance", "backlightCompensation",
    "gain",       "powerLineFrequency", "pan", "tilt", "zoom",   "exposure", "focus",        "exposurePriority"};

// The two modes are separate bits, so a range reply can combine them, while a set must name
// exactly one.
constexpr std::int32_t kAutomatic = 1;
constexpr std::int32_t kManual = 2;
constexpr std::size_t kNumberSize = 4;

CallResult stall()
{
    return {CallStatus::TransferFailed, {}};
}

void appendNumber(Bytes& bytes, long long value)
{
    // The unsigned cast keeps the two's complement bits, so -64 is sent as C0 FF FF FF.
    const auto bits = static_cast<std::uint32_t>(value);
    for (std::size_t index = 0; index < kNumberSize; ++index)
        bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * index)));
}

std::int32_t numberAt(const Bytes& bytes, std::size_t offset)
{
    // Bytes are gathered unsigned and converted at the end, so C0 FF FF FF reads back as -64.
    // There is no bounds check: the caller must already have matched the request's length.
    std::uint32_t bits = 0;
    for (std::size_t index = 0; index < kNumberSize; ++index)
        bits |= static_cast<std::uint32_t>(bytes[offset + index]) << (8 * index);
    return static_cast<std::int32_t>(bits);
}

// The control's name when the request names one and carries exactly its arguments.
std::optional<std::string> controlNameOf(const Bytes& request, std::size_t argumentCount)
{
    // With no arguments the request must be 1 byte long, with two it must be 9. The length is
    // tested first so that an empty request never has its first byte read.
    if (request.size() != 1 + argumentCount * kNumberSize || request[0] >= std::size(kControlNames))
        return std::nullopt;
    return kControlNames[request[0]];
}

// Null when the device lacks the control.
const json* controlOf(const json& state, const std::string& name)
{
    // The returned pointer refers into the given state, which must outlive it.
    const json::object_t* controls = StateValues::objectAt(state, kStateKey);
    if (!controls)
        return nullptr;
    const auto control = controls->find(name);
    return control == controls->end() || !control->second.is_object() ? nullptr : &control->second;
}

bool hasAutomaticMode(const json& control)
{
    return control.contains("auto");
}

CallResult getRange(const CallRequest& request)
{
    const auto name = controlNameOf(request.data, 0);
    // Held in a local because the control pointer below points into it.
    const json state = request.device.state();
    const json* control = name ? controlOf(state, *name) : nullptr;
    if (control == nullptr)
        return stall();
    Bytes reply;
    // The order of the keys is the order on the wire. With the capabilities the reply is 20 bytes;
    // for the default hue it carries -2000, 2000, 100, 0 and 3.
    for (const char* key : {"min", "max", "step", "default"})
        appendNumber(reply, StateValues::integerAt(*control, key, 0));
    const std::int32_t modes = hasAutomaticMode(*control) ? kAutomatic | kManual : kManual;
    // A "capabilities" member overrides the modes derived from "auto", so a test can make the
    // range report other bits.
    appendNumber(reply, StateValues::integerAt(*control, "capabilities", modes));
    return {CallStatus::Ok, reply};
}

CallResult getCurrent(const CallRequest& request)
{
    const auto name = controlNameOf(request.data, 0);
    const json state = request.device.state();
    const json* control = name ? controlOf(state, *name) : nullptr;
    if (control == nullptr)
        return stall();
    Bytes reply;
    appendNumber(reply, StateValues::integerAt(*control, "value", 0));
    // A control without "auto" reads as manual.
    appendNumber(reply, StateValues::flagAt(*control, "auto", false) ? kAutomatic : kManual);
    return {CallStatus::Ok, reply};
}

// Changes the control as the request asks; false when the camera refuses it.
bool apply(json& control, std::int32_t value, std::int32_t flags)
{
    // The value sent with an automatic set is ignored, not even checked against the range.
    if (flags == kAutomatic) {
        if (!hasAutomaticMode(control))
            return false;
        control["auto"] = true;
        return true;
    }
    // Both limits are included, and a missing limit counts as 0. Flags 3, both modes at once, are
    // refused here. The step is not consulted: pan takes 100 with a step of 3600.
    if (flags != kManual || value < StateValues::integerAt(control, "min", 0)
        || value > StateValues::integerAt(control, "max", 0))
        return false;
    control["value"] = value;
    // The key is not added to a manual-only control, because its mere presence marks the control
    // as having an automatic mode.
    if (hasAutomaticMode(control))
        control["auto"] = false;
    return true;
}

CallResult setCurrent(const CallRequest& request)
{
    const auto name = controlNameOf(request.data, 2);
    // Must precede the number reads, which rely on the 9-byte length this has confirmed.
    if (!name)
        return stall();
    const std::int32_t value = numberAt(request.data, 1);
    const std::int32_t flags = numberAt(request.data, 1 + kNumberSize);
    bool accepted = false;
    request.device.updateState([&](json& state) {
        // Checked before indexing, since operator[] would create a missing control in the state.
        // If the control is missing, accepted stays false and the call stalls.
        if (controlOf(state, *name) != nullptr)
            accepted = apply(state[kStateKey][*name], value, flags);
    });
    return accepted ? CallResult{CallStatus::Ok, {}} : stall();
}

json manualControl(int min, int max, int step, int value)
{
    // The starting value doubles as the default.
    return {{"value", value}, {"min", min}, {"max", max}, {"step", step}, {"default", value}};
}

json automaticControl(int min, int max, int step, int value, bool automatic)
{
    json control = manualControl(min, max, step, value);
    control["auto"] = automatic;
    return control;
}

}  // namespace

void CameraControlProtocol::install(ProtocolTable& table)
{
    for (const Family family : kFamilies) {
        table.add(family, kRange, getRange);
        table.add(family, kGet, getCurrent);
        table.add(family, kSet, setCurrent);
    }
}

json CameraControlProtocol::familyDefaults()
{
    // The JSON library turns a list of pairs that start with strings into an object, so these
    // entries become members keyed by control name. The names must match the table that request
    // numbers index, or the control stalls.
    return {{kStateKey,
             {
                 {"brightness", manualControl(-64, 64, 1, 0)},
                 {"contrast", manualControl(0, 95, 1, 32)},
                 {"hue", automaticControl(-2000, 2000, 100, 0, false)},
                 {"saturation", manualControl(0, 100, 1, 64)},
                 {"sharpness", manualControl(0, 7, 1, 2)},
                 {"gamma", manualControl(100, 300, 1, 100)},
                 {"whiteBalance", automaticControl(2800, 6500, 10, 4600, true)},
                 {"backlightCompensation", manualControl(0, 2, 1, 1)},
                 {"gain", manualControl(0, 100, 1, 0)},
                 {"powerLineFrequency", manualControl(0, 2, 1, 1)},
                 {"pan", manualControl(-36000, 36000, 3600, 0)},
                 {"tilt", manualControl(-36000, 36000, 3600, 0)},
                 {"zoom", manualControl(100, 500, 1, 100)},
                 {"exposure", automaticControl(-13, -1, 1, -6, true)},
                 {"focus", automaticControl(0, 1023, 1, 68, true)},
                 {"exposurePriority", manualControl(0, 1, 1, 0)},
             }}};
}

}  // namespace Sim
