#pragma once

#include "sim/CallRecord.h"

#include <nlohmann/json.hpp>

#include <QString>

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace Sim {
class Bench;
}

// What the bench's lighting devices were sent, as their protocol sides keep it: the Realtek
// boxes' side channel (lighting-state and colour reports) and the PCIe cards' lighting record.
namespace LightingBench {

// One lighting-state report of a Realtek box, in the page's values.
struct StateReport {
    int pattern;     // the effect id (device index + 13)
    int speed;       // -2 to 2
    int brightness;  // 0 to 8
    std::thread::id thread;
};

bool isStateReport(const Sim::CallRecord& record);
bool isColourReport(const Sim::CallRecord& record);
StateReport stateReportOf(const Sim::CallRecord& record);
// The colour of a colour report: red, green, blue; -1 where the twenty triples differ.
std::vector<int> colourOf(const Sim::CallRecord& record);

// The records of one device from the mark on.
std::vector<Sim::CallRecord> recordsOf(Sim::Bench& bench, const std::string& serial, std::size_t mark = 0);

// Runs after the device has answered each call of the kind to the Realtek boxes, on the calling
// thread; the bench's own answer stands. Cleared by clearHook.
void hookRealtek(Sim::Bench& bench, const std::string& callKind, std::function<void(const Sim::CallRecord&)> hook);
void clearHook(Sim::Bench& bench, const std::string& callKind);

} // namespace LightingBench
