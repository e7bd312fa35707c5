/*
 * Turns chip library calls into bench requests and copies the replies into the caller's buffers.
 * setDevice picks a device, openPort marks it usable, and the per-function methods then pass their
 * own name and packed arguments through call and callOpenPort to Bench::call. A successful
 * setDevice closes the port, so openPort has to follow it. The selection and the port flag are
 * shared state under one mutex, which is not held during bench calls. rtk_isOpen alone answers
 * from that state without making a call.
 */
#include "platform/sim/SimChipLibrary.h"

#include "shared/DevicePath.h"
#include "sim/Bench.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <thread>

namespace KYTSDK::Platform {

namespace {

constexpr int kFailed = -1;
// These sizes cap how many reply bytes are copied out. The methods using them take no length, so
// the caller's buffer must hold the full size, for example 40 bytes for a timing block.
constexpr std::size_t kTimingBlockSize = 40;
constexpr std::size_t kMetadataBlockSize = 32;
constexpr std::size_t kCustomerBlockSize = 32;
constexpr std::size_t kCustomerVersionSize = 128;
constexpr std::size_t kCommandReplySize = 512;

const std::string kPrefix = "chip.";

// Copies raw memory, so a number is added in the machine's own byte order. data must point at
// length readable bytes; withData does the null check for its callers.
void append(Sim::Bytes& bytes, const void* data, std::size_t length)
{
    const auto* begin = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), begin, begin + length);
}

// Packs the values back to back in argument order without padding: an 8-bit 1 and a 16-bit 256
// give 01 00 01. The argument types set the layout, so changing a parameter's type changes the
// request.
template <typename... Values>
Sim::Bytes littleEndian(Values... values)
{
    // The bench and the SDK both run on little-endian machines; the bytes are the values' own.
    Sim::Bytes bytes((0 + ... + sizeof values));
    // The comma fold runs left to right, so offset has moved past one value before the next is
    // copied.
    std::size_t offset = 0;
    ((std::memcpy(bytes.data() + offset, &values, sizeof values), offset += sizeof values), ...);
    return bytes;
}

// Null data adds nothing, whatever length says; the bytes passed in still go out.
Sim::Bytes withData(Sim::Bytes bytes, const void* data, std::size_t length)
{
    if (data != nullptr)
        append(bytes, data, length);
    return bytes;
}

std::string lowerCase(std::string text)
{
    // tolower is undefined for negative values, so each character is taken as unsigned char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char character) { return static_cast<char>(std::tolower(character)); });
    return text;
}

// Field `index` (0-based, split at "#") of "\\?\usb#vid_VVVV&pid_PPPP&mi_II#INSTANCE#{GUID}\global".
std::string pathField(const std::string& path, int index)
{
    // For "a#b#c" and index 1 the loop leaves begin at 2, and the result is "b".
    std::size_t begin = 0;
    for (int field = 0; field < index; ++field) {
        begin = path.find('#', begin);
        if (begin == std::string::npos)
            return {};
        ++begin;
    }
    // For the last field find returns npos, and the huge count this gives makes substr run to the
    // end of the text.
    return path.substr(begin, path.find('#', begin) - begin);
}

char hexDigit(unsigned value)
{
    return "0123456789abcdef"[value & 0xF];
}

// Pads to four digits, as device paths write their ids: 0x5AF gives "05af". Bits above the low 16
// are dropped.
std::string hex4(std::uint32_t value)
{
    return {hexDigit(value >> 12), hexDigit(value >> 8), hexDigit(value >> 4), hexDigit(value)};
}

bool answersPath(const Sim::BenchDevice& device, const std::string& path, std::uint32_t vendorId,
                 std::uint32_t productId)
{
    const auto& productIds = device.usbProductIds();
    if (device.model().vendorId != vendorId
        || std::find(productIds.begin(), productIds.end(), productId) == productIds.end())
        return false;
    const std::string lowerPath = lowerCase(path);
    const std::string ids = "vid_" + hex4(vendorId) + "&pid_" + hex4(productId);
    // The ids are compared as a prefix because the field may go on with a part such as "&mi_00".
    // The instance field must match in full.
    return pathField(lowerPath, 1).rfind(ids, 0) == 0 && pathField(lowerPath, 2) == instanceTextOf(device.serial());
}

}  // namespace

SimChipLibrary::SimChipLibrary(Sim::Bench& bench)
    : m_bench(bench)
{
}

// The port is marked open only after a device was selected, and m_selected is not set back to
// null, so an open port implies a device. The returned pointer keeps that device alive after the
// lock is released.
std::shared_ptr<Sim::BenchDevice> SimChipLibrary::openDevice() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_portOpen ? m_selected : nullptr;
}

Sim::CallResult SimChipLibrary::callWithoutDevice(const std::string& function, const Sim::Bytes& request,
                                                  Sim::CallStatus status)
{
    const std::string kind = kPrefix + function;
    // A planned fault replaces the status passed in, so even initialize, which needs no device,
    // can fail.
    if (m_bench.faults().onCall("", kind))
        status = Sim::CallStatus::TransferFailed;
    m_bench.callLog().append({"", kind, request, {}, status, m_bench.clock().now(), std::this_thread::get_id()});
    return {status, {}};
}

Sim::CallResult SimChipLibrary::callOpenPort(const std::string& function, const Sim::Bytes& request)
{
    const std::shared_ptr<Sim::BenchDevice> device = openDevice();
    if (!device)
        return callWithoutDevice(function, request, Sim::CallStatus::DeviceGone);
    return m_bench.call(*device, kPrefix + function, request);
}

// Any status but Ok becomes -1 and leaves output untouched. A reply longer than length is cut: 4
// bytes with length 2 copy the first 2. Setters pass no output, so their reply is ignored.
int SimChipLibrary::call(const std::string& function, const Sim::Bytes& request, void* output, std::size_t length)
{
    const Sim::CallResult result = callOpenPort(function, request);
    if (result.status != Sim::CallStatus::Ok)
        return kFailed;
    // An empty reply copies nothing (its data may be null, which memcpy must never get).
    if (output != nullptr)
        std::copy_n(result.reply.begin(), std::min(length, result.reply.size()), static_cast<std::uint8_t*>(output));
    return 0;
}

int SimChipLibrary::initialize()
{
    return callWithoutDevice("initialize", {}, Sim::CallStatus::Ok).status == Sim::CallStatus::Ok ? 0 : kFailed;
}

int SimChipLibrary::setDevice(const char* path, int reserved, std::uint32_t vendorId, std::uint32_t productId)
{
    const std::string pathText = path == nullptr ? std::string() : std::string(path);
    // The request is three 4-byte numbers followed by the path text without a terminator; a null
    // path adds no text.
    const Sim::Bytes request = withData(littleEndian(reserved, vendorId, productId), pathText.data(), pathText.size());
    std::shared_ptr<Sim::BenchDevice> found;
    // The loop doesn't stop at a match, so with several matches the last one listed is used.
    for (const auto& device : m_bench.devices()) {
        if (answersPath(*device, pathText, vendorId, productId))
            found = device;
    }
    // The failed attempt is still logged, and the earlier selection and port state stay as they
    // were.
    if (!found) {
        callWithoutDevice("setDevice", request, Sim::CallStatus::DeviceGone);
        return kFailed;
    }
    if (m_bench.call(*found, kPrefix + "setDevice", request).status != Sim::CallStatus::Ok)
        return kFailed;
    // State changes only once the bench has accepted the call. The port is marked closed even when
    // the same device is selected again.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_selected = found;
    m_portOpen = false;
    return 0;
}

int SimChipLibrary::openPort()
{
    std::shared_ptr<Sim::BenchDevice> selected;
    {
        // The pointer is copied out so that the mutex is free during the bench call.
        std::lock_guard<std::mutex> lock(m_mutex);
        selected = m_selected;
    }
    if (!selected) {
        callWithoutDevice("openPort", {}, Sim::CallStatus::DeviceGone);
        return kFailed;
    }
    if (m_bench.call(*selected, kPrefix + "openPort", {}).status != Sim::CallStatus::Ok)
        return kFailed;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_portOpen = true;
    return 0;
}

int SimChipLibrary::closePort()
{
    // The call goes out before the flag is cleared, because callOpenPort needs the open port to
    // reach the device. The flag is then cleared even if the call failed. With no open port the
    // result is -1.
    const int result = call("closePort", {});
    std::lock_guard<std::mutex> lock(m_mutex);
    m_portOpen = false;
    return result;
}

// __func__ makes the method's own name part of the call kind, here
// "chip.AT_Audio_Get_HdmiDPRX_VolumeGain". Renaming a method therefore changes what the log and
// the fault plan see.
int SimChipLibrary::AT_Audio_Get_HdmiDPRX_VolumeGain(std::int16_t* gain)
{
    return call(__func__, {}, gain, sizeof *gain);
}

// The gain goes out as 4 bytes although the getter takes back 2: -1 is sent as FF FF FF FF.
int SimChipLibrary::AT_Audio_Set_HdmiDPRX_VolumeGain(std::int32_t gain)
{
    return call(__func__, littleEndian(gain));
}

int SimChipLibrary::AT_Get_Aux_In_Volume(std::int16_t* volume)
{
    return call(__func__, {}, volume, sizeof *volume);
}

int SimChipLibrary::AT_Set_Aux_In_Volume(std::uint32_t volume)
{
    return call(__func__, littleEndian(volume));
}

int SimChipLibrary::AT_Audio_Get_ADC_VolumeGain(std::int16_t* gain)
{
    return call(__func__, {}, gain, sizeof *gain);
}

int SimChipLibrary::AT_Audio_Set_ADC_VolumeGain(std::int32_t gain)
{
    return call(__func__, littleEndian(gain));
}

int SimChipLibrary::AT_Audio_Get_HPOUTgain(std::int16_t* gain)
{
    return call(__func__, {}, gain, sizeof *gain);
}

// The value is read through the pointer before sending, so gain must not be null. The request is 2
// bytes.
int SimChipLibrary::AT_Audio_Set_HPOUTgain(const std::int16_t* gain)
{
    return call(__func__, littleEndian(*gain));
}

int SimChipLibrary::AT_Audio_Get_UacOut2_MixerSource(std::int16_t* mask)
{
    return call(__func__, {}, mask, sizeof *mask);
}

// mask must not be null, as in the other mixer setters. A mask of 0x0102 goes out as 02 01.
int SimChipLibrary::AT_Audio_Set_UacOut2_MixerSource(const std::int16_t* mask)
{
    return call(__func__, littleEndian(*mask));
}

int SimChipLibrary::AT_Audio_Get_I2SOut_MixerSource(std::int16_t* mask)
{
    return call(__func__, {}, mask, sizeof *mask);
}

int SimChipLibrary::AT_Audio_Set_I2SOut_MixerSource(const std::int16_t* mask)
{
    return call(__func__, littleEndian(*mask));
}

int SimChipLibrary::AT_Audio_Get_DACHP_MixerSource(std::int16_t* mask)
{
    return call(__func__, {}, mask, sizeof *mask);
}

int SimChipLibrary::AT_Audio_Set_DACHP_MixerSource(const std::int16_t* mask)
{
    return call(__func__, littleEndian(*mask));
}

int SimChipLibrary::AT_Audio_Get_DACHP_Mute(std::uint8_t* muted)
{
    return call(__func__, {}, muted, 1);
}

// A single byte needs no packing: the braces build a one-byte request.
int SimChipLibrary::AT_Audio_Set_DACHP_Mute(std::uint8_t muted)
{
    return call(__func__, {muted});
}

int SimChipLibrary::AT_Audio_Get_HdmiRX_AudioSamplingRate(std::uint8_t* rate)
{
    return call(__func__, {}, rate, 1);
}

int SimChipLibrary::AT_Audio_Get_HdmiRX_AudioFormat(std::uint8_t* format)
{
    return call(__func__, {}, format, 1);
}

int SimChipLibrary::AT_Audio_CSR_Get_Send_Non_Pcm_Data_On_off(std::uint8_t* on)
{
    return call(__func__, {}, on, 1);
}

int SimChipLibrary::AT_Audio_Send_Non_Pcm_Data(std::uint8_t on)
{
    return call(__func__, {on});
}

// A one-byte reply of 1 changes just the lowest byte of the result: a value that started at 0
// becomes 1, one that started at 256 becomes 257.
int SimChipLibrary::AT_HdmiRX_Get_Cable_Connect(std::int32_t* connected)
{
    return call(__func__, {}, connected, sizeof *connected);
}

int SimChipLibrary::AT_HdmiRX_Get_VideoStable(std::int32_t* stable)
{
    return call(__func__, {}, stable, sizeof *stable);
}

int SimChipLibrary::AT_HdmiRX_GetRawTimingInfo(std::uint8_t* block)
{
    return call(__func__, {}, block, kTimingBlockSize);
}

// Two 32-bit arguments make an 8-byte request: group 1 and pin 2 go out as 01 00 00 00 02 00 00
// 00.
int SimChipLibrary::AT_GPIO_Get_Param(std::int32_t group, std::int32_t pin, std::uint8_t* value)
{
    return call(__func__, littleEndian(group, pin), value, 1);
}

int SimChipLibrary::AT_Hdmi_Get_HDCP_Mode(std::uint8_t* on)
{
    return call(__func__, {}, on, 1);
}

int SimChipLibrary::AT_SetHDMI_HDCP_OnOff(std::uint8_t on)
{
    return call(__func__, {on});
}

int SimChipLibrary::AT_HDR2SDR_Status(std::int32_t* on)
{
    return call(__func__, {}, on, sizeof *on);
}

// The switch is sent as one byte, while AT_HDR2SDR_Status takes the state back as a 4-byte number.
int SimChipLibrary::AT_HDR2SDR_OnOff(std::uint8_t on)
{
    return call(__func__, {on});
}

int SimChipLibrary::AT_System_Get_HDRmetadata_cmd(std::uint8_t* block)
{
    return call(__func__, {}, block, kMetadataBlockSize);
}

int SimChipLibrary::AT_Get_VRR_follow_mode(std::uint8_t* on)
{
    return call(__func__, {}, on, 1);
}

int SimChipLibrary::AT_Set_VRR_follow_mode(std::uint8_t on)
{
    return call(__func__, {on});
}

int SimChipLibrary::AT_EDID_Flash_Get_Default_table(std::uint8_t* index)
{
    return call(__func__, {}, index, 1);
}

int SimChipLibrary::AT_EDID_Flash_Set_Default_table(std::uint8_t index)
{
    return call(__func__, {index});
}

// The request is 3 bytes, the index and the 16-bit length. The same length caps the copy, so
// buffer needs room for that many bytes.
int SimChipLibrary::AT_EDID_Flash_Get_table(std::uint8_t index, std::uint8_t* buffer, std::uint16_t length)
{
    return call(__func__, littleEndian(index, length), buffer, length);
}

// The table follows the 3-byte head, so a 256-byte table makes a 259-byte request.
int SimChipLibrary::AT_EDID_Flash_Set_table(std::uint8_t index, const std::uint8_t* buffer, std::uint16_t length)
{
    return call(__func__, withData(littleEndian(index, length), buffer, length));
}

int SimChipLibrary::AT_EDID_Get_EDID_mode(std::uint8_t* mode)
{
    return call(__func__, {}, mode, 1);
}

int SimChipLibrary::AT_EDID_Set_EDID_mode(std::uint8_t mode)
{
    return call(__func__, {mode});
}

int SimChipLibrary::AT_Get_System_Info(std::uint8_t* buffer, std::int32_t length)
{
    // A negative length is sent as it is but counts as 0 for the copy; cast directly to size_t it
    // would become a huge limit.
    return call(__func__, littleEndian(length), buffer, static_cast<std::size_t>(std::max(length, 0)));
}

int SimChipLibrary::AT_Get_Customer_Ver(std::uint8_t* buffer)
{
    return call(__func__, {}, buffer, kCustomerVersionSize);
}

int SimChipLibrary::AT_Set_System_Reboot()
{
    return call(__func__, {});
}

int SimChipLibrary::AT_Flash_Get_CustomerProprietary(std::uint8_t* block)
{
    return call(__func__, {}, block, kCustomerBlockSize);
}

int SimChipLibrary::AT_Flash_Set_CustomerProprietary(const std::uint8_t* block)
{
    // A block that isn't null must have 32 readable bytes, as the size is fixed here.
    return call(__func__, withData({}, block, kCustomerBlockSize));
}

int SimChipLibrary::AT_System_Get_ExternalMCU_cmd(std::uint8_t bus, std::uint8_t address, std::int32_t writeLength,
                                                  const std::uint8_t* write, std::int32_t readLength,
                                                  std::uint8_t* result)
{
    const Sim::Bytes head = withData(littleEndian(bus, address, writeLength), write,
                                     static_cast<std::size_t>(std::max(writeLength, 0)));
    // The read length comes after the written bytes, so its position depends on them: with 2 bytes
    // to write, the request is 1 + 1 + 4 + 2 + 4 = 12 bytes.
    Sim::Bytes request = head;
    append(request, &readLength, sizeof readLength);
    return call(__func__, request, result, static_cast<std::size_t>(std::max(readLength, 0)));
}

int SimChipLibrary::AT_System_Send_ExternalMCU_cmd(std::uint8_t bus, std::uint8_t address, std::int32_t length,
                                                   const std::uint8_t* data)
{
    // The same head as in the read variant, but with no read length at the end and the reply
    // dropped.
    return call(__func__, withData(littleEndian(bus, address, length), data,
                                   static_cast<std::size_t>(std::max(length, 0))));
}

int SimChipLibrary::AT_USB_Get_CDC_OnOff(std::int32_t* on)
{
    return call(__func__, {}, on, sizeof *on);
}

int SimChipLibrary::AT_USB_CDC_OnOff(std::uint8_t on)
{
    return call(__func__, {on});
}

int SimChipLibrary::AT_Get_USB_decription_Index(std::int32_t* index)
{
    return call(__func__, {}, index, sizeof *index);
}

int SimChipLibrary::AT_Set_USB_decription_Index(std::uint8_t index)
{
    return call(__func__, {index});
}

int SimChipLibrary::AT_USB_Get_Force_Speed(std::int32_t* speed)
{
    return call(__func__, {}, speed, sizeof *speed);
}

int SimChipLibrary::AT_USB_Set_Force_Speed(std::int32_t speed)
{
    return call(__func__, littleEndian(speed));
}

// The text follows two 4-byte numbers without its terminator, so "AB" makes a 10-byte request.
// Null and empty text both send just the 8 bytes.
int SimChipLibrary::burnUSBDesription(const char* text, std::int32_t kind, std::int32_t value)
{
    const std::size_t length = text == nullptr ? 0 : std::strlen(text);
    return call(__func__, withData(littleEndian(kind, value), text, length));
}

// 0 means open and 1 means not open, the reverse of a boolean.
int SimChipLibrary::rtk_isOpen()
{
    return openDevice() ? 0 : 1;
}

// The input length is not a field of the request and shows only in its total size. A reply buffer
// that isn't null needs room for 512 bytes, since the caller passes no size for it.
int SimChipLibrary::rtk_sendATCommand(std::int32_t command, const std::uint8_t* input, std::uint8_t* reply,
                                      std::int32_t inputLength, std::int32_t mode)
{
    const Sim::Bytes request = withData(littleEndian(command, mode), input,
                                        static_cast<std::size_t>(std::max(inputLength, 0)));
    return call(__func__, request, reply, kCommandReplySize);
}

}  // namespace KYTSDK::Platform
