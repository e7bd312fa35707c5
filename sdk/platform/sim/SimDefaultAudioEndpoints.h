#pragma once

#include "platform/DefaultAudioEndpoints.h"

#include <mutex>

namespace Sim {
class BenchDiscovery;
}

namespace KYTSDK::Platform {

// The bench's default input and output, as its sound server names them.
class SimDefaultAudioEndpoints final : public DefaultAudioEndpoints {
public:
    explicit SimDefaultAudioEndpoints(Sim::BenchDiscovery& discovery);
    ~SimDefaultAudioEndpoints() override;

    std::optional<std::string> defaultEndpointId(AudioFlow flow) override;
    bool start(Listener listener) override;
    void stop() override;

private:
    Sim::BenchDiscovery& m_discovery;
    std::mutex m_mutex;
    int m_subscription = 0;
};

}  // namespace KYTSDK::Platform
