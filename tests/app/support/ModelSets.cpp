#include "ModelSets.h"

#include "SetDifference.h"

#include "services/TorvModelTable.h"

namespace ModelSets {

Keys where(const std::function<bool(const TorvModel&)>& picks)
{
    Keys keys;
    for (const TorvModel& model : torvModelTable()) {
        if (picks(model))
            keys.insert(model.key.toString().toStdString());
    }
    return keys;
}

Keys ofFamily(TorvPageFamily family)
{
    return where([family](const TorvModel& model) { return model.pageFamily == family; });
}

Keys all()
{
    return where([](const TorvModel&) { return true; });
}

std::string keyOf(TORV_DEVICE_TYPE type)
{
    return findTorvModel(type)->key.toString().toStdString();
}

Keys keysOfClasses(const QStringList& classes, QByteArray (TorvModel::*classOf)() const)
{
    Keys keys;
    for (const QString& name : classes) {
        const Keys owners = where([&](const TorvModel& model) { return QString::fromLatin1((model.*classOf)()) == name; });
        keys.insert(owners.empty() ? name.toStdString() : *owners.begin());
    }
    return keys;
}

QByteArray gap(const Keys& family, const Keys& listed)
{
    if (family == listed)
        return {};
    return QByteArray::fromStdString(setDifference(family, listed, [](const std::string& key) { return key; }));
}

QByteArray recognitionGap(const QList<int>& values)
{
    Keys recognised;
    for (int value : values)
        recognised.insert(keyOf(TORV_DEVICE_TYPE(value)));
    return gap(where([](const TorvModel& model) { return model.type != TORV_DEVICE_VX27; }), recognised);
}

}  // namespace ModelSets
