#pragma once

#include <cstdint>

namespace KYTSDK::Device {

// The bus a device is attached through.
enum KytTransportType : std::int32_t {
    KYT_TRANSPORT_TYPE_UNKNOWN = 0,
    KYT_TRANSPORT_TYPE_USB = 1,
    KYT_TRANSPORT_TYPE_THUNDERBOLT = 2,
    KYT_TRANSPORT_TYPE_VIRTUAL = 3,
    KYT_TRANSPORT_TYPE_PCI = 4,
};

}  // namespace KYTSDK::Device
