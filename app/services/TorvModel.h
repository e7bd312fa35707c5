#pragma once

#include "shell/TorvDeviceType.h"

#include <QLatin1StringView>

// Which page set a model's pages belong to.
enum class TorvPageFamily {
    CaptureGroupA,
    CaptureGroupB,
    Webcam,
    Microphone
};

// The page the main window puts between a model's device-information and settings pages.
enum class TorvExtraPage {
    None,
    Lighting,
    PerformanceTest
};

// One row of the program's model table: everything in which the 31 models differ
// for the shell (tab bar, page set). Pages add their columns here, never compare ids.
struct TorvModel {
    TORV_DEVICE_TYPE type;
    QLatin1StringView key;       // the model's name as it appears in class and object names
    TorvPageFamily pageFamily;
    TorvExtraPage extraPage;
    QLatin1StringView tabLabel;  // the device-information tab's model label, never translated

    // Tabs of the model's tab bar: device information, the extra page if any, settings.
    int tabCount() const { return extraPage == TorvExtraPage::None ? 2 : 3; }
};
