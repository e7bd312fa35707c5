#pragma once

#include "platform/CameraControls.h"
#include "platform/linux/V4l2Node.h"

#include <memory>

namespace KYTSDK::Platform {

struct V4l2ControlMapping;

// Camera controls as V4L2 controls of the capture node. A control with an automatic mode has a
// companion control (auto white balance, exposure auto, focus auto...) that says who drives it.
class LinuxCameraSession final : public CameraSession {
public:
    explicit LinuxCameraSession(std::unique_ptr<V4l2Node> node);

    bool getRange(CameraProperty property, CameraPropertyRange& range) override;
    bool get(CameraProperty property, std::int32_t& value, std::int32_t& flags) override;
    bool set(CameraProperty property, std::int32_t value, std::int32_t flags) override;

private:
    bool queryRange(std::uint32_t controlId, CameraPropertyRange& range) const;
    bool readControl(std::uint32_t controlId, std::int32_t& value) const;
    bool writeControl(std::uint32_t controlId, std::int32_t value) const;
    bool offersControl(std::uint32_t controlId) const;
    bool offersMenuEntry(std::uint32_t controlId, std::uint32_t index) const;
    bool isAutomatic(const V4l2ControlMapping& mapping) const;
    bool switchCompanion(const V4l2ControlMapping& mapping, bool automatic) const;
    bool writeManualValue(const V4l2ControlMapping& mapping, std::int32_t value) const;

    const std::unique_ptr<V4l2Node> m_node;
};

}  // namespace KYTSDK::Platform
