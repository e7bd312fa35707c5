#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

// A fresh temporary folder (TMPDIR) for the process while the object lives, so that what a
// process leaves there is seen whatever other tests of the machine make in /tmp meanwhile.
// Removed with the object, and TMPDIR set back.
class OwnTemporaryFolder {
public:
    OwnTemporaryFolder()
    {
        if (const char* const previous = std::getenv("TMPDIR"))
            m_previous = previous;
        std::string pattern = (std::filesystem::temp_directory_path() / "ordwell-test-tmp-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a temporary folder of the test's own");
        m_path = std::filesystem::canonical(pattern);
        ::setenv("TMPDIR", m_path.c_str(), 1);
    }

    ~OwnTemporaryFolder()
    {
        if (m_previous)
            ::setenv("TMPDIR", m_previous->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    OwnTemporaryFolder(const OwnTemporaryFolder&) = delete;
    OwnTemporaryFolder& operator=(const OwnTemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    // Whether a path lies inside the folder.
    bool holds(const std::filesystem::path& path) const { return path.string().starts_with(m_path.string() + "/"); }
    bool isEmpty() const { return std::filesystem::is_empty(m_path); }

private:
    std::filesystem::path m_path;
    std::optional<std::string> m_previous;
};
