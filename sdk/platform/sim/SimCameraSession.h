#pragma once

#include "platform/CameraControls.h"
#include "platform/sim/UvcControlPipe.h"

#include <optional>

namespace KYTSDK::Platform {

// The camera controls of a bench device, each request sent through the bench.
class SimCameraSession final : public CameraSession {
public:
    explicit SimCameraSession(UvcControlPipe pipe);

    bool getRange(CameraProperty property, CameraPropertyRange& range) override;
    bool get(CameraProperty property, std::int32_t& value, std::int32_t& flags) override;
    bool set(CameraProperty property, std::int32_t value, std::int32_t flags) override;

private:
    // The reply's numbers when it holds exactly count of them.
    std::optional<std::vector<std::int32_t>> numbersOf(const char* callKind, CameraProperty property,
                                                       std::size_t count) const;

    const UvcControlPipe m_pipe;
};

}  // namespace KYTSDK::Platform
