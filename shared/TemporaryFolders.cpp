/*
 * Makes private temporary folders and records which process made each, so that an exit handler can
 * delete those still recorded. make() enters a folder under its real path and remove() deletes it
 * and drops the entry. One mutex guards the record.
 */
#include "shared/TemporaryFolders.h"

#include <cstdlib>
#include <map>
#include <mutex>
#include <system_error>

#include <unistd.h>

namespace KYTSDK::Platform::TemporaryFolders {

namespace {

namespace fs = std::filesystem;

struct Made {
    std::mutex mutex;
    std::map<fs::path, pid_t> makers;
};

void removeLeftovers();

// Never destroyed: owners that are destroyed after the exit handlers still forget their
// folders here.
Made& made()
{
    static Made* const folders = [] {
        auto* const created = new Made;
        std::atexit(removeLeftovers);
        return created;
    }();
    return *folders;
}

void removeLeftovers()
{
    Made& folders = made();
    const std::lock_guard<std::mutex> lock(folders.mutex);
    const pid_t self = ::getpid();
    for (auto entry = folders.makers.begin(); entry != folders.makers.end();) {
        // A forked child inherits both the map and the exit handler; entries made by its parent
        // carry another pid and are left alone.
        if (entry->second != self) {
            ++entry;
            continue;
        }
        std::error_code ignored;
        fs::remove_all(entry->first, ignored);
        entry = folders.makers.erase(entry);
    }
}

}  // namespace

std::optional<fs::path> make(const std::string& stem)
{
    std::error_code error;
    std::string pattern = (fs::temp_directory_path(error) / (stem + "-XXXXXX")).string();
    if (error || ::mkdtemp(pattern.data()) == nullptr)
        return std::nullopt;
    // The resolved path is the map's key, so remove() finds the entry only when given the path
    // that make() returned.
    fs::path folder = fs::canonical(pattern, error);
    if (error) {
        fs::remove(pattern, error);
        return std::nullopt;
    }
    Made& folders = made();
    const std::lock_guard<std::mutex> lock(folders.mutex);
    folders.makers[folder] = ::getpid();
    return folder;
}

void remove(const fs::path& folder)
{
    Made& folders = made();
    const std::lock_guard<std::mutex> lock(folders.mutex);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    folders.makers.erase(folder);
}

}  // namespace KYTSDK::Platform::TemporaryFolders
