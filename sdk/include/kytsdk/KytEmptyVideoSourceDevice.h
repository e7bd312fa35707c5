#pragma once

#include "kytsdk/KytVideoSourceDevice.h"
#include "kytsdk/kytsdk_export.h"

namespace KYTSDK::Device {

// A placeholder video source with the same fields as a real one.
class KYTSDK_EXPORT KytEmptyVideoSourceDevice : public KytVideoSourceDevice {
public:
    KytEmptyVideoSourceDevice();
    KytEmptyVideoSourceDevice(const KytEmptyVideoSourceDevice& other);
    // Copies: nothing is moved out of the source.
    KytEmptyVideoSourceDevice(KytEmptyVideoSourceDevice&& other);
    ~KytEmptyVideoSourceDevice();
    KytEmptyVideoSourceDevice& operator=(const KytEmptyVideoSourceDevice& other);
    KytEmptyVideoSourceDevice& operator=(KytEmptyVideoSourceDevice&& other);
};

}  // namespace KYTSDK::Device
