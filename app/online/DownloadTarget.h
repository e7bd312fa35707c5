#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// Where a download lands: the user's Downloads folder, under the last path segment of its
// address, fully decoded. One function serves the dialog and the manager, so both name the
// same file.
namespace DownloadTarget {

// The Downloads folder with a trailing "/".
QString downloadFolder();
// Tests use a folder of their own; std::nullopt returns to the platform's.
void setDownloadFolderOverride(std::optional<QString> folder);

// Only http and https addresses are fetched; plain http is safe to take, since an installer
// starts only when its signature verifies and names the release. None for another scheme and for
// a name that could leave the folder or is no plain file name: empty, starting with a dot (".",
// "..", hidden names), holding "/" (a decoded %2F) or a control character.
std::optional<QString> fileNameOf(const QUrl& url);

}  // namespace DownloadTarget
