#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Files that tests lay out, and archives read back with Debian's unzip as an independent reader.
namespace FixtureFiles {

// Writes the file, creating its folders; false when it cannot be written.
bool write(const QString& path, const QByteArray& content);

// The archive's entry names as "unzip -Z1" lists them, sorted; one "unzip failed" line when it
// cannot read the archive.
QStringList unzipListing(const QString& archive);

}  // namespace FixtureFiles
