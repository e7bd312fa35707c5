#pragma once

#include "kytsdk/KytResult.h"
#include "kytsdk/KytString.h"
#include "platform/PlatformBackends.h"
#include "platform/ProcessRunner.h"

#include <memory>

namespace KYTSDK::Device::Controller {

// Runs the maker's console tool beside the library and takes the firmware version from its
// output line "FW_VER:" (three dot-separated numbers). Logs with its owner's tag.
class ConsoleVersionReader {
public:
    ConsoleVersionReader(const char* tag, const std::shared_ptr<const Platform::PlatformBackends>& services);

    // 0 with the version; -15 when the output names none; -16 when no pipe could be made; -42
    // when the tool cannot be started or does not end in time. The text is set only on success.
    KytResult getGSVersion(KytString& version);

private:
    const char* const m_tag;
    const std::shared_ptr<Platform::ProcessRunner> m_runner;
};

}  // namespace KYTSDK::Device::Controller
