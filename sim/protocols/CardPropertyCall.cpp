/*
 * Turns a property call into a flat byte string and back. encode appends the GUID fields, the id
 * and the two sized blocks; decode reads them in the same order through a WireReader, so the two
 * must change together. The reader remembers a failed read instead of stopping, and decode asks
 * once at the end whether the bytes fitted exactly.
 */
#include "sim/protocols/CardPropertyCall.h"

#include <cstddef>

namespace Sim {

namespace {

void appendLittleEndian(Bytes& wire, std::uint32_t value, int byteCount)
{
    for (int index = 0; index < byteCount; ++index)
        wire.push_back(static_cast<std::uint8_t>(value >> (8 * index)));
}

void appendBlock(Bytes& wire, const Bytes& block)
{
    appendLittleEndian(wire, static_cast<std::uint32_t>(block.size()), 4);
    wire.insert(wire.end(), block.begin(), block.end());
}

// Reads the wire front to back; any read past the end marks the whole call as broken.
class WireReader {
public:
    explicit WireReader(const Bytes& wire)
        : m_wire(wire)
    {
    }

    std::uint32_t littleEndian(int byteCount)
    {
        std::uint32_t value = 0;
        for (int index = 0; index < byteCount; ++index)
            value |= static_cast<std::uint32_t>(byte()) << (8 * index);
        return value;
    }

    Bytes block()
    {
        const std::size_t size = littleEndian(4);
        // Comparing with the bytes left, rather than adding size to the position, cannot overflow,
        // because the position never passes the end. A claimed size of 10 with 6 bytes left fails
        // here before anything is copied.
        if (!m_ok || size > m_wire.size() - m_position) {
            m_ok = false;
            return {};
        }
        Bytes bytes(m_wire.begin() + static_cast<std::ptrdiff_t>(m_position),
                    m_wire.begin() + static_cast<std::ptrdiff_t>(m_position + size));
        m_position += size;
        return bytes;
    }

    bool finishedCleanly() const { return m_ok && m_position == m_wire.size(); }

private:
    std::uint8_t byte()
    {
        // A read past the end yields 0 and clears m_ok for good, so decode can carry on without
        // checking after each field.
        if (m_position >= m_wire.size()) {
            m_ok = false;
            return 0;
        }
        return m_wire[m_position++];
    }

    const Bytes& m_wire;
    std::size_t m_position = 0;
    bool m_ok = true;
};

}  // namespace

Bytes CardPropertyCall::encode() const
{
    Bytes wire;
    appendLittleEndian(wire, set.data1, 4);
    appendLittleEndian(wire, set.data2, 2);
    appendLittleEndian(wire, set.data3, 2);
    wire.insert(wire.end(), set.data4.begin(), set.data4.end());
    appendLittleEndian(wire, id, 4);
    appendBlock(wire, instance);
    appendBlock(wire, value);
    return wire;
}

std::optional<CardPropertyCall> CardPropertyCall::decode(const Bytes& wire)
{
    WireReader reader(wire);
    CardPropertyCall call;
    call.set.data1 = reader.littleEndian(4);
    call.set.data2 = static_cast<std::uint16_t>(reader.littleEndian(2));
    call.set.data3 = static_cast<std::uint16_t>(reader.littleEndian(2));
    for (std::uint8_t& byte : call.set.data4)
        byte = static_cast<std::uint8_t>(reader.littleEndian(1));
    call.id = reader.littleEndian(4);
    call.instance = reader.block();
    call.value = reader.block();
    // Leftover bytes are rejected as well as missing ones.
    if (!reader.finishedCleanly())
        return std::nullopt;
    return call;
}

}  // namespace Sim
