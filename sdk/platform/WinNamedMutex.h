#pragma once

#include "platform/NamedMutex.h"

#include <filesystem>
#include <mutex>
#include <string>

namespace KYTSDK::Platform {

// The system-wide named mutex "Global\<name>", kept as flock on the lock file "<name>.lock"
// in a lock folder that every process of the machine agrees on. flock alone does not keep
// apart threads that share one descriptor, so a process-wide mutex per lock file is taken
// first. A lock whose file cannot be opened is not open and must not be relied on.
class WinNamedMutex final : public NamedMutex {
public:
    // folder: /run/lock when it can be used, else the temporary folder.
    explicit WinNamedMutex(const std::string& name, const std::filesystem::path& folder = defaultFolder());
    ~WinNamedMutex() override;

    WinNamedMutex(const WinNamedMutex&) = delete;
    WinNamedMutex& operator=(const WinNamedMutex&) = delete;

    bool isOpen() const;
    // "Global\" followed by the name.
    const std::string& name() const;
    const std::filesystem::path& file() const;

    void lock() override;
    void unlock() override;

    static std::filesystem::path defaultFolder();

private:
    void openFile();

    const std::string m_name;
    const std::filesystem::path m_file;
    std::mutex& m_processMutex;
    int m_descriptor = -1;
};

}  // namespace KYTSDK::Platform
