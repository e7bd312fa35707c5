/*
 * Defines the constructors, destructor and copy assignment of KytVideoSourceDevice out of line,
 * all defaulted, with member by member copying.
 */
#include "kytsdk/KytVideoSourceDevice.h"

namespace KYTSDK::Device {

KytVideoSourceDevice::KytVideoSourceDevice() = default;

KytVideoSourceDevice::KytVideoSourceDevice(const KytVideoSourceDevice& other) = default;

KytVideoSourceDevice::~KytVideoSourceDevice() = default;

KytVideoSourceDevice& KytVideoSourceDevice::operator=(const KytVideoSourceDevice& other) = default;

}  // namespace KYTSDK::Device
