#pragma once

#include "platform/Clock.h"
#include "platform/SourceAvailability.h"
#include "platform/SysfsRoot.h"

#include <filesystem>
#include <optional>
#include <string>

namespace KYTSDK::Platform {

// Availability on Linux. The video check is the V4L2 busy test: a node whose buffers another
// process holds refuses VIDIOC_REQBUFS with EBUSY. The check by run and every trial pipeline
// start a v4l2src pipeline on the node. The audio check opens the sound card's first capture
// PCM, which ALSA refuses with EBUSY while another process records from it.
class LinuxSourceAvailability final : public SourceAvailability {
public:
    LinuxSourceAvailability(std::filesystem::path sysfsRoot, Clock& clock, std::filesystem::path deviceRoot = "/dev");

    std::optional<std::int32_t> readProperty(std::string_view factory, std::string_view property,
                                             const std::string& devicePath) override;
    bool tryPipeline(std::string_view description, const std::string& devicePath, Clock::Duration timeout) override;

private:
    std::optional<std::filesystem::path> videoNodeOf(const std::string& devicePath) const;
    std::optional<std::int32_t> videoBusyTest(const std::string& devicePath) const;
    std::optional<std::int32_t> audioBusyTest(const std::string& devicePath) const;
    bool playsWithin(const std::filesystem::path& videoNode, Clock::Duration timeout);

    SysfsRoot m_sysfs;
    Clock& m_clock;
    const std::filesystem::path m_deviceRoot;
};

}  // namespace KYTSDK::Platform
