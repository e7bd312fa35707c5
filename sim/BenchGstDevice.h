#pragma once

#include <gst/gst.h>

#include <string>

namespace Sim {

// A GStreamer device of the bench. Like a PulseAudio device it carries the sound server's
// name in the object property "internal-name" (empty for video devices).
// Returns a new, non-floating reference; caps and properties are copied.
GstDevice* newBenchGstDevice(const std::string& displayName, const std::string& deviceClass, const GstCaps* caps,
                             const GstStructure* properties, const std::string& internalName);

}  // namespace Sim
