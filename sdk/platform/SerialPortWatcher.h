#pragma once

#include "shared/DevicePath.h"
#include "shared/SysfsRoot.h"

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace KYTSDK::Platform {

// Arrival and removal of USB serial ports (the COM-port interface messages on Windows),
// reported with the port's Windows-shaped interface path. The path of a port is taken when
// it appears, because its sysfs folder is gone by the time its removal is seen.
class SerialPortWatcher {
public:
    enum class Change { Arrived, Removed };
    using Listener = std::function<void(Change change, const std::string& interfacePath)>;

    explicit SerialPortWatcher(std::filesystem::path sysfsRoot);
    virtual ~SerialPortWatcher() = default;
    SerialPortWatcher(const SerialPortWatcher&) = delete;
    SerialPortWatcher& operator=(const SerialPortWatcher&) = delete;

    // Starts watching, then remembers the ports present; reports changes on a thread of the
    // backend. False when changes cannot be watched.
    bool start(Listener listener);
    // After it returns the listener is not called again.
    void stop();

protected:
    virtual bool startWatching() = 0;
    virtual void stopWatching() = 0;

    // A tty node ("ttyACM0") appeared or went; nodes that are no USB serial port are ignored.
    void portAppeared(const std::string& nodeName);
    void portGone(const std::string& nodeName);

private:
    void report(Change change, const std::string& path);

    SysfsRoot m_sysfs;
    DevicePath m_paths;
    std::mutex m_mutex;
    std::map<std::string, std::string> m_pathsByNode;
    Listener m_listener;
};

}  // namespace KYTSDK::Platform
