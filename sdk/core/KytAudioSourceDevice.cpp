/*
 * Defines the constructors, destructor and copy assignment of KytAudioSourceDevice out of line,
 * all defaulted, so copying works member by member.
 */
#include "kytsdk/KytAudioSourceDevice.h"

namespace KYTSDK::Device {

KytAudioSourceDevice::KytAudioSourceDevice() = default;

KytAudioSourceDevice::KytAudioSourceDevice(const KytAudioSourceDevice& other) = default;

KytAudioSourceDevice::~KytAudioSourceDevice() = default;

KytAudioSourceDevice& KytAudioSourceDevice::operator=(const KytAudioSourceDevice& other) = default;

}  // namespace KYTSDK::Device
