#pragma once

#include "services/TorvDeviceType.h"

#include <QLatin1StringView>
#include <QList>
#include <QString>

// How a model's devices appear in the device list's strip. Pictures are file names under
// ":/images/", exactly as the program has always named them (misspellings included).
struct DeviceListEntryRow {
    TORV_DEVICE_TYPE type;
    // The model code that the entry numbers ("VX48", "VX48_1", ...); unset: the model row's code.
    QLatin1StringView code = {};
    QLatin1StringView normalPicture;
    QLatin1StringView selectedPicture;
    QLatin1StringView disabledPicture = {};
    bool cell = false;              // a WidgetDeviceListCell row (selected/unselected pictures)
    // The model's name in the "CaptureCardModel" usage event; unset: the model's key.
    QLatin1StringView usageName = {};

    // The code numbered for the index-th entry of the model in one refresh: "VX48", "VX48_1"...
    QString numberedCode(int index) const;
    // "\n VX48\n Brightrun Zenith": the numbered code and the model's product name.
    QString entryText(int index) const;
};

// One row per model, keyed by model.
const QList<DeviceListEntryRow>& deviceListEntryRows();
// The row of a model value; null for a value outside the enumeration.
const DeviceListEntryRow* findDeviceListEntryRow(int type);
