/*
 * Works out what a simulated source sends, purely from the JSON state passed in; nothing is kept
 * between calls. rawTiming decodes the timing the box's default EDID table announces, looks for it
 * in the phone's own list, and falls back to a fixed signal. Both answers go through the same
 * sleep test, so a sleeping phone is unstable and has an all-zero block.
 */
#include "sim/protocols/PhoneSource.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace Sim {

namespace {

using nlohmann::json;

constexpr std::size_t kTimingBlockSize = 40;
constexpr std::size_t kFirstDescriptor = 54;
constexpr std::size_t kDescriptorSize = 18;

struct Signal {
    int width;
    int height;
    int hz;
};

constexpr Signal kOwnSignal{1920, 1080, 60};

// The first detailed timing of the EDID the box presents (its current default table).
std::optional<Signal> announced(const json& state)
{
    const json tables = state.value("edidTables", json::object());
    const std::string index = std::to_string(state.value("edidDefaultTable", std::int64_t{0}));
    const json image = tables.value(index, json::array());
    // Byte 71 is the last one read, so shorter images, and a missing table, announce nothing.
    if (!image.is_array() || image.size() < kFirstDescriptor + kDescriptorSize)
        return std::nullopt;
    const auto byte = [&image](std::size_t at) { return static_cast<int>(image[kFirstDescriptor + at].get<std::int64_t>()); };
    // A zero clock marks a descriptor that holds no timing, and would give a rate of 0.
    const int clock = byte(0) | (byte(1) << 8);
    if (clock == 0)
        return std::nullopt;
    // The low eight bits have their own byte and the upper four share one: 0x00 and 0xF2 give
    // 0xF00, or 3840.
    const int width = byte(2) | ((byte(4) >> 4) << 8);
    const int horizontalBlanking = byte(3) | ((byte(4) & 0x0F) << 8);
    const int height = byte(5) | ((byte(7) >> 4) << 8);
    const int verticalBlanking = byte(6) | ((byte(7) & 0x0F) << 8);
    const double total = double(width + horizontalBlanking) * double(height + verticalBlanking);
    if (total <= 0)
        return std::nullopt;
    // The clock counts 10 kHz units: 59400 over 4400 x 2250 pixels gives 60 Hz.
    return Signal{width, height, static_cast<int>(std::lround(clock * 10000.0 / total))};
}

bool locksOn(const json& phone, const Signal& signal)
{
    using Entry = std::vector<std::int64_t>;
    const std::vector<Entry> timings = phone.value("locksOn", std::vector<Entry>{});
    const Entry sent{signal.width, signal.height, signal.hz};
    return std::find(timings.begin(), timings.end(), sent) != timings.end();
}

bool asleep(const json& state)
{
    const auto phone = state.find("phone");
    return phone != state.end() && phone->is_object() && phone->contains("asleep") && phone->at("asleep").get<bool>();
}

void putLittle16(Bytes& block, std::size_t at, int value)
{
    block[at] = static_cast<std::uint8_t>(value);
    block[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

}  // namespace

bool PhoneSource::present(const json& state)
{
    return state.contains("phone") && state["phone"].is_object();
}

std::int64_t PhoneSource::videoStable(const json& state)
{
    return asleep(state) ? 0 : 1;
}

Bytes PhoneSource::rawTiming(const json& state)
{
    Bytes block(kTimingBlockSize, 0);
    if (asleep(state))
        return block;
    const std::optional<Signal> forced = announced(state);
    // Reading a missing key of a const JSON object is undefined, so callers check present() first.
    const Signal sent = forced && locksOn(state["phone"], *forced) ? *forced : kOwnSignal;
    putLittle16(block, 6, sent.height);
    putLittle16(block, 8, sent.width);
    putLittle16(block, 14, sent.hz * 100);
    return block;
}

}  // namespace Sim
