/*
 * Picks one release out of the service's JSON answer. Each version text is turned into a single
 * weighted number, and a pass over the entries keeps the best one for the region. The arithmetic
 * stops at the ends of the 64-bit range, so a huge part can't wrap round and pass for a small or
 * negative version.
 */
#include "online/SoftwareReleases.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <limits>

namespace SoftwareReleases {

namespace {

using Number = std::int64_t;
constexpr Number kMax = std::numeric_limits<Number>::max();
constexpr Number kMin = std::numeric_limits<Number>::min();

// Saturating arithmetic: the parts come from the service and can be of any size.
Number add(Number a, Number b)
{
    Number sum = 0;
    // A sum overflows only when both operands have the same sign, so the sign of b alone tells
    // which end was passed.
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? kMax : kMin;
    return sum;
}

Number multiply(Number a, Number b)
{
    Number product = 0;
    // Operands of different signs overflow downwards, equal signs upwards.
    if (__builtin_mul_overflow(a, b, &product))
        return (a < 0) != (b < 0) ? kMin : kMax;
    return product;
}

// sum of part[i] * weight[i]
Number weighted(const QList<Number>& parts, std::initializer_list<Number> weights)
{
    Number sum = 0;
    int index = 0;
    for (const Number weight : weights)
        sum = add(sum, multiply(parts.at(index++), weight));
    return sum;
}

QString textField(const QJsonObject& entry, const char* field)
{
    return entry.value(QLatin1String(field)).toString();
}

}  // namespace

Number versionToNumber(const QString& version)
{
    QList<Number> parts;
    for (const QString& part : version.split(QLatin1Char('.'))) {
        bool valid = false;
        const Number value = part.toLongLong(&valid, 10);
        parts << (valid ? value : 0);
    }
    // Three parts such as 1.2.3 give 10000 + 200 + 3 = 10203. With eight parts only the first
    // seven have a weight, and the last does not count.
    switch (parts.size()) {
    case 2:
        return weighted(parts, {100, 1});
    case 3:
        return weighted(parts, {10000, 100, 1});
    case 4:
        return weighted(parts, {1000000, 10000, 100, 1});
    case 7:
    case 8:
        return weighted(parts, {1000000000000, 10000000000, 100000000, 1000000, 10000, 100, 1});
    default:
        return 0;
    }
}

std::optional<QStringList> latestRelease(const QByteArray& body, const QString& region, const QString& current)
{
    // A body that does not parse gives an empty array, so the loop is skipped and the result is
    // none.
    const QJsonArray entries = QJsonDocument::fromJson(body).array();
    const Number currentNumber = versionToNumber(current);
    Number best = -1;
    std::optional<QStringList> chosen;
    for (const QJsonValue& value : entries) {
        const QJsonObject entry = value.toObject();
        if (!textField(entry, "country").contains(region, Qt::CaseSensitive))
            continue;
        const QString version = textField(entry, "version");
        const Number number = versionToNumber(version);
        // Equality is refused as well: a later entry with the same number does not replace the
        // first, and the caller's own version is not offered.
        if (number <= best || number <= currentNumber)
            continue;
        best = number;
        chosen = QStringList{version, textField(entry, "download_global"), textField(entry, "download_ftp"),
                             textField(entry, "description")};
    }
    return chosen;
}

}  // namespace SoftwareReleases
