#pragma once

#include "shared/Clock.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace KYTSDK::Platform {

// Whether a video or audio source can be opened now, asked the way the probe asks GStreamer's
// source elements (names in shared/ProbeElements.h).
class SourceAvailability {
public:
    virtual ~SourceAvailability() = default;

    // The value of `property` of a `factory` element whose "device-path" is devicePath;
    // nullopt when the element cannot be made or its property cannot be read.
    virtual std::optional<std::int32_t> readProperty(std::string_view factory, std::string_view property,
                                                     const std::string& devicePath) = 0;

    // Builds the pipeline, gives its source the device path, starts it and waits at most
    // `timeout` for it to play. True only when it played; it is stopped and released either way.
    virtual bool tryPipeline(std::string_view description, const std::string& devicePath,
                             Clock::Duration timeout) = 0;
};

}  // namespace KYTSDK::Platform
