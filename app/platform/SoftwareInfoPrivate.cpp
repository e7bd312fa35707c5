/*
 * Copies one release's JSON object into a SoftwareInfo, whose stored flag then answers whether it
 * is shown.
 */
#include "platform/SoftwareInfoPrivate.h"

namespace Torvane {

SoftwareInfo SoftwareInfoPrivate::fromJson(const QJsonObject& object)
{
    // toString converts nothing: a version given as the number 12 reads as empty, not as "12".
    const auto text = [&](const char* field) { return object.value(QLatin1String(field)).toString(); };
    SoftwareInfo release;
    release.version = text("version");
    release.globalUrl = text("download_global");
    release.mirrorUrl = text("download_ftp");
    release.description = text("description");
    release.countries = text("country");
    release.releaseDate = text("release_date");
    // Likewise strict: the text "true" or the number 1 gives false.
    release.visible = object.value(QLatin1String("visible")).toBool(false);
    return release;
}

bool SoftwareInfoPrivate::visible(const SoftwareInfo& release, const QString& /*channel*/)
{
    return release.visible;
}

}  // namespace Torvane
