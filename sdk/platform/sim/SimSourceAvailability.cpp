/*
 * Answers availability questions by finding the bench device behind a path and sending it one
 * protocol call. Both public methods resolve the path through deviceAt first, and a path without a
 * device gives nullopt or false with no call made. A reply's status and size are checked before
 * its bytes are read.
 */
#include "platform/sim/SimSourceAvailability.h"

#include "shared/DevicePath.h"
#include "sim/Bench.h"
#include "sim/BenchVideoPath.h"
#include "sim/protocols/AvailabilityProtocol.h"

namespace KYTSDK::Platform {

namespace {

// The INSTANCE field of "\\?\usb#ids#INSTANCE#{class}\global", lower case; also of the same path
// cut before its class, the shape the audio lookup hands on for a sound interface.
std::string instanceFieldOf(const std::string& path)
{
    const auto first = path.find('#');
    const auto second = first == std::string::npos ? first : path.find('#', first + 1);
    if (second == std::string::npos)
        return {};
    const auto third = path.find('#', second + 1);
    // substr takes npos as "the rest", so "usb#ids#AB-1" and "usb#ids#AB-1#{class}\global" both
    // give "ab_1".
    return instanceTextOf(path.substr(second + 1, third == std::string::npos ? third : third - second - 1));
}

}  // namespace

SimSourceAvailability::SimSourceAvailability(std::shared_ptr<Sim::Bench> bench)
    : m_bench(std::move(bench))
{
}

std::optional<std::int32_t> SimSourceAvailability::readProperty(std::string_view factory, std::string_view property,
                                                                const std::string& devicePath)
{
    const auto device = deviceAt(devicePath);
    if (!device)
        return std::nullopt;
    // Both names travel in one block with a zero byte between them: factory "ab" and property "c"
    // become 61 62 00 63.
    Sim::Bytes request(factory.begin(), factory.end());
    request.push_back(0);
    request.insert(request.end(), property.begin(), property.end());
    const Sim::CallResult result = m_bench->call(*device, Sim::AvailabilityProtocol::kProperty, request);
    if (result.status != Sim::CallStatus::Ok || result.reply.size() < 4)
        return std::nullopt;
    // The value is little-endian: FE FF FF FF reads as 0xFFFFFFFE and is returned as -2. The top
    // byte is made unsigned before its shift because 0x80 or more would not fit a signed int
    // there.
    const std::uint32_t value = result.reply[0] | result.reply[1] << 8 | result.reply[2] << 16 |
                                static_cast<std::uint32_t>(result.reply[3]) << 24;
    return static_cast<std::int32_t>(value);
}

bool SimSourceAvailability::tryPipeline(std::string_view description, const std::string& devicePath,
                                        Clock::Duration timeout)
{
    const auto device = deviceAt(devicePath);
    if (!device)
        return false;
    const Sim::CallResult result = m_bench->call(*device, Sim::AvailabilityProtocol::kPipeline,
                                                             Sim::Bytes(description.begin(), description.end()));
    if (result.status == Sim::CallStatus::Timeout)
        m_bench->clock().sleepFor(timeout);
    return result.status == Sim::CallStatus::Ok && !result.reply.empty() && result.reply[0] == 1;
}

// A video path names its device exactly; an audio interface path by its INSTANCE, the serial.
std::shared_ptr<Sim::BenchDevice> SimSourceAvailability::deviceAt(const std::string& devicePath) const
{
    Sim::Bench& bench = *m_bench;
    if (auto device = Sim::BenchVideoPath::find(bench, devicePath))
        return device;
    const std::string instance = instanceFieldOf(devicePath);
    for (auto& device : bench.devices()) {
        // Both sides go through instanceTextOf, so the serial is compared in the form a path
        // carries. The empty check keeps a path without an INSTANCE from matching a device without
        // a serial.
        if (!instance.empty() && instanceTextOf(device->serial()) == instance)
            return device;
    }
    return nullptr;
}

}  // namespace KYTSDK::Platform
