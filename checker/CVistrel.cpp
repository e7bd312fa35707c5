/*
 * Answers index-based questions about the cameras and decides whether another application is using
 * one. getDeviceCount refreshes the live list and copies it; the other calls read only that copy,
 * so an index keeps its meaning until the next count even if cameras come or go.
 */
#include "CVistrel.h"

#include "ProcessScan.h"
#include "TextBuffer.h"
#include "TraceLog.h"

#include <string>

namespace Vistrel {

namespace {

constexpr char PackagedAppSeparator = '#';

// Example: packaged "a.b", unpackaged "obs" and packaged "c" give "a.b#c"; without packaged
// holders the result is empty.
std::string joinedPackagedApps(const std::vector<ActiveApp>& apps)
{
    std::string joined;
    for (const auto& app : apps) {
        if (app.packaged) {
            joined += joined.empty() ? app.name : PackagedAppSeparator + app.name;
        }
    }
    return joined;
}

std::string firstProcessName(const std::vector<ActiveApp>& apps)
{
    for (const auto& app : apps) {
        if (!app.packaged) {
            return app.name;
        }
    }
    return {};
}

}  // namespace

// m_device keeps a reference to m_environment, so the class has to declare m_environment first: it
// is then built before m_device and destroyed after it.
CVistrel::CVistrel(CheckerEnvironment environment)
    : m_environment(std::move(environment))
    , m_device(m_environment)
{
    setTraceEnabled(m_environment.traceEnabled);
    m_device.refreshDevices();
}

CVistrel::~CVistrel()
{
    setTraceEnabled(false);
}

int CVistrel::getDeviceCount()
{
    m_device.refreshDevices();
    m_snapshotDevices = m_device.liveDevices();
    return static_cast<int>(m_snapshotDevices.size());
}

bool CVistrel::getDeviceNameByIndex(int index, char* name, char* path) const
{
    const auto* entry = snapshotEntry(index);
    if (entry == nullptr || name == nullptr || path == nullptr) {
        return false;
    }
    // A name that could not be read is reported as an empty string, not as a failure.
    copyToHostBuffer(name, entry->friendlyName.value_or(std::string()));
    copyToHostBuffer(path, entry->devicePath);
    return true;
}

bool CVistrel::checkOccupied(int index, char* occupyingProcess, char* packagedApps) const
{
    const auto* entry = snapshotEntry(index);
    if (entry == nullptr) {
        return false;
    }
    const auto node = m_environment.devRoot / entry->nodeName;
    const auto apps = ProcessScan(m_environment.procRoot, m_environment.devRoot, m_environment.selfPid).appsHolding(node);
    // Holding the node open is not enough: tools that only read controls keep it open too.
    // Only a holder that owns the capture queue keeps this process from starting the camera.
    if (apps.empty() || m_environment.probe->canStart(node)) {
        return false;
    }
    if (packagedApps != nullptr) {
        copyToHostBuffer(packagedApps, joinedPackagedApps(apps));
    }
    if (occupyingProcess != nullptr) {
        // Processes that map the node lead the list, so they are named before mere holders; the
        // text is empty when every holder is packaged.
        copyToHostBuffer(occupyingProcess, firstProcessName(apps));
    }
    return true;
}

const DeviceEntry* CVistrel::snapshotEntry(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_snapshotDevices.size()) {
        return nullptr;
    }
    return &m_snapshotDevices[static_cast<std::size_t>(index)];
}

}  // namespace Vistrel
