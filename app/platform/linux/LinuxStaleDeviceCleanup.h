#pragma once

#include "platform/StaleDeviceCleanup.h"

// Linux keeps no entries of disconnected devices: the listing is empty, and a clean-up has
// nothing to remove, so it writes its marker at once. Nothing runs with raised rights.
class LinuxStaleDeviceCleanup : public StaleDeviceCleanup {
public:
    bool keepsDisconnectedEntries() const override;
    DisconnectedDeviceListing listDisconnectedDevices() override;
    void startCleanup(const QString& instancePattern, const QString& markerPath) override;
};
