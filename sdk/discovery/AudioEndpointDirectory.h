#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace KYTSDK {

// Which sound device each audio endpoint belongs to, as the endpoint's Windows-shaped
// interface path of that device ("\\?\usb#vid_..&pid_..&mi_01#INSTANCE#{...}\global").
// Filled while devices are presented, when their sysfs folders still exist, so that the
// endpoint of a device that has just gone can still be named. Thread-safe.
class AudioEndpointDirectory {
public:
    // A second entry for the same endpoint replaces the first.
    void remember(const std::string& endpointId, const std::string& interfacePath);

    // The first endpoint, in order of first entry, whose id contains key; (endpoint id, path).
    std::optional<std::pair<std::string, std::string>> findContaining(const std::string& key, bool ignoreCase) const;

private:
    mutable std::mutex m_mutex;
    std::vector<std::pair<std::string, std::string>> m_entries;
};

}  // namespace KYTSDK
