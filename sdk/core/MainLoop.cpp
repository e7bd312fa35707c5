#include "core/MainLoop.h"

#include <mutex>
#include <stdexcept>

namespace KYTSDK {
namespace {

struct LoopState {
    std::mutex mutex;
    std::thread thread;
    GMainLoop* loop = nullptr;
};

LoopState& state()
{
    static LoopState* const loopState = new LoopState;
    return *loopState;
}

void runLoop(GMainLoop* loop)
{
    GMainContext* const context = g_main_loop_get_context(loop);
    g_main_context_push_thread_default(context);
    g_main_loop_run(loop);
    g_main_context_pop_thread_default(context);
}

gboolean quitLoop(gpointer loop)
{
    g_main_loop_quit(static_cast<GMainLoop*>(loop));
    return G_SOURCE_REMOVE;
}

}  // namespace

GMainContext* MainLoop::context()
{
    static GMainContext* const privateContext = g_main_context_new();
    return privateContext;
}

void MainLoop::start()
{
    LoopState& loopState = state();
    std::lock_guard<std::mutex> lock(loopState.mutex);
    if (loopState.loop != nullptr)
        return;
    GMainLoop* const loop = g_main_loop_new(context(), FALSE);
    loopState.thread = std::thread(runLoop, loop);
    loopState.loop = loop;
}

void MainLoop::stop()
{
    LoopState& loopState = state();
    std::lock_guard<std::mutex> lock(loopState.mutex);
    if (loopState.loop == nullptr)
        return;
    if (loopState.thread.get_id() == std::this_thread::get_id())
        throw std::logic_error("MainLoop::stop called from the loop thread");
    // A quit scheduled as a source still ends a loop that has not begun to run yet;
    // g_main_loop_quit before g_main_loop_run would be lost.
    GSource* const quit = g_idle_source_new();
    g_source_set_callback(quit, quitLoop, loopState.loop, nullptr);
    g_source_attach(quit, context());
    g_source_unref(quit);
    loopState.thread.join();
    g_main_loop_unref(loopState.loop);
    loopState.loop = nullptr;
}

bool MainLoop::isRunning()
{
    LoopState& loopState = state();
    std::lock_guard<std::mutex> lock(loopState.mutex);
    return loopState.loop != nullptr;
}

std::thread::id MainLoop::threadId()
{
    LoopState& loopState = state();
    std::lock_guard<std::mutex> lock(loopState.mutex);
    return loopState.thread.get_id();
}

}  // namespace KYTSDK
