#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>

// The records of the maker's product library that the program reads.
namespace Torvane {

class Logger;

// The maker's products by the library's numbers.
enum ObsProduct {
    FlowdeskObsPlugin = 1,
    Ordwell = 18,
    Flowdesk = 19,
};

namespace ModuleInfo {
struct Spec {
    QByteArray moduleName;  // 8-bit, as the library's look-ups take it
    QString displayName;
};
}  // namespace ModuleInfo

// One installed product as the asset look-up describes it.
struct AssetSpec {
    QString moduleName;
    QString version;
    QString folder;
};

// One release of a product.
struct SoftwareInfo {
    QString version;
    QString globalUrl;
    QString mirrorUrl;
    QString description;
    QString countries;
    QString releaseDate;
    bool visible = false;
};

}  // namespace Torvane

Q_DECLARE_METATYPE(Torvane::ObsProduct)
