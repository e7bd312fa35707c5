#pragma once

#include "core/DeviceModelRecord.h"
#include "kytsdk/KytResult.h"

#include <cstdint>
#include <vector>

namespace KYTSDK::Device {
class KytDevice;
}

namespace KYTSDK {

// The supported-model table: one DeviceModelRecord per USB product id or PCI id triple.
// It is empty until built, filled exactly once (concurrent first callers build it once)
// and read-only afterwards, so lookups need no lock.
void buildDeviceModelTable();

// The rows in table order; empty before buildDeviceModelTable.
const std::vector<DeviceModelRecord>& deviceModelTable();

// Copies the first row whose bus, vendor and product id all equal the arguments into
// `record`: 0, or -2 with `record` untouched. The bus is compared too, so a
// Thunderbolt (2) lookup never matches a USB row.
KytResult findDeviceModelByUSB(std::uint32_t busType, std::uint32_t vendorId, std::uint32_t productId,
                               DeviceModelRecord& record);

// The same for a PCI vendor, device and subsystem id (subsystem device id in the high half).
KytResult findDeviceModelByPCI(std::uint32_t busType, std::uint32_t vendorId, std::uint32_t deviceId,
                               std::uint32_t subsystemId, DeviceModelRecord& record);

// The product id a USB device's container id is formed with: that of the first USB row with
// this product id that names one, whatever the vendor, else the product id itself.
std::uint32_t containerProductIdOf(std::uint32_t productId);

// The model id of the USB row, 0 when there is none.
std::uint32_t getModelIdByUSB(std::uint32_t busType, std::uint32_t vendorId, std::uint32_t productId);

// Copies the row of a discovered device, found by the bus ids in its device id, into
// `record`: 0, or -2 with `record` untouched when the id cannot be parsed, the transport
// is neither USB, Thunderbolt nor PCI, or no row matches.
KytResult findDeviceModel(const Device::KytDevice& device, DeviceModelRecord& record);

// The model id of a discovered device from the bus ids in its device id; 0 when the id
// cannot be parsed, the transport is neither USB, Thunderbolt nor PCI, or no row matches.
std::uint32_t getModelId(const Device::KytDevice& device);

// The models driven through the Realtek chip controller: those of the Realtek flag.
bool isRTKModel(std::int32_t modelId);

}  // namespace KYTSDK
