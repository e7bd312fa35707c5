#pragma once

#include "VideoNodeProbe.h"

#include <filesystem>
#include <memory>
#include <sys/types.h>

namespace Vistrel {

// Where a checker looks: the sysfs, dev and proc roots, the node probe, and which process
// is the caller's own. A checker keeps the environment it was created with.
struct CheckerEnvironment {
    std::filesystem::path sysfsRoot;
    std::filesystem::path devRoot;
    std::filesystem::path procRoot;
    pid_t selfPid = 0;
    std::shared_ptr<const VideoNodeProbe> probe;
    bool traceEnabled = false;

    // The running system: /sys, /dev, /proc, this process, the V4L2 driver; the trace is on
    // when VISTREL_TRACE is set to anything but "" or "0".
    static CheckerEnvironment system();
};

// The environment the next initializeVideoDeviceChecker creates its checker with; the
// running system until a test installs fixture roots.
void setCheckerEnvironment(CheckerEnvironment environment);
const CheckerEnvironment& checkerEnvironment();

}  // namespace Vistrel
