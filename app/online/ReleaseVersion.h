#pragma once

#include <QString>

// Release versions compared part by part as numbers, so that 1.0.10 is newer than 1.0.9.
namespace ReleaseVersion {

// Both texts split at "."; a missing part or one that is no decimal integer counts 0, so equal
// versions (4.1 and 4.1.0) are not newer.
bool isNewer(const QString& candidate, const QString& current);

}  // namespace ReleaseVersion
