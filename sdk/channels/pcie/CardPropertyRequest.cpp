/*
 * Keeps one request in a single byte vector and reaches its payload by offsets counted from the
 * end of the header room. Multi-byte values are composed from single bytes, so the result does not
 * depend on the host's byte order.
 */
#include "channels/pcie/CardPropertyRequest.h"

namespace KYTSDK {

CardPropertyRequest::CardPropertyRequest(std::size_t totalSize)
    : m_bytes(totalSize, 0)
{
}

std::uint8_t CardPropertyRequest::payloadByte(std::size_t offset) const
{
    return m_bytes.at(kHeaderRoom + offset);
}

void CardPropertyRequest::setPayloadByte(std::size_t offset, std::uint8_t value)
{
    m_bytes.at(kHeaderRoom + offset) = value;
}

std::uint16_t CardPropertyRequest::payloadValue16(std::size_t offset) const
{
    return static_cast<std::uint16_t>(payloadByte(offset) | payloadByte(offset + 1) << 8);
}

std::uint32_t CardPropertyRequest::payloadValue32(std::size_t offset) const
{
    // Payload bytes 10 27 00 00 give 0x2710, which is 10000.
    return static_cast<std::uint32_t>(payloadValue16(offset)) | static_cast<std::uint32_t>(payloadValue16(offset + 2)) << 16;
}

void CardPropertyRequest::setPayloadValue32(std::size_t offset, std::uint32_t value)
{
    for (std::size_t index = 0; index < 4; ++index)
        setPayloadByte(offset + index, static_cast<std::uint8_t>(value >> (8 * index)));
}

}  // namespace KYTSDK
