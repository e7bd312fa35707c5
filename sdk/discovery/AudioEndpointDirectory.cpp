/*
 * Keeps endpoint id and interface path pairs in a list behind one mutex: one method adds or
 * replaces a pair, the other searches the ids by substring and returns a copy, which stays valid
 * after later writes.
 */
#include "discovery/AudioEndpointDirectory.h"

#include "discovery/DeviceIdText.h"

#include <algorithm>

namespace KYTSDK {

void AudioEndpointDirectory::remember(const std::string& endpointId, const std::string& interfacePath)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [&](const auto& entry) { return entry.first == endpointId; });
    // Replacing in place keeps the endpoint's position, which decides the winner when
    // findContaining() matches several ids.
    if (found != m_entries.end())
        found->second = interfacePath;
    else
        m_entries.emplace_back(endpointId, interfacePath);
}

std::optional<std::pair<std::string, std::string>> AudioEndpointDirectory::findContaining(const std::string& key,
                                                                                           bool ignoreCase) const
{
    // Lower-cased once, before the lock is taken.
    const std::string wanted = ignoreCase ? asciiLower(key) : key;
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& entry : m_entries) {
        const std::string id = ignoreCase ? asciiLower(entry.first) : entry.first;
        if (id.find(wanted) != std::string::npos)
            return entry;
    }
    return std::nullopt;
}

}  // namespace KYTSDK
