#pragma once

#include "Bytes.h"
#include "Status.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace Sim {

class Bench;
class BenchDevice;

// The serial ports over which the bench's devices send their troubleshooting output, each one
// side of a pseudo-terminal pair: the program opens the port's path, the bench writes the
// device's log bytes into the other side. A port is listed while its output is on:
//   realtek family   state "cdc" 1; the port carries the model's USB product id
//   uvc capture      bit 0 (debug state) of byte 23 of the unit's settings block (selector
//                    11); the port carries the model's first USB product id
//   vx92 family      per output, byte 24 (debug connection) of the settings block (selector
//                    11) of that output, its own block where it has one; the microcontroller's
//                    port b120 while the unit's "debugState" is true
// A pair is made when its port is first listed and kept for the bench's life, so a port keeps
// its name ("ttyACM0", numbered in order of first listing) and its path, unless a test hangs
// it up. Thread-safe.
class BenchLogPorts {
public:
    static constexpr std::uint16_t kMicrocontrollerProductId = 0xb120;

    struct Port {
        std::string name;          // "ttyACM0"
        // The pseudo-terminal the program opens, reached through this process's own root
        // ("/proc/<pid>/root/dev/pts/<n>"): Qt's serial port names its lock in the machine-wide
        // lock folder after the path, and "LCK..pts_<n>" is every process's name for the
        // terminal, so another account's run holding or leaving it would shut the port.
        std::string path;
        std::string serialNumber;  // the USB serial: the device's bench serial
        std::uint16_t productId = 0;
        std::string deviceSerial;  // the bench device it belongs to
        // The port's USB parent: the folder in discovery's sysfs tree of the unit's USB device
        // with the port's product id, as a USB serial port is a function of its device; empty
        // for a port of no USB device the unit shows (the VX92's microcontroller), and while the
        // bench shows nothing to discovery.
        std::string usbDevice;
    };

    explicit BenchLogPorts(Bench& bench);
    ~BenchLogPorts();
    BenchLogPorts(const BenchLogPorts&) = delete;
    BenchLogPorts& operator=(const BenchLogPorts&) = delete;

    // The ports listed now, in order of plugging and of the unit's product ids.
    std::vector<Port> ports();
    // Writes a device's log bytes into its port; fails when the port is not listed, and takes
    // no more than the terminal holds (the rest is reported as a failure).
    Status write(const std::string& serial, std::uint16_t productId, const Bytes& bytes);

    // Hangs the port up as a USB serial port is when its device resets or leaves the bus: the
    // bench closes both its sides of the pair, and closing the controlling side makes the kernel
    // hang up the side the program holds: its reads give end of file and its poll POLLHUP for
    // good, and the path goes. The port is not listed, and takes no bytes, until restore().
    // Fails when the port has no pair.
    Status hangUp(const std::string& serial, std::uint16_t productId);
    // Brings a hung-up port back as its device's return does: a new pair, with a new path,
    // under the port's old name; listed again while the output is on. Fails when the port is
    // not hung up.
    Status restore(const std::string& serial, std::uint16_t productId);

    // Whether the device's troubleshooting output on this port is on.
    static bool isOn(const BenchDevice& device, std::uint16_t productId);
    // The product ids of the device's log ports, on or not.
    static std::vector<std::uint16_t> logProductIdsOf(const BenchDevice& device);

private:
    struct Pair {
        int controller = -1;  // the bench's side; -1 while hung up
        int terminal = -1;    // kept open, so writes before the program opens it are kept
        std::string path;
        std::string name;
    };

    Pair& pairFor(const std::string& serial, std::uint16_t productId);
    std::string usbDeviceOf(const BenchDevice& device, std::uint16_t productId);
    static void openPair(Pair& pair);
    static void closePair(Pair& pair);

    Bench& m_bench;
    std::mutex m_mutex;
    std::map<std::pair<std::string, std::uint16_t>, Pair> m_pairs;
    int m_nextName = 0;
};

}  // namespace Sim
