#pragma once

#include <QJsonArray>
#include <QString>

// What the maker's product library finds about the maker's products on this machine: the
// version installed and the releases the maker's service lists. The library is closed and has
// no Linux counterpart, so the only backend with products is the bench's (SimProductCatalog);
// without a bench nothing is installed and nothing is released (LinuxProductCatalog).
class ProductCatalog {
public:
    virtual ~ProductCatalog() = default;

    // Empty when the product is not installed.
    virtual QString installedVersion(const QString& moduleName) const = 0;
    // One object per release; empty when nothing is known. Called from worker threads.
    virtual QJsonArray releases(const QString& moduleName) const = 0;

    static ProductCatalog& current();
    // Tests: null returns to the backend chosen at program start. The caller keeps ownership.
    static void install(ProductCatalog* catalog);
};
