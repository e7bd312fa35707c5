#pragma once

#include "platform/TorvaneProducts.h"

#include <QObject>
#include <QString>

namespace Torvane {

// The product library's look-up of the maker's installed products.
class AssetManager : public QObject {
    Q_OBJECT

public:
    AssetManager(Logger* logger, QObject* parent);
    ~AssetManager() override;

    // The program's folder, where the library finds its own data.
    void init(const QString& folder);
    // Empty when the product is not installed.
    QString version(const QByteArray& moduleName) const;
    bool isKytApp(const QByteArray& moduleName) const;
    bool isObsPlugin(const QByteArray& moduleName) const;
    AssetSpec spec(const QByteArray& moduleName) const;

private:
    QString m_folder;
};

}  // namespace Torvane
