#include "platform/sim/SimXuChannel.h"

#include "sim/protocols/UvcExtensionUnitProtocol.h"

#include <algorithm>
#include <limits>

namespace KYTSDK::Platform {

namespace {

using Sim::UvcExtensionUnitProtocol;

// bmRequestType of a class request to an interface: device to host, host to device.
constexpr std::uint8_t kClassInterfaceIn = 0xA1;
constexpr std::uint8_t kClassInterfaceOut = 0x21;
// UVC bRequest codes.
constexpr std::uint8_t kSetCur = 0x01;
constexpr std::uint8_t kGetCur = 0x81;
constexpr std::uint8_t kGetLen = 0x85;
// GET_LEN answers the block length in two bytes.
constexpr std::size_t kLengthSize = 2;
// The bench presents its video function first, so the VideoControl interface is number 0.
constexpr std::uint8_t kVideoControlInterface = 0;

constexpr std::size_t kSetupSize = 8;

// The USB setup packet, then the data stage of a write: wValue carries the selector in its high
// byte, wIndex the unit in its high byte and the interface in its low byte; all little-endian.
Sim::Bytes controlRequest(std::uint8_t requestType, std::uint8_t code, std::uint8_t unit, std::uint8_t selector,
                          std::uint16_t length, const std::uint8_t* data)
{
    Sim::Bytes packet(kSetupSize + (data != nullptr ? length : 0));
    packet[0] = requestType;
    packet[1] = code;
    packet[3] = selector;
    packet[4] = kVideoControlInterface;
    packet[5] = unit;
    packet[6] = static_cast<std::uint8_t>(length & 0xFF);
    packet[7] = static_cast<std::uint8_t>(length >> 8);
    if (data != nullptr)
        std::copy(data, data + length, packet.begin() + kSetupSize);
    return packet;
}

constexpr bool fitsByte(std::uint32_t value)
{
    return value <= std::numeric_limits<std::uint8_t>::max();
}

}  // namespace

SimXuChannel::SimXuChannel(UvcControlPipe pipe, std::vector<std::uint32_t> unitIds)
    : m_pipe(std::move(pipe))
    , m_unitIds(std::move(unitIds))
{
}

std::vector<std::uint32_t> SimXuChannel::unitIds() const
{
    return m_unitIds;
}

std::uint32_t SimXuChannel::queryLength(std::uint32_t unitId, std::uint32_t selector)
{
    const auto reply =
        send(UvcExtensionUnitProtocol::kLength, kClassInterfaceIn, kGetLen, unitId, selector, kLengthSize);
    if (!reply || reply->size() != kLengthSize)
        return 0;
    return static_cast<std::uint32_t>((*reply)[0] | (*reply)[1] << 8);
}

bool SimXuChannel::getCurrent(std::uint32_t unitId, std::uint32_t selector, std::uint8_t* data, std::size_t length)
{
    const auto reply = send(UvcExtensionUnitProtocol::kGet, kClassInterfaceIn, kGetCur, unitId, selector, length);
    if (!reply || reply->size() != length)
        return false;
    std::copy(reply->begin(), reply->end(), data);
    return true;
}

bool SimXuChannel::setCurrent(std::uint32_t unitId, std::uint32_t selector, const std::uint8_t* data,
                              std::size_t length)
{
    return send(UvcExtensionUnitProtocol::kSet, kClassInterfaceOut, kSetCur, unitId, selector, length, data)
        .has_value();
}

std::optional<Sim::Bytes> SimXuChannel::send(const char* callKind, std::uint8_t requestType, std::uint8_t code,
                                             std::uint32_t unitId, std::uint32_t selector, std::size_t length,
                                             const std::uint8_t* data) const
{
    // Unit ids and selectors are single bytes in UVC, and wLength is 16 bits.
    if (!fitsByte(unitId) || !fitsByte(selector) || length > std::numeric_limits<std::uint16_t>::max())
        return std::nullopt;
    return m_pipe.transfer(callKind, controlRequest(requestType, code, static_cast<std::uint8_t>(unitId),
                                                    static_cast<std::uint8_t>(selector),
                                                    static_cast<std::uint16_t>(length), data));
}

}  // namespace KYTSDK::Platform
