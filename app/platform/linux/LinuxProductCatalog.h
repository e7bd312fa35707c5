#pragma once

#include "platform/ProductCatalog.h"

// No product library here: no product is installed and no release is known.
class LinuxProductCatalog : public ProductCatalog {
public:
    QString installedVersion(const QString& moduleName) const override;
    QJsonArray releases(const QString& moduleName) const override;
};
