#pragma once

#include "core/DeviceModelRecord.h"
#include "kytsdk/KytDevice.h"
#include "kytsdk/KytDeviceType.h"
#include "kytsdk/KytResult.h"
#include "platform/SourceAvailability.h"

#include <cstdint>
#include <string>

namespace KYTSDK {

// Whether a listed video or audio source can be used now. Depending on the model it asks the
// device through a controller of its own (opened and closed within the call), reads a source
// element's check or starts a trial pipeline. Keeps nothing between calls; logs as
// WinDeviceManager's "isVideoDeviceAvailable".
class DeviceAvailabilityProbe {
public:
    explicit DeviceAvailabilityProbe(Platform::SourceAvailability& checks);

    // available is written only when the check decides; a failing device answer is returned.
    KytResult checkDeviceAvailability(const Device::KytDevice& device, Device::KytDeviceType type, bool& available);
    KytResult isVideoDeviceAvailable(const Device::KytDevice& device, bool& available);

    // KM87 firmware 0.0.8000.28 and older answers the plain check wrongly while idle.
    static bool needsCheckByRun(const std::string& apVersion);

private:
    KytResult askDevice(const Device::KytDevice& device, const DeviceModelRecord& model, bool& available);
    KytResult checkWithGStreamer(const Device::KytDevice& device, const DeviceModelRecord& model, bool& available);
    bool readCheck(const char* factory, const char* property, const std::string& devicePath);

    Platform::SourceAvailability& m_checks;
};

}  // namespace KYTSDK
