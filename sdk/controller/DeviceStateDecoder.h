#pragma once

#include "core/DeviceModelRecord.h"
#include "kytsdk/KytDeviceStateInfo.h"
#include "kytsdk/KytResult.h"

#include <cstddef>
#include <cstdint>

namespace KYTSDK {

// Bytes of the extension unit's state block (selector 10) that the decode reads on this model:
// 15 on the VX29, which adds its own status fields, 9 on the others.
std::size_t deviceStateBlockLength(const DeviceModelRecord& model);

// Fills `state` from the state block by the model's flags: the timing from the timing index,
// colour and audio codes, status bits. Leaves `audioFlag` as the caller set it. A block shorter
// than deviceStateBlockLength is -13 with `state` untouched; otherwise 0.
KytResult decodeDeviceState(const std::uint8_t* block, std::size_t length, const DeviceModelRecord& model,
                            Device::Controller::KytDeviceStateInfo& state);

}  // namespace KYTSDK
