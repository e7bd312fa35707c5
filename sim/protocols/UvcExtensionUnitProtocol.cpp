/*
 * Answers the UVC extension unit requests GET_LEN, GET_CUR and SET_CUR from a device's JSON state.
 * Each handler decodes the setup packet at the front of the request, looks up the block for its
 * unit and selector, and stalls when the packet, the unit, the block or the length does not fit.
 * Reads work on a local copy of the state, while a write looks up and changes the block inside one
 * state update. A host can ask for the length first, because the other two requests must name
 * exactly that length. The remaining functions build starting state and find units by GUID.
 */
#include "sim/protocols/UvcExtensionUnitProtocol.h"

#include "sim/protocols/CameraParameterQuery.h"
#include "sim/protocols/SampleEdid.h"
#include "sim/protocols/StateValues.h"
#include "sim/protocols/Vx29EdidBlock.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <string>

namespace Sim {

namespace {

using nlohmann::json;

// Holds "units", a list of entries with "id" and an optional "guid", and "blocks", a list of
// entries with "unit", "selector", "data" and an optional "length".
constexpr const char* kStateKey = "extensionUnit";
// Maps an output's name, as outputName() writes it, to an object with its own "blocks" list.
constexpr const char* kOutputsKey = "outputs";
constexpr Family kFamilies[] = {Family::UvcCapture, Family::Realtek, Family::Pcie,   Family::Vx92,
                                Family::Vx64,       Family::Vx64Pro, Family::Webcam, Family::Microphone};

// The device picks its unit ids; the SDK finds them in the descriptors.
constexpr int kDefaultUnitId = 4;

// bmRequestType: class request to an interface, device to host or host to device.
constexpr std::uint8_t kClassInterfaceIn = 0xA1;
constexpr std::uint8_t kClassInterfaceOut = 0x21;
// bRequest codes of the UVC class.
constexpr std::uint8_t kSetCur = 0x01;
constexpr std::uint8_t kGetCur = 0x81;
constexpr std::uint8_t kGetLen = 0x85;
constexpr std::uint8_t kVideoControlInterface = 0;
constexpr std::size_t kSetupSize = 8;
constexpr std::uint16_t kLengthReplySize = 2;

// The setup fields the handlers need, with the length already joined from its two bytes.
struct SetupPacket {
    std::uint8_t requestType = 0;
    std::uint8_t request = 0;
    std::uint8_t selector = 0;
    std::uint8_t unit = 0;
    std::uint16_t length = 0;
};

// Null unless the packet is a request of this type to the VideoControl interface.
std::optional<SetupPacket> setupOf(const Bytes& data, std::uint8_t requestType, std::uint8_t request)
{
    // Only a minimum size is tested here because a write carries its payload behind the setup; the
    // handlers check the exact size.
    if (data.size() < kSetupSize || data[0] != requestType || data[1] != request || data[2] != 0
        || data[4] != kVideoControlInterface)
        return std::nullopt;
    // The selector is the high byte of wValue and the unit the high byte of wIndex. For example,
    // A1 81 00 02 00 04 96 00 reads selector 2 of unit 4 with length 0x96 = 150.
    return SetupPacket{data[0], data[1], data[3], data[5], static_cast<std::uint16_t>(data[6] | data[7] << 8)};
}

CallResult stall()
{
    return {CallStatus::TransferFailed, {}};
}

bool hasUnit(const json& extensionUnit, std::uint8_t unit)
{
    const json::array_t* units = StateValues::arrayAt(extensionUnit, "units");
    if (!units)
        return false;
    // An entry without an integer id reads as -1, which no unit byte can equal.
    return std::any_of(units->begin(), units->end(),
                       [&](const json& entry) { return StateValues::integerAt(entry, "id", -1) == unit; });
}

Bytes dataOf(const json& block)
{
    const auto data = block.find("data");
    return data != block.end() && data->is_array() ? StateValues::bytesAt(block, "data", data->size()) : Bytes();
}

// An explicit "length" wins over the size of the data, so a block can report 150 bytes while its
// state lists only the first few.
std::size_t reportedLength(const json& block)
{
    const auto dataSize = static_cast<long long>(dataOf(block).size());
    return static_cast<std::size_t>(StateValues::integerAt(block, "length", dataSize));
}

// The first match wins. The pointer leads into the given list, so the state must outlive it and
// the list must not change size meanwhile.
json* findBlock(json& blocks, const SetupPacket& setup)
{
    if (!blocks.is_array())
        return nullptr;
    const auto found = std::find_if(blocks.begin(), blocks.end(), [&](const json& block) {
        return StateValues::integerAt(block, "unit", -1) == setup.unit
            && StateValues::integerAt(block, "selector", -1) == setup.selector;
    });
    return found == blocks.end() ? nullptr : &*found;
}

// The output's own block for the setup, on a device that presents several functions; null for
// a call to the device as a whole, or when the output has no block of its own for it.
json* outputBlockOf(json& state, const SetupPacket& setup, const CallRequest& request)
{
    // The contains() tests here and below come before operator[], which would insert a missing key
    // into the state, and during a write that key would stay there.
    if (request.productId == 0 || request.device.usbProductIds().size() < 2 || !state.contains(kOutputsKey))
        return nullptr;
    const std::string output = UvcExtensionUnitProtocol::outputName(request.productId);
    if (!state[kOutputsKey].contains(output) || !state[kOutputsKey][output].contains("blocks"))
        return nullptr;
    return findBlock(state[kOutputsKey][output]["blocks"], setup);
}

// The block entry of a unit the device has: the output's own where it has one, else the
// device's; null when it has none for the selector. Reads and writes go to the same entry.
json* blockOf(json& state, const SetupPacket& setup, const CallRequest& request)
{
    // The unit must be in the device's own list even when an output has a block for it; an output
    // can replace a block but not add a unit.
    if (!state.contains(kStateKey) || !hasUnit(state[kStateKey], setup.unit))
        return nullptr;
    if (json* own = outputBlockOf(state, setup, request))
        return own;
    return state[kStateKey].contains("blocks") ? findBlock(state[kStateKey]["blocks"], setup) : nullptr;
}

CallResult getLength(const CallRequest& request)
{
    const auto setup = setupOf(request.data, kClassInterfaceIn, kGetLen);
    json state = request.device.state();
    // The request must ask for exactly the two bytes of the reply, which go out low byte first: a
    // length of 300 is sent as 2C 01.
    const json* block = setup && setup->length == kLengthReplySize ? blockOf(state, *setup, request) : nullptr;
    if (block == nullptr || request.data.size() != kSetupSize)
        return stall();
    const std::size_t length = reportedLength(*block);
    return {CallStatus::Ok, {static_cast<std::uint8_t>(length & 0xFF), static_cast<std::uint8_t>(length >> 8 & 0xFF)}};
}

CallResult getCurrent(const CallRequest& request)
{
    const auto setup = setupOf(request.data, kClassInterfaceIn, kGetCur);
    json state = request.device.state();
    const json* block = setup ? blockOf(state, *setup, request) : nullptr;
    // A non-null block implies a decoded setup, so reading its length is valid here.
    if (block == nullptr || request.data.size() != kSetupSize || reportedLength(*block) != setup->length)
        return stall();
    Bytes reply = dataOf(*block);
    // Data shorter than the reported length is padded with zeros, and longer data is cut.
    reply.resize(setup->length, 0);
    return {CallStatus::Ok, std::move(reply)};
}

CallResult setCurrent(const CallRequest& request)
{
    const auto setup = setupOf(request.data, kClassInterfaceOut, kSetCur);
    if (!setup || request.data.size() != kSetupSize + setup->length)
        return stall();
    bool accepted = false;
    // The lookup happens inside the update, so the block that is checked is the one written. A
    // refused request returns before changing anything, and the flag carries the outcome out of
    // the lambda.
    request.device.updateState([&](json& state) {
        json* block = blockOf(state, *setup, request);
        if (block == nullptr || reportedLength(*block) != setup->length)
            return;
        (*block)["length"] = setup->length;
        (*block)["data"] = Bytes(request.data.begin() + kSetupSize, request.data.end());
        // Both calls come after the payload is stored, so they are given the block with the host's
        // new bytes in it.
        CameraParameterQuery::answer(*block);
        Vx29EdidBlock::answer(*block);
        accepted = true;
    });
    return accepted ? CallResult{CallStatus::Ok, {}} : stall();
}

// Gives 0 to 15 for a digit of either case, so 'B' is 11, and -1 for any other character.
int hexDigit(char character)
{
    const int lower = std::tolower(static_cast<unsigned char>(character));
    return std::isdigit(lower) ? lower - '0' : (lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1);
}

// "{63610682-5070-49AB-B8CC-B3855E8D221D}" as its descriptor bytes: the first three fields
// little-endian, the last eight bytes as written.
std::optional<std::array<std::uint8_t, 16>> descriptorBytesOf(const std::string& text)
{
    std::string digits;
    for (const char character : text) {
        // Braces and dashes are skipped wherever they stand; any other character, or a count other
        // than 32 digits, rejects the text.
        if (hexDigit(character) >= 0)
            digits += character;
        else if (character != '{' && character != '}' && character != '-')
            return std::nullopt;
    }
    if (digits.size() != 32)
        return std::nullopt;
    std::array<std::uint8_t, 16> written{};
    for (std::size_t index = 0; index < written.size(); ++index)
        written[index] = static_cast<std::uint8_t>(hexDigit(digits[2 * index]) << 4 | hexDigit(digits[2 * index + 1]));
    // The copy supplies the last eight bytes unchanged, and reversing from the untouched original
    // avoids overlapping ranges. For the GUID above, 63 61 06 82 becomes 82 06 61 63, 50 70
    // becomes 70 50, and 49 AB becomes AB 49.
    std::array<std::uint8_t, 16> bytes = written;
    std::reverse_copy(written.begin(), written.begin() + 4, bytes.begin());
    std::reverse_copy(written.begin() + 4, written.begin() + 6, bytes.begin() + 4);
    std::reverse_copy(written.begin() + 6, written.begin() + 8, bytes.begin() + 6);
    return bytes;
}

}  // namespace

void UvcExtensionUnitProtocol::install(ProtocolTable& table)
{
    for (const Family family : kFamilies) {
        table.add(family, kLength, getLength);
        table.add(family, kGet, getCurrent);
        table.add(family, kSet, setCurrent);
    }
}

json UvcExtensionUnitProtocol::familyDefaults()
{
    // The single unit has no "guid", so unitsWithGuid() uses the model's. With no blocks yet,
    // every request to it stalls until one is added.
    return {{kStateKey, {{"units", json::array({{{"id", kDefaultUnitId}}})}, {"blocks", json::array()}}}};
}

json UvcExtensionUnitProtocol::blockOnDefaultUnit(std::uint8_t selector, const Bytes& data)
{
    // No "length" is set, so the block reports the size of its data.
    return {{"unit", kDefaultUnitId}, {"selector", selector}, {"data", data}};
}

std::string UvcExtensionUnitProtocol::outputName(std::uint16_t productId)
{
    char text[8];
    // Lower-case and padded to four digits, so 0x0B12 gives "0b12"; keys under "outputs" must be
    // spelled the same way to be found.
    std::snprintf(text, sizeof text, "%04x", static_cast<unsigned>(productId));
    return text;
}

Bytes UvcExtensionUnitProtocol::vx29EdidBlock()
{
    constexpr std::size_t kEdidOffset = 22;
    constexpr std::size_t kBaseBlockSize = 128;
    Bytes block(kEdidOffset + kBaseBlockSize, 0);
    const Bytes edid = SampleEdid::image();
    // Only the base block is copied, after 22 zero bytes, which makes 150 bytes in all; its
    // checksum still holds because it covers that block alone.
    std::copy(edid.begin(), edid.begin() + kBaseBlockSize, block.begin() + kEdidOffset);
    return block;
}

std::vector<std::uint32_t> UvcExtensionUnitProtocol::unitsWithGuid(const BenchDevice& device,
                                                                   const std::array<std::uint8_t, 16>& guid)
{
    std::vector<std::uint32_t> ids;
    const json state = device.state();
    if (!state.contains(kStateKey) || !state[kStateKey].contains("units") || !state[kStateKey]["units"].is_array())
        return ids;
    for (const json& unit : state[kStateKey]["units"]) {
        // A unit's own GUID takes precedence over the model's. Text that does not parse leaves the
        // unit out, as does a missing or negative id, and matches keep the order of the list.
        const auto bytes = descriptorBytesOf(StateValues::textAt(unit, "guid", device.model().extensionUnitGuid));
        const long long id = StateValues::integerAt(unit, "id", -1);
        if (bytes && *bytes == guid && id >= 0)
            ids.push_back(static_cast<std::uint32_t>(id));
    }
    return ids;
}

}  // namespace Sim
