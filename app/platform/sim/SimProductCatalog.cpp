/*
 * Asks the bench's host for the module's product on each call and keeps nothing, so a changed
 * product shows at the next query.
 */
#include "platform/sim/SimProductCatalog.h"

#include "sim/Bench.h"

#include <QJsonDocument>

SimProductCatalog::SimProductCatalog(std::shared_ptr<Sim::Bench> bench)
    : m_bench(std::move(bench))
{
}

QString SimProductCatalog::installedVersion(const QString& moduleName) const
{
    return QString::fromStdString(m_bench->host().product(moduleName.toStdString()).installedVersion);
}

QJsonArray SimProductCatalog::releases(const QString& moduleName) const
{
    const std::string text = m_bench->host().product(moduleName.toStdString()).releasesJson;
    // Text that is no valid JSON, or has no array at its top level, gives an empty array.
    return QJsonDocument::fromJson(QByteArray::fromStdString(text)).array();
}
