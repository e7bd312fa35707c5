#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace KYTSDK {

// One prefixed request of the card driver: a zero-filled buffer whose first 24 bytes are
// the room of the kernel-streaming property header and whose rest is the payload. The whole
// buffer goes as the property value and its payload, in the same memory, as the instance data.
class CardPropertyRequest {
public:
    static constexpr std::size_t kHeaderRoom = 24;

    // totalSize includes the header room.
    explicit CardPropertyRequest(std::size_t totalSize);

    std::uint8_t* buffer() { return m_bytes.data(); }
    std::size_t size() const { return m_bytes.size(); }
    std::uint8_t* payload() { return m_bytes.data() + kHeaderRoom; }
    const std::uint8_t* payload() const { return m_bytes.data() + kHeaderRoom; }
    std::size_t payloadSize() const { return m_bytes.size() - kHeaderRoom; }

    std::uint8_t payloadByte(std::size_t offset) const;
    void setPayloadByte(std::size_t offset, std::uint8_t value);
    // Little-endian 16- and 32-bit payload fields.
    std::uint16_t payloadValue16(std::size_t offset) const;
    std::uint32_t payloadValue32(std::size_t offset) const;
    void setPayloadValue32(std::size_t offset, std::uint32_t value);

private:
    std::vector<std::uint8_t> m_bytes;
};

}  // namespace KYTSDK
