#pragma once

#include <filesystem>

namespace KYTSDK::Platform {

// The folder of the binary this code is linked into (the SDK's shared library, or the program
// that links it statically): where the outside tools shipped with it lie.
std::filesystem::path libraryFolder();

}  // namespace KYTSDK::Platform
