// The version service's answer is outside input: any body, region and current version must be
// read without a crash or undefined behaviour, and an answer is always a newer release.
#include "online/SoftwareReleases.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // The first line is the current version, the rest the body.
    const qsizetype cut = input.indexOf('\n');
    const QString current = QString::fromUtf8(cut < 0 ? input : input.left(cut));
    const QByteArray body = cut < 0 ? QByteArray() : input.mid(cut + 1);
    for (const char* region : {"us", "cn", "others", "th"}) {
        const auto latest = SoftwareReleases::latestRelease(body, QString::fromLatin1(region), current);
        if (latest && (latest->size() != 4
                       || SoftwareReleases::versionToNumber(latest->first()) <= SoftwareReleases::versionToNumber(current)))
            std::abort();
    }
    return 0;
}
