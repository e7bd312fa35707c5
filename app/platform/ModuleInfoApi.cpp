#include "platform/ModuleInfoApi.h"

#include "platform/ProductCatalog.h"

namespace Torvane {

ModuleInfoApi::ModuleInfoApi(QObject* parent)
    : QObject(parent)
{
}

ModuleInfoApi::~ModuleInfoApi()
{
    std::lock_guard<std::mutex> lock(m_queriesMutex);
    for (std::thread& query : m_queries)
        query.join();
}

void ModuleInfoApi::setDebugEnabled(bool enabled)
{
    m_debugEnabled = enabled;
}

ModuleInfo::Spec ModuleInfoApi::findSpec(ObsProduct product)
{
    switch (product) {
    case Ordwell:
        return {QByteArrayLiteral("Ordwell"), QStringLiteral("Ordwell")};
    case Flowdesk:
        return {QByteArrayLiteral("Flowdesk"), QStringLiteral("Flowdesk")};
    case FlowdeskObsPlugin:
        return {QByteArrayLiteral("FlowdeskObsPlugin"), QStringLiteral("Flowdesk PLUG")};
    }
    return {};
}

void ModuleInfoApi::downloadLatestInfo(ObsProduct product, int /*channel*/, const Callback& callback)
{
    const QString moduleName = QString::fromLatin1(findSpec(product).moduleName);
    std::lock_guard<std::mutex> lock(m_queriesMutex);
    m_queries.emplace_back([this, product, moduleName, callback] {
        const QJsonArray releases = ProductCatalog::current().releases(moduleName);
        if (callback)
            callback(product, releases);
        emit infoFound(product, releases);
    });
}

}  // namespace Torvane
