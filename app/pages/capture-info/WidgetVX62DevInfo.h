#pragma once

#include "pages/capture-info/CaptureInfoControlsPage.h"

// The device-information page of the VX62: input information, HDCP and the H.264 quality.
class WidgetVX62DevInfo : public CaptureInfoControlsPage {
    Q_OBJECT

public:
    WidgetVX62DevInfo(QWidget* parent, const QString& deviceId);
};
