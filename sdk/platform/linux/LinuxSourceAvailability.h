#pragma once

#include "platform/SourceAvailability.h"
#include "platform/linux/SoundCardRecording.h"
#include "shared/Clock.h"
#include "shared/SysfsRoot.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace KYTSDK::Platform {

// Availability on Linux. The video check is the V4L2 busy test: a node whose buffers another
// process holds refuses VIDIOC_REQBUFS with EBUSY; a node that cannot be opened or tested at all
// counts as not available too. The check by run and every trial pipeline
// start a v4l2src pipeline on the node. The audio check asks the sound server whether a client
// records from the sound card; with no server to ask, it opens the card's first capture PCM,
// which ALSA refuses with EBUSY while another process records from it.
class LinuxSourceAvailability final : public SourceAvailability {
public:
    // recording: null for the system's sound server.
    LinuxSourceAvailability(std::filesystem::path sysfsRoot, Clock& clock, std::filesystem::path deviceRoot = "/dev",
                            std::unique_ptr<SoundCardRecording> recording = nullptr);

    std::optional<std::int32_t> readProperty(std::string_view factory, std::string_view property,
                                             const std::string& devicePath) override;
    bool tryPipeline(std::string_view description, const std::string& devicePath, Clock::Duration timeout) override;

private:
    std::optional<std::filesystem::path> videoNodeOf(const std::string& devicePath) const;
    std::optional<std::int32_t> videoBusyTest(const std::string& devicePath) const;
    // 0 for a node whose call failed with the current errno.
    static std::int32_t refused(const std::filesystem::path& node, const char* call);
    std::optional<std::int32_t> audioBusyTest(const std::string& devicePath) const;
    std::optional<std::int32_t> pcmBusyTest(const std::string& cardName) const;
    bool playsWithin(const std::filesystem::path& videoNode, Clock::Duration timeout);

    SysfsRoot m_sysfs;
    Clock& m_clock;
    const std::filesystem::path m_deviceRoot;
    const std::unique_ptr<SoundCardRecording> m_recording;
};

}  // namespace KYTSDK::Platform
