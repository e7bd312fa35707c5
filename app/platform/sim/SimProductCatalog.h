#pragma once

#include "platform/ProductCatalog.h"

#include <memory>

namespace Sim {
class Bench;
}

// The products of the bench's host ("products"), changeable at run time.
class SimProductCatalog : public ProductCatalog {
public:
    explicit SimProductCatalog(std::shared_ptr<Sim::Bench> bench);

    QString installedVersion(const QString& moduleName) const override;
    QJsonArray releases(const QString& moduleName) const override;

private:
    std::shared_ptr<Sim::Bench> m_bench;
};
