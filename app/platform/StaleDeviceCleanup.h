#pragma once

#include <QString>
#include <QStringList>

// What a listing of the disconnected device entries gave.
struct DisconnectedDeviceListing {
    enum class Outcome { Listed, FailedToRun, TimedOut };

    Outcome outcome = Outcome::Listed;
    // Device instance ids ("USB\VID_D7E3&PID_B102\..."); empty unless Listed.
    QStringList instanceIds;
};

// The entries the system keeps of devices that are no longer connected, and their removal.
// A clean-up takes the device-instance pattern and the marker path as values of their own:
// no backend builds shell text from them. Backends: LinuxStaleDeviceCleanup,
// SimStaleDeviceCleanup; tests install their own.
class StaleDeviceCleanup {
public:
    // The longest a listing may take before it counts as timed out.
    static constexpr int kListingTimeLimitMs = 30000;

    virtual ~StaleDeviceCleanup() = default;

    // Whether the system keeps entries of disconnected devices at all. Where it keeps none,
    // no listing can tell whether a device is unplugged, and none needs to: nothing is left
    // behind to remove.
    virtual bool keepsDisconnectedEntries() const { return true; }
    // Synchronous, at most kListingTimeLimitMs.
    virtual DisconnectedDeviceListing listDisconnectedDevices() = 0;
    // Returns at once. Whatever runs the clean-up writes the marker file once it has ended,
    // whatever its result; the caller learns of the end only from the marker.
    virtual void startCleanup(const QString& instancePattern, const QString& markerPath) = 0;

    static StaleDeviceCleanup& current();
    // Tests: null returns to the backend chosen at program start. The caller keeps ownership.
    static void install(StaleDeviceCleanup* cleanup);

protected:
    // The marker's folder is the program's own data folder: it is made when missing.
    static void writeMarker(const QString& markerPath);
};
