/*
 * Reads versions and reads or changes system settings of a Realtek device. Several operations are
 * a single library call passed to chipCall; longer ones take the chip lock, select the port and
 * pace their own commands. Link mode and name suffix share one 32-byte customer block, so their
 * setters read the whole block, change their own bytes and write it all back. getThirdVersion is
 * the exception in transport: it goes through HID and the page reader used for lighting.
 */
#include "channels/realtek/RTKDeviceController.h"

#include "channels/realtek/RTKCommon.h"

#include <array>
#include <string>

namespace KYTSDK {

using namespace RTK;

namespace {

constexpr std::size_t kSystemInfoSize = 256;
constexpr std::size_t kCustomerVersionSize = 128;
// Read in this order, which is also the order of the numbers in the version text.
constexpr std::uint8_t kSubVersionRegisters[] = {4, 5, 6, 7};
constexpr std::uint8_t kVersionPage = 0;
constexpr std::size_t kReplySize = 65;
constexpr std::size_t kMaximumVersionText = 63;

// Customer-proprietary block: link mode at byte 3, the name suffix (UTF-16, low byte first)
// with its length in bytes at 16 and its characters from 17, a change counter at 31.
constexpr std::size_t kCustomerBlockSize = 32;
constexpr std::size_t kLinkModeByte = 3;
constexpr std::size_t kSuffixLengthByte = 16;
constexpr std::size_t kSuffixStart = 17;
constexpr std::size_t kChangeCounterByte = 31;
// Four characters of two bytes occupy bytes 17 to 24, clear of the change counter at 31. A higher
// limit must keep that distance.
constexpr std::size_t kMaximumSuffixCharacters = 4;

// The text up to the buffer's first zero byte; a buffer without one is taken whole.
std::string textOf(const std::uint8_t* buffer, std::size_t size)
{
    const auto* begin = reinterpret_cast<const char*>(buffer);
    std::size_t length = 0;
    // The bound is tested before the byte is read, so a buffer with no zero byte is never overrun.
    while (length < size && begin[length] != '\0')
        ++length;
    return std::string(begin, length);
}

// Counts UTF-16 code units, so a character outside the basic plane counts as two. A null string
// has length 0.
std::size_t lengthOf(const KytU16String& text)
{
    const char16_t* characters = text.getString();
    std::size_t length = 0;
    while (characters != nullptr && characters[length] != u'\0')
        ++length;
    return length;
}

}  // namespace

// The version is set only on success; on failure the caller's string stays as it was.
KytResult RTKDeviceController::getMainVersion(KytString& version)
{
    std::array<std::uint8_t, kSystemInfoSize> buffer{};
    const KytResult result = chipCall(__func__, "Failed to get system info", ResultCode::kNoVersion, kReadGap,
                                      [&](Platform::ChipLibrary& chip) {
                                          return chip.AT_Get_System_Info(buffer.data(), kSystemInfoSize);
                                      });
    if (result == ResultCode::kSuccess)
        version.setString(textOf(buffer.data(), buffer.size()).c_str());
    return result;
}

KytResult RTKDeviceController::getSubVersion(KytString& version)
{
    constexpr std::uint8_t kMcuBus = 3;
    constexpr std::uint8_t kMcuAddress = 0x35;
    // Covers the whole loop, so the four numbers come from the same selected port.
    const ChipLock lock = lockChip();
    if (const KytResult selected = selectPort(); selected != ResultCode::kSuccess)
        return selected;
    std::string text;
    for (std::uint8_t reg : kSubVersionRegisters) {
        // An unread register counts as 0: the microcontroller may be busy.
        std::uint8_t value = 0;
        m_session->library()->AT_System_Get_ExternalMCU_cmd(kMcuBus, kMcuAddress, 1, &reg, 1, &value);
        // The library is called directly here rather than through pacedCall, so the gap between
        // commands has to be kept by hand.
        paceCommand(kReadGap);
        // The text is empty only for the first register, since each number adds at least one
        // digit; that is why a leading 0 still gets its dot after it.
        text += (text.empty() ? "" : ".") + std::to_string(value);
    }
    version.setString(text.c_str());
    return ResultCode::kSuccess;
}

KytResult RTKDeviceController::getThirdVersion(KytString& version, std::int32_t firstByte, std::int32_t byteCount)
{
    return hidCall(__func__, [&](Platform::HidDevice& hid) {
        std::array<std::uint8_t, kReplySize> reply{};
        if (const KytResult read = readPage("getThirdVersion", hid, kVersionPage, reply.data());
            read != ResultCode::kSuccess)
            return read;
        std::string text;
        for (std::int32_t i = 0; i < byteCount; ++i) {
            // Only bytes of the reply: a first byte and count from the model row may reach past it.
            const std::int64_t position = static_cast<std::int64_t>(firstByte) + i;
            // The sum is formed in 64 bits, so it cannot overflow. With firstByte 62 and byteCount
            // 4, positions 62 to 64 are used and 65 ends the loop.
            if (position < 0 || position >= static_cast<std::int64_t>(kReplySize))
                break;
            const std::string part = (i == 0 ? "" : ".") + std::to_string(reply[static_cast<std::size_t>(position)]);
            // Tested with the dot included. A number that does not fit is left out whole, so the
            // text never ends in a cut-off number.
            if (text.size() + part.size() > kMaximumVersionText)
                break;
            text += part;
        }
        version.setString(text.c_str());
        return ResultCode::kSuccess;
    });
}

// AT_Get_Customer_Ver is given no size, so kCustomerVersionSize must cover whatever the library
// writes.
KytResult RTKDeviceController::getAPVersion(KytString& version)
{
    std::array<std::uint8_t, kCustomerVersionSize> buffer{};
    const KytResult result =
        chipCall(__func__, "Failed to get customer version", ResultCode::kNoVersion, kReadGap,
                 [&](Platform::ChipLibrary& chip) { return chip.AT_Get_Customer_Ver(buffer.data()); });
    if (result == ResultCode::kSuccess)
        version.setString(textOf(buffer.data(), buffer.size()).c_str());
    return result;
}

KytResult RTKDeviceController::getDebugState(bool& enabled)
{
    std::int32_t on = 0;
    const KytResult result = chipCall(__func__, "Failed to get debug state", ResultCode::kFailed, kReadGap,
                                      [&](Platform::ChipLibrary& chip) { return chip.AT_USB_Get_CDC_OnOff(&on); });
    // Only 1 counts as on; any other value reads as off.
    if (result == ResultCode::kSuccess)
        enabled = on == 1;
    return result;
}

KytResult RTKDeviceController::setDebugState(const bool& enabled)
{
    return chipCall(__func__, "Failed to set debug state", ResultCode::kFailed, kWriteGap,
                    [&](Platform::ChipLibrary& chip) { return chip.AT_USB_CDC_OnOff(enabled ? 1 : 0); });
}

// The setting is stored as a USB description index: 1 is enabled. Any other index reads as
// disabled, and set4K144 writes only 1 or 0.
KytResult RTKDeviceController::get4K144(bool& enabled)
{
    std::int32_t index = 0;
    const KytResult result =
        chipCall(__func__, "Failed to get USB description index", ResultCode::kFailed, kReadGap,
                 [&](Platform::ChipLibrary& chip) { return chip.AT_Get_USB_decription_Index(&index); });
    if (result == ResultCode::kSuccess)
        enabled = index == 1;
    return result;
}

KytResult RTKDeviceController::set4K144(const bool& enabled)
{
    return chipCall(__func__, "Failed to set USB description index", ResultCode::kFailed, kWriteGap,
                    [&](Platform::ChipLibrary& chip) { return chip.AT_Set_USB_decription_Index(enabled ? 1 : 0); });
}

KytResult RTKDeviceController::getForceSpeed(Device::Controller::KytUSBForceSpeed& speed)
{
    std::int32_t value = 0;
    const KytResult result = chipCall(__func__, "Failed to get force speed", ResultCode::kFailed, kReadGap,
                                      [&](Platform::ChipLibrary& chip) { return chip.AT_USB_Get_Force_Speed(&value); });
    // A value outside 0 to 3 leaves the caller's speed as it was while the result is still
    // success, so the caller should initialise speed.
    if (result == ResultCode::kSuccess && value >= 0 && value <= 3)
        speed = static_cast<Device::Controller::KytUSBForceSpeed>(value);
    return result;
}

KytResult RTKDeviceController::setForceSpeed(const Device::Controller::KytUSBForceSpeed& speed)
{
    // Anything outside 1 to 3 is sent as 0: 2 stays 2, while 7 or -1 becomes 0.
    const std::int32_t value = speed >= 1 && speed <= 3 ? static_cast<std::int32_t>(speed) : 0;
    return chipCall(__func__, "Failed to set force speed", ResultCode::kFailed, kWriteGap,
                    [&](Platform::ChipLibrary& chip) { return chip.AT_USB_Set_Force_Speed(value); });
}

// Null and empty file names are refused before the port is touched. The kind and index go to the
// library unchanged.
KytResult RTKDeviceController::burnUsbDescription(const KytString& file, const Device::Controller::KytUSBDescription& kind,
                                                  int index)
{
    const ChipLock lock = lockChip();
    const char* text = file.getString();
    if (text == nullptr || *text == '\0')
        return ResultCode::kBadArgument;
    if (const KytResult selected = selectPort(); selected != ResultCode::kSuccess)
        return selected;
    return pacedCall(__func__, "Failed to burn USB description", ResultCode::kFailed, kWriteGap,
                     [&](Platform::ChipLibrary& chip) { return chip.burnUSBDesription(text, kind, index); });
}

// The block must have room for kCustomerBlockSize bytes, and the caller must hold the chip lock
// with the port selected. No gap is kept here; pacing is left to the caller.
KytResult RTKDeviceController::readCustomerBlock(const char* function, std::uint8_t* block)
{
    if (m_session->library()->AT_Flash_Get_CustomerProprietary(block) != 0) {
        warn(function, "Failed to get customer proprietary");
        return ResultCode::kTransferFailed;
    }
    return ResultCode::kSuccess;
}

// Writes the complete block, so it must start from one that readCustomerBlock filled; otherwise
// the fields the caller did not set would be overwritten.
KytResult RTKDeviceController::writeCustomerBlock(const char* function, const std::uint8_t* block)
{
    if (m_session->library()->AT_Flash_Set_CustomerProprietary(block) != 0) {
        warn(function, "Failed to set customer proprietary");
        return ResultCode::kTransferFailed;
    }
    return ResultCode::kSuccess;
}

KytResult RTKDeviceController::getLinkMode(Device::Controller::KytLinkMode& mode)
{
    std::array<std::uint8_t, kCustomerBlockSize> block{};
    const ChipLock lock = lockChip();
    if (const KytResult selected = selectPort(); selected != ResultCode::kSuccess)
        return selected;
    if (const KytResult read = readCustomerBlock(__func__, block.data()); read != ResultCode::kSuccess)
        return read;
    paceCommand(kReadGap);
    // Any nonzero byte means scaler mode; setLinkMode itself writes just 0 or 1.
    mode = block[kLinkModeByte] != 0 ? Device::Controller::KYT_LINK_MODE_SCALER : Device::Controller::KYT_LINK_MODE_RELINK;
    return ResultCode::kSuccess;
}

// Changes one byte of the customer block and then reboots the device. The change counter is left
// alone, unlike in setSuffixName.
KytResult RTKDeviceController::setLinkMode(const Device::Controller::KytLinkMode& mode)
{
    std::array<std::uint8_t, kCustomerBlockSize> block{};
    const ChipLock lock = lockChip();
    if (const KytResult selected = selectPort(); selected != ResultCode::kSuccess)
        return selected;
    // Read and write happen under one lock, so another holder cannot change the block in between
    // and have its change overwritten.
    if (const KytResult read = readCustomerBlock(__func__, block.data()); read != ResultCode::kSuccess)
        return read;
    block[kLinkModeByte] = mode != 0 ? 1 : 0;
    if (const KytResult written = writeCustomerBlock(__func__, block.data()); written != ResultCode::kSuccess)
        return written;
    // Reached only after a successful write, so a failed one leaves the device running. The reboot
    // call's result is not examined, and forgetRebootedDevice must come after it because the
    // library is still needed here.
    m_session->library()->AT_Set_System_Reboot();
    forgetRebootedDevice();
    return ResultCode::kSuccess;
}

KytResult RTKDeviceController::getSuffixName(KytU16String& name)
{
    std::array<std::uint8_t, kCustomerBlockSize> block{};
    const ChipLock lock = lockChip();
    if (const KytResult selected = selectPort(); selected != ResultCode::kSuccess)
        return selected;
    if (const KytResult read = readCustomerBlock(__func__, block.data()); read != ResultCode::kSuccess)
        return read;
    paceCommand(kReadGap);
    // The setter writes at most 4 characters; a larger stored length is not trusted.
    const std::size_t count = std::min<std::size_t>(block[kSuffixLengthByte] / 2, kMaximumSuffixCharacters);
    // The length byte counts bytes, so 6 gives three characters and an odd 7 also gives three. A
    // length of 0 sets an empty name and succeeds.
    std::u16string text;
    for (std::size_t i = 0; i < count; ++i)
        text += static_cast<char16_t>(block[kSuffixStart + 2 * i] | (block[kSuffixStart + 2 * i + 1] << 8));
    name.setString(text.c_str());
    return ResultCode::kSuccess;
}

// Takes one to four code units. An empty name is refused, so a suffix cannot be cleared this way.
// There is no reboot after the write.
KytResult RTKDeviceController::setSuffixName(const KytU16String& name)
{
    const std::size_t count = lengthOf(name);
    if (count == 0 || count > kMaximumSuffixCharacters)
        return ResultCode::kBadArgument;
    std::array<std::uint8_t, kCustomerBlockSize> block{};
    const ChipLock lock = lockChip();
    if (const KytResult selected = selectPort(); selected != ResultCode::kSuccess)
        return selected;
    if (const KytResult read = readCustomerBlock(__func__, block.data()); read != ResultCode::kSuccess)
        return read;
    paceCommand(kReadGap);
    block[kSuffixLengthByte] = static_cast<std::uint8_t>(2 * count);
    // Writes only the new characters. Putting two over an old suffix of four fills bytes 17 to 20
    // and leaves 21 to 24 as they were; the length of 4 keeps getSuffixName from reading them.
    for (std::size_t i = 0; i < count; ++i) {
        const char16_t character = name.getString()[i];
        block[kSuffixStart + 2 * i] = static_cast<std::uint8_t>(character & 0xFF);
        block[kSuffixStart + 2 * i + 1] = static_cast<std::uint8_t>(character >> 8);
    }
    // The cast makes the counter wrap from 255 to 0.
    block[kChangeCounterByte] = static_cast<std::uint8_t>(block[kChangeCounterByte] + 1);
    if (const KytResult written = writeCustomerBlock(__func__, block.data()); written != ResultCode::kSuccess)
        return written;
    paceCommand(kWriteGap);
    return ResultCode::kSuccess;
}

}  // namespace KYTSDK
