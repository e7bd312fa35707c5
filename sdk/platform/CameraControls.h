#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace KYTSDK::Platform {

// The image and camera controls a video device may offer.
enum class CameraProperty {
    Brightness,
    Contrast,
    Hue,
    Saturation,
    Sharpness,
    Gamma,
    WhiteBalance,
    BacklightCompensation,
    Gain,
    PowerLineFrequency,
    Pan,
    Tilt,
    Zoom,
    Exposure,  // log2 of the exposure time in seconds
    Focus,
    ExposurePriority,  // 1: the frame rate may drop to lengthen the exposure
};

// Control flags as the SDK passes them: a control is driven by the device or by its value.
enum CameraControlFlag : std::int32_t {
    CameraControlAutomatic = 1,
    CameraControlManual = 2,
};

struct CameraPropertyRange {
    std::int32_t min = 0;
    std::int32_t max = 0;
    std::int32_t step = 0;
    std::int32_t defaultValue = 0;
    // Bits of CameraControlFlag the control accepts.
    std::int32_t capabilities = 0;
};

// The controls of one opened video device. Every call answers false when the device does not
// offer the control or refuses the request.
class CameraSession {
public:
    virtual ~CameraSession() = default;

    virtual bool getRange(CameraProperty property, CameraPropertyRange& range) = 0;
    // flags: CameraControlAutomatic while the device drives the control, else CameraControlManual.
    virtual bool get(CameraProperty property, std::int32_t& value, std::int32_t& flags) = 0;
    // Manual flags write the value and leave the control manual; automatic flags hand the
    // control to the device and write no value.
    virtual bool set(CameraProperty property, std::int32_t value, std::int32_t flags) = 0;
};

// Reaches the camera controls of video devices, named by their device interface path.
class CameraControls {
public:
    virtual ~CameraControls() = default;

    // Null when no capture device answers to the path.
    virtual std::unique_ptr<CameraSession> open(const std::string& devicePath) = 0;
};

}  // namespace KYTSDK::Platform
