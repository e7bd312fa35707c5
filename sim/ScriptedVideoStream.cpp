/*
 * Plays one output's script as a stream of timed results that carry a byte count but no picture.
 * open() reads the script from a copy of the device's state, so later state changes do not reach a
 * stream already open. choose() picks the type that sets the default frame size and period, and
 * read() waits on the caller's clock and advances the counters that decide when gaps, stalls and
 * failures come.
 */
#include "sim/ScriptedVideoStream.h"

#include "sim/Bench.h"
#include "sim/protocols/StateValues.h"
#include "sim/protocols/UvcExtensionUnitProtocol.h"

#include <nlohmann/json.hpp>

namespace Sim {

namespace {

using nlohmann::json;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr double kDefaultPeriodMs = 1000.0 / 30;

// A missing key and a value that is not a whole number, such as 50.0, both count as not scripted.
std::optional<long long> countAt(const json& script, const char* key)
{
    const auto found = script.find(key);
    if (found == script.end() || !found->is_number_integer())
        return std::nullopt;
    return found->get<long long>();
}

ScriptedVideoStream::Type typeOf(const json& entry)
{
    ScriptedVideoStream::Type type;
    type.format = StateValues::textAt(entry, "format", "");
    // A size needs both keys; one alone leaves the type without a size.
    if (entry.contains("width") && entry.contains("height"))
        type.size = std::make_pair(entry["width"].get<int>(), entry["height"].get<int>());
    const json::array_t* rate = StateValues::arrayAt(entry, "rate");
    if (rate && rate->size() == 2)
        type.rate = std::make_pair(rate->at(0).get<std::uint32_t>(), rate->at(1).get<std::uint32_t>());
    type.announced = StateValues::flagAt(entry, "announced", true);
    type.native = StateValues::flagAt(entry, "native", true);
    return type;
}

}  // namespace

ScriptedVideoStream::ScriptedVideoStream(std::shared_ptr<Bench> bench, std::shared_ptr<BenchDevice> device)
    : m_bench(std::move(bench))
    , m_device(std::move(device))
{
}

std::optional<ScriptedVideoStream> ScriptedVideoStream::open(const std::shared_ptr<Bench>& bench,
                                                             const std::string& serial, std::uint16_t productId)
{
    // A null bench ends the same way as an unknown serial.
    std::shared_ptr<BenchDevice> device = bench ? bench->device(serial) : nullptr;
    if (!device)
        return std::nullopt;
    const json state = device->state();
    const json streams = state.value("videoStreams", json::object());
    const std::string output = UvcExtensionUnitProtocol::outputName(productId);
    if (!streams.is_object() || !streams.contains(output))
        return std::nullopt;
    const json& script = streams[output];
    ScriptedVideoStream stream(bench, std::move(device));
    for (const json& entry : script.value("types", json::array()))
        stream.m_types.push_back(typeOf(entry));
    if (const auto bytes = countAt(script, "frameBytes"))
        stream.m_frameBytes = std::uint32_t(*bytes);
    if (script.contains("framePeriodMs") && script["framePeriodMs"].is_number())
        stream.m_framePeriodMs = script["framePeriodMs"].get<double>();
    stream.m_gapEvery = countAt(script, "gapEvery").value_or(0);
    stream.m_failAfterFrames = countAt(script, "failAfterFrames");
    stream.m_stallAfterFrames = countAt(script, "stallAfterFrames");
    return stream;
}

void ScriptedVideoStream::choose(std::size_t index)
{
    if (index < m_types.size())
        m_chosen = index;
}

bool ScriptedVideoStream::isPlugged() const
{
    // Compares the device object, not only the serial, so another device plugged in under the same
    // serial does not revive this stream.
    return m_bench->device(m_device->serial()) == m_device;
}

ScriptedVideoStream::Duration ScriptedVideoStream::framePeriod() const
{
    double periodMs = kDefaultPeriodMs;
    // The scripted period wins over the chosen type's rate; a rate with numerator 0 is passed
    // over, which avoids a division by zero.
    if (m_framePeriodMs) {
        periodMs = *m_framePeriodMs;
    } else if (m_chosen < m_types.size() && m_types[m_chosen].rate && m_types[m_chosen].rate->first > 0) {
        const auto [numerator, denominator] = *m_types[m_chosen].rate;
        // A rate of [30, 1] gives 1000 * 1 / 30, about 33.3 ms.
        periodMs = 1000.0 * denominator / numerator;
    }
    return std::chrono::duration_cast<Duration>(Milliseconds(periodMs));
}

std::uint32_t ScriptedVideoStream::frameBytes() const
{
    if (m_frameBytes)
        return *m_frameBytes;
    if (m_chosen >= m_types.size() || !m_types[m_chosen].size)
        return 0;
    const Type& type = m_types[m_chosen];
    const auto pixels = std::uint64_t(type.size->first) * std::uint64_t(type.size->second);
    // 3840 x 2160 is 8294400 pixels: 12441600 bytes in NV12, 16588800 in any other format.
    return std::uint32_t(type.format == "NV12" ? pixels * 3 / 2 : pixels * 2);
}

ScriptedVideoStream::Read ScriptedVideoStream::read(KYTSDK::Platform::Clock& clock, Duration timeout)
{
    using Outcome = Read::Outcome;
    // Fails at once, without waiting. Stalled reads add no frames, so with a stall after 50 and a
    // failure after 100 the count stays at 50 and the stall goes on.
    if (!isPlugged() || (m_failAfterFrames && m_frames >= *m_failAfterFrames))
        return {Outcome::Failed, 0};
    if (m_stallAfterFrames && m_frames >= *m_stallAfterFrames) {
        clock.sleepFor(timeout);
        return {Outcome::Gap, 0};
    }
    clock.sleepFor(framePeriod());
    // The device may have been unplugged during the wait.
    if (!isPlugged())
        return {Outcome::Failed, 0};
    // With gapEvery 3 the reads go frame, frame, gap. A gap does not raise m_frames, so it does
    // not bring a scripted stall or failure closer.
    if (m_gapEvery > 0 && ++m_reads % m_gapEvery == 0)
        return {Outcome::Gap, 0};
    ++m_frames;
    return {Outcome::Frame, frameBytes()};
}

}  // namespace Sim
