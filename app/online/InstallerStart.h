#pragma once

#include "platform/ProcessLauncher.h"

#include <QString>

#include <optional>

// Starting a verified installer: detached, never through a shell, in the file's folder. Where
// the desktop's elevation helper is installed (at its fixed path, never looked up in PATH) it
// is the program and the installer's absolute path its one argument, so the desktop asks for
// elevation; otherwise the installer itself, without arguments.
namespace InstallerStart {

inline constexpr const char* kElevationProgram = "/usr/bin/pkexec";

ProcessRequest requestFor(const QString& filePath);
// Starts the file, which its owner may run, through the process-start seam.
bool start(const QString& filePath);

// Tests: another elevation helper ("" for none); std::nullopt returns to the fixed path.
void setElevationProgramOverride(std::optional<QString> program);

}  // namespace InstallerStart
