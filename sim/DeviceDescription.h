#pragma once

#include "ModelInfo.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Sim {

// What a bench needs to plug one virtual device: read from a bench file or built in code.
struct DeviceDescription {
    ModelInfo model;
    std::string serial;
    // One of the model's product-id sets, or the part of one that is attached (a VX92 with
    // only connector C1 attached: b11a and b11b); empty takes the model's first.
    std::vector<std::uint16_t> usbProductIds;
    // Empty takes the model's display name.
    std::string displayName;
    // The USB release number (bcdDevice) of every USB device of the unit; absent: none written.
    std::optional<std::uint16_t> releaseNumber;
    // Time the device takes to answer each command.
    std::chrono::milliseconds latency{0};
    // Only what differs from the model's defaults.
    nlohmann::json state = nlohmann::json::object();
};

}  // namespace Sim
