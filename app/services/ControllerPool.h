#pragma once

#include <QString>

#include <map>
#include <memory>

// The one controller object of each cache key, kept for the whole run. A device that is opened
// again, reopened after a failed probe or retried after a failed open gets the same object
// back, so no open leaves an object behind and a page's pointer stays the device's controller.
template <typename Controller>
class ControllerPool {
public:
    // The key's object, made from the record the first time; closed, so that its next open
    // starts afresh.
    template <typename Record>
    Controller* take(const QString& key, const Record& record)
    {
        std::unique_ptr<Controller>& slot = m_controllers[key];
        if (slot)
            slot->close();
        else
            slot = std::make_unique<Controller>(record);
        return slot.get();
    }

    void closeAll()
    {
        for (auto& entry : m_controllers)
            entry.second->close();
    }

private:
    std::map<QString, std::unique_ptr<Controller>> m_controllers;
};
