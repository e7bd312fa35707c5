/*
 * Passes one card's property calls to the bench as encoded CardPropertyCall requests. The three
 * methods share one request shape and differ in call kind and in what they take from the reply.
 * Failure is reported as false, with the output arguments left unchanged.
 */
#include "platform/sim/SimCardProperties.h"

#include "sim/Bench.h"
#include "sim/protocols/CardPropertyCall.h"

#include <algorithm>

namespace KYTSDK::Platform {

namespace {

constexpr const char* kSupportCall = "ks.property.support";
constexpr const char* kGetCall = "ks.property.get";
constexpr const char* kSetCall = "ks.property.set";

// A null pointer gives an empty field whatever size says, so callers may leave out the instance.
Sim::Bytes bytesOf(const std::uint8_t* data, std::size_t size)
{
    return data == nullptr ? Sim::Bytes() : Sim::Bytes(data, data + size);
}

}  // namespace

SimCardProperties::SimCardProperties(std::shared_ptr<Sim::Bench> bench,
                                     std::shared_ptr<Sim::BenchDevice> card)
    : m_bench(std::move(bench))
    , m_card(std::move(card))
{
}

bool SimCardProperties::querySupported(const Guid& set, std::uint32_t id, std::uint32_t& support)
{
    const Sim::CallResult result = m_bench->call(*m_card, kSupportCall, Sim::CardPropertyCall{set, id, {}, {}}.encode());
    // A reply that isn't exactly 4 bytes counts as a failure, since it can't be read as one 32-bit
    // mask.
    if (result.status != Sim::CallStatus::Ok || result.reply.size() != 4)
        return false;
    support = 0;
    // The lowest byte comes first: 01 02 00 00 gives 0x00000201.
    for (std::size_t index = 0; index < 4; ++index)
        support |= static_cast<std::uint32_t>(result.reply[index]) << (8 * index);
    return true;
}

bool SimCardProperties::get(const Guid& set, std::uint32_t id, const std::uint8_t* instance,
                            std::size_t instanceSize, std::uint8_t* value, std::size_t valueSize,
                            std::size_t& returned)
{
    // The buffer's incoming content travels with the request, so the caller must fill value before
    // a get.
    const Sim::CardPropertyCall call{set, id, bytesOf(instance, instanceSize), bytesOf(value, valueSize)};
    const Sim::CallResult result = m_bench->call(*m_card, kGetCall, call.encode());
    if (result.status != Sim::CallStatus::Ok)
        return false;
    // The reply is cut to the caller's buffer: 6 bytes into a 4-byte buffer copy 4 and set
    // returned to 4.
    returned = std::min(result.reply.size(), valueSize);
    std::copy_n(result.reply.begin(), returned, value);
    return true;
}

bool SimCardProperties::set(const Guid& set, std::uint32_t id, const std::uint8_t* instance,
                            std::size_t instanceSize, const std::uint8_t* value, std::size_t valueSize)
{
    const Sim::CardPropertyCall call{set, id, bytesOf(instance, instanceSize), bytesOf(value, valueSize)};
    return m_bench->call(*m_card, kSetCall, call.encode()).status == Sim::CallStatus::Ok;
}

}  // namespace KYTSDK::Platform
