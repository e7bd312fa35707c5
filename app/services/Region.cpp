/*
 * Turns the system's territory, or an override set in its place, into one of a fixed set of
 * country codes.
 */
#include "services/Region.h"

#include <QLocale>
#include <QStringList>

namespace {

std::optional<QString>& regionNameOverride()
{
    static std::optional<QString> regionName;
    return regionName;
}

QString systemRegionName()
{
    const QString code = QLocale::territoryToCode(QLocale::system().territory());
    // "other" is in neither list of codes below, so it maps to "others".
    return code.isEmpty() ? QStringLiteral("other") : code;
}

} // namespace

QString countryCodeOfRegionName(const QString& regionName)
{
    static const QStringList ownCodes{"tw", "jp", "kr", "de", "fr", "es", "th", "gb", "us", "ru"};
    static const QStringList chineseMainlandCodes{"cn", "hk", "mo"};
    const QString name = regionName.toLower();
    if (ownCodes.contains(name))
        return name;
    // "HK" is lowered to "hk", missed by ownCodes and found here, which gives "cn".
    if (chineseMainlandCodes.contains(name))
        return QStringLiteral("cn");
    return QStringLiteral("others");
}

QString getRegionName()
{
    // value_or evaluates its argument first, so the system locale is read even under an override.
    return regionNameOverride().value_or(systemRegionName());
}

QString getCountryCode()
{
    return countryCodeOfRegionName(getRegionName());
}

void setRegionNameOverride(std::optional<QString> regionName)
{
    regionNameOverride() = std::move(regionName);
}
