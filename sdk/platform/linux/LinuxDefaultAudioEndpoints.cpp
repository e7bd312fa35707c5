#include "platform/linux/LinuxDefaultAudioEndpoints.h"

namespace KYTSDK::Platform {

namespace {

std::optional<std::string> textOf(const char* text)
{
    return text && *text ? std::optional<std::string>(text) : std::nullopt;
}

// A context that ended (no server, server gone) never becomes ready again.
bool isFinal(pa_context_state_t state)
{
    return state == PA_CONTEXT_READY || state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED;
}

std::optional<std::string> idOf(AudioFlow flow, const std::optional<std::string>& serverName)
{
    return serverName ? std::optional<std::string>(endpointIdOf(flow, *serverName)) : std::nullopt;
}

}  // namespace

LinuxDefaultAudioEndpoints::LinuxDefaultAudioEndpoints()
    : m_mainloop(pa_threaded_mainloop_new())
{
}

LinuxDefaultAudioEndpoints::~LinuxDefaultAudioEndpoints()
{
    stop();
    if (m_mainloop == nullptr)
        return;
    pa_threaded_mainloop_stop(m_mainloop);
    if (m_context != nullptr) {
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
    }
    pa_threaded_mainloop_free(m_mainloop);
}

std::optional<std::string> LinuxDefaultAudioEndpoints::defaultEndpointId(AudioFlow flow)
{
    if (!connect())
        return std::nullopt;
    const ServerDefaults defaults = queryDefaults();
    return idOf(flow, flow == AudioFlow::Capture ? defaults.source : defaults.sink);
}

bool LinuxDefaultAudioEndpoints::start(Listener listener)
{
    if (!connect())
        return false;
    {
        std::lock_guard<std::mutex> lock(m_listenerMutex);
        m_listener = std::move(listener);
    }
    m_reported = queryDefaults();
    pa_threaded_mainloop_lock(m_mainloop);
    pa_context_set_subscribe_callback(m_context, onSubscription, this);
    waitFor(pa_context_subscribe(m_context, PA_SUBSCRIPTION_MASK_SERVER, nullptr, nullptr));
    pa_threaded_mainloop_unlock(m_mainloop);
    return true;
}

void LinuxDefaultAudioEndpoints::stop()
{
    std::lock_guard<std::mutex> lock(m_listenerMutex);
    m_listener = nullptr;
}

bool LinuxDefaultAudioEndpoints::connect()
{
    if (m_connectTried || m_mainloop == nullptr)
        return m_connected;
    m_connectTried = true;
    m_context = pa_context_new(pa_threaded_mainloop_get_api(m_mainloop), "kytsdk");
    if (m_context == nullptr)
        return false;
    pa_context_set_state_callback(m_context, onContextState, this);
    // No autospawn: discovery must never start a sound server of its own.
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 ||
        pa_threaded_mainloop_start(m_mainloop) < 0)
        return false;
    pa_threaded_mainloop_lock(m_mainloop);
    while (!isFinal(pa_context_get_state(m_context)))
        pa_threaded_mainloop_wait(m_mainloop);
    m_connected = pa_context_get_state(m_context) == PA_CONTEXT_READY;
    pa_threaded_mainloop_unlock(m_mainloop);
    return m_connected;
}

LinuxDefaultAudioEndpoints::ServerDefaults LinuxDefaultAudioEndpoints::queryDefaults()
{
    pa_threaded_mainloop_lock(m_mainloop);
    m_queried = {};
    waitFor(pa_context_get_server_info(m_context, onServerInfo, this));
    const ServerDefaults defaults = m_queried;
    pa_threaded_mainloop_unlock(m_mainloop);
    return defaults;
}

// Runs on the Pulse thread with the mainloop lock held.
void LinuxDefaultAudioEndpoints::onServerChanged()
{
    pa_operation* const operation = pa_context_get_server_info(m_context, onChangedServerInfo, this);
    if (operation != nullptr)
        pa_operation_unref(operation);
}

// Caller holds the mainloop lock.
void LinuxDefaultAudioEndpoints::waitFor(pa_operation* operation)
{
    if (operation == nullptr)
        return;
    while (pa_operation_get_state(operation) == PA_OPERATION_RUNNING &&
           pa_context_get_state(m_context) == PA_CONTEXT_READY)
        pa_threaded_mainloop_wait(m_mainloop);
    pa_operation_unref(operation);
}

void LinuxDefaultAudioEndpoints::onContextState(pa_context*, void* self)
{
    pa_threaded_mainloop_signal(static_cast<LinuxDefaultAudioEndpoints*>(self)->m_mainloop, 0);
}

void LinuxDefaultAudioEndpoints::onServerInfo(pa_context*, const pa_server_info* info, void* self)
{
    auto* const endpoints = static_cast<LinuxDefaultAudioEndpoints*>(self);
    if (info != nullptr)
        endpoints->m_queried = {textOf(info->default_source_name), textOf(info->default_sink_name)};
    pa_threaded_mainloop_signal(endpoints->m_mainloop, 0);
}

void LinuxDefaultAudioEndpoints::onSubscription(pa_context*, pa_subscription_event_type_t event, uint32_t, void* self)
{
    if ((event & PA_SUBSCRIPTION_EVENT_FACILITY_MASK) == PA_SUBSCRIPTION_EVENT_SERVER)
        static_cast<LinuxDefaultAudioEndpoints*>(self)->onServerChanged();
}

void LinuxDefaultAudioEndpoints::onChangedServerInfo(pa_context*, const pa_server_info* info, void* self)
{
    auto* const endpoints = static_cast<LinuxDefaultAudioEndpoints*>(self);
    if (info == nullptr)
        return;
    const ServerDefaults now{textOf(info->default_source_name), textOf(info->default_sink_name)};
    const ServerDefaults before = endpoints->m_reported;
    endpoints->m_reported = now;
    std::lock_guard<std::mutex> lock(endpoints->m_listenerMutex);
    if (!endpoints->m_listener)
        return;
    if (now.source && now.source != before.source)
        endpoints->m_listener(AudioFlow::Capture, endpointIdOf(AudioFlow::Capture, *now.source));
    if (now.sink && now.sink != before.sink)
        endpoints->m_listener(AudioFlow::Render, endpointIdOf(AudioFlow::Render, *now.sink));
}

}  // namespace KYTSDK::Platform
