#pragma once

#include <QString>

// Release versions compared part by part as numbers, so that 1.0.10 is newer than 1.0.9.
namespace ReleaseVersion {

// A version that tells a release: split at ".", every part a decimal number of ASCII digits
// that fits 64 bits, and one part above 0. "", "0.0.0", "unknown" or "1.x" tell none.
bool isReadable(const QString& version);

// A missing part counts 0, so equal versions (4.1 and 4.1.0) are not newer. A version that is
// not readable, on either side, is never newer: what nobody could read is no version to replace.
bool isNewer(const QString& candidate, const QString& current);

}  // namespace ReleaseVersion
