#include "online/ReleaseVersion.h"

#include <QList>
#include <QStringList>

#include <algorithm>
#include <charconv>
#include <optional>

namespace ReleaseVersion {

namespace {

bool isAsciiDigit(QChar character)
{
    return character >= QLatin1Char('0') && character <= QLatin1Char('9');
}

// Only ASCII digits: QString's own conversion would take blanks, a sign, or digits of other
// scripts.
std::optional<quint64> partNumber(const QString& part)
{
    if (part.isEmpty() || !std::all_of(part.cbegin(), part.cend(), isAsciiDigit))
        return std::nullopt;
    const QByteArray digits = part.toLatin1();
    quint64 value = 0;
    const auto [end, error] = std::from_chars(digits.constData(), digits.constData() + digits.size(), value);
    if (error != std::errc() || end != digits.constData() + digits.size())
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
        const quint64 left = a->value(index, 0);
        const quint64 right = b->value(index, 0);
        if (left != right)
            return left > right;
    }
    return false;
}

}  // namespace ReleaseVersion
