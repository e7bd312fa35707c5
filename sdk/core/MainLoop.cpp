#include "core/MainLoop.h"

#include <condition_variable>
#include <future>
#include <memory>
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

// The loop thread holds the context from before start returns until the loop has ended, so
// that every other thread sees a running loop as the context's owner.
void runLoop(GMainLoop* loop, std::promise<void>* owned)
{
    GMainContext* const context = g_main_loop_get_context(loop);
    g_main_context_push_thread_default(context);
    g_main_context_acquire(context);
    owned->set_value();
    g_main_loop_run(loop);
    g_main_context_release(context);
    g_main_context_pop_thread_default(context);
}

gboolean quitLoop(gpointer loop)
{
    g_main_loop_quit(static_cast<GMainLoop*>(loop));
    return G_SOURCE_REMOVE;
}

gboolean runTask(gpointer data)
{
    (*static_cast<std::function<void()>*>(data))();
    return G_SOURCE_REMOVE;
}

void deleteTask(gpointer data)
{
    delete static_cast<std::function<void()>*>(data);
}

// What a waiting caller and the task posted for it share; the task runs only while the caller
// still waits for it.
struct Handoff {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool abandoned = false;
};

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
    std::promise<void> owned;
    loopState.thread = std::thread(runLoop, loop, &owned);
    owned.get_future().wait();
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

void postToMainContext(GMainContext* context, std::function<void()> task)
{
    // An idle source, not g_main_context_invoke: invoke runs the task on the calling thread
    // when no thread holds the context.
    GSource* const source = g_idle_source_new();
    g_source_set_priority(source, G_PRIORITY_DEFAULT);
    g_source_set_callback(source, runTask, new std::function<void()>(std::move(task)), deleteTask);
    g_source_attach(source, context);
    g_source_unref(source);
}

bool runOnMainContext(GMainContext* context, std::function<void()> task, std::chrono::milliseconds bound)
{
    // Holding the context keeps every other thread from dispatching it meanwhile.
    if (g_main_context_acquire(context)) {
        task();
        g_main_context_release(context);
        return true;
    }
    auto handoff = std::make_shared<Handoff>();
    postToMainContext(context, [handoff, task = std::move(task)] {
        std::lock_guard<std::mutex> lock(handoff->mutex);
        if (handoff->abandoned)
            return;
        task();
        handoff->done = true;
        handoff->finished.notify_all();
    });
    std::unique_lock<std::mutex> lock(handoff->mutex);
    if (handoff->finished.wait_for(lock, bound, [&] { return handoff->done; }))
        return true;
    handoff->abandoned = true;
    return false;
}

bool drainMainContext(GMainContext* context, std::chrono::milliseconds bound)
{
    if (g_main_context_is_owner(context))
        return false;
    return runOnMainContext(context, [] {}, bound);
}

}  // namespace KYTSDK
