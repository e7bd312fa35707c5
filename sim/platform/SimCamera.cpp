/*
 * Plays a camera's control table in memory. The three request methods share one path: take the
 * mutex, let m_faults count the call and perhaps refuse it, look up the control, then answer from
 * it or change it. Accepted writes are logged; the other methods read the log and the call counts,
 * plan refusals or alter the table.
 */
#include "sim/platform/SimCamera.h"

namespace Sim {

using KYTSDK::Platform::CameraControlAutomatic;
using KYTSDK::Platform::CameraControlManual;
using KYTSDK::Platform::CameraProperty;
using KYTSDK::Platform::CameraPropertyRange;

namespace {

// Offers both modes in a range; as the flags of a write this mix is refused.
constexpr std::int32_t kBoth = CameraControlAutomatic | CameraControlManual;

// The value is used twice: within the range and as the current setting.
SimCameraControl manualControl(std::int32_t min, std::int32_t max, std::int32_t step, std::int32_t value)
{
    return {{min, max, step, value, CameraControlManual}, value, false};
}

SimCameraControl automaticControl(std::int32_t min, std::int32_t max, std::int32_t step, std::int32_t value)
{
    return {{min, max, step, value, kBoth}, value, true};
}

}  // namespace

bool CameraWrite::operator==(const CameraWrite& other) const
{
    return property == other.property && value == other.value && flags == other.flags;
}

std::shared_ptr<SimCamera> SimCamera::webcam()
{
    auto camera = std::make_shared<SimCamera>();
    // Hue offers an automatic mode but starts manual, which neither helper makes, so it is spelled
    // out.
    camera->m_controls = {
        {CameraProperty::Brightness, manualControl(-64, 64, 1, 0)},
        {CameraProperty::Contrast, manualControl(0, 95, 1, 32)},
        {CameraProperty::Hue, {{-2000, 2000, 100, 0, kBoth}, 0, false}},
        {CameraProperty::Saturation, manualControl(0, 100, 1, 64)},
        {CameraProperty::Sharpness, manualControl(0, 7, 1, 2)},
        {CameraProperty::Gamma, manualControl(100, 300, 1, 100)},
        {CameraProperty::WhiteBalance, automaticControl(2800, 6500, 10, 4600)},
        {CameraProperty::BacklightCompensation, manualControl(0, 2, 1, 1)},
        {CameraProperty::Gain, manualControl(0, 100, 1, 0)},
        {CameraProperty::PowerLineFrequency, manualControl(0, 2, 1, 1)},
        {CameraProperty::Pan, manualControl(-36000, 36000, 3600, 0)},
        {CameraProperty::Tilt, manualControl(-36000, 36000, 3600, 0)},
        {CameraProperty::Zoom, manualControl(100, 500, 1, 100)},
        {CameraProperty::Exposure, automaticControl(-13, -1, 1, -6)},
        {CameraProperty::Focus, automaticControl(0, 1023, 1, 68)},
        {CameraProperty::ExposurePriority, manualControl(0, 1, 1, 0)},
    };
    return camera;
}

void SimCamera::setControl(CameraProperty property, const SimCameraControl& control)
{
    std::lock_guard lock(m_mutex);
    // Stored without a range check, and neither logged in m_writes nor counted as a call.
    m_controls[property] = control;
}

void SimCamera::removeControl(CameraProperty property)
{
    std::lock_guard lock(m_mutex);
    m_controls.erase(property);
}

std::optional<SimCameraControl> SimCamera::control(CameraProperty property) const
{
    std::lock_guard lock(m_mutex);
    const auto found = m_controls.find(property);
    return found == m_controls.end() ? std::nullopt : std::optional<SimCameraControl>(found->second);
}

void SimCamera::failNextCalls(CameraCall kind, int count)
{
    std::lock_guard lock(m_mutex);
    // Sets the number left and does not add to it: 2 and then 1 refuses one call.
    m_faults.failNext(kind, count);
}

std::vector<CameraWrite> SimCamera::writes() const
{
    std::lock_guard lock(m_mutex);
    return m_writes;
}

int SimCamera::calls(CameraCall kind) const
{
    std::lock_guard lock(m_mutex);
    return m_faults.calls(kind);
}

bool SimCamera::getRange(CameraProperty property, CameraPropertyRange& range)
{
    std::lock_guard lock(m_mutex);
    // Counted before the lookup, so a call for a property the camera lacks still counts and uses
    // up a planned refusal. On false, range stays untouched.
    const SimCameraControl* control = m_faults.admit(CameraCall::GetRange) ? find(property) : nullptr;
    if (control == nullptr)
        return false;
    range = control->range;
    return true;
}

bool SimCamera::get(CameraProperty property, std::int32_t& value, std::int32_t& flags)
{
    std::lock_guard lock(m_mutex);
    const SimCameraControl* control = m_faults.admit(CameraCall::Get) ? find(property) : nullptr;
    if (control == nullptr)
        return false;
    value = control->value;
    flags = control->automatic ? CameraControlAutomatic : CameraControlManual;
    return true;
}

bool SimCamera::set(CameraProperty property, std::int32_t value, std::int32_t flags)
{
    std::lock_guard lock(m_mutex);
    SimCameraControl* control = m_faults.admit(CameraCall::Set) ? find(property) : nullptr;
    if (control == nullptr)
        return false;
    // Compared for equality, so flags must name exactly one mode.
    if (flags == CameraControlAutomatic) {
        if (!(control->range.capabilities & CameraControlAutomatic))
            return false;
        // The value passed is not stored here: get goes on returning the last one, while the log
        // below records the one passed.
        control->automatic = true;
    } else if (flags == CameraControlManual) {
        // Both ends belong to the range: a hue of 2000 passes and 2001 does not.
        if (value < control->range.min || value > control->range.max)
            return false;
        control->value = value;
        control->automatic = false;
    } else {
        return false;
    }
    m_writes.push_back({property, value, flags});
    return true;
}

// The caller holds m_mutex and must drop the pointer before releasing it, since removeControl can
// erase the entry.
SimCameraControl* SimCamera::find(CameraProperty property)
{
    const auto found = m_controls.find(property);
    return found == m_controls.end() ? nullptr : &found->second;
}

}  // namespace Sim
