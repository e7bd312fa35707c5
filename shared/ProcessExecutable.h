#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace KYTSDK::Platform {

// The file name of the program a process runs, read from its folder of /proc (or a fixture's
// like it): where its "exe" link points, without the " (deleted)" the kernel adds once that
// file is gone (an upgrade replaced it while it runs). Nullopt where the link cannot be read
// or names nothing.
std::optional<std::string> executableNameOf(const std::filesystem::path& processFolder);

}  // namespace KYTSDK::Platform
