#pragma once

#include "services/TorvModel.h"

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <set>
#include <string>

// The models a test lists by hand, held against the program's model table, so that a model the
// list lacks fails by its key.
namespace ModelSets {

using Keys = std::set<std::string>;

// The keys of the program's models that `picks` selects.
Keys where(const std::function<bool(const TorvModel&)>& picks);
Keys ofFamily(TorvPageFamily family);
// The keys of all the program's models.
Keys all();

std::string keyOf(TORV_DEVICE_TYPE type);
// The keys of the models whose member of a family (`classOf`: TorvModel::deviceInfoPageClass, …)
// each class is; a class of no model stands as it is, so that it shows in a difference.
Keys keysOfClasses(const QStringList& classes, QByteArray (TorvModel::*classOf)() const);

// Empty when `listed` holds the very models of `family`; else the whole difference, by key.
QByteArray gap(const Keys& family, const Keys& listed);

// Empty when the recognised values are every model's but the VX27's, the one model recognition
// never produces; else the whole difference, by key.
QByteArray recognitionGap(const QList<int>& values);

}  // namespace ModelSets
