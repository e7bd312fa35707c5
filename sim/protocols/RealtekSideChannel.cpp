#include "sim/protocols/RealtekSideChannel.h"

#include "sim/BenchDevice.h"
#include "sim/protocols/HidInterface.h"
#include "sim/protocols/StateValues.h"

// Device state of the side channel, written by the device for tests to read (a bench file
// cannot set these two):
//   lighting          {"patternIndex", "speed", "direction", "brightness"}: bytes 3 to 6 of the
//                     last lighting-state report as sent (speed 2 - s, direction 1 when 0,
//                     brightness 8 - b)
//   lightingColours   the 60 colour bytes (20 red-green-blue triples) of the last colour report
// and read:
//   dynamicLighting   page 4 of the read-back answers byte 2 = 2 when true
//   versionBlock      page 0 of the read-back: the 65-byte input report (byte 0 is always 0x75)
//   readPage          the page the last read request asked for

namespace Sim {

namespace {

using nlohmann::json;

constexpr std::uint8_t kReportId = 0x75;
constexpr std::uint8_t kReadRequest = 0x10;
constexpr std::uint8_t kLightingState = 0x20;
constexpr std::uint8_t kColour = 0x30;
constexpr std::size_t kFeatureSize = 32;
constexpr std::size_t kColourSize = 62;
constexpr std::size_t kReplySize = 65;
constexpr std::uint8_t kVersionPage = 0;
constexpr std::uint8_t kDynamicLightingPage = 4;
// The vendor usage page the side channel presents.
constexpr int kLightingUsagePage = 0xFF72;

CallResult refuse()
{
    return {CallStatus::TransferFailed, {}};
}

CallResult featureReport(const CallRequest& request)
{
    const Bytes& report = request.data;
    if (report.size() != kFeatureSize || report[0] != kReportId)
        return refuse();
    if (report[1] == kLightingState) {
        request.device.updateState([&](json& state) {
            state["lighting"] = {{"patternIndex", report[3]}, {"speed", report[4]}, {"direction", report[5]},
                                 {"brightness", report[6]}};
        });
        return {CallStatus::Ok, {}};
    }
    if (report[1] == kReadRequest) {
        request.device.updateState([&](json& state) { state["readPage"] = report[2]; });
        return {CallStatus::Ok, {}};
    }
    return refuse();
}

CallResult outputReport(const CallRequest& request)
{
    const Bytes& report = request.data;
    if (report.size() != kColourSize || report[0] != kReportId || report[1] != kColour)
        return refuse();
    request.device.updateState(
        [&](json& state) { state["lightingColours"] = Bytes(report.begin() + 2, report.end()); });
    return {CallStatus::Ok, {}};
}

CallResult inputReport(const CallRequest& request)
{
    if (request.data.size() != 1 || request.data[0] != kReportId)
        return refuse();
    const json state = request.device.state();
    const auto page = static_cast<std::uint8_t>(StateValues::integerAt(state, "readPage", -1));
    Bytes reply(kReplySize, 0);
    if (page == kVersionPage)
        reply = StateValues::bytesAt(state, "versionBlock", kReplySize);
    else if (page == kDynamicLightingPage)
        reply[2] = StateValues::flagAt(state, "dynamicLighting", false) ? 2 : 0;
    else
        return refuse();
    reply[0] = kReportId;
    return {CallStatus::Ok, reply};
}

}  // namespace

void RealtekSideChannel::install(ProtocolTable& table)
{
    table.add(Family::Realtek, HidInterface::kFeatureSend, featureReport);
    table.add(Family::Realtek, HidInterface::kWrite, outputReport);
    table.add(Family::Realtek, HidInterface::kInputGet, inputReport);
}

nlohmann::json RealtekSideChannel::interfaceDefaults(const std::string& productId)
{
    Bytes versionBlock(kReplySize, 0);
    versionBlock[5] = 1;
    versionBlock[6] = 4;
    // The side channel is a USB device of its own inside the box, with its own product id.
    return {{"hidInterfaces", json::array({{{"productId", productId},
                                            {"interface", 3},
                                            {"usagePage", kLightingUsagePage},
                                            {"ownUsbDevice", true}}})},
            {"dynamicLighting", false},
            {"versionBlock", versionBlock}};
}

}  // namespace Sim
