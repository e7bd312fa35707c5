#pragma once

#include <QString>

#include <optional>

// The user's region as a lower-case country code: "tw", "jp", "cn" (also for Hong Kong
// and Macao), "de", "es", "ru", "fr", "kr", "th", "us", "gb", or "others" for every other
// region and for a region that cannot be read. Never fails.
QString getCountryCode();

// The two-letter region name as the system (or a test's override) gives it, "other" when
// none can be read: the feedback names the country from it.
QString getRegionName();

// The mapping itself, from a two-letter region name in any letter case.
QString countryCodeOfRegionName(const QString& regionName);

// Tests pin the region name; std::nullopt returns to the system locale's territory.
void setRegionNameOverride(std::optional<QString> regionName);
