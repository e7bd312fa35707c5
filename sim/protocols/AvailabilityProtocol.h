#pragma once

#include "sim/ProtocolTable.h"

namespace Sim {

// Scripted answers to the availability probe's GStreamer checks.
//
// State key "availability" (each member optional):
//   {"checkAvailable": 1, "checkAvailableByRun": 1, "audioCheckAvailable": 1,
//    "pipeline": "plays" | "fails" | "hangs"}
// The checks answer their number (default 1); a trial pipeline plays by default, "fails" refuses
// to start and "hangs" never finishes starting (the call answers Timeout).
//
// Call kinds:
//   "probe.property"  request: the factory name, a 0 byte, the property name;
//                     reply: the value, 4 bytes little-endian (Unhandled for other names)
//   "probe.pipeline"  request: the pipeline description; reply: 1 played, 0 failed
struct AvailabilityProtocol {
    static constexpr const char* kProperty = "probe.property";
    static constexpr const char* kPipeline = "probe.pipeline";

    static void install(ProtocolTable& table);
};

}  // namespace Sim
