/*
 * Defines the special members of KytEmptyVideoSourceDevice, where both move operations copy and
 * leave the source unchanged.
 */
#include "kytsdk/KytEmptyVideoSourceDevice.h"

namespace KYTSDK::Device {

KytEmptyVideoSourceDevice::KytEmptyVideoSourceDevice() = default;

KytEmptyVideoSourceDevice::KytEmptyVideoSourceDevice(const KytEmptyVideoSourceDevice& other) = default;

KytEmptyVideoSourceDevice::KytEmptyVideoSourceDevice(KytEmptyVideoSourceDevice&& other)
    : KytEmptyVideoSourceDevice(other)
{
}

KytEmptyVideoSourceDevice::~KytEmptyVideoSourceDevice() = default;

KytEmptyVideoSourceDevice& KytEmptyVideoSourceDevice::operator=(const KytEmptyVideoSourceDevice& other) =
    default;

KytEmptyVideoSourceDevice& KytEmptyVideoSourceDevice::operator=(KytEmptyVideoSourceDevice&& other)
{
    // The name `other` is an lvalue, so this reaches the copy assignment above and does not
    // recurse.
    return *this = other;
}

}  // namespace KYTSDK::Device
