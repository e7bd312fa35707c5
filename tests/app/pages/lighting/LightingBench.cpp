/*
 * Recognises the lighting reports in the bench's call log, turns them back into page values and
 * lets a test run code after a Realtek call. A hook takes the handler's place in the protocol
 * table while the displaced handler waits in a map, which clearHook uses to put it back.
 */
#include "LightingBench.h"

#include "sim/Bench.h"
#include "sim/protocols/HidInterface.h"

#include <map>
#include <thread>
#include <mutex>

namespace LightingBench {

namespace {

constexpr std::uint8_t kReportId = 0x75;
constexpr std::uint8_t kLightingState = 0x20;
constexpr std::uint8_t kColour = 0x30;
constexpr int kEffectIndexOffset = 13;

// The bench's own handlers, kept while a hook stands in for them.
std::map<std::string, Sim::ProtocolTable::Handler>& originals()
{
    // Keyed by call kind alone, so a hook has to be cleared before another bench hooks the same
    // kind.
    static std::map<std::string, Sim::ProtocolTable::Handler> handlers;
    return handlers;
}

} // namespace

bool isStateReport(const Sim::CallRecord& record)
{
    // The size check covers index 6, the last byte stateReportOf reads.
    return record.callKind == Sim::HidInterface::kFeatureSend && record.request.size() > 6
        && record.request[0] == kReportId && record.request[1] == kLightingState;
}

bool isColourReport(const Sim::CallRecord& record)
{
    // 62 bytes are two leading bytes and twenty triples, 2 + 20 * 3; colourOf relies on that
    // length.
    return record.callKind == Sim::HidInterface::kWrite && record.request.size() == 62 && record.request[1] == kColour;
}

StateReport stateReportOf(const Sim::CallRecord& record)
{
    const Sim::Bytes& report = record.request;
    // Both scales run backwards in the report: a speed byte of 4 gives 2 - 4 = -2, a brightness
    // byte of 0 gives 8.
    return {report[3] + kEffectIndexOffset, static_cast<std::int8_t>(2 - report[4]),
            static_cast<std::int8_t>(8 - report[6]), record.thread};
}

std::vector<int> colourOf(const Sim::CallRecord& record)
{
    const Sim::Bytes& report = record.request;
    std::vector<int> colour{report[2], report[3], report[4]};
    for (std::size_t triple = 1; triple < 20; ++triple) {
        for (std::size_t component = 0; component < 3; ++component) {
            if (report[2 + 3 * triple + component] != report[2 + component])
                colour[component] = -1;
        }
    }
    return colour;
}

std::vector<Sim::CallRecord> recordsOf(Sim::Bench& bench, const std::string& serial, std::size_t mark)
{
    std::vector<Sim::CallRecord> records;
    const std::vector<Sim::CallRecord> all = bench.callLog().records();
    // The mark is a position in the whole log, not among this device's records.
    for (std::size_t index = mark; index < all.size(); ++index) {
        if (all[index].serial == serial)
            records.push_back(all[index]);
    }
    return records;
}

void hookRealtek(Sim::Bench& bench, const std::string& callKind, std::function<void(const Sim::CallRecord&)> hook)
{
    Sim::ProtocolTable& table = bench.protocols();
    // Saved on the first hook only, so a second hook of the kind replaces the first instead of
    // wrapping it.
    if (!originals().count(callKind))
        originals()[callKind] = table.find(Sim::Family::Realtek, callKind);
    const Sim::ProtocolTable::Handler original = originals()[callKind];
    table.add(Sim::Family::Realtek, callKind, [original, hook, callKind](const Sim::CallRequest& request) {
        // The device answers first, so the hook sees the state the call left behind.
        const Sim::CallResult result = original(request);
        Sim::CallRecord record;
        record.serial = request.device.serial();
        record.callKind = callKind;
        record.request = request.data;
        record.thread = std::this_thread::get_id();
        hook(record);
        return result;
    });
}

void clearHook(Sim::Bench& bench, const std::string& callKind)
{
    const auto original = originals().find(callKind);
    if (original == originals().end())
        return;
    bench.protocols().add(Sim::Family::Realtek, callKind, original->second);
    originals().erase(original);
}

} // namespace LightingBench
