/*
 * Answers the probe's two call kinds from the "availability" object in the bench device's state,
 * read afresh on each call so a test can change the script between calls. A property request is
 * split into factory and property names, mapped to a state key and answered with a number; a
 * pipeline request ignores its description and answers the scripted outcome.
 */
#include "sim/protocols/AvailabilityProtocol.h"

#include "shared/ProbeElements.h"
#include "sim/BenchDevice.h"
#include "sim/protocols/StateValues.h"

#include <string>

namespace Sim {

namespace {

namespace Probe = KYTSDK::Platform::ProbeElements;

nlohmann::json scriptOf(const BenchDevice& device)
{
    // The iterator points into this local, so the script is returned by value.
    const nlohmann::json state = device.state();
    const auto found = state.find("availability");
    return found != state.end() && found->is_object() ? *found : nlohmann::json::object();
}

const char* stateKeyOf(const std::string& factory, const std::string& property)
{
    if (factory == Probe::kVideoSource && property == Probe::kCheckAvailable)
        return "checkAvailable";
    if (factory == Probe::kVideoSource && property == Probe::kCheckAvailableByRun)
        return "checkAvailableByRun";
    if (factory == Probe::kAudioSource && property == Probe::kCheckAvailable)
        return "audioCheckAvailable";
    return nullptr;
}

CallResult readProperty(const CallRequest& request)
{
    const std::string text(request.data.begin(), request.data.end());
    // The first 0 byte splits the names; a request without one is Unhandled.
    const auto separator = text.find('\0');
    if (separator == std::string::npos)
        return {CallStatus::Unhandled, {}};
    const char* const key = stateKeyOf(text.substr(0, separator), text.substr(separator + 1));
    if (key == nullptr)
        return {CallStatus::Unhandled, {}};
    // Sent low byte first: 258 becomes 02 01 00 00, and a missing key gives 01 00 00 00.
    const auto value = static_cast<std::uint32_t>(StateValues::integerAt(scriptOf(request.device), key, 1));
    return {CallStatus::Ok,
            {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
             static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)}};
}

CallResult startPipeline(const CallRequest& request)
{
    const std::string outcome = StateValues::textAt(scriptOf(request.device), "pipeline", "plays");
    if (outcome == "hangs")
        return {CallStatus::Timeout, {}};
    // A word other than "plays" or "hangs" answers 0, just as "fails" does.
    return {CallStatus::Ok, {static_cast<std::uint8_t>(outcome == "plays" ? 1 : 0)}};
}

}  // namespace

void AvailabilityProtocol::install(ProtocolTable& table)
{
    for (Family family : kAllFamilies) {
        table.add(family, kProperty, readProperty);
        table.add(family, kPipeline, startPipeline);
    }
}

}  // namespace Sim
