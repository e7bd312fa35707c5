/*
 * Hands work to the thread that iterates a GLib main context and can wait until earlier work is
 * done. Draining posts a marker task behind the others and blocks until it has run.
 */
#include "discovery/MainContextTask.h"

#include <condition_variable>
#include <memory>
#include <mutex>

namespace KYTSDK {

namespace {

gboolean runTask(gpointer data)
{
    (*static_cast<std::function<void()>*>(data))();
    // Removing the source makes the task run once. GLib then frees it through deleteTask.
    return G_SOURCE_REMOVE;
}

void deleteTask(gpointer data)
{
    delete static_cast<std::function<void()>*>(data);
}

}  // namespace

void postToMainContext(GMainContext* context, std::function<void()> task)
{
    // An idle source, not g_main_context_invoke: invoke runs the task on the calling thread
    // when no thread holds the context.
    GSource* const source = g_idle_source_new();
    // Idle sources start at a lower priority. Equal priority keeps tasks in posting order, which
    // the drain relies on.
    g_source_set_priority(source, G_PRIORITY_DEFAULT);
    g_source_set_callback(source, runTask, new std::function<void()>(std::move(task)), deleteTask);
    g_source_attach(source, context);
    // The context holds its own reference after the attach.
    g_source_unref(source);
}

void drainMainContext(GMainContext* context, bool loopRunning)
{
    if (!loopRunning)
        return;
    struct Done {
        std::mutex mutex;
        std::condition_variable condition;
        bool done = false;
    };
    // Shared ownership keeps the mutex alive until the task has released it, even if the waiter
    // returns first.
    auto done = std::make_shared<Done>();
    postToMainContext(context, [done] {
        std::lock_guard<std::mutex> lock(done->mutex);
        done->done = true;
        done->condition.notify_all();
    });
    std::unique_lock<std::mutex> lock(done->mutex);
    done->condition.wait(lock, [&] { return done->done; });
}

}  // namespace KYTSDK
