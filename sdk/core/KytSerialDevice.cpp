/*
 * Defines the defaulted constructors, destructor and copy assignment of KytSerialDevice, so copies
 * are made member by member.
 */
#include "kytsdk/KytSerialDevice.h"

namespace KYTSDK::Device {

KytSerialDevice::KytSerialDevice() = default;

KytSerialDevice::KytSerialDevice(const KytSerialDevice& other) = default;

KytSerialDevice::~KytSerialDevice() = default;

KytSerialDevice& KytSerialDevice::operator=(const KytSerialDevice& other) = default;

}  // namespace KYTSDK::Device
