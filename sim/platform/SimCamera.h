#pragma once

#include "platform/CameraControls.h"
#include "sim/platform/CallFaults.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace Sim {

enum class CameraCall { GetRange, Get, Set };

// One control of a virtual camera. capabilities in range says whether it has an automatic mode.
struct SimCameraControl {
    KYTSDK::Platform::CameraPropertyRange range;
    std::int32_t value = 0;
    bool automatic = false;
};

struct CameraWrite {
    KYTSDK::Platform::CameraProperty property;
    std::int32_t value;
    std::int32_t flags;

    bool operator==(const CameraWrite& other) const;
};

// The control table of one virtual camera, answering as a UVC camera does: values outside the
// range are refused, a written value makes the control manual, automatic mode only where offered.
class SimCamera {
public:
    // Brightness to tilt as a common webcam offers them; white balance, exposure and focus start
    // automatic. Power line frequency is 1 (50 Hz); exposure is in log2 seconds.
    static std::shared_ptr<SimCamera> webcam();

    void setControl(KYTSDK::Platform::CameraProperty property, const SimCameraControl& control);
    void removeControl(KYTSDK::Platform::CameraProperty property);
    std::optional<SimCameraControl> control(KYTSDK::Platform::CameraProperty property) const;

    // The next count calls of this kind are refused.
    void failNextCalls(CameraCall kind, int count);
    std::vector<CameraWrite> writes() const;
    int calls(CameraCall kind) const;

    bool getRange(KYTSDK::Platform::CameraProperty property, KYTSDK::Platform::CameraPropertyRange& range);
    bool get(KYTSDK::Platform::CameraProperty property, std::int32_t& value, std::int32_t& flags);
    bool set(KYTSDK::Platform::CameraProperty property, std::int32_t value, std::int32_t flags);

private:
    SimCameraControl* find(KYTSDK::Platform::CameraProperty property);

    mutable std::mutex m_mutex;
    std::map<KYTSDK::Platform::CameraProperty, SimCameraControl> m_controls;
    CallFaults<CameraCall> m_faults;
    std::vector<CameraWrite> m_writes;
};

}  // namespace Sim
