/*
 * Reads dotted version texts into lists of unsigned numbers and compares two such lists from the
 * left. A single unreadable part makes the whole version unreadable, and both public functions
 * rest on that one reading, so they agree on what counts as a version.
 */
#include "online/ReleaseVersion.h"

#include <QList>
#include <QStringList>

#include <algorithm>
#include <charconv>
#include <optional>

namespace ReleaseVersion {

namespace {

// std::from_chars takes ASCII digits alone: no blank, no sign, no digit of another script
// (which toLatin1 turns into '?'), and no part that overflows.
std::optional<quint64> partNumber(const QString& part)
{
    const QByteArray digits = part.toLatin1();
    const char* const end = digits.constData() + digits.size();
    quint64 value = 0;
    const auto [stop, error] = std::from_chars(digits.constData(), end, value);
    // Both tests are needed: an empty part sets the error, while "12a" reads 12 without one and
    // merely stops before the end.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

std::optional<QList<quint64>> numbers(const QString& version)
{
    QList<quint64> parts;
    for (const QString& part : version.split(QLatin1Char('.'))) {
        const std::optional<quint64> number = partNumber(part);
        if (!number)
            return std::nullopt;
        parts << *number;
    }
    if (std::none_of(parts.cbegin(), parts.cend(), [](quint64 part) { return part > 0; }))
        return std::nullopt;
    return parts;
}

}  // namespace

bool isReadable(const QString& version)
{
    return numbers(version).has_value();
}

bool isNewer(const QString& candidate, const QString& current)
{
    const std::optional<QList<quint64>> a = numbers(candidate);
    const std::optional<QList<quint64>> b = numbers(current);
    if (!a || !b)
        return false;
    const qsizetype count = std::max(a->size(), b->size());
    for (qsizetype index = 0; index < count; ++index) {
        // Past the end of the shorter list the value is 0, so 4.1 against 4.1.1 is decided at
        // index 2, by 0 against 1.
        const quint64 left = a->value(index, 0);
        const quint64 right = b->value(index, 0);
        if (left != right)
            return left > right;
    }
    return false;
}

}  // namespace ReleaseVersion
