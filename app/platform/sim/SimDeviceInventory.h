#pragma once

#include "platform/DeviceInventory.h"

#include <memory>

namespace Sim {
class Bench;
}

// The bench's devices are the bench's own, which discovery shows; this list holds the host's
// other devices (its "devices": the maker's virtual cameras), and real ones stay out of reach.
class SimDeviceInventory : public DeviceInventory {
public:
    explicit SimDeviceInventory(std::shared_ptr<Sim::Bench> bench);

    std::optional<QList<InventoryDevice>> presentDevices() const override;

private:
    std::shared_ptr<Sim::Bench> m_bench;
};
