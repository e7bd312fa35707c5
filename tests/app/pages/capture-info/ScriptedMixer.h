#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

// A scripted capture box mixer, linked into the test program in place of the SDK's controller
// (the program's definitions win over the shared library's): each path ("HDMI", "LineIn",
// "Headphone", "Mic") holds a volume and a mute that its setters write and its getters read
// back; calls fail on demand and every call is logged. Thread-safe.
namespace ScriptedMixer {

struct Device {
    std::map<std::string, int> volumes;
    std::map<std::string, bool> mutes;
    // Calls that fail ("getHDMIVolume", "setMicVolumeMute", ...) every time, or for their next
    // so many calls.
    std::set<std::string> failing;
    std::map<std::string, int> failNext;
    // Paths whose setters are accepted and change nothing.
    std::set<std::string> ignoresWrites;
    // "setHDMIVolume -40", "getHDMIVolumeMute", "setLineInVolumeMute 1 0", ...
    std::vector<std::string> calls;
};

std::mutex& deviceLock();
Device& device();

// Runs change on the device under its lock.
template <typename Change>
auto withDevice(Change change)
{
    const std::lock_guard<std::mutex> lock(deviceLock());
    return change(device());
}

void reset();
std::vector<std::string> calls();

}  // namespace ScriptedMixer
