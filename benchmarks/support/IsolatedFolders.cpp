/*
 * Makes one uniquely named root with a subfolder per XDG variable, then points the process
 * environment at them, so that programs started later inherit the paths. The destructor deletes
 * the whole tree through the stored root.
 */
#include "IsolatedFolders.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

IsolatedFolders::IsolatedFolders(const std::filesystem::path& parent)
{
    std::string root = (parent / "ordwell-benchmark-XXXXXX").string();
    if (mkdtemp(root.data()) == nullptr) {
        std::fprintf(stderr, "cannot make a folder of its own in %s\n", parent.c_str());
        std::exit(1);
    }
    m_root = root;
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) {
        const std::filesystem::path folder = m_root / variable;
        std::error_code made;
        std::error_code owned;
        std::filesystem::create_directory(folder, made);
        // The mode of a new directory depends on the umask; a runtime folder must be open to its
        // owner alone.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, owned);
        if (made || owned) {
            std::fprintf(stderr, "cannot make %s\n", folder.c_str());
            std::exit(1);
        }
        setenv(variable, folder.c_str(), 1);
    }
    // GStreamer takes a registry named by the caller before the one of the cache folder.
    setenv("GST_REGISTRY_1_0", (m_root / "XDG_CACHE_HOME" / "gstreamer-registry.bin").c_str(), 1);
}

IsolatedFolders::~IsolatedFolders()
{
    // With an error code remove_all reports a failed deletion without throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
}
