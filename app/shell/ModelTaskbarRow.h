#pragma once

#include "services/TorvDeviceType.h"

#include <QList>
#include <QString>

// The pictures and text placement of one tab; an empty disabled picture means the sheet
// has no disabled rule. Picture names are resources under ":/images/", spelled exactly.
struct TabLook {
    QString normal;
    QString hover;
    QString disabled = {};
    QString checked;
    int fontSizePx = 12;
    int paddingTopPx = 50;
    bool repeatBackground = true;
};

// The one column in which the members of the tab-bar family differ: the device-information
// tab's look, named after the model's picture code by the way its drawings are named.
struct ModelTaskbarRow {
    TORV_DEVICE_TYPE type;
    TabLook look;
};

// One row per model, in the model table's order.
const QList<ModelTaskbarRow>& modelTaskbarRows();
TabLook deviceInfoTabLook(TORV_DEVICE_TYPE type);
TabLook lightingTabLook();
TabLook performanceTestTabLook();
TabLook settingsTabLook(bool withUpgradeTip);
