#pragma once

#include "services/TorvDeviceType.h"

#include <QList>
#include <QString>

// How a model's devices appear in the device list's strip. Pictures are file names under
// ":/images/", exactly as the program has always named them (misspellings included); they
// follow from the model's picture code by the way its generation of drawings is named.
struct DeviceListEntryRow {
    TORV_DEVICE_TYPE type;
    // The model code that the entry numbers ("VX48", "VX48_1", ...).
    QString code;
    // The code the model's drawings are named after, in the list and on its tab: the entry's
    // code unless the model shows another model's drawings.
    QString pictureCode;
    QString normalPicture;
    QString selectedPicture;
    QString disabledPicture;        // empty for a cell
    bool cell = false;              // a WidgetDeviceListCell row (selected/unselected pictures)
    // The model's name in the "CaptureCardModel" usage event.
    QString usageName;

    // The code numbered for the index-th entry of the model in one refresh: "VX48", "VX48_1"...
    QString numberedCode(int index) const;
    // "\n VX48\n Brightrun Zenith": the numbered code and the model's product name.
    QString entryText(int index) const;
};

// One row per model, in the model table's order.
const QList<DeviceListEntryRow>& deviceListEntryRows();
// The row of a model value; null for a value outside the enumeration.
const DeviceListEntryRow* findDeviceListEntryRow(int type);
