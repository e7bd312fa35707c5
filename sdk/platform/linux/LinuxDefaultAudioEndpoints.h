#pragma once

#include "platform/DefaultAudioEndpoints.h"

#include <pulse/pulseaudio.h>

#include <mutex>

namespace KYTSDK::Platform {

// Default endpoints from the PulseAudio server (or PipeWire's Pulse service): the server
// info's default source and sink, with the server-change subscription for their changes.
// Without a server every default is unknown and nothing is reported.
class LinuxDefaultAudioEndpoints final : public DefaultAudioEndpoints {
public:
    LinuxDefaultAudioEndpoints();
    ~LinuxDefaultAudioEndpoints() override;
    LinuxDefaultAudioEndpoints(const LinuxDefaultAudioEndpoints&) = delete;
    LinuxDefaultAudioEndpoints& operator=(const LinuxDefaultAudioEndpoints&) = delete;

    std::optional<std::string> defaultEndpointId(AudioFlow flow) override;
    bool start(Listener listener) override;
    void stop() override;

private:
    struct ServerDefaults {
        std::optional<std::string> source;
        std::optional<std::string> sink;
    };

    bool connect();
    ServerDefaults queryDefaults();
    void onServerChanged();
    void waitFor(pa_operation* operation);

    static void onContextState(pa_context* context, void* self);
    static void onServerInfo(pa_context* context, const pa_server_info* info, void* self);
    static void onSubscription(pa_context* context, pa_subscription_event_type_t event, uint32_t index, void* self);
    static void onChangedServerInfo(pa_context* context, const pa_server_info* info, void* self);

    pa_threaded_mainloop* m_mainloop = nullptr;
    pa_context* m_context = nullptr;
    bool m_connectTried = false;
    bool m_connected = false;
    ServerDefaults m_queried;   // filled by onServerInfo, under the mainloop lock
    ServerDefaults m_reported;  // the defaults last reported, under the mainloop lock

    std::mutex m_listenerMutex;
    Listener m_listener;
};

}  // namespace KYTSDK::Platform
