#pragma once

#include "platform/AudioEndpointId.h"

#include <functional>
#include <optional>
#include <string>

namespace KYTSDK::Platform {

// The system's default capture and render endpoints and their changes (the multimedia device
// API on Windows). Endpoint ids have the shape of endpointIdOf.
class DefaultAudioEndpoints {
public:
    using Listener = std::function<void(AudioFlow flow, const std::string& endpointId)>;

    virtual ~DefaultAudioEndpoints() = default;

    // nullopt when there is no default endpoint of the flow or it cannot be read. May be asked
    // with the device lists locked, so it answers without waiting for the system.
    virtual std::optional<std::string> defaultEndpointId(AudioFlow flow) = 0;
    // Reads the defaults from the system now where that takes a wait (bounded); called before
    // any lock is taken, so that defaultEndpointId can answer at once.
    virtual void refresh() {}
    // Reports every change of a default, on a thread of the backend, until stop. False when
    // changes cannot be watched.
    virtual bool start(Listener listener) = 0;
    // After it returns the listener is not called again.
    virtual void stop() = 0;
};

}  // namespace KYTSDK::Platform
