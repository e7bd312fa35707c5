/*
 * Holds the handlers in one map keyed by family and call kind, with every access under one mutex.
 */
#include "ProtocolTable.h"

namespace Sim {

void ProtocolTable::add(Family family, const std::string& callKind, Handler handler)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_handlers[{family, callKind}] = std::move(handler);
}

ProtocolTable::Handler ProtocolTable::find(Family family, const std::string& callKind) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_handlers.find({family, callKind});
    // The caller gets a copy, so the handler runs after the lock is released and may itself use
    // this table.
    return found == m_handlers.end() ? Handler() : found->second;
}

std::vector<std::string> ProtocolTable::callKinds(Family family) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> kinds;
    for (const auto& [key, handler] : m_handlers) {
        if (key.first == family)
            kinds.push_back(key.second);
    }
    return kinds;
}

}  // namespace Sim
