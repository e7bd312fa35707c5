/*
 * Answers each query with an empty result, whatever the module name.
 */
#include "platform/linux/LinuxProductCatalog.h"

QString LinuxProductCatalog::installedVersion(const QString& /*moduleName*/) const
{
    return {};
}

QJsonArray LinuxProductCatalog::releases(const QString& /*moduleName*/) const
{
    return {};
}
