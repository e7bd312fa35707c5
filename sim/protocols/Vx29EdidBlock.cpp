/*
 * Plays the box's side of the EDID selector on the JSON block itself: a stored write is read back
 * as a command, applied to the box's EDID, and replaced by the finished block. The write step
 * comes before the refresh step, so one write that asks for both gets the new EDID back.
 */
#include "sim/protocols/Vx29EdidBlock.h"

#include "sim/protocols/SampleEdid.h"
#include "sim/protocols/StateValues.h"
#include "sim/protocols/UvcExtensionUnitProtocol.h"

#include <algorithm>

namespace Sim {

namespace {

constexpr int kSelector = 19;
constexpr std::size_t kBlockSize = 150;
constexpr std::size_t kBaseBlockSize = 128;
constexpr std::size_t kWidthByte = 1;
constexpr std::size_t kHeightByte = 2;
constexpr std::size_t kTimingByte = 3;
constexpr std::size_t kTimingSize = 18;
constexpr std::size_t kCopyByte = 22;
constexpr std::size_t kEdidWidthByte = 21;
constexpr std::size_t kEdidHeightByte = 22;
constexpr std::size_t kEdidTimingByte = 54;
constexpr std::uint8_t kWriteTiming = 0x03;
constexpr std::uint8_t kRefresh = 0x04;

// Makes the 128 bytes sum to a multiple of 256, as EDID requires. A sum of 1000 over the first 127
// gives 24; for a sum of 512 the outer modulo turns 256 into 0.
void fixChecksum(Bytes& edid)
{
    unsigned sum = 0;
    for (std::size_t index = 0; index + 1 < kBaseBlockSize; ++index)
        sum += edid[index];
    edid[kBaseBlockSize - 1] = static_cast<std::uint8_t>((256 - sum % 256) % 256);
}

bool asksForDefault(const Bytes& data)
{
    const auto timing = data.begin() + kTimingByte;
    return data[kWidthByte] == 0xFF && data[kHeightByte] == 0xFF
        && std::all_of(timing, timing + kTimingSize, [](std::uint8_t byte) { return byte == 0; });
}

}  // namespace

void Vx29EdidBlock::answer(nlohmann::json& block)
{
    if (!block.contains("edid") || StateValues::integerAt(block, "selector", -1) != kSelector)
        return;
    Bytes data = StateValues::bytesAt(block, "data", kBlockSize);
    Bytes edid = StateValues::bytesAt(block, "edid", kBaseBlockSize);
    // Both low bits must be set: 0x01 or 0x02 alone leaves the EDID as it is, though the bit is
    // still cleared below.
    if ((data[0] & kWriteTiming) == kWriteTiming) {
        if (asksForDefault(data)) {
            edid = StateValues::bytesAt(block, "defaultEdid", kBaseBlockSize);
        } else {
            edid[kEdidWidthByte] = data[kWidthByte];
            edid[kEdidHeightByte] = data[kHeightByte];
            std::copy_n(data.begin() + kTimingByte, kTimingSize, edid.begin() + kEdidTimingByte);
            fixChecksum(edid);
        }
        block["edid"] = edid;
    }
    // The 128 bytes from byte 22 on end at byte 149, the last of the block.
    if (data[0] & kRefresh)
        std::copy(edid.begin(), edid.end(), data.begin() + kCopyByte);
    data[0] = static_cast<std::uint8_t>(data[0] & ~(kWriteTiming | kRefresh));
    block["data"] = data;
}

nlohmann::json Vx29EdidBlock::defaultBlock()
{
    const Bytes image = SampleEdid::image();
    const Bytes base(image.begin(), image.begin() + kBaseBlockSize);
    nlohmann::json block = UvcExtensionUnitProtocol::blockOnDefaultUnit(kSelector, UvcExtensionUnitProtocol::vx29EdidBlock());
    block["edid"] = base;
    block["defaultEdid"] = base;
    return block;
}

}  // namespace Sim
