#pragma once

#include "services/TorvDeviceType.h"

#include <QList>
#include <QString>

// The pages the main window stacks for a model after the device list: the extra page
// (lighting or performance test) where the model has one, then the settings page, read from
// the model row.
struct ModelPageStack {
    TORV_DEVICE_TYPE type;
    bool extraPageCdcState;    // the extra page's notifyCdcState reaches the window

    // "Widget<model>Rgb", "WidgetVX92PerformanceTest", or empty for a model without one.
    QString extraPageClass() const;
    QString settingsPageClass() const;
    // Position of the settings page in the stacked pages: 2 after an extra page, else 1.
    int settingsPosition() const;
};

// One row per model, in the model table's order.
const QList<ModelPageStack>& modelPageStacks();
// The page stack of a model value; null for a value outside the enumeration.
const ModelPageStack* findModelPageStack(int type);
