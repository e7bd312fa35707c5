#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace KYTSDK::Platform {

// Private folders a process makes for itself in the temporary folder (TMPDIR, else /tmp).
// Their owners remove them; what is left when the process ends through exit() or a return
// from main is removed then, since some owners live as long as the process (the bench of the
// device manager, which is never destroyed). A child forked from the process removes only the
// folders it made itself, never its parent's.
namespace TemporaryFolders {

// A new empty folder "<stem>-XXXXXX" that only its owner may enter, as a real path; nullopt
// when none can be made.
std::optional<std::filesystem::path> make(const std::string& stem);

// Removes a folder that make() gave, with all it holds.
void remove(const std::filesystem::path& folder);

}  // namespace TemporaryFolders

}  // namespace KYTSDK::Platform
