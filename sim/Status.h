#pragma once

#include <string>
#include <utility>

namespace Sim {

// Success, or a failure with a message that says what went wrong and where.
class Status {
public:
    static Status success() { return Status(std::string()); }
    static Status failure(std::string message) { return Status(std::move(message)); }

    bool ok() const { return m_message.empty(); }
    const std::string& message() const { return m_message; }

private:
    explicit Status(std::string message)
        : m_message(std::move(message))
    {
    }

    std::string m_message;
};

}  // namespace Sim
