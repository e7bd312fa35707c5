/*
 * Turns a process folder's "exe" link into a bare file name, reporting failure through an error
 * code rather than an exception.
 */
#include "shared/ProcessExecutable.h"

#include <string_view>
#include <system_error>

namespace KYTSDK::Platform {

std::optional<std::string> executableNameOf(const std::filesystem::path& processFolder)
{
    constexpr std::string_view Deleted = " (deleted)";
    std::error_code error;
    std::string name = std::filesystem::read_symlink(processFolder / "exe", error).filename().string();
    if (error)
        return std::nullopt;
    // A link to "/opt/tool (deleted)" gives "tool".
    if (std::string_view(name).ends_with(Deleted))
        name.resize(name.size() - Deleted.size());
    if (name.empty())
        return std::nullopt;
    return name;
}

}  // namespace KYTSDK::Platform
