/*
 * Defines the defaulted constructors, destructor and copy assignment of KytDevice, which copy
 * member by member.
 */
#include "kytsdk/KytDevice.h"

namespace KYTSDK::Device {

KytDevice::KytDevice() = default;

KytDevice::KytDevice(const KytDevice& other) = default;

KytDevice::~KytDevice() = default;

KytDevice& KytDevice::operator=(const KytDevice& other) = default;

}  // namespace KYTSDK::Device
