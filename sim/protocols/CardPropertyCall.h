#pragma once

#include "sim/Bytes.h"

#include "shared/Guid.h"

#include <cstdint>
#include <optional>

namespace Sim {

// One kernel-streaming property call as it reaches a simulated card ("ks.property.support",
// "ks.property.get", "ks.property.set"). On the wire: the set GUID in its in-memory order
// (data1, data2, data3 little-endian, then data4), the id, then the instance data and the
// value buffer, each as a little-endian 32-bit size followed by the bytes. A Get carries
// the value buffer as the caller handed it in; a support query carries neither buffer.
struct CardPropertyCall {
    KYTSDK::Guid set;
    std::uint32_t id = 0;
    Bytes instance;
    Bytes value;

    Bytes encode() const;
    // Nothing when the bytes are not one whole call.
    static std::optional<CardPropertyCall> decode(const Bytes& wire);
};

}  // namespace Sim
