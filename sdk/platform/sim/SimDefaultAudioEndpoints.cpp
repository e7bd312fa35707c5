/*
 * Answers which audio endpoint is the default and forwards changes of it, translating between the
 * SDK's flows and the bench's directions. start registers a listener with the discovery object,
 * and stop, also run by the destructor, removes it. The discovery object is held by reference and
 * must outlive this one.
 */
#include "platform/sim/SimDefaultAudioEndpoints.h"

#include "sim/BenchDiscovery.h"

namespace KYTSDK::Platform {

namespace {

Sim::AudioDirection directionOf(AudioFlow flow)
{
    // Any flow other than Capture is treated as output.
    return flow == AudioFlow::Capture ? Sim::AudioDirection::Input : Sim::AudioDirection::Output;
}

AudioFlow flowOf(Sim::AudioDirection direction)
{
    return direction == Sim::AudioDirection::Input ? AudioFlow::Capture : AudioFlow::Render;
}

}  // namespace

SimDefaultAudioEndpoints::SimDefaultAudioEndpoints(Sim::BenchDiscovery& discovery)
    : m_discovery(discovery)
{
}

SimDefaultAudioEndpoints::~SimDefaultAudioEndpoints()
{
    stop();
}

std::optional<std::string> SimDefaultAudioEndpoints::defaultEndpointId(AudioFlow flow)
{
    const auto name = m_discovery.defaultAudio(directionOf(flow));
    return name ? std::optional<std::string>(endpointIdOf(flow, *name)) : std::nullopt;
}

bool SimDefaultAudioEndpoints::start(Listener listener)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The lambda holds its own copy of the listener, so the caller's may go away after start.
    m_subscription = m_discovery.defaultAudioListeners().add(
        [listener](Sim::AudioDirection direction, const std::string& name) {
            listener(flowOf(direction), endpointIdOf(flowOf(direction), name));
        });
    return true;
}

void SimDefaultAudioEndpoints::stop()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // 0 stands for no subscription, which lets stop run twice or without a start.
    if (m_subscription != 0)
        m_discovery.defaultAudioListeners().remove(m_subscription);
    m_subscription = 0;
}

}  // namespace KYTSDK::Platform
