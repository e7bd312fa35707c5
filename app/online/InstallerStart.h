#pragma once

#include "platform/ProcessLauncher.h"

#include <QByteArray>
#include <QString>

#include <optional>

class InstallerCopy;

// Starting a verified installer: detached, never through a shell, in the download's folder,
// from what was verified and never from a path that another program could meanwhile fill.
// Where the desktop's elevation helper and this program's install helper are both installed
// (at their fixed paths, never looked up in PATH, and, with every folder above them, writable
// by root alone), the elevation helper runs the install
// helper, which checks the download again on the privileged side before it runs it
// (InstallerHelper). Otherwise the verified copy itself starts, without arguments, from its
// sealed descriptor.
namespace InstallerStart {

inline constexpr const char* kElevationProgram = "/usr/bin/pkexec";

// Where `cmake --install` puts the install helper.
QString installHelperProgram();
// The file and every folder above it belong to root, no one else may write them, and none of
// them is a link.
bool isRootOnly(const QString& path);

ProcessRequest requestFor(const InstallerCopy& copy, const QString& downloadPath, const QByteArray& signatureText);
// Starts the copy, verified from the download at downloadPath with signatureText, through the
// process-start seam.
bool start(const InstallerCopy& copy, const QString& downloadPath, const QByteArray& signatureText);

// Tests: another elevation helper or install helper ("" for none); std::nullopt returns to the
// fixed path.
void setElevationProgramOverride(std::optional<QString> program);
void setInstallHelperOverride(std::optional<QString> program);

}  // namespace InstallerStart
