/*
 * Tracks the sound server's default source and sink over a PulseAudio connection that runs on its
 * own mainloop thread. The first query, refresh or start launches that thread; once the context is
 * ready, it subscribes to server changes and asks for the current defaults, and each answer
 * updates the known pair and tells the listener what changed. A lost connection clears the known
 * pair and schedules a new context. The state mutex guards what callers and the loop thread share,
 * while the context and retry timer belong to the loop thread or to whoever holds the mainloop
 * lock.
 */
#include "platform/linux/LinuxDefaultAudioEndpoints.h"

#include "core/LogSite.h"
#include "core/LogTags.h"

namespace KYTSDK::Platform {

namespace {

constexpr char kClientName[] = "kytsdk";

// PulseAudio may give a null or empty name for a default that is not set; both become nullopt.
std::optional<std::string> textOf(const char* text)
{
    return text && *text ? std::optional<std::string>(text) : std::nullopt;
}

std::optional<std::string> idOf(AudioFlow flow, const std::optional<std::string>& serverName)
{
    return serverName ? std::optional<std::string>(endpointIdOf(flow, *serverName)) : std::nullopt;
}

// Dropping our reference does not cancel the operation: its callback still runs when the server
// answers.
void release(pa_operation* operation)
{
    if (operation != nullptr)
        PulseLibrary::opened().pa_operation_unref(operation);
}

}  // namespace

// Only creates the loop; connectOnce() starts it. Without the PulseAudio library the loop stays
// null.
LinuxDefaultAudioEndpoints::LinuxDefaultAudioEndpoints(std::chrono::milliseconds answerTime,
                                                       std::chrono::milliseconds retryPause)
    : m_answerTime(answerTime)
    , m_retryPause(retryPause)
    , m_mainloop(PulseLibrary::instance() ? PulseLibrary::opened().pa_threaded_mainloop_new() : nullptr)
{
}

LinuxDefaultAudioEndpoints::~LinuxDefaultAudioEndpoints()
{
    stop();
    if (m_mainloop == nullptr)
        return;
    // Stopping joins the loop thread, so no callback can run afterwards and the timer and context
    // can be freed without the lock. The loop itself goes last, as both depend on it.
    PulseLibrary::opened().pa_threaded_mainloop_stop(m_mainloop);
    pa_mainloop_api* const api = PulseLibrary::opened().pa_threaded_mainloop_get_api(m_mainloop);
    if (m_retry != nullptr)
        api->time_free(m_retry);
    if (m_context != nullptr) {
        // Disconnecting changes the context's state; with the callback still set, that would reach
        // onLost() and schedule a retry on a stopped loop.
        PulseLibrary::opened().pa_context_set_state_callback(m_context, nullptr, nullptr);
        PulseLibrary::opened().pa_context_disconnect(m_context);
        PulseLibrary::opened().pa_context_unref(m_context);
    }
    PulseLibrary::opened().pa_threaded_mainloop_free(m_mainloop);
}

// Reports what is known at this moment without waiting for the server; call refresh() first to
// give it time to answer.
std::optional<std::string> LinuxDefaultAudioEndpoints::defaultEndpointId(AudioFlow flow)
{
    connectOnce();
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return idOf(flow, flow == AudioFlow::Capture ? m_known.source : m_known.sink);
}

void LinuxDefaultAudioEndpoints::refresh()
{
    connectOnce();
    std::unique_lock<std::mutex> lock(m_stateMutex);
    // A retry does not put the link back to Connecting, so after a loss this returns at once
    // instead of waiting for the new connection.
    if (m_stateChanged.wait_for(lock, m_answerTime, [this] { return m_link != Link::Connecting; }))
        return;
    KYT_LOG(Log::WARNING, LogTags::kLinuxDefaultAudioEndpoints,
            "The sound server did not answer in %lld ms: no default audio device is known.",
            static_cast<long long>(m_answerTime.count()));
}

bool LinuxDefaultAudioEndpoints::start(Listener listener)
{
    connectOnce();
    std::lock_guard<std::mutex> lock(m_stateMutex);
    m_listener = std::move(listener);
    // Makes the present defaults the baseline, so the listener hears only of later changes. If the
    // server has not answered yet, the baseline is empty and the first answer is reported.
    m_reported = m_known;
    return m_mainloop != nullptr;
}

// The listener is called with this mutex held, so none is running once stop() returns. For the
// same reason a listener must not call start(), stop() or defaultEndpointId().
void LinuxDefaultAudioEndpoints::stop()
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    m_listener = nullptr;
}

void LinuxDefaultAudioEndpoints::connectOnce()
{
    std::lock_guard<std::mutex> lock(m_startMutex);
    if (m_mainloopStarted || m_mainloop == nullptr)
        return;
    // Set before the start is tried, so a loop that fails to start is not tried again.
    m_mainloopStarted = true;
    if (PulseLibrary::opened().pa_threaded_mainloop_start(m_mainloop) < 0) {
        std::lock_guard<std::mutex> state(m_stateMutex);
        m_link = Link::Down;
        return;
    }
    // The loop thread is already running, so the context may be touched from here only under the
    // mainloop lock.
    PulseLibrary::opened().pa_threaded_mainloop_lock(m_mainloop);
    connectContext();
    PulseLibrary::opened().pa_threaded_mainloop_unlock(m_mainloop);
}

// Must run on the loop thread, as from onRetry(), or with the mainloop lock held.
void LinuxDefaultAudioEndpoints::connectContext()
{
    const PulseLibrary& pulse = PulseLibrary::opened();
    if (m_context != nullptr) {
        pulse.pa_context_set_state_callback(m_context, nullptr, nullptr);
        pulse.pa_context_disconnect(m_context);
        pulse.pa_context_unref(m_context);
    }
    m_wasReady = false;
    m_context = pulse.pa_context_new(pulse.pa_threaded_mainloop_get_api(m_mainloop), kClientName);
    if (m_context == nullptr) {
        onLost();
        return;
    }
    pulse.pa_context_set_state_callback(m_context, onContextState, this);
    pulse.pa_context_set_subscribe_callback(m_context, onSubscription, this);
    // No autospawn: discovery must never start a sound server of its own.
    if (pulse.pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        onLost();
}

void LinuxDefaultAudioEndpoints::onReady()
{
    m_wasReady = true;
    // Subscribing comes before the query, so a change made between the two still raises an event.
    release(PulseLibrary::opened().pa_context_subscribe(m_context, PA_SUBSCRIPTION_MASK_SERVER, nullptr, nullptr));
    release(PulseLibrary::opened().pa_context_get_server_info(m_context, onServerInfo, this));
}

// A context that failed never becomes ready again: a new one is made after the pause.
void LinuxDefaultAudioEndpoints::onLost()
{
    // Only a connection that had been ready is worth a warning; failed retries would otherwise
    // repeat it after every pause.
    if (m_wasReady)
        KYT_LOG(Log::WARNING, LogTags::kLinuxDefaultAudioEndpoints, "The connection to the sound server was lost.");
    m_wasReady = false;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_link = Link::Down;
        // m_reported is kept, so a reconnect that finds the same defaults does not notify the
        // listener again.
        m_known = {};
    }
    m_stateChanged.notify_all();
    scheduleRetry();
}

void LinuxDefaultAudioEndpoints::scheduleRetry()
{
    // One failed connect can reach onLost() twice, through the state callback and through the
    // return value, but a single timer is enough.
    if (m_retry != nullptr)
        return;
    timeval due{};
    PulseLibrary::opened().pa_gettimeofday(&due);
    // The pause is in milliseconds and PulseAudio counts microseconds: 2000 becomes 2000000.
    PulseLibrary::opened().pa_timeval_add(&due, static_cast<pa_usec_t>(m_retryPause.count()) * PA_USEC_PER_MSEC);
    pa_mainloop_api* const api = PulseLibrary::opened().pa_threaded_mainloop_get_api(m_mainloop);
    m_retry = api->time_new(api, &due, onRetry, this);
}

void LinuxDefaultAudioEndpoints::takeDefaults(const pa_server_info* info)
{
    const ServerDefaults now{textOf(info->default_source_name), textOf(info->default_sink_name)};
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_link = Link::Answered;
        m_known = now;
        if (m_listener && now.source && now.source != m_reported.source)
            m_listener(AudioFlow::Capture, endpointIdOf(AudioFlow::Capture, *now.source));
        if (m_listener && now.sink && now.sink != m_reported.sink)
            m_listener(AudioFlow::Render, endpointIdOf(AudioFlow::Render, *now.sink));
        // A default that disappears is not announced but is recorded here, so the same device is
        // reported again when it returns.
        m_reported = now;
    }
    m_stateChanged.notify_all();
}

void LinuxDefaultAudioEndpoints::onContextState(pa_context* context, void* self)
{
    auto* const endpoints = static_cast<LinuxDefaultAudioEndpoints*>(self);
    if (context != endpoints->m_context)
        return;
    const pa_context_state_t state = PulseLibrary::opened().pa_context_get_state(context);
    if (state == PA_CONTEXT_READY)
        endpoints->onReady();
    else if (state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED)
        endpoints->onLost();
}

void LinuxDefaultAudioEndpoints::onServerInfo(pa_context*, const pa_server_info* info, void* self)
{
    // A failed query arrives as null and leaves the known defaults as they were.
    if (info != nullptr)
        static_cast<LinuxDefaultAudioEndpoints*>(self)->takeDefaults(info);
}

void LinuxDefaultAudioEndpoints::onSubscription(pa_context* context, pa_subscription_event_type_t event, uint32_t,
                                                void* self)
{
    // The event carries no names, only that the server's settings changed, so they are queried
    // again.
    if ((event & PA_SUBSCRIPTION_EVENT_FACILITY_MASK) == PA_SUBSCRIPTION_EVENT_SERVER)
        release(PulseLibrary::opened().pa_context_get_server_info(context, onServerInfo, self));
}

void LinuxDefaultAudioEndpoints::onRetry(pa_mainloop_api* api, pa_time_event* event, const struct timeval*,
                                         void* self)
{
    auto* const endpoints = static_cast<LinuxDefaultAudioEndpoints*>(self);
    api->time_free(event);
    // Has to be cleared before connecting: if that fails at once, scheduleRetry() would take the
    // spent timer for a pending one and no further attempt would follow.
    endpoints->m_retry = nullptr;
    endpoints->connectContext();
}

}  // namespace KYTSDK::Platform
