#pragma once

#include <functional>
#include <map>
#include <mutex>

namespace Sim {

// Listeners of one kind, called in order of subscription. After remove returns the
// listener is not running and is never called again.
template <typename... Arguments>
class ListenerSet {
public:
    using Listener = std::function<void(Arguments...)>;

    int add(Listener listener)
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        m_listeners.emplace(m_next, std::move(listener));
        return m_next++;
    }

    void remove(int id)
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        m_listeners.erase(id);
    }

    void notify(Arguments... arguments)
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        for (const auto& entry : m_listeners)
            entry.second(arguments...);
    }

private:
    std::recursive_mutex m_mutex;
    std::map<int, Listener> m_listeners;
    int m_next = 1;
};

}  // namespace Sim
