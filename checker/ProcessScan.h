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
// the same file (device and inode) otherwise, so video1 never matches video10. Only
// descriptors whose link names a file below the dev root are examined at all: a stat on any
// other open file could block on a hung network or FUSE mount.
class ProcessScan {
public:
    ProcessScan(std::filesystem::path procRoot, std::filesystem::path devRoot, pid_t selfPid);

    // One entry per application: those that capture from the node (they map it) first, then
    // those that only hold it open, each in process-id order. The caller's own process and
    // processes that cannot be read are skipped.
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
    bool isBelowDevRoot(const std::filesystem::path& linkTarget) const;
    bool maps(pid_t pid, const NodeIdentity& identity) const;
    std::optional<ActiveApp> appOf(pid_t pid) const;
    std::optional<std::string> packageIdOf(pid_t pid) const;

    std::filesystem::path m_procRoot;
    std::filesystem::path m_devRoot;
    pid_t m_selfPid;
};

}  // namespace Vistrel
