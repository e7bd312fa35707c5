#pragma once

#include "platform/DeviceInventory.h"

// The bench's host lists no device of its own (no virtual camera): its devices are the
// bench's, which discovery shows, and real ones stay out of reach.
class SimDeviceInventory : public DeviceInventory {
public:
    std::optional<QList<InventoryDevice>> presentDevices() const override;
};
