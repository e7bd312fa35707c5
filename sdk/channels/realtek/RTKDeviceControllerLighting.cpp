/*
 * Controls a Realtek device's lights over two separate routes. Effect settings and colours travel
 * as HID reports: a setter stores its value in a member, and sendLightingState then builds one
 * report from all the stored values, so changing the speed also resends pattern, direction and
 * brightness. The plain LED state and the LED control type go through the chip library instead, as
 * registers of an external microcontroller or, for some models, as serial commands. Those methods
 * take the chip lock, select the port and only then talk to the chip, keeping the lock until they
 * return.
 */
#include "channels/realtek/RTKDeviceController.h"

#include "channels/realtek/RTKCommon.h"

#include <array>

namespace KYTSDK {

using namespace RTK;
using Device::Controller::KytLEDPattern;

namespace {

constexpr std::uint8_t kReportId = 0x75;
constexpr std::uint8_t kLightingStateCommand = 0x20;
constexpr std::uint8_t kColourCommand = 0x30;
constexpr std::size_t kFeatureReportSize = 32;
constexpr std::size_t kColourReportSize = 62;
// Two header bytes plus 20 triples of 3 bytes fill the 62-byte colour report exactly, so the two
// sizes must change together.
constexpr std::size_t kColourTriples = 20;
constexpr std::uint8_t kDynamicLightingPage = 4;
constexpr std::uint8_t kDynamicLightingOn = 2;
constexpr std::size_t kReplySize = 65;

constexpr std::int32_t kPatternOff = 11;
constexpr std::int32_t kFirstEffect = 14;
constexpr std::int32_t kLastEffect = 29;
// Effects 14 to 29 are device indexes 1 to 16; "off" is index 0.
constexpr std::int32_t kEffectIndexOffset = 13;

constexpr std::uint8_t kLedStateRegister = 0x1A;
constexpr std::uint8_t kControlTypeRegister = 0x1B;
constexpr std::int32_t kMaximumControlType = 2;

constexpr std::int32_t kSetLedCommand = 4;
constexpr std::int32_t kGetLedCommand = 5;

struct Capability {
    std::int32_t pattern;
    bool colour;
    bool speed;
    bool brightness;
    bool direction;
};

// One row for each effect from kFirstEffect to kLastEffect, with the flags in the order of the
// struct. An effect added without a row here would still be accepted by setLEDPattern but report
// no capabilities.
constexpr Capability kCapabilities[] = {
    {14, true, false, false, false}, {15, true, true, true, false},   {16, true, true, false, false},
    {17, false, true, true, false},  {18, false, true, true, true},   {19, false, true, true, false},
    {20, true, true, true, true},    {21, false, true, true, true},   {22, true, true, true, true},
    {23, false, true, true, true},   {24, false, true, true, false},  {25, false, true, true, false},
    {26, false, true, true, false},  {27, true, true, true, false},   {28, true, true, false, false},
    {29, false, true, true, false},
};

// The accepted values are not contiguous: 12 and 13 lie between "off" and the first effect and are
// refused.
bool isKnownPattern(std::int32_t pattern)
{
    return pattern == kPatternOff || (pattern >= kFirstEffect && pattern <= kLastEffect);
}

}  // namespace

KytResult RTKDeviceController::getSupportedLEDPattern(KytList<KytLEDPattern>& patterns)
{
    patterns.pushBack(static_cast<KytLEDPattern>(kPatternOff));
    for (std::int32_t pattern = kFirstEffect; pattern <= kLastEffect; ++pattern)
        patterns.pushBack(static_cast<KytLEDPattern>(pattern));
    return ResultCode::kSuccess;
}

KytResult RTKDeviceController::getLEDPattern(KytLEDPattern& pattern)
{
    pattern = static_cast<KytLEDPattern>(m_ledPattern.load());
    return ResultCode::kSuccess;
}

// An unknown pattern is refused before anything is stored, so the cached state keeps its last
// valid pattern.
KytResult RTKDeviceController::setLEDPattern(const KytLEDPattern& pattern)
{
    if (!isKnownPattern(pattern))
        return ResultCode::kNotSupported;
    // Both forms are kept: the index goes into the report, the pattern value is what getLEDPattern
    // returns. Pattern 20 becomes index 7. They are stored before sending, so getLEDPattern gives
    // the new pattern even if the transfer fails.
    m_ledPatternIndex = pattern == kPatternOff ? 0U : static_cast<std::uint32_t>(pattern - kEffectIndexOffset);
    m_ledPattern = pattern;
    return sendLightingState();
}

KytResult RTKDeviceController::getLEDPatternCapability(const KytLEDPattern& pattern, bool& color, bool& speed,
                                                       bool& brightness, bool& direction)
{
    // Starts with every capability off. "Off" and unknown patterns have no row, so they return
    // success with four false flags.
    Capability found{pattern, false, false, false, false};
    for (const Capability& capability : kCapabilities) {
        if (capability.pattern == pattern)
            found = capability;
    }
    color = found.colour;
    speed = found.speed;
    brightness = found.brightness;
    direction = found.direction;
    return ResultCode::kSuccess;
}

KytResult RTKDeviceController::getLEDPatternSpeedRange(int& min, int& max, int& step)
{
    // Matches the encoding in sendLightingState, which sends 2 minus the speed: -2 goes out as 4,
    // 0 as 2 and 2 as 0.
    min = -2;
    max = 2;
    step = 1;
    return ResultCode::kSuccess;
}

KytResult RTKDeviceController::getLEDPatternBrightnessRange(int& min, int& max, int& step)
{
    // sendLightingState sends 8 minus the brightness, so 0 goes out as 8 and 8 as 0.
    min = 0;
    max = 8;
    step = 1;
    return ResultCode::kSuccess;
}

KytResult RTKDeviceController::setLEDPatternSpeed(const int& speed)
{
    m_ledSpeed = speed;
    return sendLightingState();
}

KytResult RTKDeviceController::setLEDPatternBrightness(const int& brightness)
{
    m_ledBrightness = brightness;
    return sendLightingState();
}

KytResult RTKDeviceController::setLEDPatternDirection(const bool& direction)
{
    m_ledDirection = direction ? 1 : 0;
    return sendLightingState();
}

// Colour has its own report and is not cached in a member. The lighting state follows only if the
// colour was sent. The parameters are read, never written, although they are non-const references.
KytResult RTKDeviceController::setLEDPatternColor(int& red, int& green, int& blue)
{
    if (const KytResult sent = sendColour(red, green, blue); sent != ResultCode::kSuccess)
        return sent;
    return sendLightingState();
}

// Sends kFeatureReportSize bytes whatever the caller built, so the buffer behind report must hold
// at least 32.
KytResult RTKDeviceController::sendFeature(const char* function, Platform::HidDevice& hid, const std::uint8_t* report)
{
    if (hid.sendFeatureReport(report, kFeatureReportSize) < 0) {
        warn(function, "Failed to send feature");
        return ResultCode::kTransferFailed;
    }
    return ResultCode::kSuccess;
}

// Reading a page takes two steps: a feature report names the page, then an input report fetches
// the answer. The reply buffer must hold kReplySize bytes, and its contents count only when the
// result is success.
KytResult RTKDeviceController::readPage(const char* function, Platform::HidDevice& hid, std::uint8_t page,
                                        std::uint8_t* reply)
{
    constexpr std::uint8_t kReadRequest = 0x10;
    std::array<std::uint8_t, kFeatureReportSize> request{kReportId, kReadRequest, page};
    if (const KytResult sent = sendFeature(function, hid, request.data()); sent != ResultCode::kSuccess)
        return sent;
    // Byte 0 carries the report ID into the call, so it must be set before the input report is
    // requested.
    reply[0] = kReportId;
    if (hid.getInputReport(reply, kReplySize) < 0) {
        warn(function, "Failed to get report");
        return ResultCode::kTransferFailed;
    }
    return ResultCode::kSuccess;
}

// The whole lighting state goes in one report; its log records are those of "setLED".
KytResult RTKDeviceController::sendLightingState()
{
    return hidCall("setLED", [this](Platform::HidDevice& hid) {
        // Zero-filled, so byte 2 and bytes 8 to 31 go out as 0.
        std::array<std::uint8_t, kFeatureReportSize> report{};
        report[0] = kReportId;
        report[1] = kLightingStateCommand;
        report[3] = static_cast<std::uint8_t>(m_ledPatternIndex.load());
        // Any value the caller gave goes as its low byte; unsigned, so no value overflows.
        report[4] = static_cast<std::uint8_t>(2U - static_cast<std::uint32_t>(m_ledSpeed.load()));
        // The direction is inverted on the wire: a stored 1 is sent as 0 and a stored 0 as 1.
        report[5] = m_ledDirection.load() == 0 ? 1 : 0;
        report[6] = static_cast<std::uint8_t>(8U - static_cast<std::uint32_t>(m_ledBrightness.load()));
        report[7] = 1;
        return sendFeature("setLED", hid, report.data());
    });
}

KytResult RTKDeviceController::sendColour(int red, int green, int blue)
{
    return hidCall("setLEDColor", [&](Platform::HidDevice& hid) {
        std::array<std::uint8_t, kColourReportSize> report{};
        report[0] = kReportId;
        report[1] = kColourCommand;
        // The same colour is repeated in each triple. The last one, triple 19, occupies bytes 59,
        // 60 and 61. Each component is cut to its low byte.
        for (std::size_t triple = 0; triple < kColourTriples; ++triple) {
            report[2 + 3 * triple] = static_cast<std::uint8_t>(red);
            report[3 + 3 * triple] = static_cast<std::uint8_t>(green);
            report[4 + 3 * triple] = static_cast<std::uint8_t>(blue);
        }
        // Uses write because sendFeature is fixed at 32 bytes and this report has 62.
        if (hid.write(report.data(), report.size()) < 0) {
            warn("setLEDColor", "Failed to send report");
            return ResultCode::kTransferFailed;
        }
        return ResultCode::kSuccess;
    });
}

KytResult RTKDeviceController::getDynamicLighting(bool& enabled)
{
    return hidCall(__func__, [&](Platform::HidDevice& hid) {
        std::array<std::uint8_t, kReplySize> reply{};
        // The name is spelled out because __func__ inside a lambda names the lambda's call
        // operator, not this method.
        const KytResult read = readPage("getDynamicLighting", hid, kDynamicLightingPage, reply.data());
        if (read == ResultCode::kSuccess)
            enabled = reply[2] == kDynamicLightingOn;
        return read;
    });
}

// Expects the caller to hold the chip lock and to have selected the port. The value is changed
// only on success; failureText and failure let each caller choose its own log text and error code.
KytResult RTKDeviceController::readMcuRegister(const char* function, const char* failureText, KytResult failure,
                                               std::uint8_t reg, std::uint8_t& value)
{
    constexpr std::uint8_t kMcuBus = 3;
    constexpr std::uint8_t kMcuAddress = 0x35;
    std::array<std::uint8_t, 256> result{};
    const KytResult read = pacedCall(function, failureText, failure, kReadGap, [&](Platform::ChipLibrary& chip) {
        return chip.AT_System_Get_ExternalMCU_cmd(kMcuBus, kMcuAddress, 1, &reg, 1, result.data());
    });
    if (read == ResultCode::kSuccess)
        value = result[0];
    return read;
}

// Has the same precondition as readMcuRegister. The register number and the value travel together
// as two bytes, so control type 2 is sent as 0x1B, 0x02.
KytResult RTKDeviceController::writeMcuRegister(const char* function, const char* failureText, KytResult failure,
                                                std::uint8_t reg, std::uint8_t value)
{
    constexpr std::uint8_t kMcuBus = 3;
    constexpr std::uint8_t kMcuAddress = 0x35;
    const std::array<std::uint8_t, 2> data{reg, value};
    return pacedCall(function, failureText, failure, kWriteGap, [&](Platform::ChipLibrary& chip) {
        return chip.AT_System_Send_ExternalMCU_cmd(kMcuBus, kMcuAddress, 2, data.data());
    });
}

KytResult RTKDeviceController::getLEDControlType(Device::Controller::KytLEDControlType& type)
{
    // Held until return, so no other holder of the lock can select another port between selectPort
    // and the register read.
    const ChipLock lock = lockChip();
    if (const KytResult selected = selectPort(); selected != ResultCode::kSuccess)
        return selected;
    std::uint8_t value = 0;
    const KytResult read =
        readMcuRegister(__func__, "Failed to get LED control type", ResultCode::kFailed, kControlTypeRegister, value);
    // Register values 0 to 2 map straight to the enum; anything larger, such as 7, becomes -1. A
    // failed read leaves the caller's type alone.
    if (read == ResultCode::kSuccess)
        type = static_cast<Device::Controller::KytLEDControlType>(value <= kMaximumControlType ? value : -1);
    return read;
}

KytResult RTKDeviceController::setLEDControlType(const Device::Controller::KytLEDControlType& type)
{
    const ChipLock lock = lockChip();
    if (const KytResult selected = selectPort(); selected != ResultCode::kSuccess)
        return selected;
    // Checked before the narrowing cast below, which would turn -1 into 255. A port that cannot be
    // selected is reported ahead of a bad type.
    if (type < 0 || type > kMaximumControlType)
        return ResultCode::kBadArgument;
    return writeMcuRegister(__func__, "Failed to set LED control type", ResultCode::kFailed, kControlTypeRegister,
                            static_cast<std::uint8_t>(type));
}

// The model row decides the route for getLED and setLED; both must ask here so that they address
// the same LED state.
bool RTKDeviceController::usesSerialLed() const
{
    return model().serialLedFlag != 0;
}

// Reads either the microcontroller register or the first byte of a serial reply, depending on the
// model. Both routes report kTransferFailed as their error and leave led unchanged on failure.
KytResult RTKDeviceController::getLED(std::uint8_t& led)
{
    const ChipLock lock = lockChip();
    if (const KytResult selected = selectPort(); selected != ResultCode::kSuccess)
        return selected;
    if (!usesSerialLed())
        return readMcuRegister(__func__, "Failed to get LED.", ResultCode::kTransferFailed, kLedStateRegister, led);
    std::array<std::uint8_t, 512> reply{};
    const KytResult read =
        serialCommand(__func__, "Failed to get LED.", kGetLedCommand, nullptr, 0, reply.data(), kReadGap);
    if (read == ResultCode::kSuccess)
        led = reply[0];
    return read;
}

// Sets the plain LED state and does not touch the cached effect settings. sendLightingState logs
// under the same "setLED" name, so the log text tells the two apart.
KytResult RTKDeviceController::setLED(const std::uint8_t& led)
{
    const ChipLock lock = lockChip();
    if (const KytResult selected = selectPort(); selected != ResultCode::kSuccess)
        return selected;
    if (!usesSerialLed())
        return writeMcuRegister(__func__, "Failed to set LED.", ResultCode::kTransferFailed, kLedStateRegister, led);
    // serialCommand takes a reply buffer for a set command too; its contents are not used.
    std::array<std::uint8_t, 512> reply{};
    return serialCommand(__func__, "Failed to set LED.", kSetLedCommand, &led, 1, reply.data(), kWriteGap);
}

// Forwards to getLED, so failures are logged under that name.
KytResult RTKDeviceController::getVX85LED(std::uint8_t& led)
{
    return getLED(led);
}

}  // namespace KYTSDK
