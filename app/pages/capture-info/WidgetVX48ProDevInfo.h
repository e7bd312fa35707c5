#pragma once

#include "pages/capture-info/CaptureInfoPage.h"

// The device-information page of the VX48Pro: input information, multi-channel, HDCP and
// VRR, read by a worker.
class WidgetVX48ProDevInfo : public CaptureInfoPage {
    Q_OBJECT

public:
    WidgetVX48ProDevInfo(QWidget* parent, const QString& deviceId);
};
