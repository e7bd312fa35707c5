/*
 * Answers questions about products by module name: versions are asked of the current
 * ProductCatalog at each call, and the app and plugin checks compare with the names from
 * ModuleInfoApi::findSpec. The only state kept is the folder that init() stores.
 */
#include "platform/AssetManager.h"

#include "platform/ModuleInfoApi.h"
#include "platform/ProductCatalog.h"

namespace Torvane {

AssetManager::AssetManager(Logger* /*logger*/, QObject* parent)
    : QObject(parent)
{
}

AssetManager::~AssetManager() = default;

void AssetManager::init(const QString& folder)
{
    m_folder = folder;
}

QString AssetManager::version(const QByteArray& moduleName) const
{
    return ProductCatalog::current().installedVersion(QString::fromLatin1(moduleName));
}

bool AssetManager::isKytApp(const QByteArray& moduleName) const
{
    return moduleName == ModuleInfoApi::findSpec(Ordwell).moduleName || moduleName == ModuleInfoApi::findSpec(Flowdesk).moduleName;
}

bool AssetManager::isObsPlugin(const QByteArray& moduleName) const
{
    return moduleName == ModuleInfoApi::findSpec(FlowdeskObsPlugin).moduleName;
}

AssetSpec AssetManager::spec(const QByteArray& moduleName) const
{
    const QString name = QString::fromLatin1(moduleName);
    // Until init() has run, the folder in the spec is empty.
    return {name, version(moduleName), m_folder};
}

}  // namespace Torvane
