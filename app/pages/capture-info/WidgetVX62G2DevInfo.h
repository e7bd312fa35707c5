#pragma once

#include "pages/capture-info/CaptureInfoFixedPage.h"

// The device-information page of the VX62G2: input information and HDCP, read by a worker.
class WidgetVX62G2DevInfo : public CaptureInfoFixedPage {
    Q_OBJECT

public:
    WidgetVX62G2DevInfo(QWidget* parent, const QString& deviceId);
};
