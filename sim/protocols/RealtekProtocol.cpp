/*
 * Fills the protocol table with handlers that answer the chip's vendor calls from a device's JSON
 * state. A handler checks the request's size and fields, then reads a copy of the state or changes
 * it through updateState, and replies Ok or TransferFailed. Plain values, blocks and texts are
 * served by small handler factories; calls with a layout of their own have separate functions. The
 * handlers added here share one gate: after a Dolby switch in serialCommand they time out until
 * the settle window ends. The defaults at the end supply the keys and EDID images these handlers
 * read.
 */
#include "sim/protocols/RealtekProtocol.h"

#include "sim/BenchDevice.h"
#include "sim/protocols/PhoneSource.h"
#include "sim/protocols/RealtekSideChannel.h"
#include "sim/protocols/StateValues.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>

// Device state of the Realtek family (all keys at the top level):
//   hdmiVolume, lineInVolume, micVolume, headphoneVolume   gains; reads answer the low 16 bits
//   usbOutMixer, i2sOutMixer, headphoneMixer              source masks (1 mic, 2 line-in, 4 HDMI)
//   headphoneMute, nonPcmOutput                           0/1
//   headphoneMuteIgnoresWrites                            true: the mute's setter answers and changes nothing
//   audioSamplingRate, audioFormat                        chip codes (rate 1, 4, 7; format 0x14 multi-channel)
//   cableConnected, videoStable                           0/1, read as 32-bit values
//   rawTiming                                             the 40-byte timing block of the input
//   phone                                                 a phone on the input, which then answers for
//                                                         videoStable and rawTiming (PhoneSource.h)
//   gpio                                                  pin number (text) -> byte, group 1 only
//   hdcpMode, hdrToSdr, vrrFollow                         switches
//   hdrMetadata                                           the 32-byte HDR metadata block
//   edidDefaultTable                                      0 to 6
//   edidTables                                            index (text) -> image bytes (256 or 384)
//   edidMode                                              0, 1 or 4
//   systemInfo, customerVersion                           version texts
//   customerBlock                                         the 32-byte customer-proprietary block
//   mcuRegisters                                          register number (text) -> byte, microcontroller 0x35 on bus 3
//   cdc, usbDescriptionIndex, forceSpeed                  USB settings
//   usbDescriptions                                       every burnUSBDesription: {text, kind, value}
//   reboots                                               count of AT_Set_System_Reboot
//   dolbyDevice                                           serial commands 8 and 9 (true: on)
//   dolbySettleMs                                         after a Dolby switch the chip answers nothing for so long
//   dolbySettledAtMs                                      bench clock time (ms) the current settle window ends
//   ledState                                              serial commands 4 and 5

namespace Sim {

namespace {

using nlohmann::json;

constexpr std::size_t kCommandReplySize = 512;
constexpr std::size_t kCustomerVersionSize = 128;
constexpr std::size_t kCustomerBlockSize = 32;
constexpr int kGpioGroup = 1;
constexpr int kMcuBus = 3;
constexpr int kMcuAddress = 0x35;
// Valid indexes are 0 to 6. The list of accepted default tables in install repeats this range, so
// the two have to change together.
constexpr int kEdidTableCount = 7;
// Bytes past the end of a flash table read as erased flash.
constexpr std::uint8_t kErasedFlash = 0xFF;
constexpr int kCommandMode = 2;

enum SerialCommand { SetLed = 4, GetLed = 5, SetDolbyDevice = 8, GetDolbyDevice = 9 };

CallResult answer(Bytes reply = {})
{
    return {CallStatus::Ok, std::move(reply)};
}

CallResult refuse()
{
    return {CallStatus::TransferFailed, {}};
}

std::int64_t clockMs(const CallRequest& request)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(request.clock.now().time_since_epoch()).count();
}

// While the chip switches its audio handling it answers no call.
bool settling(const CallRequest& request)
{
    // The comparison is strict: a switch at 5000 ms with a settle time of 300 times out through
    // 5299 and answers again at 5300. Without the key the end is 0, which leaves the device
    // answering.
    return clockMs(request) < request.device.state().value("dolbySettledAtMs", std::int64_t{0});
}

ProtocolTable::Handler unlessSettling(ProtocolTable::Handler handler)
{
    // The window is tested on each call, before the handler runs, so a call that times out leaves
    // the state untouched.
    return [handler = std::move(handler)](const CallRequest& request) {
        return settling(request) ? CallResult{CallStatus::Timeout, {}} : handler(request);
    };
}

// The mute's setter is accepted; a device that ignores it keeps the mute it had.
CallResult writeHeadphoneMute(const CallRequest& request)
{
    // The size test comes first because data[0] exists only when it passes; the || stops there for
    // an empty request.
    if (request.data.size() != 1 || request.data[0] > 1)
        return refuse();
    request.device.updateState([&](json& state) {
        // The reply is the same whether or not the mute was taken, so a caller finds out only by
        // reading it back.
        if (!state.value("headphoneMuteIgnoresWrites", false))
            state["headphoneMute"] = request.data[0];
    });
    return answer();
}

Bytes littleEndian(std::int64_t value, std::size_t width)
{
    Bytes bytes(width);
    // Shifting an unsigned copy gives the two's complement bytes of negative values: -6 in two
    // bytes is FA FF. Bits above width are dropped, and width must not exceed 8.
    for (std::size_t i = 0; i < width; ++i)
        bytes[i] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * i));
    return bytes;
}

// The little-endian value at offset, sign-extended from width bytes when isSigned.
std::int64_t valueAt(const Bytes& bytes, std::size_t offset, std::size_t width, bool isSigned)
{
    std::uint64_t value = 0;
    // Nothing checks the bounds here; callers first make sure that offset + width bytes are
    // present.
    for (std::size_t i = 0; i < width; ++i)
        value |= static_cast<std::uint64_t>(bytes[offset + i]) << (8 * i);
    // For FA FF the top bit of 0xFFFA is set, so ones are filled in above bit 15 and the result is
    // -6. The width < 8 test also keeps the shift below 64 bits, where it would be undefined.
    if (isSigned && width < 8 && (value >> (8 * width - 1)) != 0)
        value |= ~std::uint64_t{0} << (8 * width);
    return static_cast<std::int64_t>(value);
}

Bytes bytesOf(const json& array, std::size_t length, std::uint8_t filler = 0)
{
    Bytes bytes(length, filler);
    // The result has exactly the requested length: a longer array is cut, a shorter one is padded
    // with the filler, and a value that is no array yields filler throughout.
    const std::size_t count = array.is_array() ? std::min(length, array.size()) : 0;
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = array[i].get<std::uint8_t>();
    return bytes;
}

Bytes textBytes(const std::string& text, std::size_t length)
{
    Bytes bytes(length, 0);
    // At most length - 1 characters are copied, so the text ends in a zero byte even when cut.
    // Length 0 is handled apart because the unsigned subtraction would wrap.
    std::copy_n(text.begin(), std::min(text.size(), length > 0 ? length - 1 : 0), bytes.begin());
    return bytes;
}

ProtocolTable::Handler readValue(const std::string& key, std::size_t width)
{
    // Key and width are captured by value, since the handler outlives the call that built it and
    // the string passed in is often a temporary.
    return [key, width](const CallRequest& request) {
        return answer(littleEndian(request.device.state().value(key, std::int64_t{0}), width));
    };
}

ProtocolTable::Handler writeValue(const std::string& key, std::size_t width, bool isSigned)
{
    return [key, width, isSigned](const CallRequest& request) {
        if (request.data.size() != width)
            return refuse();
        // The full value is stored, and narrowing is left to the reader: FA FF FF FF written as a
        // signed gain is kept as -6 and read back in two bytes as FA FF.
        const std::int64_t value = valueAt(request.data, 0, width, isSigned);
        request.device.updateState([&](json& state) { state[key] = value; });
        return answer();
    };
}

// A write the chip accepts only for the listed values.
ProtocolTable::Handler writeChoice(const std::string& key, std::vector<int> accepted)
{
    return [key, accepted](const CallRequest& request) {
        // Only a single byte is compared, so a caller sending the same choice as a 32-bit value is
        // refused.
        if (request.data.size() != 1
            || std::find(accepted.begin(), accepted.end(), request.data[0]) == accepted.end())
            return refuse();
        request.device.updateState([&](json& state) { state[key] = request.data[0]; });
        return answer();
    };
}

ProtocolTable::Handler readBlock(const std::string& key, std::size_t length)
{
    return [key, length](const CallRequest& request) {
        return answer(bytesOf(request.device.state().value(key, json::array()), length));
    };
}

ProtocolTable::Handler writeBlock(const std::string& key, std::size_t length)
{
    return [key, length](const CallRequest& request) {
        // A block is replaced whole or not at all; the length must match exactly, so stored blocks
        // keep the size their reader returns.
        if (request.data.size() != length)
            return refuse();
        request.device.updateState([&](json& state) { state[key] = request.data; });
        return answer();
    };
}

ProtocolTable::Handler readText(const char* key, std::size_t length)
{
    // The pointer itself is captured here, so key must outlive the handler, as a string literal
    // does.
    return [key, length](const CallRequest& request) {
        return answer(textBytes(StateValues::textAt(request.device.state(), key, ""), length));
    };
}

// A phone on the input answers for the input's signal.
ProtocolTable::Handler unlessPhone(ProtocolTable::Handler handler, Bytes (*phoneAnswer)(const json& state))
{
    return [handler = std::move(handler), phoneAnswer](const CallRequest& request) {
        // One copy of the state serves both the test and the answer, so a change between them
        // cannot mix two states. While a phone is present the wrapped handler is skipped and its
        // stored value is not reported.
        const json state = request.device.state();
        return PhoneSource::present(state) ? answer(phoneAnswer(state)) : handler(request);
    };
}

Bytes phoneVideoStable(const json& state)
{
    // Four bytes, the same width as the stored videoStable reader this answer replaces.
    return littleEndian(PhoneSource::videoStable(state), 4);
}

CallResult readGpio(const CallRequest& request)
{
    // The request is two 32-bit numbers, group then pin. Testing the size first makes both reads
    // valid.
    if (request.data.size() != 8 || valueAt(request.data, 0, 4, true) != kGpioGroup)
        return refuse();
    const std::string pin = std::to_string(valueAt(request.data, 4, 4, true));
    const json gpio = request.device.state().value("gpio", json::object());
    // A pin with no entry reads as 0 rather than being refused.
    return answer({gpio.value(pin, std::uint8_t{0})});
}

CallResult readEdidTable(const CallRequest& request)
{
    if (request.data.size() != 3 || request.data[0] >= kEdidTableCount)
        return refuse();
    // The length follows the index as 16 bits, low byte first: 00 80 01 asks for 0x0180, or 384,
    // bytes of table 0.
    const auto length = static_cast<std::size_t>(valueAt(request.data, 1, 2, false));
    const json tables = request.device.state().value("edidTables", json::object());
    // The caller's length decides the reply size, not the image: asking 384 bytes of a 256-byte
    // table returns 128 bytes of filler at the end, and a table that is absent is all filler.
    return answer(bytesOf(tables.value(std::to_string(request.data[0]), json::array()), length, kErasedFlash));
}

CallResult writeEdidTable(const CallRequest& request)
{
    if (request.data.size() < 3 || request.data[0] >= kEdidTableCount)
        return refuse();
    const auto length = static_cast<std::size_t>(valueAt(request.data, 1, 2, false));
    // The announced length must equal what is carried, so a 256-byte image needs a request of
    // exactly 259 bytes.
    if (request.data.size() != 3 + length)
        return refuse();
    const Bytes image(request.data.begin() + 3, request.data.end());
    // The old image is replaced as a whole, so a shorter one leaves no remains of it. The content
    // and checksums are stored as sent.
    request.device.updateState([&](json& state) { state["edidTables"][std::to_string(request.data[0])] = image; });
    return answer();
}

CallResult readSystemInfo(const CallRequest& request)
{
    if (request.data.size() != 4)
        return refuse();
    // A negative length becomes 0 and gets an empty reply; cast directly to an unsigned size it
    // would turn into an enormous allocation.
    const auto length = static_cast<std::size_t>(std::max<std::int64_t>(valueAt(request.data, 0, 4, true), 0));
    return answer(textBytes(StateValues::textAt(request.device.state(), "systemInfo", ""), length));
}

CallResult reboot(const CallRequest& request)
{
    // Only the counter changes: settings survive, and no settle window starts.
    request.device.updateState([](json& state) { state["reboots"] = state.value("reboots", 0) + 1; });
    return answer();
}

bool addressesMcu(const Bytes& data)
{
    // Six bytes cover bus, address and the 32-bit length after them, so once this holds a caller
    // may read the length at offset 2.
    return data.size() >= 6 && data[0] == kMcuBus && data[1] == kMcuAddress;
}

// Request: bus, address, write length (32-bit), the register number, read length (32-bit).
CallResult readMcuRegister(const CallRequest& request)
{
    // The eleven bytes are 1 + 1 + 4 + 1 + 4. The write length must be 1 because only the register
    // number is sent to the microcontroller.
    if (!addressesMcu(request.data) || request.data.size() != 11 || valueAt(request.data, 2, 4, true) != 1)
        return refuse();
    const std::string reg = std::to_string(request.data[6]);
    const auto length = static_cast<std::size_t>(std::max<std::int64_t>(valueAt(request.data, 7, 4, true), 0));
    // Only the first byte carries the register; a longer read is padded with zeros and does not
    // run on into the following registers.
    Bytes reply(length, 0);
    if (length > 0)
        reply[0] = request.device.state().value("mcuRegisters", json::object()).value(reg, std::uint8_t{0});
    return answer(reply);
}

// Request: bus, address, length (32-bit), then the register number and its value.
CallResult writeMcuRegister(const CallRequest& request)
{
    // addressesMcu must stay first, as it guarantees the bytes valueAt reads before the total size
    // is tested. For example, 03 35 02 00 00 00 1A 05 stores 5 under register "26".
    if (!addressesMcu(request.data) || valueAt(request.data, 2, 4, true) != 2 || request.data.size() != 8)
        return refuse();
    const std::string reg = std::to_string(request.data[6]);
    const std::uint8_t value = request.data[7];
    request.device.updateState([&](json& state) { state["mcuRegisters"][reg] = value; });
    return answer();
}

CallResult burnUsbDescription(const CallRequest& request)
{
    if (request.data.size() < 8)
        return refuse();
    // Two 32-bit numbers come first and the rest is the text, whose length is simply what remains;
    // a request of eight bytes records an empty text.
    const json burn = {{"kind", valueAt(request.data, 0, 4, true)},
                       {"value", valueAt(request.data, 4, 4, true)},
                       {"text", std::string(request.data.begin() + 8, request.data.end())}};
    // Burns are appended, never overwritten, so the list keeps their order and any repeats.
    request.device.updateState([&](json& state) { state["usbDescriptions"].push_back(burn); });
    return answer();
}

// Request: command, mode (32-bit each), then the input bytes. Reply: 512 bytes.
CallResult serialCommand(const CallRequest& request)
{
    if (request.data.size() < 8 || valueAt(request.data, 4, 4, true) != kCommandMode)
        return refuse();
    const Bytes input(request.data.begin() + 8, request.data.end());
    // Accepted commands return this full-size block even when they have nothing to report; getters
    // fill in only its first byte.
    Bytes reply(kCommandReplySize, 0);
    // This copy is taken before the switch and serves the getters; setters work on the live state
    // passed to updateState.
    const json state = request.device.state();
    switch (valueAt(request.data, 0, 4, true)) {
    case SetLed:
        if (input.size() != 1)
            return refuse();
        request.device.updateState([&](json& changed) { changed["ledState"] = input[0]; });
        return answer(reply);
    case GetLed:
        reply[0] = state.value("ledState", std::uint8_t{0});
        return answer(reply);
    case SetDolbyDevice:
        // 0 turns the Dolby device on, 1 off.
        if (input.size() != 1 || input[0] > 1)
            return refuse();
        // Both keys change in one update, so the new setting and its settle window appear
        // together. This call passed the gate before the window existed and still gets its reply;
        // the next one may time out. A settle time of 0 ends the window at the current moment,
        // which the strict comparison treats as over.
        request.device.updateState([&](json& changed) {
            changed["dolbyDevice"] = input[0] == 0;
            changed["dolbySettledAtMs"] = clockMs(request) + changed.value("dolbySettleMs", std::int64_t{0});
        });
        return answer(reply);
    case GetDolbyDevice:
        // The inverted coding matches the setter, so a value written by command 8 reads back
        // unchanged: 0 for on, 1 for off.
        reply[0] = state.value("dolbyDevice", false) ? 0 : 1;
        return answer(reply);
    default:
        return refuse();
    }
}

// An 18-byte detailed timing: clock in 10 kHz units, sync 88/44 pixels and 4/5 lines.
Bytes detailedTiming(int clock, int horizontalActive, int horizontalBlanking, int verticalActive,
                     int verticalBlanking)
{
    Bytes bytes(18, 0);
    bytes[0] = static_cast<std::uint8_t>(clock);
    bytes[1] = static_cast<std::uint8_t>(clock >> 8);
    bytes[2] = static_cast<std::uint8_t>(horizontalActive);
    bytes[3] = static_cast<std::uint8_t>(horizontalBlanking);
    // Active and blanking sizes have 12 bits each, with the upper four paired in one byte: 3840
    // (0xF00) and 560 (0x230) store 00, 30 and F2. Sizes above 4095 do not fit.
    bytes[4] = static_cast<std::uint8_t>(((horizontalActive >> 8) << 4) | (horizontalBlanking >> 8));
    bytes[5] = static_cast<std::uint8_t>(verticalActive);
    bytes[6] = static_cast<std::uint8_t>(verticalBlanking);
    bytes[7] = static_cast<std::uint8_t>(((verticalActive >> 8) << 4) | (verticalBlanking >> 8));
    bytes[8] = 88;
    bytes[9] = 44;
    bytes[10] = 0x45;
    bytes[17] = 0x1E;
    return bytes;
}

void placeChecksum(Bytes& image, std::size_t blockStart)
{
    unsigned sum = 0;
    for (std::size_t i = blockStart; i < blockStart + 127; ++i)
        sum += image[i];
    // The last byte brings the sum of the 128-byte block to a multiple of 256. The outer modulo
    // covers a sum that already is one, where 256 - 0 has to become 0. Any later change to the
    // block makes the checksum stale.
    image[blockStart + 127] = static_cast<std::uint8_t>((256 - sum % 256) % 256);
}

// A 20-byte DisplayID Type I timing; every stored value is one less than the real one.
Bytes displayIdTiming(int clock, int horizontalActive, int horizontalBlanking, int verticalActive,
                      int verticalBlanking, bool preferred)
{
    Bytes bytes(20, 0);
    // The one is taken off before the value is split, so both bytes agree: 1440 becomes 1439, or
    // 0x059F, stored as 9F 05. A value of 0 would wrap to FF FF.
    const auto put16 = [&bytes](std::size_t at, int value) {
        bytes[at] = static_cast<std::uint8_t>(value - 1);
        bytes[at + 1] = static_cast<std::uint8_t>((value - 1) >> 8);
    };
    // The clock takes three bytes, low first: 57888 becomes 57887, or 0xE21F, stored as 1F E2 00.
    bytes[0] = static_cast<std::uint8_t>(clock - 1);
    bytes[1] = static_cast<std::uint8_t>((clock - 1) >> 8);
    bytes[2] = static_cast<std::uint8_t>((clock - 1) >> 16);
    bytes[3] = preferred ? 0x80 : 0x00;
    put16(4, horizontalActive);
    put16(6, horizontalBlanking);
    put16(8, 48);
    put16(10, 32);
    put16(12, verticalActive);
    put16(14, verticalBlanking);
    put16(16, 3);
    put16(18, 5);
    return bytes;
}

// Base block with two descriptors (4K 60 Hz, 1440p 60 Hz) and a CTA block with two more
// (1080p 240 Hz, 1440p 120 Hz); with DisplayID, a third block offering 1440p 144 Hz.
Bytes defaultEdidImage(bool withDisplayId)
{
    Bytes image(withDisplayId ? 384 : 256, 0);
    const Bytes header = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
    std::copy(header.begin(), header.end(), image.begin());
    image[18] = 1;
    image[19] = 3;
    image[21] = 60;
    image[22] = 34;
    // This counts the extension blocks after the base block, and must agree with the image size
    // chosen above: 1 for 256 bytes, 2 for 384.
    image[126] = withDisplayId ? 2 : 1;
    // This descriptor lands at byte 54, where PhoneSource looks, so these images announce
    // 3840x2160 at 60 Hz to a phone.
    const Bytes base0 = detailedTiming(59400, 3840, 560, 2160, 90);
    const Bytes base1 = detailedTiming(24150, 2560, 160, 1440, 41);
    std::copy(base0.begin(), base0.end(), image.begin() + 54);
    std::copy(base1.begin(), base1.end(), image.begin() + 72);
    image[128] = 0x02;
    image[129] = 0x03;
    // The offset of the first timing within this block; 4 means that no data blocks precede it,
    // and matches the copy to 128 + 4 = 132 below.
    image[130] = 4;
    const Bytes cta0 = detailedTiming(59400, 1920, 280, 1080, 45);
    const Bytes cta1 = detailedTiming(49700, 2560, 160, 1440, 83);
    std::copy(cta0.begin(), cta0.end(), image.begin() + 132);
    std::copy(cta1.begin(), cta1.end(), image.begin() + 150);
    // The checksums come after the descriptors and the extension count, as they cover those bytes.
    placeChecksum(image, 0);
    placeChecksum(image, 128);
    if (withDisplayId) {
        image[256] = 0x70;
        image[257] = 0x13;
        image[258] = 27;
        image[261] = 0x03;
        image[263] = 20;
        const Bytes timing = displayIdTiming(57888, 2560, 160, 1440, 41, true);
        std::copy(timing.begin(), timing.end(), image.begin() + 264);
        // The inner sum covers bytes 257 to 283: seven header bytes and the 20-byte timing. Bytes
        // 284 to 381 are zero and would add nothing. It must be stored before placeChecksum runs,
        // because byte 382 is part of the block that call adds up.
        unsigned sum = 0;
        for (std::size_t i = 257; i < 257 + 7 + 20; ++i)
            sum += image[i];
        image[382] = static_cast<std::uint8_t>((256 - sum % 256) % 256);
        placeChecksum(image, 256);
    }
    return image;
}

json edidTables(bool hdmi21)
{
    json tables = json::object();
    // With hdmi21 set, only tables 0 and 4 get the 384-byte image with DisplayID; the other five
    // stay at 256 bytes.
    for (int index = 0; index < kEdidTableCount; ++index)
        tables[std::to_string(index)] = defaultEdidImage(hdmi21 && (index == 0 || index == 4));
    return tables;
}

}  // namespace

void RealtekProtocol::install(ProtocolTable& table)
{
    // Registering through this helper is what puts a call behind the settle gate and gives it the
    // "chip." prefix; a handler added to the table directly would keep answering during a Dolby
    // switch.
    const auto add = [&table](const std::string& function, ProtocolTable::Handler handler) {
        table.add(Family::Realtek, "chip." + function, unlessSettling(std::move(handler)));
    };
    // These calls succeed whatever data they carry and leave the state alone.
    const ProtocolTable::Handler accept = [](const CallRequest&) { return answer(); };
    add("setDevice", accept);
    add("openPort", accept);
    add("closePort", accept);

    add("AT_Audio_Get_HdmiDPRX_VolumeGain", readValue("hdmiVolume", 2));
    // The setter's width differs from its getter's: gains arrive here as four bytes and are read
    // as two, while the headphone gain below uses two both ways.
    add("AT_Audio_Set_HdmiDPRX_VolumeGain", writeValue("hdmiVolume", 4, true));
    add("AT_Get_Aux_In_Volume", readValue("lineInVolume", 2));
    add("AT_Set_Aux_In_Volume", writeValue("lineInVolume", 4, false));
    add("AT_Audio_Get_ADC_VolumeGain", readValue("micVolume", 2));
    add("AT_Audio_Set_ADC_VolumeGain", writeValue("micVolume", 4, true));
    add("AT_Audio_Get_HPOUTgain", readValue("headphoneVolume", 2));
    add("AT_Audio_Set_HPOUTgain", writeValue("headphoneVolume", 2, true));

    add("AT_Audio_Get_UacOut2_MixerSource", readValue("usbOutMixer", 2));
    add("AT_Audio_Set_UacOut2_MixerSource", writeValue("usbOutMixer", 2, true));
    add("AT_Audio_Get_I2SOut_MixerSource", readValue("i2sOutMixer", 2));
    add("AT_Audio_Set_I2SOut_MixerSource", writeValue("i2sOutMixer", 2, true));
    add("AT_Audio_Get_DACHP_MixerSource", readValue("headphoneMixer", 2));
    add("AT_Audio_Set_DACHP_MixerSource", writeValue("headphoneMixer", 2, true));
    add("AT_Audio_Get_DACHP_Mute", readValue("headphoneMute", 1));
    add("AT_Audio_Set_DACHP_Mute", writeHeadphoneMute);

    add("AT_Audio_Get_HdmiRX_AudioSamplingRate", readValue("audioSamplingRate", 1));
    add("AT_Audio_Get_HdmiRX_AudioFormat", readValue("audioFormat", 1));
    add("AT_Audio_CSR_Get_Send_Non_Pcm_Data_On_off", readValue("nonPcmOutput", 1));
    add("AT_Audio_Send_Non_Pcm_Data", writeChoice("nonPcmOutput", {0, 1}));

    add("AT_HdmiRX_Get_Cable_Connect", readValue("cableConnected", 4));
    // The stored value answers only while the state has no phone object; the same holds for the
    // raw timing.
    add("AT_HdmiRX_Get_VideoStable", unlessPhone(readValue("videoStable", 4), &phoneVideoStable));
    add("AT_HdmiRX_GetRawTimingInfo", unlessPhone(readBlock("rawTiming", 40), &PhoneSource::rawTiming));
    add("AT_GPIO_Get_Param", readGpio);
    add("AT_Hdmi_Get_HDCP_Mode", readValue("hdcpMode", 1));
    add("AT_SetHDMI_HDCP_OnOff", writeValue("hdcpMode", 1, false));
    add("AT_HDR2SDR_Status", readValue("hdrToSdr", 4));
    // One byte is written but four are read, so a reply cannot be sent back as a write.
    add("AT_HDR2SDR_OnOff", writeValue("hdrToSdr", 1, false));
    add("AT_System_Get_HDRmetadata_cmd", readBlock("hdrMetadata", 32));
    add("AT_Get_VRR_follow_mode", readValue("vrrFollow", 1));
    add("AT_Set_VRR_follow_mode", writeChoice("vrrFollow", {0, 1}));

    add("AT_EDID_Flash_Get_Default_table", readValue("edidDefaultTable", 1));
    add("AT_EDID_Flash_Set_Default_table", writeChoice("edidDefaultTable", {0, 1, 2, 3, 4, 5, 6}));
    add("AT_EDID_Flash_Get_table", readEdidTable);
    add("AT_EDID_Flash_Set_table", writeEdidTable);
    add("AT_EDID_Get_EDID_mode", readValue("edidMode", 1));
    add("AT_EDID_Set_EDID_mode", writeChoice("edidMode", {0, 1, 4}));

    add("AT_Get_System_Info", readSystemInfo);
    add("AT_Get_Customer_Ver", readText("customerVersion", kCustomerVersionSize));
    add("AT_Set_System_Reboot", reboot);
    add("AT_Flash_Get_CustomerProprietary", readBlock("customerBlock", kCustomerBlockSize));
    add("AT_Flash_Set_CustomerProprietary", writeBlock("customerBlock", kCustomerBlockSize));
    add("AT_System_Get_ExternalMCU_cmd", readMcuRegister);
    add("AT_System_Send_ExternalMCU_cmd", writeMcuRegister);

    add("AT_USB_Get_CDC_OnOff", readValue("cdc", 4));
    add("AT_USB_CDC_OnOff", writeChoice("cdc", {0, 1}));
    add("AT_Get_USB_decription_Index", readValue("usbDescriptionIndex", 4));
    add("AT_Set_USB_decription_Index", writeValue("usbDescriptionIndex", 1, false));
    add("AT_USB_Get_Force_Speed", readValue("forceSpeed", 4));
    add("AT_USB_Set_Force_Speed", writeValue("forceSpeed", 4, true));
    add("burnUSBDesription", burnUsbDescription);

    add("rtk_sendATCommand", serialCommand);
    // This receives the table itself rather than the helper, so what it registers is not wrapped
    // by the settle gate here.
    RealtekSideChannel::install(table);
}

// The mixers start at 7, which is 1 + 2 + 4: microphone, line-in and HDMI together. Pins and
// registers not listed still read as 0, and the settle time of 0 means a Dolby switch causes no
// timeouts until a state sets one.
nlohmann::json RealtekProtocol::familyDefaults()
{
    return {
        {"hdmiVolume", 0}, {"lineInVolume", 0}, {"micVolume", 0}, {"headphoneVolume", 0},
        {"usbOutMixer", 7}, {"i2sOutMixer", 7}, {"headphoneMixer", 7},
        {"headphoneMute", 0}, {"nonPcmOutput", 0},
        {"audioSamplingRate", 1}, {"audioFormat", 0},
        {"cableConnected", 0}, {"videoStable", 0}, {"rawTiming", Bytes(40, 0)},
        {"gpio", {{"0", 0}, {"2", 0}}},
        {"hdcpMode", 1}, {"hdrToSdr", 0}, {"vrrFollow", 0}, {"hdrMetadata", Bytes(32, 0)},
        {"edidDefaultTable", 2}, {"edidTables", edidTables(false)}, {"edidMode", 0},
        {"systemInfo", "1.3.2.0"}, {"customerVersion", "1.0.8.2"}, {"customerBlock", Bytes(kCustomerBlockSize, 0)},
        {"mcuRegisters", {{"4", 1}, {"5", 0}, {"6", 2}, {"7", 0}, {"26", 0}, {"27", 0}}},
        {"cdc", 0}, {"usbDescriptionIndex", 0}, {"forceSpeed", 0},
        {"usbDescriptions", json::array()}, {"reboots", 0},
        {"dolbyDevice", false}, {"dolbySettleMs", 0}, {"dolbySettledAtMs", 0}, {"ledState", 0},
        {"headphoneMuteIgnoresWrites", false},
    };
}

nlohmann::json RealtekProtocol::lightingModelDefaults(const std::string& sideChannelProductId)
{
    json state = RealtekSideChannel::interfaceDefaults(sideChannelProductId);
    // Table 6 is one of the 256-byte images, so the DisplayID timing in tables 0 and 4 is
    // announced only after the default table is switched to one of them.
    state["edidDefaultTable"] = 6;
    state["edidTables"] = edidTables(true);
    return state;
}

}  // namespace Sim
