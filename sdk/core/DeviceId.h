#pragma once

#include "kytsdk/KytResult.h"

#include <cstdint>
#include <string>

namespace KYTSDK {

// Device ids are the base64 of fields joined by "-": USB and Thunderbolt devices start
// with vendor and product id in decimal, PCI devices with vendor, device and subsystem
// id (the subsystem id as one unsigned 32-bit number). Empty fields do not count.
// Every parser answers 0, or -5 for an id it cannot read; out arguments are written
// only on success. None throws and none logs.

// True when the text is not empty and every character is printable ASCII (0x20 to 0x7E).
bool isPrintableText(const std::string& text);

KytResult parseVIDAndPIDFromId(const std::string& id, std::uint32_t& vendorId, std::uint32_t& productId);

KytResult parseVenAndDevAndSubsysFromId(const std::string& id, std::uint32_t& vendorId, std::uint32_t& deviceId,
                                        std::uint32_t& subsystemId);

// Field 3, which discovery chooses; -5 also when the decoded id is not printable text.
KytResult parseCheckedThirdFieldFromId(const std::string& id, std::string& field);

// Field 3 without the printable-text test.
KytResult parseThirdFieldFromId(const std::string& id, std::string& field);

}  // namespace KYTSDK
