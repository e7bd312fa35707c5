/*
 * Translates camera properties into V4L2 control requests on one capture node. A table gives each
 * property its control, its unit and the companion control that switches automatic mode; the
 * public calls look up a row, then query, read or write through small ioctl helpers. Values are
 * converted on the way in and out, and a manual write first takes the control out of automatic
 * mode. Apart from the node the session holds no state, so each answer comes from the driver.
 */
#include "platform/linux/LinuxCameraSession.h"

#include "platform/linux/ExposureTime.h"
#include "platform/linux/PanTiltAngle.h"

#include <linux/videodev2.h>

#include <algorithm>
#include <iterator>

namespace KYTSDK::Platform {

// How a control's automatic mode is switched and read back. The two kinds need separate handling
// because their values mean different things: 1 is automatic for a switch but V4L2_EXPOSURE_MANUAL
// in the exposure menu.
enum class Companion {
    None,
    Switch,        // a boolean control, 1 while the device drives the value
    ExposureMenu,  // V4L2_CID_EXPOSURE_AUTO, a menu of exposure modes
};

// The unit a control's V4L2 value counts in, where it differs from the property's.
enum class ControlUnit {
    Same,
    ExposureTime,  // 100 us units for log2 seconds
    ArcSeconds,    // arc-seconds for whole degrees
};

// One row of the table. companionId is meaningful only when companion is not None, and unit may be
// left out for controls that need no conversion.
struct V4l2ControlMapping {
    CameraProperty property;
    std::uint32_t controlId;
    Companion companion;
    std::uint32_t companionId;
    ControlUnit unit = ControlUnit::Same;
};

namespace {

const V4l2ControlMapping kMappings[] = {
    {CameraProperty::Brightness, V4L2_CID_BRIGHTNESS, Companion::None, 0},
    {CameraProperty::Contrast, V4L2_CID_CONTRAST, Companion::None, 0},
    {CameraProperty::Hue, V4L2_CID_HUE, Companion::Switch, V4L2_CID_HUE_AUTO},
    {CameraProperty::Saturation, V4L2_CID_SATURATION, Companion::None, 0},
    {CameraProperty::Sharpness, V4L2_CID_SHARPNESS, Companion::None, 0},
    {CameraProperty::Gamma, V4L2_CID_GAMMA, Companion::None, 0},
    {CameraProperty::WhiteBalance, V4L2_CID_WHITE_BALANCE_TEMPERATURE, Companion::Switch,
     V4L2_CID_AUTO_WHITE_BALANCE},
    {CameraProperty::BacklightCompensation, V4L2_CID_BACKLIGHT_COMPENSATION, Companion::None, 0},
    {CameraProperty::Gain, V4L2_CID_GAIN, Companion::Switch, V4L2_CID_AUTOGAIN},
    {CameraProperty::PowerLineFrequency, V4L2_CID_POWER_LINE_FREQUENCY, Companion::None, 0},
    {CameraProperty::Pan, V4L2_CID_PAN_ABSOLUTE, Companion::None, 0, ControlUnit::ArcSeconds},
    {CameraProperty::Tilt, V4L2_CID_TILT_ABSOLUTE, Companion::None, 0, ControlUnit::ArcSeconds},
    {CameraProperty::Zoom, V4L2_CID_ZOOM_ABSOLUTE, Companion::None, 0},
    {CameraProperty::Exposure, V4L2_CID_EXPOSURE_ABSOLUTE, Companion::ExposureMenu, V4L2_CID_EXPOSURE_AUTO,
     ControlUnit::ExposureTime},
    {CameraProperty::Focus, V4L2_CID_FOCUS_ABSOLUTE, Companion::Switch, V4L2_CID_FOCUS_AUTO},
    {CameraProperty::ExposurePriority, V4L2_CID_EXPOSURE_AUTO_PRIORITY, Companion::None, 0},
};

// UVC cameras offer aperture priority (time automatic, iris fixed) as their automatic mode;
// a few offer the fully automatic mode instead.
const std::uint32_t kAutomaticExposureModes[] = {V4L2_EXPOSURE_APERTURE_PRIORITY, V4L2_EXPOSURE_AUTO};

// Null for a property without a row, which the public calls report as false.
const V4l2ControlMapping* mappingOf(CameraProperty property)
{
    const auto found = std::find_if(std::begin(kMappings), std::end(kMappings),
                                    [property](const V4l2ControlMapping& mapping) {
                                        return mapping.property == property;
                                    });
    return found == std::end(kMappings) ? nullptr : found;
}

std::int32_t propertyValueOf(ControlUnit unit, std::int32_t controlValue)
{
    switch (unit) {
    case ControlUnit::ExposureTime:
        return ExposureTime::toLog2Seconds(controlValue);
    case ControlUnit::ArcSeconds:
        return PanTiltAngle::toDegrees(controlValue);
    case ControlUnit::Same:
        break;
    }
    return controlValue;
}

// Converts min, max and default one by one. For exposure, a control range of 3 to 2047 with
// default 156 becomes -12 to -2 with default -6.
CameraPropertyRange propertyRangeOf(ControlUnit unit, const CameraPropertyRange& controlRange)
{
    CameraPropertyRange range = controlRange;
    switch (unit) {
    case ControlUnit::ExposureTime:
        range.min = ExposureTime::toLog2Seconds(controlRange.min);
        range.max = ExposureTime::toLog2Seconds(controlRange.max);
        range.defaultValue = ExposureTime::toLog2Seconds(controlRange.defaultValue);
        // The control's step is linear in time and has no counterpart on a log2 scale, so whole
        // exponents are offered.
        range.step = 1;
        break;
    case ControlUnit::ArcSeconds:
        range = PanTiltAngle::toDegrees(controlRange);
        break;
    case ControlUnit::Same:
        break;
    }
    return range;
}

// The property's value in the control's unit, inside the control's range: the property's
// units are coarser, so its nearest value may fall just outside it.
std::int32_t controlValueOf(ControlUnit unit, std::int32_t value, const CameraPropertyRange& controlRange)
{
    if (unit == ControlUnit::ArcSeconds)
        return PanTiltAngle::toArcSeconds(value, controlRange);
    // With a control range of 3 to 2047, -12 converts to 2 and is raised to 3, while -2 converts
    // to 2500 and is lowered to 2047. ControlUnit::Same must not reach this line, as it would be
    // converted like an exposure; writeManualValue handles it beforehand.
    return std::clamp(ExposureTime::toHundredMicroseconds(value), controlRange.min, controlRange.max);
}

// Shutter priority counts as manual here, because in that mode the exposure time is set by hand
// and only the iris is automatic.
bool isAutomaticExposureMode(std::int32_t mode)
{
    return std::find(std::begin(kAutomaticExposureModes), std::end(kAutomaticExposureModes),
                     static_cast<std::uint32_t>(mode))
        != std::end(kAutomaticExposureModes);
}

}  // namespace

LinuxCameraSession::LinuxCameraSession(std::unique_ptr<V4l2Node> node)
    : m_node(std::move(node))
{
}

// The caller's range stays untouched on failure, since the control is queried into a local first.
bool LinuxCameraSession::getRange(CameraProperty property, CameraPropertyRange& range)
{
    const V4l2ControlMapping* mapping = mappingOf(property);
    CameraPropertyRange controlRange;
    if (mapping == nullptr || !queryRange(mapping->controlId, controlRange))
        return false;
    range = propertyRangeOf(mapping->unit, controlRange);
    // The table only says which companion a control could have; the device is asked whether it
    // really offers it before automatic mode is advertised.
    const bool hasCompanion = mapping->companion != Companion::None && offersControl(mapping->companionId);
    range.capabilities = hasCompanion ? (CameraControlAutomatic | CameraControlManual) : CameraControlManual;
    return true;
}

// Fails only when the value itself cannot be read. A missing or unreadable companion merely makes
// the flags say manual.
bool LinuxCameraSession::get(CameraProperty property, std::int32_t& value, std::int32_t& flags)
{
    const V4l2ControlMapping* mapping = mappingOf(property);
    std::int32_t raw = 0;
    if (mapping == nullptr || !readControl(mapping->controlId, raw))
        return false;
    value = propertyValueOf(mapping->unit, raw);
    flags = isAutomatic(*mapping) ? CameraControlAutomatic : CameraControlManual;
    return true;
}

bool LinuxCameraSession::set(CameraProperty property, std::int32_t value, std::int32_t flags)
{
    const V4l2ControlMapping* mapping = mappingOf(property);
    if (mapping == nullptr)
        return false;
    // The value is ignored in automatic mode. The comparison is exact, so flags with both the
    // automatic and manual bits set take the manual path below.
    if (flags == CameraControlAutomatic)
        return mapping->companion != Companion::None && switchCompanion(*mapping, true);
    // While the companion is on, the driver ignores or refuses the value.
    if (isAutomatic(*mapping) && !switchCompanion(*mapping, false))
        return false;
    return writeManualValue(*mapping, value);
}

bool LinuxCameraSession::queryRange(std::uint32_t controlId, CameraPropertyRange& range) const
{
    v4l2_queryctrl query{};
    query.id = controlId;
    // A driver may still describe a control it has disabled, so a successful query alone does not
    // make the control usable.
    if (!m_node->request(VIDIOC_QUERYCTRL, &query) || (query.flags & V4L2_CTRL_FLAG_DISABLED))
        return false;
    range.min = query.minimum;
    range.max = query.maximum;
    range.step = query.step;
    range.defaultValue = query.default_value;
    return true;
}

bool LinuxCameraSession::readControl(std::uint32_t controlId, std::int32_t& value) const
{
    v4l2_control control{};
    control.id = controlId;
    if (!m_node->request(VIDIOC_G_CTRL, &control))
        return false;
    value = control.value;
    return true;
}

bool LinuxCameraSession::writeControl(std::uint32_t controlId, std::int32_t value) const
{
    v4l2_control control{};
    control.id = controlId;
    control.value = value;
    return m_node->request(VIDIOC_S_CTRL, &control);
}

bool LinuxCameraSession::offersControl(std::uint32_t controlId) const
{
    CameraPropertyRange unused;
    return queryRange(controlId, unused);
}

// V4L2 menus may have gaps between their minimum and maximum, so each entry has to be asked for by
// itself.
bool LinuxCameraSession::offersMenuEntry(std::uint32_t controlId, std::uint32_t index) const
{
    v4l2_querymenu entry{};
    entry.id = controlId;
    entry.index = index;
    return m_node->request(VIDIOC_QUERYMENU, &entry);
}

bool LinuxCameraSession::isAutomatic(const V4l2ControlMapping& mapping) const
{
    // A companion that cannot be read counts as manual, which lets set() go on to write the value
    // on devices without one.
    std::int32_t companionValue = 0;
    if (mapping.companion == Companion::None || !readControl(mapping.companionId, companionValue))
        return false;
    // A plain non-zero test would be wrong for the menu, where V4L2_EXPOSURE_AUTO is 0 and
    // V4L2_EXPOSURE_MANUAL is 1.
    if (mapping.companion == Companion::ExposureMenu)
        return isAutomaticExposureMode(companionValue);
    return companionValue != 0;
}

// Callers must rule out Companion::None first, because whatever is not a switch is treated as the
// exposure menu.
bool LinuxCameraSession::switchCompanion(const V4l2ControlMapping& mapping, bool automatic) const
{
    if (mapping.companion == Companion::Switch)
        return writeControl(mapping.companionId, automatic ? 1 : 0);
    if (!automatic)
        return writeControl(mapping.companionId, V4L2_EXPOSURE_MANUAL);
    // Takes the first automatic mode the device lists, in the table's order of preference; with
    // neither on offer, switching to automatic fails.
    for (const std::uint32_t mode : kAutomaticExposureModes) {
        if (offersMenuEntry(mapping.companionId, mode))
            return writeControl(mapping.companionId, static_cast<std::int32_t>(mode));
    }
    return false;
}

bool LinuxCameraSession::writeManualValue(const V4l2ControlMapping& mapping, std::int32_t value) const
{
    // Without a conversion the value goes to the driver as it is, unclamped; only converted values
    // need the control's range, and so the extra query.
    if (mapping.unit == ControlUnit::Same)
        return writeControl(mapping.controlId, value);
    CameraPropertyRange controlRange;
    if (!queryRange(mapping.controlId, controlRange))
        return false;
    return writeControl(mapping.controlId, controlValueOf(mapping.unit, value, controlRange));
}

}  // namespace KYTSDK::Platform
