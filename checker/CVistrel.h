#pragma once

#include "CTorvDevice.h"
#include "CheckerEnvironment.h"
#include "DeviceEntry.h"

#include <vector>

namespace Vistrel {

// The checker behind the five exports: the live camera list, the snapshot the index-based
// calls read, and the occupancy decision for one snapshot entry.
class CVistrel {
public:
    // Lists the cameras present; the snapshot stays empty until the first getDeviceCount.
    explicit CVistrel(CheckerEnvironment environment);
    ~CVistrel();
    CVistrel(const CVistrel&) = delete;
    CVistrel& operator=(const CVistrel&) = delete;

    int getDeviceCount();
    bool getDeviceNameByIndex(int index, char* name, char* path) const;
    bool checkOccupied(int index, char* occupyingProcess, char* packagedApps) const;

private:
    const DeviceEntry* snapshotEntry(int index) const;

    const CheckerEnvironment m_environment;
    CTorvDevice m_device;
    std::vector<DeviceEntry> m_snapshotDevices;
};

}  // namespace Vistrel
