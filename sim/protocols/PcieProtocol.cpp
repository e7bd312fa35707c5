/*
 * Plays the driver of a capture card for kernel-streaming property calls, with the card's
 * condition kept in the device's JSON state. install routes support queries to querySupport and
 * reads and writes to transfer. transfer decodes the call, finds its row in cardProperties, checks
 * the buffers against the row's layout and only then runs the row's handler. Handlers index their
 * buffers on the strength of that check, so a row's size and its handler must change together.
 * Requests found faulty leave a line in "rejections"; an unknown property fails without one.
 */
#include "sim/protocols/PcieProtocol.h"

#include "sim/BenchDevice.h"
#include "sim/protocols/CardPropertyCall.h"

#include "platform/DevicePath.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>

// State keys a card reads (all optional; defaultState() holds the starting values):
//   "signal": { "present", "width", "height", "refreshHz", "interlaced", "bitDepth" (6..16),
//               "hdr", "audioRateHz", "colourSpace" ("rgb", "ycbcr422", "ycbcr444", "ycbcr420"),
//               "quantisation" ("default", "limited", "full"), "vic",
//               raw card values that replace the derived ones: "lockStatus", "rateNumerator",
//               "rateDivisor", "scan", "audioCode" }
//   "infoFrames": { "avi", "hdr" }: hex of the 32 payload bytes the card answers for that
//               InfoFrame, replacing the AVI frame derived from "signal" and the empty HDR frame
//   "edid": { "image" (hex, 256 bytes), "default" (hex, what a restore brings back),
//             "mode" ("merge", "copy", "internal"), "splitterCode" (raw, replaces "mode") }
//   "supportedTimings": [ hex of each 18-byte detailed timing the card accepts ]
//   "hotplugs": hot-plug pulses received so far
//   "hdcpMode", "hdrToSdr": switches
//   "versions": { "driver", "ap" (texts; a number is shown as its digits),
//                 "driverLength", "apLength" (raw length fields, replacing the texts' lengths) }
//   "lighting": { "cardPattern" (card code), "colour" ("#rrggbb"), "speed" (0..9) }
//   "unsupported": [ property names the driver lacks, e.g. "CARD_PROP_HDR_STATE" ]
//   "rejections": written by the card: one line per refused request

namespace Sim {

namespace {

using nlohmann::json;
using KYTSDK::Guid;

constexpr const char* kSupportCall = "ks.property.support";
constexpr const char* kGetCall = "ks.property.get";
constexpr const char* kSetCall = "ks.property.set";

// Bit flags that querySupport combines: a property that can be both read and written answers 3.
constexpr std::uint32_t kGetSupport = 1;
constexpr std::uint32_t kSetSupport = 2;

// Room of the kernel-streaming property header at the front of every prefixed request.
constexpr std::size_t kPrefix = 24;

// The driver's property sets, kept here independently of the SDK's copy.
constexpr Guid kSystemSet = {0x1BF3FF28, 0x38E7, 0x43A0, {0x84, 0x0F, 0xCE, 0x94, 0x49, 0x18, 0xE3, 0x18}};
constexpr Guid kSignalSet = {0xA1DFC885, 0x1DFB, 0x4A70, {0x8F, 0x99, 0xA5, 0xCB, 0xAF, 0x52, 0xAC, 0xC4}};
constexpr Guid kLightingSet = {0x1F92A5BF, 0xFFBC, 0x4093, {0x9C, 0x57, 0xBF, 0xC0, 0x23, 0x72, 0x89, 0xDF}};
constexpr Guid kInfoFrameSet = {0x8A80D56F, 0xFAC5, 0x4692, {0xA4, 0x16, 0xCF, 0x20, 0xD4, 0xA1, 0x8F, 0x47}};
constexpr Guid kEdidSet = {0xE1516243, 0x554D, 0x4E04, {0x9A, 0x2E, 0xE5, 0x39, 0x6C, 0xEF, 0xD7, 0x25}};
constexpr Guid kSplitterSet = {0x3BEF700E, 0xCE26, 0x4C62, {0x9B, 0xC8, 0x03, 0x5B, 0x07, 0xF2, 0xCB, 0xCD}};

// An HDMI InfoFrame packet type is 0x80 plus the InfoFrame's own number: 2 for AVI gives 0x82, and
// 7 for dynamic range gives 0x87.
constexpr std::uint8_t kAviInfoFrame = 0x82;
constexpr std::uint8_t kHdrInfoFrame = 0x87;
constexpr std::size_t kEdidPageSize = 128;
constexpr std::size_t kDescriptorSize = 18;
// Room for one version text. A 16-bit length follows it, so a whole field takes 262 bytes.
constexpr std::size_t kVersionFieldSize = 260;
constexpr std::uint32_t kMaxCardSpeed = 9;
// The lighting effects the card's firmware knows.
constexpr std::uint32_t kCardPatterns[] = {0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0x0C};

// How a property's buffers are laid out.
enum class Layout {
    Prefixed,  // one buffer of `size`; its bytes from 24 on are also the instance data
    Signal,    // a 20-byte value; instance data is the value followed by 24 zero bytes
    Shared,    // one buffer passed both as instance data and as value
    Pair,      // instance data and value are separate buffers of `size`: a 32-bit value, 4 zero bytes
    Bare,      // a Set without instance data and a zero value buffer of `size`
};

// Fills reply (starting as the caller's value buffer) or changes the state; false with
// a reason when the request's contents are not what the driver accepts.
using Handler = bool (*)(const CardPropertyCall& call, json& state, Bytes& reply, std::string& reason);

// One row of the driver's table. set and id together identify the property, and size is the length
// of the whole value buffer, with the 24-byte prefix included where the layout has one.
struct CardProperty {
    const char* name;
    Guid set;
    std::uint32_t id;
    Layout layout;
    std::size_t size;
    Handler get;  // null: the property cannot be read
    Handler put;  // null: the property cannot be written
};

// ---- byte and state helpers ----

std::uint32_t littleEndian(const Bytes& bytes, std::size_t offset, int byteCount)
{
    // Uses at(), so an offset past the buffer throws instead of reading foreign memory. byteCount
    // must not exceed 4, the width of the result.
    std::uint32_t value = 0;
    for (int index = 0; index < byteCount; ++index)
        value |= static_cast<std::uint32_t>(bytes.at(offset + static_cast<std::size_t>(index))) << (8 * index);
    return value;
}

// Writes the low byteCount bytes and silently drops the rest: 0x12345 written as 2 bytes becomes
// 45 23.
void putLittleEndian(Bytes& bytes, std::size_t offset, std::uint32_t value, int byteCount)
{
    for (int index = 0; index < byteCount; ++index)
        bytes.at(offset + static_cast<std::size_t>(index)) = static_cast<std::uint8_t>(value >> (8 * index));
}

// Offsets here count from the payload, so offset 4 is byte 28 of the buffer.
std::uint32_t payloadValue(const Bytes& buffer, std::size_t offset)
{
    return littleEndian(buffer, kPrefix + offset, 4);
}

void putPayloadValue(Bytes& buffer, std::size_t offset, std::uint32_t value)
{
    putLittleEndian(buffer, kPrefix + offset, value, 4);
}

bool allZero(const Bytes& bytes, std::size_t begin, std::size_t end)
{
    return std::all_of(bytes.begin() + static_cast<std::ptrdiff_t>(begin),
                       bytes.begin() + static_cast<std::ptrdiff_t>(end), [](std::uint8_t byte) { return byte == 0; });
}

// True when the payload is zero from `begin` to its end (the caller sets only the fields before).
bool payloadZeroFrom(const Bytes& buffer, std::size_t begin)
{
    return allZero(buffer, kPrefix + begin, buffer.size());
}

// Stores the reason and returns false, which lets a handler refuse in a single return statement.
bool refuse(std::string& reason, std::string text)
{
    reason = std::move(text);
    return false;
}

// Gives nothing for a value that is not a string, has an odd number of digits or contains a
// character that is not hexadecimal. An empty string is valid and gives no bytes.
std::optional<Bytes> hexBytes(const json& value)
{
    if (!value.is_string())
        return std::nullopt;
    const std::string text = value.get<std::string>();
    if (text.size() % 2 != 0)
        return std::nullopt;
    Bytes bytes;
    for (std::size_t index = 0; index < text.size(); index += 2) {
        // Checked before std::stoul, which would accept a sign or a leading space and throw on
        // text that is no number. The casts keep negative char values away from isxdigit.
        if (!std::isxdigit(static_cast<unsigned char>(text[index]))
            || !std::isxdigit(static_cast<unsigned char>(text[index + 1])))
            return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(std::stoul(text.substr(index, 2), nullptr, 16)));
    }
    return bytes;
}

// The reverse of hexBytes, in lowercase and without separators.
std::string hexText(const Bytes& bytes)
{
    std::string text;
    char digits[3];
    for (const std::uint8_t byte : bytes) {
        std::snprintf(digits, sizeof digits, "%02x", byte);
        text += digits;
    }
    return text;
}

template <typename T>
T valueAt(const json& state, const json::json_pointer& pointer, T fallback)
{
    // A missing key and an explicit null both give the fallback. A value of an incompatible JSON
    // type is not covered by it: get throws.
    if (!state.contains(pointer) || state.at(pointer).is_null())
        return fallback;
    return state.at(pointer).get<T>();
}

json::json_pointer at(const char* path)
{
    return json::json_pointer(path);
}

// ---- EDID ----

constexpr std::uint8_t kEdidPageCommand = 3;
constexpr std::uint8_t kEdidRestoreCommand = 4;
// Payload layout of an EDID request: command at 0, page number at 1, 128 page bytes from 2, and
// reserved bytes from 130 to the end at 135.
constexpr std::size_t kEdidPageOffset = 2;
constexpr std::size_t kEdidReservedOffset = kEdidPageOffset + kEdidPageSize;

Bytes edidImage(const json& state, const char* key)
{
    // A missing key is passed on as a null value, which hexBytes rejects, so both missing and
    // unreadable text end as 256 zero bytes.
    return hexBytes(state.contains(at(key)) ? state.at(at(key)) : json()).value_or(Bytes(256, 0));
}

// Checks what page reads and page writes have in common and hands back the page number. Page 0 is
// bytes 0 to 127 of the image and page 1 is bytes 128 to 255.
bool pageOf(const Bytes& buffer, std::size_t& page, std::string& reason)
{
    if (buffer[kPrefix] != kEdidPageCommand)
        return refuse(reason, "EDID command " + std::to_string(buffer[kPrefix]) + " where 3 was expected");
    page = buffer[kPrefix + 1];
    if (page > 1)
        return refuse(reason, "EDID page " + std::to_string(page));
    if (!allZero(buffer, kPrefix + kEdidReservedOffset, buffer.size()))
        return refuse(reason, "EDID request with non-zero reserved bytes");
    return true;
}

bool getEdid(const CardPropertyCall& call, json& state, Bytes& reply, std::string& reason)
{
    std::size_t page = 0;
    if (!pageOf(call.value, page, reason))
        return false;
    // A read must leave the page area empty; pageOf cannot check that, because a write fills the
    // same bytes.
    if (!payloadZeroFrom(call.value, kEdidPageOffset))
        return refuse(reason, "EDID read with page bytes filled in");
    const Bytes image = edidImage(state, "/edid/image");
    // The reply started as a copy of the request, so the command and page number come back in
    // front of the page.
    std::copy_n(image.begin() + static_cast<std::ptrdiff_t>(page * kEdidPageSize), kEdidPageSize,
                reply.begin() + static_cast<std::ptrdiff_t>(kPrefix + kEdidPageOffset));
    return true;
}

bool restoreEdid(const Bytes& buffer, json& state, std::string& reason)
{
    // The page number and everything behind it must be zero.
    if (buffer[kPrefix + 1] != 0 || !payloadZeroFrom(buffer, 2))
        return refuse(reason, "EDID restore with more than the command set");
    // "default" stays as it is, so a restore can be repeated after later page writes.
    state["edid"]["image"] = hexText(edidImage(state, "/edid/default"));
    return true;
}

bool setEdid(const CardPropertyCall& call, json& state, Bytes&, std::string& reason)
{
    // Has to come before pageOf, which refuses any command other than 3.
    if (call.value[kPrefix] == kEdidRestoreCommand)
        return restoreEdid(call.value, state, reason);
    std::size_t page = 0;
    if (!pageOf(call.value, page, reason))
        return false;
    // Replaces one half and keeps the other, so a caller changes the full image with two writes,
    // one for each page.
    Bytes image = edidImage(state, "/edid/image");
    std::copy_n(call.value.begin() + static_cast<std::ptrdiff_t>(kPrefix + kEdidPageOffset), kEdidPageSize,
                image.begin() + static_cast<std::ptrdiff_t>(page * kEdidPageSize));
    state["edid"]["image"] = hexText(image);
    return true;
}

bool setHotplug(const CardPropertyCall&, json& state, Bytes&, std::string&)
{
    // Only counts the pulse. The layout check has already made sure the request carries nothing
    // but zeros.
    state["hotplugs"] = valueAt<int>(state, at("/hotplugs"), 0) + 1;
    return true;
}

std::vector<Bytes> supportedTimings(const json& state)
{
    std::vector<Bytes> timings;
    if (!state.contains("supportedTimings"))
        return timings;
    // An unreadable entry becomes 18 zero bytes instead of being skipped, so the count and the
    // indices of later entries stay as the state lists them.
    for (const json& entry : state.at("supportedTimings"))
        timings.push_back(hexBytes(entry).value_or(Bytes(kDescriptorSize, 0)));
    return timings;
}

bool getSupportedTimingCount(const CardPropertyCall& call, json& state, Bytes& reply, std::string& reason)
{
    if (!payloadZeroFrom(call.value, 0))
        return refuse(reason, "timing count read with payload bytes set");
    // Counts the same list that getSupportedTiming indexes, so valid indices run from 0 to this
    // count minus 1.
    putPayloadValue(reply, 0, static_cast<std::uint32_t>(supportedTimings(state).size()));
    return true;
}

bool getSupportedTiming(const CardPropertyCall& call, json& state, Bytes& reply, std::string& reason)
{
    const std::size_t index = call.value[kPrefix];
    if (!payloadZeroFrom(call.value, 1))
        return refuse(reason, "timing read with more than the index set");
    const std::vector<Bytes> timings = supportedTimings(state);
    // With three timings in the state, index 2 is the last one accepted and index 3 is refused.
    if (index >= timings.size())
        return refuse(reason, "timing index " + std::to_string(index) + " beyond the card's list");
    // The index stays in the first payload byte and the descriptor follows it, filling bytes 25 to
    // 42 of the 48-byte buffer.
    std::copy(timings[index].begin(), timings[index].end(), reply.begin() + static_cast<std::ptrdiff_t>(kPrefix + 1));
    return true;
}

std::uint32_t splitterCode(const json& state)
{
    // The raw code wins over the mode text, whatever the text says.
    if (state.contains(at("/edid/splitterCode")))
        return state.at(at("/edid/splitterCode")).get<std::uint32_t>();
    const std::string mode = valueAt<std::string>(state, at("/edid/mode"), "merge");
    // Any text other than "internal" or "copy" counts as merge, code 0.
    return mode == "internal" ? 5 : mode == "copy" ? 1 : 0;
}

bool getSplitter(const CardPropertyCall& call, json& state, Bytes& reply, std::string& reason)
{
    if (!payloadZeroFrom(call.value, 0))
        return refuse(reason, "splitter read with payload bytes set");
    putPayloadValue(reply, 0, splitterCode(state));
    return true;
}

bool setSplitter(const CardPropertyCall& call, json& state, Bytes&, std::string& reason)
{
    const std::uint32_t code = payloadValue(call.value, 0);
    if (code != 0 && code != 1 && code != 5)
        return refuse(reason, "splitter code " + std::to_string(code));
    if (!payloadZeroFrom(call.value, 4))
        return refuse(reason, "splitter write with bytes after the code");
    // Stores the raw code and leaves "mode" alone. From then on splitterCode ignores the text:
    // after a write of 5, reads give 5 even while "mode" still says "merge".
    state["edid"]["splitterCode"] = code;
    return true;
}

// ---- input state ----

bool signalPresent(const json& state)
{
    return valueAt<bool>(state, at("/signal/present"), false);
}

// Fills the 20-byte value directly, with no prefix. The value must arrive as zeros, so bytes 10 to
// 15, which nothing here writes, go back as zeros. Raw card values from the state replace the
// derived lock, rate and scan fields whether or not a signal is present.
bool getSignal(const CardPropertyCall& call, json& state, Bytes& reply, std::string& reason)
{
    if (!allZero(call.value, 0, call.value.size()))
        return refuse(reason, "signal read with value bytes set");
    const bool present = signalPresent(state);
    const double refresh = valueAt<double>(state, at("/signal/refreshHz"), 0.0);
    putLittleEndian(reply, 0, valueAt<std::uint32_t>(state, at("/signal/lockStatus"), present ? 2 : 0), 2);
    // The rate is in hundredths of a hertz and rounded to the nearest: 60 Hz gives 6000 and 59.94
    // Hz gives 5994. Only 16 bits are sent.
    putLittleEndian(reply, 2,
                    valueAt<std::uint32_t>(state, at("/signal/rateNumerator"),
                                           present ? static_cast<std::uint32_t>(refresh * 100 + 0.5) : 0),
                    2);
    // Width and height have no raw override, so without a signal they are zero even if the state
    // still holds a size.
    putLittleEndian(reply, 4, present ? valueAt<std::uint32_t>(state, at("/signal/width"), 0) : 0, 2);
    putLittleEndian(reply, 6, present ? valueAt<std::uint32_t>(state, at("/signal/height"), 0) : 0, 2);
    const bool interlaced = valueAt<bool>(state, at("/signal/interlaced"), false);
    // 1 stands for progressive and 0 for interlaced, the opposite sense of the state's flag.
    putLittleEndian(reply, 8, valueAt<std::uint32_t>(state, at("/signal/scan"), interlaced ? 0 : 1), 2);
    putLittleEndian(reply, 16, valueAt<std::uint32_t>(state, at("/signal/rateDivisor"), 0), 4);
    return true;
}

bool getBitDepth(const CardPropertyCall& call, json& state, Bytes& reply, std::string& reason)
{
    if (!payloadZeroFrom(call.value, 0))
        return refuse(reason, "bit depth read with payload bytes set");
    // Reports the stored depth, or 8 when there is none, without looking at whether a signal is
    // present.
    putPayloadValue(reply, 0, valueAt<std::uint32_t>(state, at("/signal/bitDepth"), 8));
    return true;
}

// The colour format sits in bits 5 and 6 of the first AVI data byte. RGB is 0, which unknown texts
// get as well.
std::uint8_t colourFormatBits(const std::string& colourSpace)
{
    if (colourSpace == "ycbcr422")
        return 0x20;
    if (colourSpace == "ycbcr444")
        return 0x40;
    if (colourSpace == "ycbcr420")
        return 0x60;
    return 0x00;
}

// The RGB quantisation range sits in bits 2 and 3 of the third AVI data byte: 1 for limited, 2 for
// full, 0 for default or an unknown text.
std::uint8_t quantisationBits(const std::string& quantisation)
{
    if (quantisation == "limited")
        return 1 << 2;
    if (quantisation == "full")
        return 2 << 2;
    return 0;
}

// The AVI InfoFrame of the signal: type, version 2, length 13, then PB1 at 5, PB3 at 7, PB4 at 8.
Bytes derivedAviInfoFrame(const json& state, std::size_t size)
{
    Bytes frame(size, 0);
    frame[0] = kAviInfoFrame;
    // Without a signal the frame is just its type byte followed by zeros, with version and length
    // left at 0.
    if (!signalPresent(state))
        return frame;
    frame[1] = 2;
    frame[2] = 13;
    frame[5] = colourFormatBits(valueAt<std::string>(state, at("/signal/colourSpace"), "rgb"));
    frame[7] = quantisationBits(valueAt<std::string>(state, at("/signal/quantisation"), "default"));
    frame[8] = static_cast<std::uint8_t>(valueAt<int>(state, at("/signal/vic"), 0));
    return frame;
}

bool getInfoFrame(const CardPropertyCall& call, json& state, Bytes& reply, std::string& reason)
{
    const std::uint8_t type = call.value[kPrefix];
    if (type != kAviInfoFrame && type != kHdrInfoFrame)
        return refuse(reason, "InfoFrame type " + std::to_string(type));
    if (!payloadZeroFrom(call.value, 1))
        return refuse(reason, "InfoFrame read with more than the type set");
    // The request is 56 bytes, which leaves 32 for the frame.
    const std::size_t payloadSize = call.value.size() - kPrefix;
    const char* key = type == kAviInfoFrame ? "/infoFrames/avi" : "/infoFrames/hdr";
    // The fallback frame: the requested type and zeros. It is what the card answers for HDR when
    // the state holds no bytes, and for either type when the state's hex cannot be read.
    Bytes frame(payloadSize, 0);
    frame[0] = type;
    if (state.contains(at(key)))
        frame = hexBytes(state.at(at(key))).value_or(frame);
    else if (type == kAviInfoFrame)
        frame = derivedAviInfoFrame(state, payloadSize);
    // Hex from the state may have any length. Short frames are padded with zeros and long ones
    // cut, which keeps the copy below inside the reply.
    frame.resize(payloadSize, 0);
    std::copy(frame.begin(), frame.end(), reply.begin() + static_cast<std::ptrdiff_t>(kPrefix));
    return true;
}

bool getHdrState(const CardPropertyCall& call, json& state, Bytes& reply, std::string& reason)
{
    if (!payloadZeroFrom(call.value, 0))
        return refuse(reason, "HDR state read with payload bytes set");
    // HDR is reported only while a signal is present, so a leftover "hdr" flag has no effect
    // without one.
    putPayloadValue(reply, 0, signalPresent(state) && valueAt<bool>(state, at("/signal/hdr"), false) ? 1 : 0);
    return true;
}

// Common read for the on/off properties with a prefixed buffer; a missing key reads as off.
bool getSwitch(const CardPropertyCall& call, const json& state, const char* key, Bytes& reply, std::string& reason)
{
    if (!payloadZeroFrom(call.value, 0))
        return refuse(reason, std::string(key) + " read with payload bytes set");
    putPayloadValue(reply, 0, valueAt<bool>(state, json::json_pointer(std::string("/") + key), false) ? 1 : 0);
    return true;
}

// valueOffset says where the 32-bit value starts: 24 in a prefixed buffer, 0 in the HDCP buffer.
// Values other than 0 and 1 are refused, as are non-zero bytes after the value.
bool setSwitch(const Bytes& buffer, std::size_t valueOffset, json& state, const char* key, std::string& reason)
{
    const std::uint32_t value = littleEndian(buffer, valueOffset, 4);
    if (value > 1)
        return refuse(reason, std::string(key) + " value " + std::to_string(value));
    if (!allZero(buffer, valueOffset + 4, buffer.size()))
        return refuse(reason, std::string(key) + " write with bytes after the value");
    // Stored as a JSON boolean, because the reads ask for a bool and a number would make them
    // throw.
    state[key] = value == 1;
    return true;
}

bool getHdrToSdr(const CardPropertyCall& call, json& state, Bytes& reply, std::string& reason)
{
    return getSwitch(call, state, "hdrToSdr", reply, reason);
}

bool setHdrToSdr(const CardPropertyCall& call, json& state, Bytes&, std::string& reason)
{
    return setSwitch(call.value, kPrefix, state, "hdrToSdr", reason);
}

bool getAudio(const CardPropertyCall& call, json& state, Bytes& reply, std::string& reason)
{
    if (!allZero(call.value, 0, call.value.size()))
        return refuse(reason, "audio read with value bytes set");
    const bool present = signalPresent(state);
    // These offsets count from the start of the 40-byte buffer, since the shared layout has no
    // prefix. The raw audio code is sent with or without a signal, while the sample rate drops to
    // 0 without one.
    putLittleEndian(reply, 28, valueAt<std::uint32_t>(state, at("/signal/audioCode"), 0), 4);
    putLittleEndian(reply, 32, present ? valueAt<std::uint32_t>(state, at("/signal/audioRateHz"), 0) : 0, 4);
    return true;
}

bool getHdcp(const CardPropertyCall& call, json& state, Bytes& reply, std::string& reason)
{
    // The pair layout lets a 32-bit value through in both buffers, so a read has to check here
    // that they are empty.
    if (!allZero(call.value, 0, call.value.size()) || !allZero(call.instance, 0, call.instance.size()))
        return refuse(reason, "HDCP read with buffer bytes set");
    putLittleEndian(reply, 0, valueAt<bool>(state, at("/hdcpMode"), false) ? 1 : 0, 4);
    return true;
}

bool setHdcp(const CardPropertyCall& call, json& state, Bytes&, std::string& reason)
{
    // A write carries the switch twice. Once both copies are known to be equal, reading the value
    // buffer alone is enough.
    if (call.instance != call.value)
        return refuse(reason, "HDCP write whose instance data and value differ");
    return setSwitch(call.value, 0, state, "hdcpMode", reason);
}

// ---- versions ----

std::string versionText(const json& state, const char* key)
{
    // Appending the key with / builds the same pointer as writing "/versions/driver" in full.
    const json::json_pointer pointer = json::json_pointer("/versions") / key;
    if (!state.contains(pointer))
        return {};
    const json& value = state.at(pointer);
    // A value that is not text is shown as JSON, so the number 12 becomes "12".
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// Writes one version field: the text at fieldOffset, then its 16-bit length 260 bytes further on.
// No terminator is added. With "1.0.0" as the driver version, the text takes bytes 24 to 28 of the
// reply and the length 5 stands at byte 284.
void putVersion(Bytes& reply, std::size_t fieldOffset, const json& state, const char* key, const char* lengthKey)
{
    const std::string text = versionText(state, key);
    // A text longer than the field is cut to 260 bytes so that it cannot run into the length.
    const std::size_t shown = std::min(text.size(), kVersionFieldSize);
    std::copy_n(text.begin(), shown, reply.begin() + static_cast<std::ptrdiff_t>(kPrefix + fieldOffset));
    // A length given in the state replaces the real one without being compared with the text, so
    // the two may disagree in the reply.
    const std::uint32_t length = valueAt<std::uint32_t>(state, json::json_pointer("/versions") / lengthKey,
                                                        static_cast<std::uint32_t>(shown));
    putLittleEndian(reply, kPrefix + fieldOffset + kVersionFieldSize, length, 2);
}

bool getVersion(const CardPropertyCall& call, json& state, Bytes& reply, std::string& reason)
{
    if (!payloadZeroFrom(call.value, 0))
        return refuse(reason, "version read with payload bytes set");
    putVersion(reply, 0, state, "driver", "driverLength");
    // The second field starts 262 bytes into the payload, straight after the first one's length:
    // text from byte 286, length at byte 546.
    putVersion(reply, kVersionFieldSize + 2, state, "ap", "apLength");
    return true;
}

// ---- lighting ----

bool knownPattern(std::uint32_t code)
{
    return std::find(std::begin(kCardPatterns), std::end(kCardPatterns), code) != std::end(kCardPatterns);
}

bool getPattern(const CardPropertyCall& call, json& state, Bytes& reply, std::string& reason)
{
    if (!payloadZeroFrom(call.value, 0))
        return refuse(reason, "pattern read with payload bytes set");
    // Falls back to the first known pattern code when the state has none.
    putPayloadValue(reply, 0, valueAt<std::uint32_t>(state, at("/lighting/cardPattern"), 0xF0));
    return true;
}

// Both pattern properties end here, so a code is checked against the firmware's list before it is
// stored, whichever one delivered it.
bool storePattern(std::uint32_t code, json& state, std::string& reason)
{
    if (!knownPattern(code))
        return refuse(reason, "pattern code " + std::to_string(code));
    state["lighting"]["cardPattern"] = code;
    return true;
}

bool setPattern(const CardPropertyCall& call, json& state, Bytes&, std::string& reason)
{
    if (!payloadZeroFrom(call.value, 4))
        return refuse(reason, "pattern write with bytes after the code");
    return storePattern(payloadValue(call.value, 0), state, reason);
}

bool setPatternPair(const CardPropertyCall& call, json& state, Bytes&, std::string& reason)
{
    // The pair form carries the code twice, in payload bytes 0 to 3 and 4 to 7, and both must
    // agree. The result lands in the same state key as the single form, so getPattern reads back
    // either.
    if (payloadValue(call.value, 0) != payloadValue(call.value, 4))
        return refuse(reason, "pattern pair with two different codes");
    return storePattern(payloadValue(call.value, 0), state, reason);
}

Bytes colourSpeed(const json& state)
{
    const std::string colour = valueAt<std::string>(state, at("/lighting/colour"), "#000000");
    // Seven characters are a leading mark and six digits, which decode to exactly three bytes. A
    // text of another length or with bad digits gives black.
    const Bytes rgb = hexBytes(colour.size() == 7 ? json(colour.substr(1)) : json()).value_or(Bytes(3, 0));
    // Red, green, blue, speed: "#ffffff" with speed 4 gives ff ff ff 04.
    return {rgb[0], rgb[1], rgb[2], static_cast<std::uint8_t>(valueAt<int>(state, at("/lighting/speed"), 0))};
}

bool getColourSpeed(const CardPropertyCall& call, json& state, Bytes& reply, std::string& reason)
{
    if (!payloadZeroFrom(call.value, 0))
        return refuse(reason, "colour read with payload bytes set");
    const Bytes values = colourSpeed(state);
    std::copy(values.begin(), values.end(), reply.begin() + static_cast<std::ptrdiff_t>(kPrefix));
    return true;
}

// Expects red, green, blue and speed in the first four payload bytes. The speed is checked before
// anything is stored, so a refused request changes neither colour nor speed.
bool storeColourSpeed(const Bytes& buffer, json& state, std::string& reason)
{
    const std::uint8_t speed = buffer[kPrefix + 3];
    if (speed > kMaxCardSpeed)
        return refuse(reason, "lighting speed " + std::to_string(speed));
    // Written as "#" and six digits, the form colourSpeed reads back.
    state["lighting"]["colour"] = "#" + hexText(Bytes(buffer.begin() + kPrefix, buffer.begin() + kPrefix + 3));
    state["lighting"]["speed"] = speed;
    return true;
}

bool setColourSpeed(const CardPropertyCall& call, json& state, Bytes&, std::string& reason)
{
    if (!payloadZeroFrom(call.value, 4))
        return refuse(reason, "colour write with bytes after the speed");
    return storeColourSpeed(call.value, state, reason);
}

bool setColourSpeedPair(const CardPropertyCall& call, json& state, Bytes&, std::string& reason)
{
    // Comparing 32 bits at a time covers the three colour bytes and the speed together.
    if (payloadValue(call.value, 0) != payloadValue(call.value, 4))
        return refuse(reason, "colour pair with two different halves");
    return storeColourSpeed(call.value, state, reason);
}

// ---- the driver's property table ----

const std::vector<CardProperty>& cardProperties()
{
    // Built once and kept for the life of the program, so the row pointers findProperty returns
    // stay valid. A null handler marks a direction the property does not offer; the two PAIR rows
    // and the hot-plug row can only be written.
    static const std::vector<CardProperty> properties = {
        {"CARD_PROP_VERSION", kSystemSet, 1041, Layout::Prefixed, 552, getVersion, nullptr},
        {"CARD_PROP_AUDIO", kSystemSet, 1043, Layout::Shared, 40, getAudio, nullptr},
        {"CARD_PROP_HDCP", kSystemSet, 1044, Layout::Pair, 8, getHdcp, setHdcp},
        {"CARD_PROP_BIT_DEPTH", kSystemSet, 1051, Layout::Prefixed, 32, getBitDepth, nullptr},
        {"CARD_PROP_SIGNAL", kSignalSet, 20, Layout::Signal, 20, getSignal, nullptr},
        {"CARD_PROP_LED_PATTERN", kLightingSet, 0, Layout::Prefixed, 32, getPattern, setPattern},
        {"CARD_PROP_LED_PATTERN_PAIR", kLightingSet, 1, Layout::Prefixed, 32, nullptr, setPatternPair},
        {"CARD_PROP_LED_COLOR_SPEED", kLightingSet, 8, Layout::Prefixed, 32, getColourSpeed, setColourSpeed},
        {"CARD_PROP_LED_COLOR_SPEED_PAIR", kLightingSet, 9, Layout::Prefixed, 32, nullptr, setColourSpeedPair},
        {"CARD_PROP_INFOFRAME", kInfoFrameSet, 1, Layout::Prefixed, 56, getInfoFrame, nullptr},
        {"CARD_PROP_HDR_TO_SDR", kInfoFrameSet, 2, Layout::Prefixed, 32, getHdrToSdr, setHdrToSdr},
        {"CARD_PROP_HDR_STATE", kInfoFrameSet, 3, Layout::Prefixed, 32, getHdrState, nullptr},
        {"CARD_PROP_EDID", kEdidSet, 0, Layout::Prefixed, 160, getEdid, setEdid},
        {"CARD_PROP_HOTPLUG", kEdidSet, 2, Layout::Bare, 24, nullptr, setHotplug},
        {"CARD_PROP_SUPPORTED_DTD", kEdidSet, 3, Layout::Prefixed, 48, getSupportedTiming, nullptr},
        {"CARD_PROP_SUPPORTED_DTD_COUNT", kEdidSet, 4, Layout::Prefixed, 32, getSupportedTimingCount, nullptr},
        {"CARD_PROP_SPLITTER_MODE", kSplitterSet, 0, Layout::Prefixed, 32, getSplitter, setSplitter},
    };
    return properties;
}

bool lacks(const json& state, const CardProperty& property)
{
    // Without an "unsupported" list the card has every property in the table.
    if (!state.contains("unsupported"))
        return false;
    const json& names = state.at("unsupported");
    return std::find(names.begin(), names.end(), property.name) != names.end();
}

const CardProperty* findProperty(const CardPropertyCall& call, const json& state)
{
    for (const CardProperty& property : cardProperties()) {
        // The id alone is not enough, since several sets reuse small numbers: id 0 occurs in the
        // lighting, EDID and splitter sets. A property listed as unsupported gives null, just like
        // an unknown one.
        if (property.set == call.set && property.id == call.id)
            return lacks(state, property) ? nullptr : &property;
    }
    return nullptr;
}

std::string sizes(const CardPropertyCall& call)
{
    return "instance " + std::to_string(call.instance.size()) + " bytes, value " + std::to_string(call.value.size())
        + " bytes";
}

// Empty when the buffers have the property's layout, else why not.
std::string layoutFault(const CardProperty& property, const CardPropertyCall& call)
{
    const Bytes& value = call.value;
    const Bytes& instance = call.instance;
    // In each case the sizes are tested before the contents, because the range checks walk the
    // buffers without bounds checks of their own.
    switch (property.layout) {
    case Layout::Prefixed:
        // The instance data is the payload without the prefix: a 32-byte request comes with 8
        // bytes of it, and the EDID's 160 bytes come with 136.
        if (value.size() != property.size || instance.size() != property.size - kPrefix)
            return "prefixed request of " + std::to_string(property.size) + " bytes expected, got " + sizes(call);
        if (!allZero(value, 0, kPrefix))
            return "property header room not zero";
        if (!std::equal(instance.begin(), instance.end(), value.begin() + kPrefix))
            return "instance data is not the payload of the value buffer";
        return {};
    case Layout::Signal:
        // 44 is the 20-byte value plus 24 zero bytes.
        if (value.size() != 20 || instance.size() != 44)
            return "signal request of 20 and 44 bytes expected, got " + sizes(call);
        if (!std::equal(value.begin(), value.end(), instance.begin()) || !allZero(instance, 20, 44))
            return "signal instance data is not the value followed by zeros";
        return {};
    case Layout::Shared:
        // The wire carries two separate blocks, so a buffer that the caller shared shows up as two
        // blocks with equal contents.
        if (value.size() != property.size || instance != value)
            return "one shared buffer of " + std::to_string(property.size) + " bytes expected, got " + sizes(call);
        return {};
    case Layout::Pair:
        if (value.size() != property.size || instance.size() != property.size)
            return "two buffers of " + std::to_string(property.size) + " bytes expected, got " + sizes(call);
        // Whether the two values agree is left to the handlers, because a read and a write have
        // different rules for them.
        if (!allZero(value, 4, value.size()) || !allZero(instance, 4, instance.size()))
            return "bytes after the 32-bit value not zero";
        return {};
    case Layout::Bare:
        if (!instance.empty() || value.size() != property.size || !allZero(value, 0, value.size()))
            return "no instance data and " + std::to_string(property.size) + " zero bytes expected, got "
                + sizes(call);
        return {};
    }
    // Reached only if the layout is none of the enumerators.
    return "unknown layout";
}

CallResult refused(BenchDevice& card, const std::string& callKind, const std::string& why)
{
    // push_back turns a missing list into an array first. A read of EDID page 2 adds
    // "ks.property.get: CARD_PROP_EDID: EDID page 2".
    card.updateState([&](json& state) { state["rejections"].push_back(callKind + ": " + why); });
    return {CallStatus::TransferFailed, {}};
}

// Needs just the set and the id, so the buffers in the call are not checked against the layout.
CallResult querySupport(const CallRequest& request)
{
    const std::optional<CardPropertyCall> call = CardPropertyCall::decode(request.data);
    if (!call)
        return refused(request.device, request.callKind, "undecodable call");
    // A property the driver lacks is no fault of the request: the query simply fails.
    const CardProperty* property = findProperty(*call, request.device.state());
    if (property == nullptr)
        return {CallStatus::TransferFailed, {}};
    // The presence of the handlers is the answer: the version property gives 1, hot-plug 2 and the
    // EDID 3.
    const std::uint32_t support = (property->get ? kGetSupport : 0) | (property->put ? kSetSupport : 0);
    Bytes reply(4, 0);
    putLittleEndian(reply, 0, support, 4);
    return {CallStatus::Ok, reply};
}

CallResult transfer(const CallRequest& request, bool isGet)
{
    const std::optional<CardPropertyCall> call = CardPropertyCall::decode(request.data);
    if (!call)
        return refused(request.device, request.callKind, "undecodable call");
    const CardProperty* property = findProperty(*call, request.device.state());
    // As in a support query, a property the card lacks fails without a line in "rejections".
    if (property == nullptr)
        return {CallStatus::TransferFailed, {}};
    const Handler handler = isGet ? property->get : property->put;
    if (handler == nullptr)
        return refused(request.device, request.callKind, std::string(property->name) + " cannot be "
                                                             + (isGet ? "read" : "written"));
    // Has to precede the handler, which indexes the value buffer without checking its length.
    if (const std::string fault = layoutFault(*property, *call); !fault.empty())
        return refused(request.device, request.callKind, std::string(property->name) + ": " + fault);
    // A read starts from the caller's own bytes, so fields the handler does not write come back
    // unchanged. A write returns no bytes.
    Bytes reply = isGet ? call->value : Bytes();
    std::string reason;
    bool accepted = false;
    // The handler works on the state inside one update. Handlers make their checks before they
    // change anything, so a refusal leaves the card as it was.
    request.device.updateState([&](json& state) { accepted = handler(*call, state, reply, reason); });
    // The rejection is recorded after the handler's update has returned, because refused starts an
    // update of its own.
    if (!accepted)
        return refused(request.device, request.callKind, std::string(property->name) + ": " + reason);
    return {CallStatus::Ok, reply};
}

// A valid 256-byte image: 1920 x 1080 at 60 Hz in the base block, 1280 x 720 at 60 Hz in the CTA block.
constexpr const char* kDefaultEdid =
    "00ffffffffffff0052560cb1000000000a21010380502d780a0dc9a05747982712484c21080081c08180a9c0b300d1c0010101010101"
    "023a801871382d40582c450020c23100001e000000fd00184b0f5311000a202020202020000000fc005658343847320a202020202020"
    "000000ff0041313030303030310a20202020016502031af14490041f13230907078301000065030c001000e20040011d007251d01e20"
    "6e28550020c23100001e0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
    "00000000000000000000000000000000000000000000000000000000000000000000000000000077";

}  // namespace

void PcieProtocol::install(ProtocolTable& table)
{
    table.add(Family::Pcie, kSupportCall, querySupport);
    // Reads and writes share one path; the flag picks the handler and decides whether there is a
    // reply.
    table.add(Family::Pcie, kGetCall, [](const CallRequest& request) { return transfer(request, true); });
    table.add(Family::Pcie, kSetCall, [](const CallRequest& request) { return transfer(request, false); });
}

json PcieProtocol::defaultState()
{
    // Image and default start out equal, so a restore brings back the starting EDID.
    // "splitterCode" is absent, which leaves the mode text in charge until the first splitter
    // write.
    return {
        {"signal",
         {{"present", true},
          {"width", 1920},
          {"height", 1080},
          {"refreshHz", 60},
          {"interlaced", false},
          {"colourSpace", "rgb"},
          {"bitDepth", 8},
          {"hdr", false},
          {"audioRateHz", 48000}}},
        {"edid", {{"image", kDefaultEdid}, {"default", kDefaultEdid}, {"mode", "merge"}}},
        // 1920 x 1080 at 60 Hz, 1280 x 720 at 60 Hz, 3840 x 2160 at 30 Hz.
        {"supportedTimings",
         {"023a801871382d40582c450020c23100001e", "011d007251d01e206e28550020c23100001e",
          "04740030f2705a80b0588a0020c23100001e"}},
        {"hotplugs", 0},
        {"hdcpMode", true},
        {"hdrToSdr", false},
        {"versions", {{"driver", "1.0.0"}, {"ap", "1.0.0"}}},
        {"lighting", {{"cardPattern", 0xF1}, {"colour", "#ffffff"}, {"speed", 4}}},
    };
}

// Builds the card's device interface path from the model's PCI ids, the serial as the instance
// part and the video class GUID. The ids are printed as lowercase hexadecimal, and the serial is
// lowered to match.
std::string PcieProtocol::devicePathOf(const BenchDevice& card)
{
    const ModelInfo& model = card.model();
    char ids[64];
    std::snprintf(ids, sizeof ids, "pci#ven_%04x&dev_%04x&subsys_%08x&rev_00#", model.vendorId, model.pciDeviceId,
                  model.pciSubsystemId);
    std::string instance = card.serial();
    std::transform(instance.begin(), instance.end(), instance.begin(),
                   [](unsigned char character) { return static_cast<char>(std::tolower(character)); });
    return "\\\\?\\" + std::string(ids) + instance + "#" + std::string(KYTSDK::Platform::VideoClassGuid) + "\\global";
}

}  // namespace Sim
