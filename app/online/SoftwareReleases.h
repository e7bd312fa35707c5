#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// Reading the software web service's answer: a JSON array of release entries, each for the
// regions its "country" text names.
namespace SoftwareReleases {

// The dotted version as one number, weighted by its count of parts (2, 3, 4, 7 or 8; any
// other count gives 0). A part that is no base-10 integer counts 0; a sum beyond the signed
// 64-bit range stops at its end.
std::int64_t versionToNumber(const QString& version);

// Of the entries whose country text holds region (case counts, anywhere in the text), the
// first with the highest version above current: [version, download URL, mirror URL,
// description]. None for a body that is no JSON array or has no such entry.
std::optional<QStringList> latestRelease(const QByteArray& body, const QString& region, const QString& current);

}  // namespace SoftwareReleases
