/*
 * Runs each release query on a thread of its own and reports the answer by callback, then by
 * signal. A worker marks its Query as ended under m_queriesMutex and queues joinEnded() to the
 * object's thread, which joins it; the destructor joins those that remain.
 */
#include "platform/ModuleInfoApi.h"

#include "platform/ProductCatalog.h"

#include <iterator>

namespace Torvane {

ModuleInfoApi::ModuleInfoApi(QObject* parent)
    : QObject(parent)
{
}

ModuleInfoApi::~ModuleInfoApi()
{
    // Swapping keeps the list nodes in place, so a worker can still write to its Query while the
    // destructor waits.
    std::list<Query> running;
    {
        std::lock_guard<std::mutex> lock(m_queriesMutex);
        running.swap(m_queries);
    }
    // Outside the lock: a thread takes it to mark its end.
    for (Query& query : running)
        query.thread.join();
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
    // A std::list keeps this address stable for the worker. The lock is held until the thread is
    // stored, so the worker cannot mark its end before that.
    Query& query = m_queries.emplace_back();
    query.thread = std::thread([this, &query, product, moduleName, callback] {
        const QJsonArray releases = ProductCatalog::current().releases(moduleName);
        if (callback)
            callback(product, releases);
        emit infoFound(product, releases);
        {
            std::lock_guard<std::mutex> endLock(m_queriesMutex);
            query.ended = true;
        }
        QMetaObject::invokeMethod(this, [this] { joinEnded(); }, Qt::QueuedConnection);
    });
}

std::size_t ModuleInfoApi::unjoinedQueries() const
{
    std::lock_guard<std::mutex> lock(m_queriesMutex);
    return m_queries.size();
}

void ModuleInfoApi::joinEnded()
{
    std::list<Query> ended;
    {
        std::lock_guard<std::mutex> lock(m_queriesMutex);
        for (auto query = m_queries.begin(); query != m_queries.end();) {
            // Taken before the splice, after which query belongs to the other list.
            const auto next = std::next(query);
            if (query->ended)
                ended.splice(ended.end(), m_queries, query);
            query = next;
        }
    }
    for (Query& query : ended)
        query.thread.join();
}

}  // namespace Torvane
