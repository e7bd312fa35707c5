#pragma once

#include "platform/DeviceInventory.h"

#include <QStringList>

// The names under which the maker's four virtual cameras are installed.
class VirtualCameraNames {
public:
    static constexpr int CameraCount = 4;

    // Exactly four entries, cameras 1 to 4; empty where a camera is not present or the
    // inventory cannot be read.
    static QStringList find(const DeviceInventory& inventory);
};
