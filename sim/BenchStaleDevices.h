#pragma once

#include "CallLog.h"
#include "Status.h"

#include "shared/Clock.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <mutex>
#include <string>
#include <vector>

namespace Sim {

class BenchDevice;

// How the host's listing of its disconnected device entries goes.
struct StaleDeviceListingPlan {
    enum class Outcome { Lists, FailsToRun, TimesOut };

    Outcome outcome = Outcome::Lists;
    // Time the listing takes; past the caller's time limit it times out.
    std::chrono::milliseconds duration{0};
};

// How a clean-up of device entries goes once started: it removes the entries of its pattern,
// or the user refuses the consent prompt and nothing is removed; either way the marker is
// written after its duration. One that never ends never writes it.
struct StaleDeviceCleanupPlan {
    enum class Outcome { Removes, Refused, NeverEnds };

    Outcome outcome = Outcome::Removes;
    std::chrono::milliseconds duration{0};
};

// The "staleDevices" part of a bench file's host section.
struct StaleDeviceDescription {
    std::vector<std::string> entries;  // device instance ids, as the host records them
    StaleDeviceListingPlan listing;
    StaleDeviceCleanupPlan cleanup;

    // Failure messages name the field that is wrong.
    static Status read(const nlohmann::json& section, StaleDeviceDescription& description);
};

struct StaleDeviceListing {
    enum class Outcome { Listed, FailedToRun, TimedOut };

    Outcome outcome = Outcome::Listed;
    std::vector<std::string> instanceIds;
};

// The device entries the host keeps of devices that are not connected: those its description
// lists, and one per USB function of each bench device that was plugged and is now unplugged,
// as the host records it ("USB\VID_D7E3&PID_B102\SERIAL", upper case). Listings and clean-up
// starts go into the call log with an empty serial, the calling thread and the request as JSON
// text. Thread-safe.
class BenchStaleDevices {
public:
    static constexpr const char* kListCall = "host.staleDevices.list";
    static constexpr const char* kCleanupCall = "host.staleDevices.cleanup";

    BenchStaleDevices(KYTSDK::Platform::Clock& clock, CallLog& callLog);

    // Replaces every entry and plan.
    void describe(StaleDeviceDescription description);
    void setListingPlan(StaleDeviceListingPlan plan);
    void setCleanupPlan(StaleDeviceCleanupPlan plan);
    std::vector<std::string> entries() const;

    void recordPlugged(const BenchDevice& device);
    void recordUnplugged(const BenchDevice& device);

    // Takes the listing's time on the bench's clock, at most timeLimit.
    StaleDeviceListing list(std::chrono::milliseconds timeLimit);
    // Logs the start and tells how the clean-up goes; the caller runs its time.
    StaleDeviceCleanupPlan startCleanup(const std::string& instancePattern, const std::string& markerPath);
    // The end of a clean-up that removes: every entry the pattern matches goes.
    void removeMatching(const std::string& instancePattern);

    // Device instance ids compare without regard to case; "*" stands for any run of
    // characters, "?" for one.
    static bool matches(const std::string& instancePattern, const std::string& instanceId);

private:
    void log(const char* callKind, const nlohmann::json& request, const std::string& reply, CallStatus status);

    KYTSDK::Platform::Clock& m_clock;
    CallLog& m_callLog;
    mutable std::mutex m_mutex;
    StaleDeviceDescription m_description;
};

}  // namespace Sim
