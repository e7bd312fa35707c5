#pragma once

#include "core/MainLoop.h"

#include <future>
#include <thread>

// Runs one source on the SDK's main context and answers the thread it ran on.
inline std::thread::id threadOfSdkSource()
{
    std::promise<std::thread::id> ranOn;
    GSource* const source = g_idle_source_new();
    g_source_set_callback(
        source,
        [](gpointer promise) -> gboolean {
            static_cast<std::promise<std::thread::id>*>(promise)->set_value(std::this_thread::get_id());
            return G_SOURCE_REMOVE;
        },
        &ranOn, nullptr);
    g_source_attach(source, KYTSDK::MainLoop::context());
    g_source_unref(source);
    return ranOn.get_future().get();
}
