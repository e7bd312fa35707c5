#include "online/ReleaseVersion.h"

#include <QStringList>

#include <algorithm>

namespace ReleaseVersion {

namespace {

qlonglong versionPart(const QStringList& parts, qsizetype index)
{
    if (index >= parts.size())
        return 0;
    bool valid = false;
    const qlonglong value = parts.at(index).toLongLong(&valid, 10);
    return valid ? value : 0;
}

}  // namespace

bool isNewer(const QString& candidate, const QString& current)
{
    const QStringList candidateParts = candidate.split(QLatin1Char('.'));
    const QStringList currentParts = current.split(QLatin1Char('.'));
    const qsizetype count = std::max(candidateParts.size(), currentParts.size());
    for (qsizetype index = 0; index < count; ++index) {
        const qlonglong a = versionPart(candidateParts, index);
        const qlonglong b = versionPart(currentParts, index);
        if (a != b)
            return a > b;
    }
    return false;
}

}  // namespace ReleaseVersion
