#pragma once

#include <filesystem>

// Points a benchmark, and the programs it starts, at configuration, cache, data and runtime
// folders of its own (XDG_CONFIG_HOME, XDG_CACHE_HOME, XDG_DATA_HOME, XDG_RUNTIME_DIR) and at a
// GStreamer registry in that cache folder (GST_REGISTRY_1_0), new and empty, in one folder below
// parent, removed with the object: no user's settings, files or registry are read or written,
// and a running Ordwell's one-instance lock, in the cache folder, is not met. Made before
// anything reads those variables; a benchmark that cannot have them ends at once.
class IsolatedFolders {
public:
    explicit IsolatedFolders(const std::filesystem::path& parent = std::filesystem::temp_directory_path());
    ~IsolatedFolders();

    IsolatedFolders(const IsolatedFolders&) = delete;
    IsolatedFolders& operator=(const IsolatedFolders&) = delete;

private:
    std::filesystem::path m_root;
};
