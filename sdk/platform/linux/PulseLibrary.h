#pragma once

#include <pulse/pulseaudio.h>

namespace KYTSDK::Platform {

// The libpulse calls the SDK makes.
#define KYT_PULSE_FUNCTIONS(X)                                                                                       \
    X(pa_context_connect)                                                                                            \
    X(pa_context_disconnect)                                                                                         \
    X(pa_context_get_server_info)                                                                                    \
    X(pa_context_get_source_info_list)                                                                               \
    X(pa_context_get_source_output_info_list)                                                                        \
    X(pa_context_get_state)                                                                                          \
    X(pa_context_new)                                                                                                \
    X(pa_context_set_state_callback)                                                                                 \
    X(pa_context_set_subscribe_callback)                                                                             \
    X(pa_context_subscribe)                                                                                          \
    X(pa_context_unref)                                                                                              \
    X(pa_gettimeofday)                                                                                               \
    X(pa_mainloop_dispatch)                                                                                          \
    X(pa_mainloop_free)                                                                                              \
    X(pa_mainloop_get_api)                                                                                           \
    X(pa_mainloop_new)                                                                                               \
    X(pa_mainloop_poll)                                                                                              \
    X(pa_mainloop_prepare)                                                                                           \
    X(pa_operation_unref)                                                                                            \
    X(pa_proplist_gets)                                                                                              \
    X(pa_threaded_mainloop_free)                                                                                     \
    X(pa_threaded_mainloop_get_api)                                                                                  \
    X(pa_threaded_mainloop_lock)                                                                                     \
    X(pa_threaded_mainloop_new)                                                                                      \
    X(pa_threaded_mainloop_start)                                                                                    \
    X(pa_threaded_mainloop_stop)                                                                                     \
    X(pa_threaded_mainloop_unlock)                                                                                   \
    X(pa_timeval_add)

// libpulse, opened when the SDK first asks the sound server. Linked to the SDK it would be
// loaded, with the dozen codec libraries it pulls in, before every program's main, though only
// the audio endpoints and the sound-card check use it.
class PulseLibrary {
public:
    // The library, opened on the first call and kept; null when it cannot be opened or lacks a
    // call, which reads as no sound server.
    static const PulseLibrary* instance();
    // The library instance() has opened: for the calls that only run after it did.
    static const PulseLibrary& opened() { return *instance(); }

#define KYT_PULSE_MEMBER(name) decltype(&::name) name = nullptr;
    KYT_PULSE_FUNCTIONS(KYT_PULSE_MEMBER)
#undef KYT_PULSE_MEMBER

private:
    bool resolve(void* library);
};

}  // namespace KYTSDK::Platform
