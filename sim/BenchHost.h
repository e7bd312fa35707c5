#pragma once

#include "BenchStaleDevices.h"
#include "CallLog.h"
#include "Status.h"

#include "shared/Clock.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace Sim {

// How a program started on the bench's host answers.
struct HostProcessAnswer {
    enum class Outcome { Finishes, Hangs, FailsToStart };

    Outcome outcome = Outcome::Finishes;
    int exitCode = 0;
    std::string output;  // standard output, given once the program has ended or was given up on
};

// A program start the system asks of the host: never through a shell.
struct HostProcessRequest {
    std::string program;  // absolute path
    std::vector<std::string> arguments;
    std::string workingFolder;
};

// A device the host's own device list shows that is none of the bench's (the maker's
// virtual cameras, "TORVSWCTLVCAM1" to "4").
struct HostDevice {
    std::vector<std::string> hardwareIds;
    std::string friendlyName;
};

// One of the maker's products as the maker's product library finds it on the host: the version
// installed (empty: not installed) and the releases its service lists, a JSON array of objects
// kept as text.
struct HostProduct {
    std::string installedVersion;
    std::string releasesJson = "[]";
};

// The "host" section of a bench file: facts of the machine rather than of a device.
struct HostDescription {
    std::vector<std::string> runningApps;
    std::map<std::string, HostProcessAnswer> processes;  // by absolute program path
    std::vector<HostDevice> devices;
    StaleDeviceDescription staleDevices;
    std::map<std::string, HostProduct> products;  // by module name

    // Failure messages name the field that is wrong.
    static Status read(const nlohmann::json& section, HostDescription& host);
};

// The machine the bench's devices are plugged into: the programs running on it and how the
// programs the system starts there answer. Every start is appended to the bench's call log
// (empty serial; kinds kStartCall and kRunCall; the request as JSON text, the reply the
// program's output). Thread-safe.
class BenchHost {
public:
    static constexpr const char* kStartCall = "host.process.start";
    static constexpr const char* kRunCall = "host.process.run";

    BenchHost(KYTSDK::Platform::Clock& clock, CallLog& callLog);

    // Replaces every fact the host had.
    void describe(HostDescription host);
    void setRunningApps(std::vector<std::string> names);
    void setProcessAnswer(const std::string& program, HostProcessAnswer answer);
    void setDevices(std::vector<HostDevice> devices);
    void setProduct(const std::string& moduleName, HostProduct product);

    // Exact name, case counts.
    bool isRunning(const std::string& name) const;
    std::vector<HostDevice> devices() const;
    // A product the host does not list is not installed and has no releases.
    HostProduct product(const std::string& moduleName) const;
    // A program with no answer fails to start, as a missing program does.
    HostProcessAnswer startDetached(const HostProcessRequest& request);
    // A program that hangs takes the whole time limit on the bench's clock.
    HostProcessAnswer run(const HostProcessRequest& request, std::chrono::milliseconds timeLimit);
    // The entries the host keeps of disconnected devices, and their clean-up.
    BenchStaleDevices& staleDevices() { return m_staleDevices; }

private:
    HostProcessAnswer answerFor(const std::string& program) const;
    void log(const char* callKind, const HostProcessRequest& request, const HostProcessAnswer& answer,
             CallStatus status);

    KYTSDK::Platform::Clock& m_clock;
    CallLog& m_callLog;
    mutable std::mutex m_mutex;
    HostDescription m_host;
    BenchStaleDevices m_staleDevices{m_clock, m_callLog};
};

}  // namespace Sim
