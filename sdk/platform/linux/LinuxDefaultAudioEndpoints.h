#pragma once

#include "platform/DefaultAudioEndpoints.h"
#include "platform/linux/PulseLibrary.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace KYTSDK::Platform {

// Default endpoints from the PulseAudio server (or PipeWire's Pulse service): the server
// info's default source and sink, kept current by the server-change subscription. The
// connection lives on the Pulse thread: a lost one (the server restarted) is made again after
// a pause, and its defaults are read again. Without a server every default is unknown and
// nothing is reported. Only refresh waits, and at most answerTime.
class LinuxDefaultAudioEndpoints final : public DefaultAudioEndpoints {
public:
    explicit LinuxDefaultAudioEndpoints(std::chrono::milliseconds answerTime = std::chrono::milliseconds(1000),
                                        std::chrono::milliseconds retryPause = std::chrono::milliseconds(1000));
    ~LinuxDefaultAudioEndpoints() override;
    LinuxDefaultAudioEndpoints(const LinuxDefaultAudioEndpoints&) = delete;
    LinuxDefaultAudioEndpoints& operator=(const LinuxDefaultAudioEndpoints&) = delete;

    // What the server said last; never waits.
    std::optional<std::string> defaultEndpointId(AudioFlow flow) override;
    // Waits for the server's first answer; a server that is connected but silent for
    // answerTime reads as no default, with a warning.
    void refresh() override;
    bool start(Listener listener) override;
    void stop() override;

private:
    struct ServerDefaults {
        std::optional<std::string> source;
        std::optional<std::string> sink;
    };
    // Where the connection stands, as callers see it.
    enum class Link { Connecting, Answered, Down };

    void connectOnce();
    // The rest runs on the Pulse thread, with the mainloop lock held.
    void connectContext();
    void onReady();
    void onLost();
    void scheduleRetry();
    void takeDefaults(const pa_server_info* info);

    static void onContextState(pa_context* context, void* self);
    static void onServerInfo(pa_context* context, const pa_server_info* info, void* self);
    static void onSubscription(pa_context* context, pa_subscription_event_type_t event, uint32_t index, void* self);
    static void onRetry(pa_mainloop_api* api, pa_time_event* event, const struct timeval* time, void* self);

    const std::chrono::milliseconds m_answerTime;
    const std::chrono::milliseconds m_retryPause;
    pa_threaded_mainloop* m_mainloop = nullptr;
    bool m_mainloopStarted = false;  // under m_startMutex
    std::mutex m_startMutex;

    // Under the mainloop lock.
    pa_context* m_context = nullptr;
    pa_time_event* m_retry = nullptr;
    bool m_wasReady = false;

    // Under m_stateMutex, which the Pulse thread takes inside the mainloop lock.
    std::mutex m_stateMutex;
    std::condition_variable m_stateChanged;
    Link m_link = Link::Connecting;
    ServerDefaults m_known;
    ServerDefaults m_reported;
    Listener m_listener;
};

}  // namespace KYTSDK::Platform
