/*
 * Carries camera-control calls to a simulated device as byte messages. A request starts with the
 * control's number, and numbers travel as four bytes, lowest first. Both reads go through
 * numbersOf(), which checks the reply's size before decoding it, while set() sends its two numbers
 * and looks only at whether a reply came.
 */
#include "platform/sim/SimCameraSession.h"

#include "sim/protocols/CameraControlProtocol.h"

namespace KYTSDK::Platform {

namespace {

using Sim::CameraControlProtocol;

constexpr std::size_t kNumberSize = 4;
constexpr std::size_t kRangeNumbers = 5;
constexpr std::size_t kCurrentNumbers = 2;

// A request names its control by the control's number, one byte.
Sim::Bytes requestFor(CameraProperty property)
{
    return {static_cast<std::uint8_t>(property)};
}

// Shifting the unsigned form gives the two's complement bytes: 300 becomes 2C 01 00 00, and -1
// becomes FF FF FF FF.
void appendNumber(Sim::Bytes& bytes, std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    for (std::size_t index = 0; index < kNumberSize; ++index)
        bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * index)));
}

// index counts numbers, not bytes: index 1 reads bytes 4 to 7. The caller must have checked that
// they exist.
std::int32_t numberAt(const Sim::Bytes& bytes, std::size_t index)
{
    std::uint32_t bits = 0;
    for (std::size_t byte = 0; byte < kNumberSize; ++byte)
        bits |= static_cast<std::uint32_t>(bytes[index * kNumberSize + byte]) << (8 * byte);
    return static_cast<std::int32_t>(bits);
}

}  // namespace

SimCameraSession::SimCameraSession(UvcControlPipe pipe)
    : m_pipe(std::move(pipe))
{
}

bool SimCameraSession::getRange(CameraProperty property, CameraPropertyRange& range)
{
    const auto numbers = numbersOf(CameraControlProtocol::kRange, property, kRangeNumbers);
    if (!numbers)
        return false;
    // Filled by position, so the reply's order must match the field order of CameraPropertyRange.
    range = {(*numbers)[0], (*numbers)[1], (*numbers)[2], (*numbers)[3], (*numbers)[4]};
    return true;
}

bool SimCameraSession::get(CameraProperty property, std::int32_t& value, std::int32_t& flags)
{
    const auto numbers = numbersOf(CameraControlProtocol::kGet, property, kCurrentNumbers);
    // On failure value and flags keep what the caller had in them.
    if (!numbers)
        return false;
    value = (*numbers)[0];
    flags = (*numbers)[1];
    return true;
}

bool SimCameraSession::set(CameraProperty property, std::int32_t value, std::int32_t flags)
{
    // Nine bytes in all: the control, then value, then flags.
    Sim::Bytes request = requestFor(property);
    appendNumber(request, value);
    appendNumber(request, flags);
    return m_pipe.transfer(CameraControlProtocol::kSet, request).has_value();
}

std::optional<std::vector<std::int32_t>> SimCameraSession::numbersOf(const char* callKind, CameraProperty property,
                                                                     std::size_t count) const
{
    const auto reply = m_pipe.transfer(callKind, requestFor(property));
    // The size must match exactly, 20 bytes for a range and 8 for a current value; a shorter reply
    // would be read past its end.
    if (!reply || reply->size() != count * kNumberSize)
        return std::nullopt;
    std::vector<std::int32_t> numbers;
    for (std::size_t index = 0; index < count; ++index)
        numbers.push_back(numberAt(*reply, index));
    return numbers;
}

}  // namespace KYTSDK::Platform
