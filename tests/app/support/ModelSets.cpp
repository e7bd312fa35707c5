/*
 * Turns the program's model table into sets of keys that tests compare with their own lists. The
 * selections are built on where, and gap writes the difference between two sets as text. The row
 * getters share rowOf, which checks for the model row first and then for the row in the table
 * asked for, so a failure names the file that lacks it.
 */
#include "ModelSets.h"

#include "SetDifference.h"

#include "pages/capture-info/CaptureInfoPageRow.h"
#include "pages/hdmi-dialogs/HdmiDialogRow.h"
#include "pages/lighting/LightingPageRow.h"
#include "pages/settings/SettingsPageRow.h"
#include "pages/webcam-info/WebcamInfoPageRow.h"
#include "services/TorvModelTable.h"
#include "shell/DeviceInfoPageRow.h"
#include "shell/DeviceListEntryRow.h"

namespace ModelSets {

Keys where(const std::function<bool(const TorvModel&)>& picks)
{
    Keys keys;
    for (const TorvModel& model : torvModelTable()) {
        // The keys land in a sorted set, so neither table order nor repeats affect a comparison.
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

const TorvModel& modelOf(int type)
{
    return torvModelOf(type);
}

std::string keyOf(TORV_DEVICE_TYPE type)
{
    return modelOf(type).key.toString().toStdString();
}

QString countName()
{
    return QStringLiteral("TORV_DEVICE_COUNT (%1)").arg(int(TORV_DEVICE_COUNT));
}

void failWithoutRow(int type, const char* rowFile)
{
    // qFatal ends the process; rowOf relies on that, as it dereferences its row pointer right
    // after this call.
    qFatal("%s has its model row but no row in %s", qPrintable(torvValueName(type)), rowFile);
}

const DeviceInfoPageRow& deviceInfoPageRowOf(int type)
{
    return rowOf(deviceInfoPageRows(), type, "app/shell/DeviceInfoPageRow.cpp");
}

const DeviceListEntryRow& deviceListEntryRowOf(int type)
{
    return rowOf(deviceListEntryRows(), type, "app/shell/DeviceListEntryRow.cpp");
}

const CaptureInfoPageRow& captureInfoPageRowOf(int type)
{
    return rowOf(CaptureInfoPageRow::rows(), type, "app/pages/capture-info/CaptureInfoPageRow.cpp");
}

const WebcamInfoPageRow& webcamInfoPageRowOf(int type)
{
    return rowOf(WebcamInfoPageRow::rows(), type, "app/pages/webcam-info/WebcamInfoPageRow.cpp");
}

const SettingsPageRow& settingsPageRowOf(int type)
{
    return rowOf(SettingsPageRow::rows(), type, "app/pages/settings/SettingsPageRow.cpp");
}

const LightingPageRow& lightingPageRowOf(int type)
{
    return rowOf(LightingPageRow::table(), type, "app/pages/lighting/LightingPageRow.cpp");
}

const HdmiDialogRow& hdmiDialogRowOf(int type)
{
    return rowOf(HdmiDialogRow::rows(), type, "app/pages/hdmi-dialogs/HdmiDialogRow.cpp");
}

Keys keysOfClasses(const QStringList& classes, QByteArray (TorvModel::*classOf)() const)
{
    Keys keys;
    for (const QString& name : classes) {
        // Compares the class name that classOf builds for each model. If models with keys "a" and
        // "b" share a class, only "a", the first in sort order, enters the result.
        const Keys owners = where([&](const TorvModel& model) { return QString::fromLatin1((model.*classOf)()) == name; });
        keys.insert(owners.empty() ? name.toStdString() : *owners.begin());
    }
    return keys;
}

QList<QByteArray> memberClassesOf(const TorvModel& model)
{
    QList<QByteArray> classes{model.deviceInfoPageClass(), model.settingsPageClass(), model.taskbarClass()};
    // The extra page's class is asked for only where the model has such a page.
    if (model.extraPage != TorvExtraPage::None)
        classes << model.extraPageClass();
    // A model without a dialog row is an ordinary case here, so the lookup is findModelRow and not
    // hdmiDialogRowOf, which would stop the test.
    if (findModelRow(HdmiDialogRow::rows(), model.type))
        classes << model.hdmiDialogClass();
    return classes;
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
    // A value without a model row stops the test here, before any comparison.
    for (int value : values)
        recognised.insert(keyOf(TORV_DEVICE_TYPE(value)));
    // The VX27 is left out of the expected side, so recognising it shows up as a difference too.
    return gap(where([](const TorvModel& model) { return model.type != TORV_DEVICE_VX27; }), recognised);
}

}  // namespace ModelSets
