/*
 * Reads and sets the lighting of a capture device by giving a router a test on the model record
 * and a call to make on the chip. The supported pattern list, the current pattern and the LED also
 * have a second path for devices reached through the extension unit. There the state reads take
 * one byte of the settings block, and setLEDPattern changes the block it has just read and writes
 * it back. Device codes are turned into enum values here, with -1 standing for a code outside the
 * known ones.
 */
#include "controller/KYTDeviceControllerImpl.h"

#include "core/ResultCode.h"

#include <algorithm>
#include <initializer_list>

namespace KYTSDK {

namespace {

using Device::Controller::KytLED;
using Device::Controller::KytLEDPattern;
using Device::Controller::KytVX85LED;


// Byte 1 of the capture-box settings block holds the LED state, on VX29 the pattern; byte 0 is
// the command byte of that field, 1 a plain store.
constexpr std::uint32_t kSettingsSelector = 11;
// A store needs both bytes in the same block: the new value in byte 1 and the command in byte 0.
constexpr std::size_t kCommandByte = 0;
constexpr std::size_t kLEDByte = 1;
constexpr std::uint8_t kStoreLEDCommand = 0x01;

// Codes start at 0, so 24 of them are accepted.
constexpr std::uint8_t kLastLED = 23;
// VX29 lists patterns 0 to 13 but reports only 0 to 11 back.
constexpr std::int32_t kLastVX29Pattern = 13;
// Applies to reading only; writing is bounded by kLastVX29Pattern.
constexpr std::uint8_t kLastReportedVX29Pattern = 11;
// Signed and wider than a byte, so it cannot collide with a device code from 0 to 255.
constexpr std::int32_t kUnknown = -1;

KytLED ledOf(std::uint8_t deviceValue)
{
    // Both arms of the conditional convert to int, so code 24 becomes -1 and not 255, while 23
    // passes through.
    return static_cast<KytLED>(deviceValue <= kLastLED ? deviceValue : kUnknown);
}

KytVX85LED vx85LEDOf(std::uint8_t deviceValue)
{
    // The codes have gaps, so a range test would not do: 5 and 12 are known, 6 to 11 are not. The
    // elements are int, and the byte is promoted to int for the comparison.
    const auto known = {1, 2, 3, 4, 5, 12, 18};
    const bool isKnown = std::find(known.begin(), known.end(), deviceValue) != known.end();
    return static_cast<KytVX85LED>(isKnown ? deviceValue : kUnknown);
}

std::uint8_t vx29DeviceValueOf(KytLEDPattern pattern)
{
    // The range is checked before the value is narrowed to a byte: 13 stays 13 and 14 gives 0, but
    // a bare cast would turn 257 into 1. Pattern 0 and values out of range all end up as code 0.
    return pattern >= 1 && pattern <= kLastVX29Pattern ? static_cast<std::uint8_t>(pattern) : 0;
}

}  // namespace

// Shared by getLEDPattern and getLED, which pass their own flag and name because each is gated by
// a different flag. The byte is written only on success, so callers give it a value beforehand.
KytResult KYTDeviceControllerImpl::readSettingsLEDByte(const char* function, Flag flag, std::uint8_t& byte)
{
    ExtensionBlock block;
    const KytResult result = readBlock(function, flag, kSettingsSelector, kLEDByte, block);
    if (result == ResultCode::kSuccess)
        byte = block[kLEDByte];
    return result;
}

KytResult KYTDeviceControllerImpl::getLEDControlType(Device::Controller::KytLEDControlType& type)
{
    return route(__func__, &DeviceModelRecord::ledControlTypeFlag,
                 [&type](KYTDeviceControllerBase& chip) { return chip.getLEDControlType(type); }, nullptr);
}

KytResult KYTDeviceControllerImpl::setLEDControlType(const Device::Controller::KytLEDControlType& type)
{
    return route(__func__, &DeviceModelRecord::ledControlTypeFlag,
                 [&type](KYTDeviceControllerBase& chip) { return chip.setLEDControlType(type); }, nullptr);
}

KytResult KYTDeviceControllerImpl::getDynamicLighting(bool& enabled)
{
    return route(__func__, &DeviceModelRecord::dynamicLightingFlag,
                 [&enabled](KYTDeviceControllerBase& chip) { return chip.getDynamicLighting(enabled); }, nullptr);
}

// Appends to the caller's list without clearing it.
KytResult KYTDeviceControllerImpl::getSupportedLEDPattern(KytList<KytLEDPattern>& patterns)
{
    return route(__func__, &DeviceModelRecord::ledPatternFlag,
                 [&patterns](KYTDeviceControllerBase& chip) { return chip.getSupportedLEDPattern(patterns); },
                 [this, &patterns] {
                     // The list is fixed by the layout and needs no device read. A layout other
                     // than kVX29 adds nothing, and the call still succeeds.
                     if (model().extensionUnitLayout == ExtensionUnitLayout::kVX29) {
                         // The bound is inclusive, so 14 entries are added.
                         for (std::int32_t pattern = 0; pattern <= kLastVX29Pattern; ++pattern)
                             patterns.pushBack(static_cast<KytLEDPattern>(pattern));
                     }
                     return ResultCode::kSuccess;
                 });
}

// The capture list copies __func__ into function because there it still names this method; in the
// lambda's body it would name operator().
KytResult KYTDeviceControllerImpl::getLEDPattern(KytLEDPattern& pattern)
{
    return route(__func__, &DeviceModelRecord::ledPatternFlag,
                 [&pattern](KYTDeviceControllerBase& chip) { return chip.getLEDPattern(pattern); },
                 [this, &pattern, function = __func__] {
                     std::uint8_t byte = 0;
                     const KytResult result = readSettingsLEDByte(function, &DeviceModelRecord::ledPatternFlag, byte);
                     // A byte of 11 is stored as pattern 11, a byte of 12 as -1. On a layout other
                     // than kVX29 the caller's pattern keeps its value even though the read
                     // succeeded.
                     if (result == ResultCode::kSuccess && model().extensionUnitLayout == ExtensionUnitLayout::kVX29)
                         pattern = static_cast<KytLEDPattern>(byte <= kLastReportedVX29Pattern ? byte : kUnknown);
                     return result;
                 });
}

KytResult KYTDeviceControllerImpl::setLEDPattern(const KytLEDPattern& pattern)
{
    return route(__func__, &DeviceModelRecord::ledPatternFlag,
                 [&pattern](KYTDeviceControllerBase& chip) { return chip.setLEDPattern(pattern); },
                 [this, &pattern, function = __func__] {
                     ExtensionBlock block;
                     // The whole block is read first because the whole block is written back;
                     // bytes not changed below go out as the device reported them.
                     const KytResult result =
                         readBlock(function, &DeviceModelRecord::ledPatternFlag, kSettingsSelector, kLEDByte, block);
                     if (result != ResultCode::kSuccess)
                         return result;
                     const std::uint8_t deviceValue = vx29DeviceValueOf(pattern);
                     // The comparison is made on the converted code, so asking for pattern 14
                     // while the device holds 0 writes nothing.
                     if (block[kLEDByte] == deviceValue)
                         return ResultCode::kSuccess;
                     // Set only once a write is certain, so that command and value leave together.
                     block[kCommandByte] = kStoreLEDCommand;
                     block[kLEDByte] = deviceValue;
                     return writeBlock(function, block, "Failed to set LED Pattern.");
                 });
}

// Sets no defaults: the four answers can change only through the chip call, so a caller should
// give them values first.
KytResult KYTDeviceControllerImpl::getLEDPatternCapability(const KytLEDPattern& pattern, bool& color, bool& speed,
                                                           bool& brightness, bool& direction)
{
    return route(
        __func__, &DeviceModelRecord::ledPatternFlag,
        [&](KYTDeviceControllerBase& chip) {
            return chip.getLEDPatternCapability(pattern, color, speed, brightness, direction);
        },
        nullptr);
}

KytResult KYTDeviceControllerImpl::getLEDPatternSpeedRange(int& min, int& max, int& step)
{
    return route(__func__, &DeviceModelRecord::ledPatternFlag,
                 [&](KYTDeviceControllerBase& chip) { return chip.getLEDPatternSpeedRange(min, max, step); }, nullptr);
}

KytResult KYTDeviceControllerImpl::getLEDPatternBrightnessRange(int& min, int& max, int& step)
{
    return route(
        __func__, &DeviceModelRecord::ledPatternFlag,
        [&](KYTDeviceControllerBase& chip) { return chip.getLEDPatternBrightnessRange(min, max, step); }, nullptr);
}

// The parameters are non-const references, so a caller needs int variables and cannot pass
// literals.
KytResult KYTDeviceControllerImpl::setLEDPatternColor(int& red, int& green, int& blue)
{
    return route(__func__, &DeviceModelRecord::ledPatternFlag,
                 [&](KYTDeviceControllerBase& chip) { return chip.setLEDPatternColor(red, green, blue); }, nullptr);
}

// The value is passed on as given, without a check here against getLEDPatternSpeedRange.
KytResult KYTDeviceControllerImpl::setLEDPatternSpeed(const int& speed)
{
    return route(__func__, &DeviceModelRecord::ledPatternFlag,
                 [&speed](KYTDeviceControllerBase& chip) { return chip.setLEDPatternSpeed(speed); }, nullptr);
}

// As with the speed, the range from getLEDPatternBrightnessRange is not applied here.
KytResult KYTDeviceControllerImpl::setLEDPatternBrightness(const int& brightness)
{
    return route(__func__, &DeviceModelRecord::ledPatternFlag,
                 [&brightness](KYTDeviceControllerBase& chip) { return chip.setLEDPatternBrightness(brightness); },
                 nullptr);
}

KytResult KYTDeviceControllerImpl::setLEDPatternDirection(const bool& direction)
{
    return route(__func__, &DeviceModelRecord::ledPatternFlag,
                 [&direction](KYTDeviceControllerBase& chip) { return chip.setLEDPatternDirection(direction); },
                 nullptr);
}

KytResult KYTDeviceControllerImpl::getLED(KytLED& led)
{
    return route(__func__, &DeviceModelRecord::ledFlag,
                 [&led](KYTDeviceControllerBase& chip) {
                     // The chip answers with a raw byte rather than a KytLED. Both paths can
                     // therefore share ledOf and give the same LED for the same code.
                     std::uint8_t deviceValue = 0;
                     const KytResult result = chip.getLED(deviceValue);
                     if (result == ResultCode::kSuccess)
                         led = ledOf(deviceValue);
                     return result;
                 },
                 [this, &led, function = __func__] {
                     std::uint8_t deviceValue = 0;
                     const KytResult result = readSettingsLEDByte(function, &DeviceModelRecord::ledFlag, deviceValue);
                     // A failed read leaves the caller's led as it was, as on the chip path.
                     if (result == ResultCode::kSuccess)
                         led = ledOf(deviceValue);
                     return result;
                 });
}

KytResult KYTDeviceControllerImpl::getVX85LED(KytVX85LED& led)
{
    // A predicate takes the place of the flag pointer the other methods pass; any non-zero
    // vx85LedFlag admits the model.
    return routeWhere(
        __func__, [](const DeviceModelRecord& record) { return record.vx85LedFlag != 0; },
        [&led](KYTDeviceControllerBase& chip) {
            std::uint8_t deviceValue = 0;
            const KytResult result = chip.getVX85LED(deviceValue);
            // An unknown code is not a failure: 6 gives -1 in led, and the call still reports
            // success.
            if (result == ResultCode::kSuccess)
                led = vx85LEDOf(deviceValue);
            return result;
        },
        nullptr);
}

}  // namespace KYTSDK
