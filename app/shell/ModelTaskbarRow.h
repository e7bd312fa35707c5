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

struct ModelTaskbarRow {
    TORV_DEVICE_TYPE type;
    TabLook look;
};

// The one column in which the members of the tab-bar family differ: one row per model,
// keyed by model.
const QList<ModelTaskbarRow>& modelTaskbarRows();
TabLook deviceInfoTabLook(TORV_DEVICE_TYPE type);
TabLook lightingTabLook();
TabLook performanceTestTabLook();
TabLook settingsTabLook(bool withUpgradeTip);
