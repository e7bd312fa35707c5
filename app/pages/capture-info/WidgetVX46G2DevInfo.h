#pragma once

#include "pages/capture-info/CaptureInfoFixedPage.h"

// The device-information page of the VX46G2: input information and HDCP, read by a worker.
class WidgetVX46G2DevInfo : public CaptureInfoFixedPage {
    Q_OBJECT

public:
    WidgetVX46G2DevInfo(QWidget* parent, const QString& deviceId);
};
