#pragma once

#include "services/TorvDeviceType.h"

#include <QList>
#include <QString>

// The pages the main window stacks for a model beside the device list: the extra page
// (lighting or performance test) where the model has one, then the settings page, as the
// model row gives them.
struct ModelPageSet {
    TORV_DEVICE_TYPE type;
    bool extraPageCdcState;    // the extra page's notifyCdcState reaches the window

    // "Widget<model>Rgb", "WidgetVX92PerformanceTest", or empty for a model without one.
    QString extraPageClass() const;
    QString settingsPageClass() const;
    // Position of the settings page in the stacked pages: 2 after an extra page, else 1.
    int settingsPosition() const;
};

// One row per model, in the model table's order.
const QList<ModelPageSet>& modelPageSets();
// The page set of a model value; null for a value outside the enumeration.
const ModelPageSet* findModelPageSet(int type);
