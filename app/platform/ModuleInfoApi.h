#pragma once

#include "platform/TorvaneProducts.h"

#include <QJsonArray>
#include <QObject>

#include <cstddef>
#include <functional>
#include <list>
#include <mutex>
#include <thread>

namespace Torvane {

// The product library's release queries: each answer comes through infoFound, emitted from a
// worker thread of the library, so receivers connect with a context object of their own.
class ModuleInfoApi : public QObject {
    Q_OBJECT

public:
    using Callback = std::function<void(ObsProduct, const QJsonArray&)>;

    explicit ModuleInfoApi(QObject* parent = nullptr);
    // Waits for the queries still running; none answers after it.
    ~ModuleInfoApi() override;

    // The library's test mode; the releases it reads do not depend on it here.
    void setDebugEnabled(bool enabled);
    bool debugEnabled() const { return m_debugEnabled; }
    static ModuleInfo::Spec findSpec(ObsProduct product);
    // Returns at once. channel selects the library's release channel; every channel reads
    // the same list here. callback, when set, also gets the answer, on the worker thread.
    void downloadLatestInfo(ObsProduct product, int channel, const Callback& callback);
    // Queries whose worker thread has not been joined yet: each is joined on this object's
    // thread soon after its answer, so that repeated queries do not pile up ended threads.
    std::size_t unjoinedQueries() const;

signals:
    void infoFound(Torvane::ObsProduct product, const QJsonArray& releases);

private:
    struct Query {
        std::thread thread;
        bool ended = false;  // under m_queriesMutex
    };

    void joinEnded();

    bool m_debugEnabled = false;
    mutable std::mutex m_queriesMutex;
    std::list<Query> m_queries;
};

}  // namespace Torvane
