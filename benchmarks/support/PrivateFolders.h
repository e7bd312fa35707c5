#pragma once

#include <filesystem>

// The configuration, cache, data and runtime folders (XDG_CONFIG_HOME, XDG_CACHE_HOME,
// XDG_DATA_HOME, XDG_RUNTIME_DIR) of a benchmark and of the programs it starts, new and empty,
// in one folder of its own below parent, removed with the object: no user's settings or files
// are read or written, and a running Ordwell's one-instance lock, in the cache folder, is not
// met. A benchmark that cannot have them ends at once.
class PrivateFolders {
public:
    explicit PrivateFolders(const std::filesystem::path& parent = std::filesystem::temp_directory_path());
    ~PrivateFolders();

    PrivateFolders(const PrivateFolders&) = delete;
    PrivateFolders& operator=(const PrivateFolders&) = delete;

private:
    std::filesystem::path m_root;
};
