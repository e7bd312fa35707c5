/*
 * Turns the appearance and loss of tty nodes into listener calls that carry interface paths. The
 * backend reports node names through portAppeared and portGone, and a map from node name to path
 * links the two. One mutex guards the map and the listener. Ports already present at start are
 * remembered but not reported.
 */
#include "platform/SerialPortWatcher.h"

namespace KYTSDK::Platform {

SerialPortWatcher::SerialPortWatcher(std::filesystem::path sysfsRoot)
    : m_sysfs(std::move(sysfsRoot))
    , m_paths(m_sysfs)
{
}

bool SerialPortWatcher::start(Listener listener)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_listener = std::move(listener);
    }
    // Monitoring comes first: a port that appears after it is heard, one that appeared before
    // it is in the snapshot, so none falls between the two.
    if (!startWatching())
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    // emplace keeps an existing entry, so if portAppeared has already stored ttyACM0 since
    // watching began, the snapshot leaves that path alone.
    for (const auto& node : m_paths.nodes(DeviceKind::Serial)) {
        if (auto path = m_paths.pathOf(node))
            m_pathsByNode.emplace(node.name, *path);
    }
    return true;
}

void SerialPortWatcher::stop()
{
    // Called before taking the mutex, since a report in progress on the backend's thread may need
    // it to finish.
    stopWatching();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_listener = nullptr;
}

void SerialPortWatcher::portAppeared(const std::string& nodeName)
{
    const auto node = m_paths.nodeNamed(DeviceKind::Serial, nodeName);
    const auto path = node ? m_paths.pathOf(*node) : std::nullopt;
    if (!path)
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Assignment, unlike emplace, replaces an older path when a node name is used again.
        m_pathsByNode[nodeName] = *path;
    }
    report(Change::Arrived, *path);
}

void SerialPortWatcher::portGone(const std::string& nodeName)
{
    std::string path;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_pathsByNode.find(nodeName);
        // A node that never had a path stored, or whose removal was already handled, ends here
        // without a report.
        if (found == m_pathsByNode.end())
            return;
        path = found->second;
        m_pathsByNode.erase(found);
    }
    report(Change::Removed, path);
}

void SerialPortWatcher::report(Change change, const std::string& path)
{
    // The listener runs with the mutex held, so it must not call start() or stop() itself. Callers
    // must have released the mutex, which is not recursive.
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_listener)
        m_listener(change, path);
}

}  // namespace KYTSDK::Platform
