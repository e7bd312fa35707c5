#pragma once

#include <QObject>

#include <memory>
#include <system_error>
#include <thread>
#include <type_traits>

// Frees an object whose end takes long, such as a file of gigabytes to close and remove, on a
// thread of its own that ends by itself: the caller does not wait for it. Without a thread to
// be had, it is freed at once.
template <typename Object>
void releaseInBackground(std::unique_ptr<Object> object)
{
    if (!object)
        return;
    if constexpr (std::is_base_of_v<QObject, Object>)
        object->moveToThread(nullptr);  // no thread's events reach it while it goes
    try {
        std::thread([owned = std::move(object)]() mutable { owned.reset(); }).detach();
    } catch (const std::system_error&) {
    }
}
