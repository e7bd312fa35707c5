#pragma once

#include "platform/TorvaneProducts.h"

#include <QJsonObject>

namespace Torvane {

// Reading the releases that the product library's queries answer with.
class SoftwareInfoPrivate {
public:
    // Fields: "version", "download_global", "download_ftp", "description", "country",
    // "release_date" (texts) and "visible" (a boolean). A missing field or one of another type
    // reads as empty, or as not visible.
    static SoftwareInfo fromJson(const QJsonObject& object);
    // Whether the release is offered; channel names a release channel, empty for the public one.
    static bool visible(const SoftwareInfo& release, const QString& channel);
};

}  // namespace Torvane
