/*
 * Builds a video source record from bus ids alone, without a bench, for tests that only need a
 * device's id and path.
 */
#pragma once

#include "core/Base64.h"
#include "kytsdk/KytVideoSourceDevice.h"

#include <string>

// A video source record as discovery reports one: the id carries the bus ids in decimal.
inline KYTSDK::Device::KytVideoSourceDevice videoSource(unsigned vendorId, unsigned productId,
                                                        KYTSDK::Device::KytTransportType transport
                                                        = KYTSDK::Device::KYT_TRANSPORT_TYPE_USB)
{
    KYTSDK::Device::KytVideoSourceDevice device;
    device.type = KYTSDK::Device::KYT_DEVICE_TYPE_VIDEO_SOURCE;
    device.transport = transport;
    // Vendor 16 and product 32 give "16-32-a1b2" before the Base64 step.
    const std::string fields = std::to_string(vendorId) + "-" + std::to_string(productId) + "-a1b2";
    device.id.setString(KYTSDK::base64Encode(fields).c_str());
    char path[96];
    // The path spells the same ids in lower-case hex padded to four digits: 16 becomes 0010.
    std::snprintf(path, sizeof path, "\\\\?\\usb#vid_%04x&pid_%04x&mi_00#a1b2#{65e8773d}\\global", vendorId, productId);
    device.path.setString(path);
    return device;
}
