// Stands in for the chip vendor's camera library of the KM63R on Linux, where the vendor ships
// none: the same three functions, with C linkage and an int result (0 success), answered by
// the focus chip of the process bench's KM63R (sim/protocols/FocusChipProtocol.h). Every call
// goes into the bench's call log and can be made to fail there. Without a bench, or without a
// KM63R on it, every call fails.
#include "sim/Bench.h"
#include "sim/BenchDevice.h"
#include "sim/ProcessBench.h"
#include "sim/protocols/FocusChipProtocol.h"

#include <cstdint>
#include <memory>
#include <string>

#define STAND_IN_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

constexpr int kFailed = -1;

void appendNumber(Sim::Bytes& bytes, std::uint32_t value)
{
    for (int index = 0; index < 4; ++index)
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * index)));
}

Sim::Bytes numbers(std::uint32_t first, std::uint32_t second)
{
    Sim::Bytes bytes;
    appendNumber(bytes, first);
    appendNumber(bytes, second);
    return bytes;
}

// The call's answer from the bench's KM63R; failed when there is none.
Sim::CallResult callFocusChip(const char* callKind, const Sim::Bytes& request)
{
    const std::shared_ptr<Sim::Bench> bench = Sim::processBench();
    if (!bench)
        return {Sim::CallStatus::DeviceGone, {}};
    for (const std::shared_ptr<Sim::BenchDevice>& device : bench->devices()) {
        if (device->model().name == "KM63R")
            return bench->call(*device, callKind, request);
    }
    return {Sim::CallStatus::DeviceGone, {}};
}

}  // namespace

STAND_IN_EXPORT int SunplusCam_Init_ID(int vendorId, int productId)
{
    const Sim::CallResult result = callFocusChip(Sim::FocusChipProtocol::kInit,
                                                 numbers(std::uint32_t(vendorId), std::uint32_t(productId)));
    return result.status == Sim::CallStatus::Ok ? 0 : kFailed;
}

STAND_IN_EXPORT int GetASICRegister(int bank, int address, unsigned char* value)
{
    const Sim::CallResult result = callFocusChip(Sim::FocusChipProtocol::kGet,
                                                 numbers(std::uint32_t(bank), std::uint32_t(address)));
    if (result.status != Sim::CallStatus::Ok || result.reply.size() != 1 || value == nullptr)
        return kFailed;
    *value = result.reply[0];
    return 0;
}

#ifndef STAND_IN_WITHOUT_SET_REGISTER
STAND_IN_EXPORT int SetASICRegister(int bank, int address, unsigned char value)
{
    Sim::Bytes request = numbers(std::uint32_t(bank), std::uint32_t(address));
    request.push_back(value);
    const Sim::CallResult result = callFocusChip(Sim::FocusChipProtocol::kSet, request);
    return result.status == Sim::CallStatus::Ok ? 0 : kFailed;
}
#endif
