#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <optional>

// A file replaced whole or not at all: the content goes to a temporary copy beside the file,
// which replaces the file only once every byte of it is written.
namespace AtomicFileWrite {

// Empty when the file holds the content; else why not, and the file is as it was.
// newFilePermissions, when given, are those of a file that did not exist before. As root, the
// file is given to the owner of its folder, and another account's link is followed only to
// what is that account's (PrivateFolders).
QString save(const QString& path, const QByteArray& content,
             std::optional<QFileDevice::Permissions> newFilePermissions = std::nullopt);

}  // namespace AtomicFileWrite
