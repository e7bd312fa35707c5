#pragma once

#include <memory>

namespace Sim {
class Bench;
}

class DeviceInventory;
class FileChooser;
class LogPorts;
class ProcessLauncher;
class ProductCatalog;
class ProgramTime;
class RunningApps;
class VideoStreams;
class StaleDeviceCleanup;

// The backends of the program's own seams, chosen once for the process: the bench's when the
// process has a bench, else Linux's. Every seam serves these unless a test installed its own.
struct ProgramBackends {
    // bench: null for the Linux backends.
    explicit ProgramBackends(const std::shared_ptr<Sim::Bench>& bench);
    ~ProgramBackends();

    // Chosen at first use from the process's bench; program start makes that use, on the GUI
    // thread, before any window exists.
    static const ProgramBackends& chosen();

    std::unique_ptr<RunningApps> runningApps;
    std::unique_ptr<ProcessLauncher> processLauncher;
    std::unique_ptr<FileChooser> fileChooser;
    std::unique_ptr<ProgramTime> time;
    std::unique_ptr<DeviceInventory> deviceInventory;
    std::unique_ptr<VideoStreams> videoStreams;
    std::unique_ptr<StaleDeviceCleanup> staleDeviceCleanup;
    std::unique_ptr<ProductCatalog> productCatalog;
    std::unique_ptr<LogPorts> logPorts;
};
