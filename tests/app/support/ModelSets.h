#pragma once

#include "services/TorvModel.h"
#include "services/TorvModelTable.h"

#include <QByteArray>
#include <QStringList>

#include <QList>

#include <functional>
#include <set>
#include <string>

struct CaptureInfoPageRow;
struct DeviceInfoPageRow;
struct DeviceListEntryRow;
struct HdmiDialogRow;
struct LightingPageRow;
struct SettingsPageRow;
struct WebcamInfoPageRow;

// The models a test lists by hand, held against the program's model table, so that a model the
// list lacks fails by its key.
namespace ModelSets {

using Keys = std::set<std::string>;

// The keys of the program's models that `picks` selects.
Keys where(const std::function<bool(const TorvModel&)>& picks);
Keys ofFamily(TorvPageFamily family);
// The keys of all the program's models.
Keys all();

// The model row of a value; a value without one stops the test, naming the value and the table.
const TorvModel& modelOf(int type);
std::string keyOf(TORV_DEVICE_TYPE type);

// TORV_DEVICE_COUNT as the model table's warnings name it, "TORV_DEVICE_COUNT (<count>)": the
// stand-in for a value without its model row, as the next model takes the count's value itself.
QString countName();

// Stops the test: `type` has no row in the table `rowFile` holds.
[[noreturn]] void failWithoutRow(int type, const char* rowFile);
// The row of a value in a table keyed by model; a value without its model row, or without a row in
// that table, stops the test naming the value and the file to fix.
template <typename Row>
const Row& rowOf(const QList<Row>& rows, int type, const char* rowFile)
{
    modelOf(type);
    const Row* row = findModelRow(rows, type);
    if (!row)
        failWithoutRow(type, rowFile);
    return *row;
}
// The rows of a value in each table keyed by model, each checked as rowOf does.
const DeviceInfoPageRow& deviceInfoPageRowOf(int type);
const DeviceListEntryRow& deviceListEntryRowOf(int type);
const CaptureInfoPageRow& captureInfoPageRowOf(int type);
const WebcamInfoPageRow& webcamInfoPageRowOf(int type);
const SettingsPageRow& settingsPageRowOf(int type);
const LightingPageRow& lightingPageRowOf(int type);
const HdmiDialogRow& hdmiDialogRowOf(int type);
// The keys of the models whose member of a family (`classOf`: TorvModel::deviceInfoPageClass, …)
// each class is; a class of no model stands as it is, so that it shows in a difference.
Keys keysOfClasses(const QStringList& classes, QByteArray (TorvModel::*classOf)() const);

// The classes a model's row names its members by: its pages, its tab bar and, where the HDMI
// dialogs' family has its row, its dialog.
QList<QByteArray> memberClassesOf(const TorvModel& model);

// Empty when `listed` holds the very models of `family`; else the whole difference, by key.
QByteArray gap(const Keys& family, const Keys& listed);

// Empty when the recognised values are every model's but the VX27's, the one model recognition
// never produces; else the whole difference, by key.
QByteArray recognitionGap(const QList<int>& values);

}  // namespace ModelSets
