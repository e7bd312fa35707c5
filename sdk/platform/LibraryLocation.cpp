/*
 * Finds the running binary's folder by asking the dynamic loader which file holds this very
 * function; any failure yields an empty path.
 */
#include "platform/LibraryLocation.h"

#include <dlfcn.h>

namespace KYTSDK::Platform {

std::filesystem::path libraryFolder()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&libraryFolder), &info) == 0 || info.dli_fname == nullptr)
        return {};
    std::error_code error;
    // Symbolic links are resolved, so a linked library yields its real file's folder.
    const auto binary = std::filesystem::canonical(info.dli_fname, error);
    return error ? std::filesystem::path() : binary.parent_path();
}

}  // namespace KYTSDK::Platform
