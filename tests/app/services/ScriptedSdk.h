#pragma once

#include "kytsdk/KytAudioSourceDevice.h"
#include "kytsdk/KytResult.h"
#include "kytsdk/KytRTCDateTime.h"
#include "kytsdk/KytSerialDevice.h"
#include "kytsdk/KytVideoSourceDevice.h"

#include <map>
#include <string>
#include <vector>

// A scripted stand-in for the SDK's device lists and controllers, linked into the test program
// in place of the library's own (the program's definitions win over the shared library's).
// Controllers answer as an opened device does, and every call is logged.
namespace ScriptedSdk {

struct Device {
    std::string id;
    std::string name;
    std::string path;
};

struct World {
    std::vector<Device> videoSources;
    std::vector<Device> audioSources;
    std::vector<Device> serialPorts;
    // By path: the open's result (absent: 0) and the AP version text.
    std::map<std::string, KYTSDK::KytResult> openResults;
    std::map<std::string, std::string> apVersions;
    // By path: the probes and reads the device refuses (-12 as if closed).
    std::map<std::string, std::vector<std::string>> refusedCalls;
    // "path call" for every call, in order; "path new" for every object made.
    std::vector<std::string> calls;
    KYTSDK::Device::Controller::KytRTCDateTime clock;
};

World& world();
void reset();
// The calls of one device, without its path ("open", "getHDCPMode", ...).
std::vector<std::string> callsOf(const std::string& path);

}  // namespace ScriptedSdk
