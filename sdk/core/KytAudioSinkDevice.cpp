/*
 * Defines the constructors, destructor and copy assignment of KytAudioSinkDevice, all defaulted,
 * so a copy goes member by member.
 */
#include "kytsdk/KytAudioSinkDevice.h"

namespace KYTSDK::Device {

KytAudioSinkDevice::KytAudioSinkDevice() = default;

KytAudioSinkDevice::KytAudioSinkDevice(const KytAudioSinkDevice& other) = default;

KytAudioSinkDevice::~KytAudioSinkDevice() = default;

KytAudioSinkDevice& KytAudioSinkDevice::operator=(const KytAudioSinkDevice& other) = default;

}  // namespace KYTSDK::Device
