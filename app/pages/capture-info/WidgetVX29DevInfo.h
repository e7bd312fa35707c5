#pragma once

#include "pages/capture-info/CaptureInfoControlsPage.h"

// The device-information page of the VX29: input information, headphone, HDCP and the SD
// card's codec and quality.
class WidgetVX29DevInfo : public CaptureInfoControlsPage {
    Q_OBJECT

public:
    WidgetVX29DevInfo(QWidget* parent, const QString& deviceId);
};
