#pragma once

#include "ActiveApp.h"

#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace Vistrel {

// Finds the processes that hold a device node open by walking /proc/<pid>/fd. A descriptor
// matches when it leads to the node itself: the same device number for a character device,
// the same file (device and inode) otherwise. Paths are never compared, so video1 never
// matches video10 and a node reached through another link or mount still matches.
class ProcessScan {
public:
    ProcessScan(std::filesystem::path procRoot, pid_t selfPid);

    // One entry per application, in process-id order; the caller's own process and processes
    // that cannot be read are skipped.
    std::vector<ActiveApp> appsHolding(const std::filesystem::path& node) const;

private:
    struct NodeIdentity {
        dev_t device;
        ino_t inode;
        dev_t deviceNumber;
        bool isCharacterDevice;
    };

    static std::optional<NodeIdentity> identityOf(const std::filesystem::path& node);
    std::vector<pid_t> processIds() const;
    std::optional<bool> holds(pid_t pid, const NodeIdentity& identity) const;
    std::optional<ActiveApp> appOf(pid_t pid) const;
    std::optional<std::string> packageIdOf(pid_t pid) const;

    std::filesystem::path m_procRoot;
    pid_t m_selfPid;
};

}  // namespace Vistrel
