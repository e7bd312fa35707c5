#pragma once

#include <string>

namespace KYTSDK::Platform {

enum class AudioFlow { Capture, Render };

// Endpoint ids in the shape Windows gives them, "{0.0.1.00000000}.{GUID}" for capture and
// "{0.0.0.00000000}.{GUID}" for render, made from a sound server's device name: the GUID is
// a name-based hash, so the same device keeps its id across runs and plugs.
std::string endpointGuidOf(AudioFlow flow, const std::string& serverName);
std::string endpointIdOf(AudioFlow flow, const std::string& serverName);

}  // namespace KYTSDK::Platform
